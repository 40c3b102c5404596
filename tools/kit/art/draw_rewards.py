"""The reward screens' pictures: achievement rows and ticks, shop tiles, the daily ladder's
day cards and rewards, the free gift's cards and the play-time bar.

House style of the menu (`draw_menu.py`): flat tones, a darker rim to the bottom right,
outlines in OUTLINE, no words; labels are laid over fixed places by the screens.
"""

import os

from . import draw_ui as ui
from .svgkit import OUTLINE, PAL, Art

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2


def c(pal, tone=B):
    return PAL[pal][tone]


place = ui.place


def card(w, h, pal, r=40, rim=14):
    a = Art(w, h, 6)
    a.rect(6, 6 + rim, w - 12, h - 12 - rim, r, fill=c(pal, D), stroke=OUTLINE)
    a.rect(6, 6, w - 12, h - 12 - rim, r, fill=c(pal), stroke=OUTLINE)
    a.line(r + 10, 24, w * 0.55, 24, stroke=c(pal, L), sw=10)
    return a


def achievement_row(done):
    """860 x 200: a medal on the left (x 100), the words and bar in 200..640, the button
    on the right (x 740)."""
    a = card(860, 200, "green" if done else "sky")
    a.rect(30, 30, 800, 126, 30, fill="#ffffff", stroke=None, opacity=0.55)
    place(a, 100, 92, 120, ui.icon_star, done)
    return a


def tick(on):
    a = Art(100, 100, 6)
    a.blob_circle(50, 50, 42, "green" if on else "gray", shade=4, hi=False)
    if on:
        a.line_pts([(28, 52), (44, 68), (74, 34)], stroke="#ffffff", sw=12)
    return a


def icon_pockets(a):
    a.blob_smooth([(-40, -6), (-30, 44), (30, 44), (40, -6), (20, -30), (-20, -30)], "mud")
    a.line(-22, -30, 22, -30, sw=a.sw * 1.6)
    place(a, 0, 10, 54, ui.icon_coin)


def icon_ticks(a):
    place(a, -6, 4, 92, ui.icon_clock)
    a.blob_circle(32, -32, 18, "green", shade=2, hi=False)
    a.line(22, -32, 42, -32, stroke="#ffffff", sw=6)
    a.line(32, -42, 32, -22, stroke="#ffffff", sw=6)


def icon_speed(a):
    place(a, 0, 4, 92, ui.icon_clock)
    a.blob_circle(30, -30, 18, "red", shade=2, hi=False)
    a.rect(22, -38, 6, 16, 2, fill="#ffffff", stroke=None)
    a.rect(32, -38, 6, 16, 2, fill="#ffffff", stroke=None)


POWER_UPS = [("deep_pockets", "orange", icon_pockets), ("ample_ticks", "blue", icon_ticks),
             ("c_speed", "purple", icon_speed)]


def shop_tile(pal, icon):
    """280 x 360: the picture in the top part (centre y 130), name and count under it
    (y 250), price on the chip at the bottom (y 320)."""
    a = card(280, 360, pal, r=36)
    a.rect(24, 30, 232, 190, 30, fill="#ffffff", stroke=None, opacity=0.6)
    place(a, 140, 126, 150, icon)
    a.rect(40, 290, 200, 50, 24, fill=c("yellow"), stroke=OUTLINE, sw=4)
    place(a, 74, 315, 34, ui.icon_coin)
    return a


def day_card(pal):
    """200 x 240: the reward picture at (100, 100), the amount on the band at y 196."""
    a = card(200, 240, pal, r=30)
    a.rect(18, 170, 164, 48, 20, fill="#ffffff", stroke=None, opacity=0.7)
    return a


def coins_pile(n):
    """A pile that grows with the day (1 .. 7), in a 240 x 240 box."""
    a = Art(240, 240, 6)
    spots = [(120, 150), (80, 160), (160, 160), (100, 110), (140, 110), (60, 120), (180, 120)]
    for x, y in spots[:n][::-1]:
        place(a, x, y, 90, ui.icon_coin)
    if n == 7:
        place(a, 120, 70, 100, ui.icon_gift)
    return a


def ladder_bar(fill):
    a = Art(900, 60, 5)
    if fill:
        a.rect(4, 4, 892, 52, 26, fill=c("green"), stroke=OUTLINE)
        a.line(30, 18, 600, 18, stroke=c("green", L), sw=8)
    else:
        a.rect(4, 4, 892, 52, 26, fill=c("gray", L), stroke=OUTLINE)
    return a


def gift_card(highlight):
    """220 x 280: a gift at (110, 110), the amount band at y 230."""
    a = card(220, 280, "pink" if highlight else "cream", r=34)
    place(a, 110, 106, 130, ui.icon_gift)
    a.rect(22, 206, 176, 48, 20, fill="#ffffff", stroke=None, opacity=0.75)
    return a


def gift_fill(full):
    a = Art(120, 40, 4)
    a.rect(4, 4, 112, 32, 16, fill=c("green" if full else "gray", L if not full else B), stroke=OUTLINE)
    return a


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    pics = {"row_open": achievement_row(False), "row_done": achievement_row(True),
            "tick_off": tick(False), "tick_on": tick(True),
            "day_card": day_card("sky"), "day_card_now": day_card("yellow"),
            "day_card_last": day_card("pink"), "ladder_bg": ladder_bar(False),
            "ladder_fill": ladder_bar(True), "gift_card": gift_card(False),
            "gift_card_now": gift_card(True), "gift_full": gift_fill(True),
            "gift_empty": gift_fill(False), "tile_free_coins": shop_tile("yellow", ui.icon_video)}
    for name, pal, icon in POWER_UPS:
        pics[f"tile_{name}"] = shop_tile(pal, icon)
        big = Art(200, 200, 6)
        place(big, 100, 100, 170, icon)
        pics[f"power_{name}"] = big
    for n in range(1, 8):
        pics[f"day_{n}"] = coins_pile(n)
    for name, art in pics.items():
        art.save(f"{out_dir}/{name}.svg", BY)
