"""Marks a keyhole operation leaves on any body: the small cuts, and the plasters over them.
Both are drawn on the body's own canvas at the spots it names (the CANCER chest's `key1` and
`key2`, the KNEE leg's `portal1` and `portal2`)."""

from .svgkit import PAL, ellipse_pts, rrect_pts


def keyhole_cuts(a, spots):
    for x, y in spots:
        a.shaded(ellipse_pts(x, y, 16, 12), "blood", shade=3, hi=False)
        a.ellipse(x, y, 7, 5, fill=PAL["blood"][2], stroke=None)
    return a


def keyhole_plasters(a, spots):
    for x, y in spots:
        a.shaded(rrect_pts(x - 30, y - 20, 60, 40, 10), "cream", shade=4, hi=False)
    return a
