"""Objects with ids, components and children, written as the engine's object-tree JSON
(see src/platform/data/assets.h). Ids are unique within one file and handed out in the
order objects and components are made, so a rerun writes the same ids."""


class Tree:
    """The id counter of one file."""

    def __init__(self):
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i


def comp(type_, **fields):
    """A component without an id (nothing refers to it)."""
    return {"type": type_, "fields": fields}


class Obj:
    """One object. `pos=None` leaves the position out (the engine's default, the origin)."""

    def __init__(self, tree, name, pos=None, rot=None, scale=None, tag=None, active=True,
                 id=None):
        self.tree = tree
        self.id = tree.new_id() if id is None else id
        self.name = name
        self.pos = None if pos is None else list(pos) + [0] * (3 - len(pos))
        self.rot = rot
        self.scale = scale
        self.tag = tag
        self.active = active
        self.components = []
        self.children = []

    def child(self, name, **kw):
        o = Obj(self.tree, name, **kw)
        self.children.append(o)
        return o

    def add(self, type_, **fields):
        """A component with an id, which is returned so that other fields can point at it."""
        c = {"type": type_, "id": self.tree.new_id(), "fields": fields}
        self.components.append(c)
        return c["id"]

    def component(self, cid):
        for c in self.components:
            if c.get("id") == cid:
                return c
        raise KeyError(cid)

    def to_json(self):
        j = {"name": self.name, "id": self.id}
        if self.tag:
            j["tag"] = self.tag
        if not self.active:
            j["active"] = False
        if self.pos is not None:
            j["position"] = [round(v, 4) for v in self.pos]
        if self.rot:
            j["rotation"] = list(self.rot)
        if self.scale is not None:
            s = self.scale
            j["scale"] = [s, s, 1] if isinstance(s, (int, float)) else list(s)
        if self.components:
            j["components"] = [dict(c) for c in self.components]
        if self.children:
            j["children"] = [c if isinstance(c, dict) else c.to_json() for c in self.children]
        return j


def node(tree, name, comps=(), children=(), active=True, pos=None, scale=None, tag=None,
         id=None):
    """An object made after its children (nested layouts read top-down this way)."""
    o = Obj(tree, name, pos=pos, scale=scale, tag=tag, active=active, id=id)
    o.components = [dict(c) for c in comps]
    o.children = list(children)
    return o


def embed(tree, prefab):
    """A prefab's JSON tree with its ids moved past this file's ids so far; component fields
    ending in `_Source` are ids inside the prefab and move with it."""
    base = tree.next_id
    top = [0]

    def remap(o):
        if "id" in o:
            top[0] = max(top[0], o["id"])
            o["id"] += base
        for c in o.get("components", []):
            if "id" in c:
                top[0] = max(top[0], c["id"])
                c["id"] += base
            for k, v in c.get("fields", {}).items():
                if isinstance(v, int) and not isinstance(v, bool) and k.endswith("_Source"):
                    c["fields"][k] = v + base
        for ch in o.get("children", []):
            remap(ch)

    remap(prefab)
    tree.next_id = base + top[0] + 1
    return prefab
