"""Tiny drawing kit for the game's flat-style SVG pictures.

The game's SVG reader draws only plain shapes with fill and stroke attributes (no text,
no <defs>/<use>, no gradients, no clip paths, no CSS), so this kit bakes every transform
into the coordinates and writes nothing else. Shapes are drawn in a local frame that can
be moved, turned and scaled with `with art.frame(...)`.

House style, shared by every picture:
- outlines in OUTLINE, width `art.sw` (about 5 px at 512 px);
- each colour comes as (light, base, dark); shaded shapes get a dark rim on the side away
  from the light (which comes from the top left) and a light highlight stroke near the lit
  edge - flat tones only.
"""

import math

OUTLINE = "#3b2f4a"

# name: (light, base, dark)
PAL = {
    "skin": ("#fddcc0", "#f5c6a0", "#e0a27c"),
    "nail": ("#fff4ef", "#fbe0d6", "#eebcae"),
    "blush": ("#f9b7ab", "#f29a8e", "#dc7d72"),
    "red": ("#f2707f", "#e2475a", "#b8303f"),
    "blood": ("#ef5d6c", "#d4304a", "#9e2035"),
    "blue": ("#8fd0f4", "#4aa8e0", "#2f7fb8"),
    "sky": ("#e4f5fd", "#bfe6fa", "#93cdeb"),
    "teal": ("#7de0c8", "#3cc4a6", "#289a82"),
    "mint": ("#f3fbf9", "#e6f4f1", "#cfe8e3"),
    "yellow": ("#ffe27a", "#ffcc3d", "#e0a21a"),
    "orange": ("#ffb872", "#ff9a3d", "#e07a1e"),
    "purple": ("#bca4f0", "#9b7be0", "#7458b8"),
    "pink": ("#ffa8c8", "#ff7fae", "#e05a8c"),
    "green": ("#98e07c", "#6cc94f", "#4a9e34"),
    "steel": ("#f2f6fa", "#c9d3de", "#97a4b3"),
    "white": ("#ffffff", "#f4f1ec", "#ddd6cc"),
    "cream": ("#fffaf0", "#f7ecd4", "#e3d2ad"),
    "mud": ("#b98a5e", "#9a6b43", "#744c2c"),
    "wood": ("#e8c48e", "#d09e5f", "#a8773f"),
    "hair": ("#9a6a4a", "#7a4e34", "#5a3624"),
    "gown": ("#b5e3f3", "#86cde6", "#5eaccb"),
    "ice": ("#eefaff", "#cdeefc", "#a5d9f0"),
    "gray": ("#dfe3e8", "#b8bfc9", "#8e97a3"),
    "dark": ("#6a5c7a", "#4b3d5c", "#3b2f4a"),
}


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Art:
    def __init__(self, w, h, sw):
        self.w, self.h, self.sw = w, h, sw
        self.detail = True  # fine lines (ridges, grain); icons leave them out
        self.items = []
        self.stack = [(0.0, 0.0, 0.0, 1.0)]  # tx, ty, angle (rad), scale of the local frame
        self.marks = {}

    # --- frames -------------------------------------------------------------------------
    class _Frame:
        def __init__(self, art, tx, ty, deg, scale):
            self.art, self.f = art, (tx, ty, math.radians(deg), scale)

        def __enter__(self):
            ptx, pty, pa, ps = self.art.stack[-1]
            tx, ty, a, s = self.f
            gx, gy = self.art._apply(ptx, pty, pa, ps, tx, ty)
            self.art.stack.append((gx, gy, pa + a, ps * s))
            return self.art

        def __exit__(self, *exc):
            self.art.stack.pop()

    def frame(self, tx=0, ty=0, deg=0, scale=1):
        """Local frame: origin at (tx, ty) of the current one, turned deg clockwise, scaled."""
        return Art._Frame(self, tx, ty, deg, scale)

    @staticmethod
    def _apply(tx, ty, a, s, x, y):
        c, n = math.cos(a), math.sin(a)
        return tx + s * (c * x - n * y), ty + s * (n * x + c * y)

    def P(self, x, y):
        tx, ty, a, s = self.stack[-1]
        return self._apply(tx, ty, a, s, x, y)

    @property
    def k(self):
        return self.stack[-1][3]

    @property
    def angle(self):
        return math.degrees(self.stack[-1][2])

    def mark(self, name, x, y):
        """Remember a named point (e.g. a tool's tip) in picture pixels."""
        gx, gy = self.P(x, y)
        self.marks[name] = (round(gx), round(gy))

    # --- raw elements (local coordinates) ------------------------------------------------
    def _style(self, fill, stroke, sw, opacity, cap, join):
        parts = [f'fill="{fill or "none"}"']
        if stroke:
            w = (self.sw if sw is None else sw) * self.k
            parts.append(f'stroke="{stroke}" stroke-width="{fmt(w)}"')
            parts.append(f'stroke-linejoin="{join}" stroke-linecap="{cap}"')
        if opacity is not None and opacity < 1:
            parts.append(f'opacity="{opacity:.2f}"')
        return " ".join(parts)

    def poly(self, pts, fill=None, stroke=OUTLINE, sw=None, opacity=None, join="round", cap="round"):
        g = [self.P(x, y) for x, y in pts]
        self._poly_global(g, fill, stroke, sw, opacity, join, cap)

    def _poly_global(self, g, fill, stroke, sw, opacity=None, join="round", cap="round"):
        ptxt = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in g)
        self.items.append(f'<polygon points="{ptxt}" {self._style(fill, stroke, sw, opacity, cap, join)}/>')

    def line_pts(self, pts, stroke=OUTLINE, sw=None, opacity=None, cap="round", join="round"):
        g = [self.P(x, y) for x, y in pts]
        ptxt = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in g)
        self.items.append(f'<polyline points="{ptxt}" {self._style(None, stroke, sw, opacity, cap, join)}/>')

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=None, opacity=None, cap="round"):
        (a, b), (c, d) = self.P(x1, y1), self.P(x2, y2)
        self.items.append(
            f'<line x1="{fmt(a)}" y1="{fmt(b)}" x2="{fmt(c)}" y2="{fmt(d)}" '
            f'{self._style(None, stroke, sw, opacity, cap, "round")}/>'
        )

    def circle(self, cx, cy, r, fill=None, stroke=OUTLINE, sw=None, opacity=None):
        x, y = self.P(cx, cy)
        self.items.append(
            f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r * self.k)}" '
            f'{self._style(fill, stroke, sw, opacity, "round", "round")}/>'
        )

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=OUTLINE, sw=None, opacity=None, deg=0):
        if abs((self.angle + deg) % 180) < 1e-6:
            x, y = self.P(cx, cy)
            self.items.append(
                f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rx * self.k)}" ry="{fmt(ry * self.k)}" '
                f'{self._style(fill, stroke, sw, opacity, "round", "round")}/>'
            )
        else:
            self.poly(ellipse_pts(cx, cy, rx, ry, deg), fill, stroke, sw, opacity)

    def rect(self, x, y, w, h, r=0, fill=None, stroke=OUTLINE, sw=None, opacity=None):
        if abs(self.angle % 360) < 1e-6:
            gx, gy = self.P(x, y)
            rr = f' rx="{fmt(r * self.k)}"' if r else ""
            self.items.append(
                f'<rect x="{fmt(gx)}" y="{fmt(gy)}" width="{fmt(w * self.k)}" height="{fmt(h * self.k)}"{rr} '
                f'{self._style(fill, stroke, sw, opacity, "round", "round")}/>'
            )
        else:
            self.poly(rrect_pts(x, y, w, h, r), fill, stroke, sw, opacity)

    # --- shaded shapes ------------------------------------------------------------------
    def shaded(self, pts, pal, shade=None, hi=True, outline=True, sw=None, hi_w=None, light=(-0.6, -0.8)):
        """A closed shape in three flat tones: dark rim away from the light, base, light stroke."""
        light_c, base_c, dark_c = PAL[pal] if isinstance(pal, str) else pal
        g = [self.P(x, y) for x, y in pts]
        n = len(g)
        area = sum(g[i][0] * g[(i + 1) % n][1] - g[(i + 1) % n][0] * g[i][1] for i in range(n)) / 2
        orient = 1 if area > 0 else -1
        xs, ys = [p[0] for p in g], [p[1] for p in g]
        size = min(max(xs) - min(xs), max(ys) - min(ys))
        lw = (self.sw if sw is None else sw) * self.k
        k = (shade * self.k) if shade is not None else min(0.16 * size, max(3.2 * lw, 0.07 * size))
        normals = []
        for i in range(n):
            ax, ay = g[i - 1]
            bx, by = g[(i + 1) % n]
            tx, ty = bx - ax, by - ay
            ln = math.hypot(tx, ty) or 1
            # outward normal (y grows downwards)
            normals.append((orient * ty / ln, -orient * tx / ln))
        lx, ly = light
        ll = math.hypot(lx, ly)
        lx, ly = lx / ll, ly / ll
        if k > 0:
            self._poly_global(g, dark_c, None, None)
            inner = []
            for (x, y), (nx, ny) in zip(g, normals):
                d = max(0.0, -(nx * lx + ny * ly))
                off = k * (d ** 0.9)
                inner.append((x - nx * off, y - ny * off))
            self._poly_global(inner, base_c, None, None)
        else:
            self._poly_global(g, base_c, None, None)
        if hi and size > 7 * lw:
            dots = [nx * lx + ny * ly for nx, ny in normals]
            best, cur, best_start, start = 0, 0, 0, 0
            for i in range(2 * n):
                if dots[i % n] > 0.55:
                    if cur == 0:
                        start = i
                    cur += 1
                    if cur > best and cur <= n:
                        best, best_start = cur, start
                else:
                    cur = 0
            if best > 3:
                trim = max(1, best // 6)
                idx = [(best_start + j) % n for j in range(trim, best - trim)]
                hw = hi_w * self.k if hi_w else min(max(1.3 * lw, 0.05 * size), 0.1 * size)
                inset = lw * 0.5 + hw * 0.5 + max(1.5, 0.03 * size)
                line = [(g[i][0] - normals[i][0] * inset, g[i][1] - normals[i][1] * inset) for i in idx]
                ptxt = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in line)
                self.items.append(
                    f'<polyline points="{ptxt}" fill="none" stroke="{light_c}" stroke-width="{fmt(hw)}" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>'
                )
        if outline:
            self._poly_global(g, None, OUTLINE, sw)

    def blob_circle(self, cx, cy, r, pal, **kw):
        self.shaded(ellipse_pts(cx, cy, r, r), pal, **kw)

    def blob_ellipse(self, cx, cy, rx, ry, pal, deg=0, **kw):
        self.shaded(ellipse_pts(cx, cy, rx, ry, deg), pal, **kw)

    def blob_rect(self, x, y, w, h, r, pal, **kw):
        self.shaded(rrect_pts(x, y, w, h, r), pal, **kw)

    def blob_smooth(self, ctrl, pal, **kw):
        self.shaded(smooth(ctrl), pal, **kw)

    # --- output -------------------------------------------------------------------------
    def svg(self, by):
        # the note goes inside the root element: the size checks read up to its first '>'
        body = "\n  ".join(self.items)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.w} {self.h}">\n  <!-- written by tools/kit/art ({by}) -->\n  {body}\n</svg>\n'
        )

    def save(self, path, by):
        """Writes the picture; `by` names the drawing script in the file's note."""
        with open(path, "w") as f:
            f.write(self.svg(by))


# --- point lists ----------------------------------------------------------------------
def ellipse_pts(cx, cy, rx, ry, deg=0, n=None):
    n = n or max(24, min(120, int((rx + ry) / 2.5)))
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + c * x - s * y, cy + s * x + c * y))
    return out


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    """Points on an ellipse from angle a0 to a1 (degrees, clockwise on screen)."""
    out = []
    for i in range(n + 1):
        t = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return out


def rrect_pts(x, y, w, h, r, n=8):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            t = math.radians(a0 + 90 * i / n)
            out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


def smooth(ctrl, closed=True, per=12):
    """Catmull-Rom curve through the control points, sampled into a point list."""
    pts = list(ctrl)
    n = len(pts)
    out = []
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        for j in range(per):
            t = j / per
            t2, t3 = t * t, t * t * t
            out.append(
                tuple(
                    0.5
                    * (2 * p1[d] + (-p0[d] + p2[d]) * t + (2 * p0[d] - 5 * p1[d] + 4 * p2[d] - p3[d]) * t2
                       + (-p0[d] + 3 * p1[d] - 3 * p2[d] + p3[d]) * t3)
                    for d in range(2)
                )
            )
    if not closed:
        out.append(pts[-1])
    return out


def star_pts(cx, cy, r_out, r_in, n=5, deg=-90, round_k=0):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(deg + 180 * i / n)
        out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    if round_k:
        return smooth_corners(out, round_k)
    return out


def smooth_corners(pts, k, n=4):
    """Round every corner of a polygon by cutting k (0..0.5) of each side."""
    out = []
    m = len(pts)
    for i in range(m):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % m]
        p = (b[0] + (a[0] - b[0]) * k, b[1] + (a[1] - b[1]) * k)
        q = (b[0] + (c[0] - b[0]) * k, b[1] + (c[1] - b[1]) * k)
        for j in range(n + 1):
            t = j / n
            out.append(
                (
                    (1 - t) ** 2 * p[0] + 2 * (1 - t) * t * b[0] + t * t * q[0],
                    (1 - t) ** 2 * p[1] + 2 * (1 - t) * t * b[1] + t * t * q[1],
                )
            )
    return out


def offset_x_at(poly, y):
    """Leftmost and rightmost x where the closed polygon crosses the height y."""
    xs = []
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 <= y < y2) or (y2 <= y < y1):
            xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return (min(xs), max(xs)) if xs else (None, None)
