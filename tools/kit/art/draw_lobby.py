"""The receptionist behind the lobby desk: her head and shoulders, six talking mouths, five
hand poses, the telephone receiver (on its cradle and at her ear) and her eyes glancing
aside. Pictures are drawn at 100 px a world unit."""

import os

from .svgkit import OUTLINE, PAL, Art

BY = os.path.basename(__file__)
SKIN, HAIR, SUIT = PAL["skin"], PAL["hair"], PAL["teal"]
# (width, height) of the open mouth, 0 height a closed smile
MOUTHS = [(18, 0), (16, 8), (20, 14), (12, 12), (22, 6), (14, 4)]
HAND_TILTS = [0, 12, -10, 20, -18]


def body(out_dir):
    a = Art(220, 240, 5)
    a.blob_rect(30, 160, 160, 90, 40, SUIT)                       # shoulders
    a.rect(96, 150, 28, 24, fill=SKIN[1], stroke=OUTLINE, sw=4)   # neck
    a.blob_ellipse(110, 78, 74, 72, HAIR)                         # hair behind
    a.blob_ellipse(110, 96, 56, 62, SKIN)                         # face
    a.blob_ellipse(110, 42, 60, 26, HAIR)                         # fringe
    for x in (88, 132):
        a.circle(x, 96, 9, fill="#ffffff", stroke=OUTLINE, sw=3)
        a.circle(x, 97, 4.5, fill=OUTLINE, stroke=None)
    a.ellipse(80, 122, 9, 5, fill=PAL["blush"][0], stroke=None, opacity=0.8)
    a.ellipse(140, 122, 9, 5, fill=PAL["blush"][0], stroke=None, opacity=0.8)
    a.save(os.path.join(out_dir, "receptionist_body.svg"), BY)


def mouths(out_dir):
    for k, (w, h) in enumerate(MOUTHS):
        a = Art(40, 24, 3)
        if h == 0:
            a.line_pts([(20 - w / 2, 10), (20, 14), (20 + w / 2, 10)], sw=3)
        else:
            a.ellipse(20, 12, w / 2, h / 2, fill="#b8303f", stroke=OUTLINE, sw=3)
        a.save(os.path.join(out_dir, "receptionist_mouth_%d.svg" % (k + 1)), BY)


def hands(out_dir):
    for k, tilt in enumerate(HAND_TILTS):
        a = Art(60, 60, 4)
        with a.frame(30, 30, tilt):
            a.blob_ellipse(0, 0, 16, 20, SKIN)
            a.ellipse(-14, -6, 6, 10, fill=SKIN[1], stroke=OUTLINE, sw=3, deg=-30)
        a.save(os.path.join(out_dir, "receptionist_hand_%d.svg" % (k + 1)), BY)


def phone(out_dir):
    a = Art(80, 40, 4)
    a.blob_rect(4, 10, 72, 22, 10, PAL["dark"])
    a.save(os.path.join(out_dir, "receptionist_receiver.svg"), BY)
    a = Art(80, 50, 4)
    a.blob_rect(8, 22, 64, 26, 8, PAL["gray"])
    a.blob_rect(4, 6, 72, 18, 8, PAL["dark"])
    a.save(os.path.join(out_dir, "receptionist_phone.svg"), BY)


def eyes(out_dir):
    a = Art(80, 24, 3)
    for x in (18, 62):
        a.circle(x, 12, 9, fill="#ffffff", stroke=OUTLINE, sw=3)
        a.circle(x + 4, 12, 4.5, fill=OUTLINE, stroke=None)
    a.save(os.path.join(out_dir, "receptionist_eyes_aside.svg"), BY)


def build(out_dir):
    body(out_dir)
    mouths(out_dir)
    hands(out_dir)
    phone(out_dir)
    eyes(out_dir)
