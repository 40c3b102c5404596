"""Screen-space building blocks. UI is laid out on the 1080 x 1920 reference canvas; rect
positions are from the anchor, y up. One world unit is 100 canvas units."""

from .tree import comp, node


def rt(size, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                pivot=list(pivot), sizeDelta=list(size), anchoredPosition=list(pos))


def stretch():
    return rt((0, 0), anchor=(0, 0), anchor_max=(1, 1))


def image(sprite=None, color=None, raycast=True, **extra):
    f = dict(extra)
    if sprite:
        f["sprite"] = "Sprites/" + sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    return comp("Image", **f)


# Text alignment by number: rows top, middle, bottom; columns left, centre, right.
LEFT, CENTRE, RIGHT = 3, 4, 5


def text(s, size=48, color="#ffffff", bold=False, align=CENTRE):
    return comp("Text", text=s, fontSize=size, color=color, fontStyle=1 if bold else 0,
                alignment=align, wrap=True)


def button(target, op, arg=0):
    return comp("Button", onClick=[{"target": target, "operation": op, "argument": arg}])


class Screens:
    """UI builders bound to one file's id counter."""

    def __init__(self, tree):
        self.tree = tree

    def obj(self, name, comps=(), children=(), **kw):
        return node(self.tree, name, comps, children, **kw)

    def label(self, name, s, size, pos, box, color="#ffffff", bold=False, align=CENTRE,
              active=True):
        return self.obj(name, [rt(box, pos), text(s, size, color, bold, align)], active=active)

    def canvas(self, name, order, children, active=True):
        return self.obj(name, [comp("Canvas", sortingOrder=order), comp("CanvasScaler")],
                        children, active=active)

    def backdrop(self, alpha="99"):
        return self.obj("Backdrop", [stretch(), image(color="#10243a" + alpha)])

    def icon_button(self, name, sprite, target, op, pos, size=(200, 200), active=True, arg=0,
                    children=()):
        return self.obj(name, [rt(size, pos), image("UI/" + sprite), button(target, op, arg)],
                        children, active=active)

    def captioned_button(self, name, sprite, target, op, pos, caption, size=(200, 200),
                         caption_color="#1c3b57", caption_size=34, children=()):
        """An icon button with its word under it, clear of the button's outline."""
        below = -(size[1] // 2 + caption_size)
        return self.icon_button(name, sprite, target, op, pos, size, children=list(children) + [
            self.label("Caption", caption, caption_size, (0, below), (size[0] + 80, 50),
                       color=caption_color, bold=True)])
