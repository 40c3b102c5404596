"""The settings, exit and rate panels' pictures: the switch track and its on-mark, and the
tiles of the maker's other games shown by the cross-promotion button."""

import os

from .svgkit import OUTLINE, PAL, Art, smooth, star_pts

BY = os.path.basename(__file__)


def track():
    a = Art(200, 100, 5)
    a.rect(6, 10, 188, 80, 40, fill=PAL["gray"][0], stroke=OUTLINE, sw=6)
    a.circle(52, 50, 32, fill="#ffffff", stroke=OUTLINE, sw=5)
    return a


def on_mark():
    """Laid over the track when the switch is on."""
    a = Art(200, 100, 5)
    a.rect(6, 10, 188, 80, 40, fill=PAL["green"][1], stroke=OUTLINE, sw=6)
    a.circle(148, 50, 32, fill="#ffffff", stroke=OUTLINE, sw=5)
    return a


def tile(pal):
    a = Art(300, 300, 6)
    a.rect(10, 10, 280, 280, 48, fill=PAL[pal][0], stroke=OUTLINE, sw=8)
    a.rect(10, 210, 280, 80, 40, fill=PAL[pal][1], stroke=None)
    return a


def mellowpine():
    a = tile("green")
    for k, (y, w) in enumerate(((70, 70), (120, 100), (170, 130))):
        a.poly([(150, y - 40), (150 + w, y + 40), (150 - w, y + 40)], fill=PAL["green"][2 - k % 2],
               stroke=OUTLINE)
    a.rect(135, 210, 30, 50, 6, fill=PAL["wood"][1], stroke=OUTLINE)
    return a


def gravelrun():
    a = tile("orange")
    a.poly([(120, 60), (180, 60), (250, 270), (50, 270)], fill=PAL["gray"][1], stroke=OUTLINE)
    for y in (100, 160, 220):
        a.line(150, y, 150, y + 30, stroke="#ffffff", sw=10)
    a.circle(215, 90, 26, fill=PAL["yellow"][1], stroke=OUTLINE)
    return a


def loomcraft():
    a = tile("purple")
    a.circle(150, 140, 80, fill=PAL["pink"][1], stroke=OUTLINE, sw=8)
    for dy in (-40, 0, 40):
        a.line_pts(smooth([(80, 140 + dy), (150, 110 + dy), (220, 140 + dy)], closed=False, per=6),
                   stroke=PAL["pink"][2], sw=8)
    a.line(220, 190, 270, 260, stroke=PAL["wood"][2], sw=10)
    return a


def star(filled):
    a = Art(160, 160, 6)
    a.poly(star_pts(80, 84, 70, 32, round_k=0.2), fill=PAL["yellow"][1] if filled else PAL["gray"][0],
           stroke=OUTLINE, sw=7)
    return a


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    pics = {"switch_track": track(), "switch_on": on_mark(), "game_mellowpine": mellowpine(),
            "game_gravelrun": gravelrun(), "game_loomcraft": loomcraft(), "rate_star_empty": star(False),
            "rate_star_full": star(True)}
    for name, art in pics.items():
        art.save(os.path.join(out_dir, name + ".svg"), BY)
