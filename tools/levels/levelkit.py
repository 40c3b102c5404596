"""Small builder for level assets: objects with ids, components and children, written as
the engine's object-tree JSON (see src/platform/data/assets.h)."""

import json


class Tree:
    def __init__(self):
        self.next_id = 1

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i


class Obj:
    def __init__(self, tree, name, pos=(0, 0, 0), rot=None, scale=None, tag=None, active=True):
        self.tree = tree
        self.id = tree.new_id()
        self.name = name
        self.pos = list(pos) + [0] * (3 - len(pos))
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
        c = {"type": type_, "id": self.tree.new_id(), "fields": fields}
        self.components.append(c)
        return c["id"]

    def to_json(self):
        j = {"name": self.name, "id": self.id}
        if self.tag:
            j["tag"] = self.tag
        if not self.active:
            j["active"] = False
        j["position"] = [round(v, 4) for v in self.pos]
        if self.rot:
            j["rotation"] = list(self.rot)
        if self.scale is not None:
            s = self.scale
            j["scale"] = [s, s, 1] if isinstance(s, (int, float)) else list(s)
        if self.components:
            j["components"] = self.components
        if self.children:
            j["children"] = [c.to_json() for c in self.children]
        return j


def write(path, root):
    with open(path, "w") as f:
        json.dump(root.to_json(), f, indent=1)
        f.write("\n")
