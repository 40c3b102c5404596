"""The first-time tutorial's pictures: the doctor's wardrobe pieces for the customization
demo (each drawn over Menu/doctor_0.svg, 600 x 900, and as a 200 x 200 option icon;
entry 0 is the plain look), the
option frames, the progress dots and the bottom bar's marker.

Pieces follow doctor_0's figure in draw_menu.doctor: head centre (300, 180), radius 104;
eyes at (260, 186) and (340, 186); coat from y 330 to 700."""

import os

from .svgkit import OUTLINE, PAL, Art, arc_pts, smooth

BY = os.path.basename(__file__)


def hair(a, pal, style):
    if style == 0:
        a.shaded(smooth([(192, 176), (200, 96), (262, 62), (338, 62), (400, 96), (408, 176), (372, 124),
                         (300, 110), (228, 124)], per=6), pal, shade=8, hi=False)
    elif style == 1:
        a.shaded(smooth([(188, 200), (196, 90), (270, 50), (360, 56), (412, 110), (414, 220), (390, 140),
                         (320, 104), (240, 116), (210, 160)], per=6), pal, shade=8, hi=False)
    else:
        # a surgeon's cap
        a.shaded(smooth([(190, 160), (206, 80), (300, 50), (394, 80), (410, 160), (300, 136)], per=6),
                 pal, shade=8, hi=False)
        for x in (250, 300, 350):
            a.circle(x, 100, 8, fill="#ffffff", stroke=None, opacity=0.8)


def glasses(a, pal, style):
    col = PAL[pal][1]
    for s in (-1, 1):
        if style == 1:
            a.rect(300 + s * 40 - 30, 166, 60, 42, 10, fill=PAL["sky"][0], stroke=col, sw=8, opacity=None)
        else:
            a.circle(300 + s * 40, 186, 28 if style == 0 else 32, fill=PAL["sky"][0], stroke=col, sw=8)
        a.ellipse(300 + s * 40, 186, 10, 13, fill=OUTLINE, stroke=None)
    a.line(288, 184, 312, 184, stroke=col, sw=7)


def stethoscope(a, pal, style):
    arc = arc_pts(300, 330, 70 + 6 * style, 140, 20, 160, 14)
    a.line_pts(arc, stroke=OUTLINE, sw=18)
    a.line_pts(arc, stroke=PAL[pal][1], sw=10)
    a.blob_circle(236 - 4 * style, 430 + 4 * style, 24, "steel", shade=3, hi=False)


def labcoat(a, pal, style):
    a.shaded([(170, 330), (430, 330), (470, 700), (130, 700)], pal, shade=18)
    a.poly([(262, 330), (230, 340), (290, 470)], fill=PAL[pal][0], stroke=OUTLINE)
    a.poly([(338, 330), (370, 340), (310, 470)], fill=PAL[pal][0], stroke=OUTLINE)
    a.line(300, 440, 300, 700, stroke=PAL[pal][2], sw=6)
    for k, y in enumerate((500, 580, 660)):
        if k <= style:
            a.circle(316, y, 9, fill="#ffffff", stroke=OUTLINE, sw=4)
    a.rect(360, 510, 70, 60, 10, fill="#ffffff", stroke=OUTLINE, sw=5)


# piece: (drawer, the plain look's colour and style, colours of options 1..3, centre and
# scale of its icon)
PIECES = {
    "hair": (hair, ("hair", 0), ("yellow", "red", "teal"), (300, 130), 1.0),
    "glasses": (glasses, ("gray", 0), ("purple", "red", "dark"), (300, 186), 1.5),
    "stethescope": (stethoscope, ("dark", 0), ("red", "blue", "green"), (300, 400), 0.9),
    "labcoat": (labcoat, ("white", 2), ("blue", "pink", "green"), (300, 515), 0.45),
}


def frame_pic(selected):
    a = Art(200, 200, 6)
    fill = PAL["yellow"][0] if selected else "#ffffff"
    edge = PAL["orange"][1] if selected else PAL["gray"][1]
    a.rect(8, 8, 184, 184, 30, fill=fill, stroke=edge, sw=12 if selected else 8)
    return a


def dot(filled):
    a = Art(60, 60, 4)
    if filled:
        a.circle(30, 30, 18, fill=PAL["teal"][1], stroke=None)
    else:
        a.circle(30, 30, 24, fill="#ffffff", stroke=OUTLINE, sw=5)
    return a


def marker():
    a = Art(180, 24, 4)
    a.rect(4, 2, 172, 20, 10, fill=PAL["orange"][1], stroke=OUTLINE, sw=4)
    return a


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    pics = {}
    for name, (draw, (plain, style), cols, (cx, cy), k) in PIECES.items():
        # the plain look: as the doctor comes (thin grey frames for glasses)
        pics[f"{name}_0"] = Art(600, 900, 6)
        draw(pics[f"{name}_0"], plain, style)
        for i, pal in enumerate(cols):
            over = Art(600, 900, 6)
            draw(over, pal, i)
            pics[f"{name}_{i + 1}"] = over
            icon = Art(200, 200, 6)
            with icon.frame(100 - cx * k, 100 - cy * k, 0, k):
                draw(icon, pal, i)
            pics[f"{name}_{i + 1}_icon"] = icon
    pics["option_default"] = frame_pic(False)
    pics["option_selected"] = frame_pic(True)
    pics["dot_empty"] = dot(False)
    pics["dot_filled"] = dot(True)
    pics["marker"] = marker()
    for name, art in pics.items():
        art.save(os.path.join(out_dir, name + ".svg"), BY)
