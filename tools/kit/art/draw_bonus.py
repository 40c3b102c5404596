"""The bonus levels' pictures: the heart puzzle's four tiles (a heart cut in quarters, each
picture one quarter of a 400 x 400 square) and the pale heart that shows where they go."""

import math
import os

from .svgkit import Art, PAL

BY = os.path.basename(__file__)
SIZE = 400
HALF = SIZE // 2


def heart_pts(n=96):
    """A heart filling the 400 x 400 square, y down."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((HALF + x * 11.5, HALF - 20 - y * 11.5))
    return pts


def clip(pts, x0, y0, x1, y1):
    """The part of a polygon inside an axis-aligned box (Sutherland-Hodgman)."""
    def cut(poly, inside, cross):
        out = []
        for i, p in enumerate(poly):
            q = poly[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = cut(pts, inside, cross)
    return pts


def build(out_dir):
    heart = heart_pts()
    # Quarters in reading order: top left, top right, bottom left, bottom right.
    for k, (qx, qy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
        x0, y0 = qx * HALF, qy * HALF
        piece = [(x - x0, y - y0) for x, y in clip(heart, x0, y0, x0 + HALF, y0 + HALF)]
        a = Art(HALF, HALF, 6)
        a.shaded(piece, PAL["red"], shade=10)
        a.save(os.path.join(out_dir, "heart_piece_%d.svg" % (k + 1)), BY)
    a = Art(SIZE, SIZE, 6)
    a.poly(heart, fill="#f7d6dc", stroke="#e2a3ad", sw=8, opacity=0.9)
    a.line(HALF, 20, HALF, SIZE - 20, stroke="#e2a3ad", sw=4)
    a.line(20, HALF, SIZE - 20, HALF, stroke="#e2a3ad", sw=4)
    a.save(os.path.join(out_dir, "heart_slot.svg"), BY)
