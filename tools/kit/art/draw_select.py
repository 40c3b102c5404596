"""The department and level screens' own pictures: the department card with its number
chips (levels, stars, coins), the locked play button, the doctor card and the doctors' badges, the browse arrows, the unlock panel, the
level board with its drop-down star guide, and the free-coins, info and close buttons.

Same house style as `draw_menu.py`; the places the screens lay labels and pictures over
these are listed in the art README.
"""

import os

from . import draw_menu as menu
from . import draw_ui as ui
from .svgkit import OUTLINE, Art, arc_pts, star_pts

BY = os.path.basename(__file__)

L, B, D = 0, 1, 2
c = menu.c
place = ui.place

CARD_ICON = (170, 210, 118)  # centre and radius of the department card's icon socket
CARD_CHIPS = ((350, 240), (660, 240))  # top left corners of the two 280 x 96 chip wells
DOCTOR_WINDOW = (140, 140, 104)  # the doctor card's portrait window
DOCTOR_BADGE = (236, 224, 44)  # the badge socket on the window's rim


def card_department():
    """The department's card (1000 x 400): a name band over an icon socket and two wells
    for the level and star chips."""
    a = Art(1000, 400, 7)
    a.rect(10, 22, 980, 370, 56, fill=c("mint", D), stroke=OUTLINE)
    a.rect(10, 10, 980, 366, 56, fill="#ffffff", stroke=OUTLINE)
    a.rect(300, 34, 670, 130, 40, fill=c("teal", D), stroke=OUTLINE)
    a.rect(300, 34, 670, 118, 40, fill=c("teal"), stroke=OUTLINE)
    a.line(340, 58, 760, 58, stroke=c("teal", L), sw=10)
    cx, cy, r = CARD_ICON
    a.circle(cx, cy + 8, r + 12, fill=c("sky", D), stroke=OUTLINE)
    a.circle(cx, cy, r + 12, fill=c("sky"), stroke=OUTLINE)
    a.circle(cx, cy, r - 4, fill=c("sky", L), stroke=None)
    for x, y in CARD_CHIPS:
        a.rect(x - 8, y - 8, 296, 112, 50, fill=c("mint"), stroke=c("mint", D), sw=5)
    return a


def chip(icon):
    """A number chip (280 x 96): a dark pill with its sign on the left; the number goes on
    the rest."""
    a = Art(280, 96, 5)
    a.rect(4, 10, 272, 82, 41, fill=c("dark", D), stroke=OUTLINE)
    a.rect(4, 4, 272, 82, 41, fill=c("dark", L), stroke=OUTLINE)
    a.rect(90, 18, 170, 54, 27, fill=c("dark"), stroke=None)
    with a.frame(50, 45, 0, 0.64):
        a.sw = 5 / 0.64
        icon(a)
    return a


def icon_tiles(a):
    """Four little level tiles: the number of levels."""
    for dx, dy, pal in ((-26, -26, "blue"), (26, -26, "green"), (-26, 26, "green"), (26, 26, "gray")):
        a.blob_rect(dx - 22, dy - 22, 44, 44, 10, pal, shade=5, hi=False)


def card_doctor():
    """The department's doctor (900 x 280): a round portrait window with a badge socket,
    and a pale area for the name and the specialty."""
    a = Art(900, 280, 7)
    a.rect(10, 22, 880, 250, 56, fill=c("mint", D), stroke=OUTLINE)
    a.rect(10, 10, 880, 246, 56, fill="#ffffff", stroke=OUTLINE)
    a.rect(280, 40, 580, 186, 40, fill=c("mint"), stroke=c("mint", D), sw=5)
    cx, cy, r = DOCTOR_WINDOW
    a.circle(cx, cy + 6, r + 10, fill=c("blue", D), stroke=OUTLINE)
    a.circle(cx, cy, r + 10, fill=c("blue"), stroke=OUTLINE)
    a.circle(cx, cy, r, fill=c("sky", L), stroke=None)
    a.line_pts(arc_pts(cx, cy, r + 4, r + 4, 200, 250, 8), stroke=c("blue", L), sw=8)
    return a


def badge(pal):
    """A doctor's rosette (128) in the department's colour: two ribbon tails and a star."""
    a = Art(128, 128, 4)
    for s in (-1, 1):
        x = 64 + s * 20
        a.poly([(x - 14, 70), (x + 14, 70), (x + 16 + s * 6, 124), (x + s * 4, 110), (x - 12 + s * 6, 124)],
               fill=c(pal, D), stroke=OUTLINE)
    a.circle(64, 58, 50, fill=c(pal, D), stroke=OUTLINE)
    a.circle(64, 54, 48, fill=c(pal), stroke=OUTLINE)
    a.circle(64, 54, 34, fill="#ffffff", stroke=c(pal, D), sw=4)
    a.shaded(star_pts(64, 56, 24, 11, round_k=0.18), "yellow", shade=2, hi=False, sw=3)
    return a


def icon_close(a):
    for s in (-1, 1):
        a.line(-28, -28 * s, 28, 28 * s, stroke=OUTLINE, sw=a.sw * 6)
        a.line(-28, -28 * s, 28, 28 * s, stroke="#ffffff", sw=a.sw * 3.2)


def icon_coin_video(a):
    """A coin with a little video camera on its corner: coins for watching a video."""
    with a.frame(-6, -4, 0, 1.0):
        ui.icon_coin(a)
    with a.frame(30, 30, 0, 0.6):
        a.sw *= 2
        ui.icon_video(a)
        a.sw /= 2


def panel_dropdown():
    """The star guide that drops down over the level board (900 x 520): a board on two
    straps with a pull tab under it; three rows for the star rules."""
    a = Art(900, 520, 7)
    for x in (160, 740):
        a.rect(x - 18, 0, 36, 80, 10, fill=c("steel", D), stroke=OUTLINE, sw=5)
    a.rect(20, 54, 860, 400, 50, fill=c("yellow", D), stroke=OUTLINE)
    a.rect(20, 40, 860, 400, 50, fill=c("yellow"), stroke=OUTLINE)
    a.line(70, 64, 560, 64, stroke=c("yellow", L), sw=10)
    for i in range(3):
        y = 90 + i * 112
        a.rect(60, y, 780, 96, 34, fill="#ffffff", stroke=c("yellow", D), sw=5)
    a.rect(350, 440, 200, 70, 30, fill=c("yellow", D), stroke=OUTLINE)
    a.rect(350, 430, 200, 66, 30, fill=c("yellow"), stroke=OUTLINE)
    a.line_pts([(420, 458), (450, 476), (480, 458)], stroke=OUTLINE, sw=8)
    return a


def blank(a):
    """Nothing: the medallion is left empty for a picture laid over it."""


def build(out_dir):
    pics = {
        "card_department": card_department(),
        "chip_levels": chip(icon_tiles),
        "chip_stars": chip(lambda a: ui.icon_star(a, True)),
        "chip_coins": chip(ui.icon_coin),
        "btn_play_locked": ui.wide_button("orange", ui.icon_lock),
        "card_doctor": card_doctor(),
        "arrow_prev": ui.round_button("orange", menu.icon_back),
        "arrow_next": ui.round_button("orange", ui.icon_next),
        "btn_close": ui.round_button("red", icon_close),
        "btn_info": ui.round_button("yellow", ui.icon_info),
        "btn_free_coins": ui.wide_button("green", icon_coin_video),
        "panel_unlock": ui.panel("orange", "orange", ui.icon_lock, 900, 1200),
        "panel_levels": ui.panel("teal", "sky", blank, 1000, 1500),
        "panel_dropdown": panel_dropdown(),
    }
    for key, pal in menu.DEPARTMENTS:
        pics[f"badge_{key}"] = badge(pal)
    for name, art in pics.items():
        art.save(f"{out_dir}/{name}.svg", BY)
    return {}
