"""The step builders the departments' levels share: a tool carried or rubbed onto a spot, a
tap that fades an overlay, scans flipping past on a viewer, an animated tool, a piece fitted
on, threads drawn across a cut, pieces dropped into the dish, germs, a closer look.

What differs between departments (how big the landing box is, where its clips and viewer go,
its dish) is given once to its `Steps`; the builders that need nothing of the department are
plain functions."""

from .clips import clip, keys, shake
from .level import (ANGRY, AUTO, CLICK_IN, CONFUSE, DRAG, FADE_IN, NORMAL, SNIP, TOOL_HOME, UP,
                    hand)


def P(name):
    return "Sprites/Patient/%s.svg" % name


def near(p, dx, dy):
    return (p[0] + dx, p[1] + dy, 0)


def _face(fields, face):
    if face is not None:
        fields.update(isExpressionChange=True, faceExpression=face)
    return fields


def write_department(out, department, levels, writer, clips=None):
    """Each level's asset at Department/D/DN.json, then the clips its steps collected."""
    if clips is not None:
        clips.clear()
    for n, build in enumerate(levels):
        out.json("Department/%d/%d%d.json" % (department, department, n), build().tree(), writer)
    for path, data in sorted((clips or {}).items()):
        out.json(path, data, writer)


def tap(lv, name, icon, notice, where, face=None):
    s = lv.step(name, icon, **_face(dict(_input=CLICK_IN, isNoticetask=True, TaskNotice=notice),
                                    face))
    hand(s.step_fields, where, where, pulse=True)
    return s


def with_fades(lv, step, more, speed):
    """Each of `more` (overlay id, fade) fades along with the step's own work."""
    for k, (other, other_fade) in enumerate(more):
        lv.sub(step, "With%d" % (k + 1), "SpriteFade", OperationObject=other, fadeSpeed=speed,
               fade=other_fade, inputType=AUTO)


def tap_fade(lv, name, icon, notice, where, overlay, fade, clip_index, face=None, more=()):
    """Tap: the overlay fades; each of `more` (overlay id, fade) goes with it."""
    s = tap(lv, name, icon, notice, where, face)
    lv.sub(s, "Show", "SpriteFade", OperationObject=overlay, fadeSpeed=6, fade=fade,
           inputType=AUTO, playSFX=True, clipIndex=clip_index, duration=0.5)
    with_fades(lv, s, more, 6)
    return s


def stitches(lv, name, notice, ends, cut_rid, closed, hint=None):
    """Tap, then draw each thread (start, end) across the cut from its ring to the other side;
    the cut `cut_rid` shows `closed` once a thread arrives."""
    s = tap(lv, name, "suture_needle", notice, hint or ends[0][0], face=NORMAL)
    for k, (a, b) in enumerate(ends):
        lv.stitch(s, "Stitch%d" % (k + 1), a, b, cut_rid, closed, clipIndex=SNIP, duration=0.3)
    return s


def germs(lv, name, tool, spots, notice, pictures=("germ_green", "germ_purple")):
    """Germs shown one at a time: touch each with the tool, then tap it."""
    s = lv.tray_step(name, tool, _input=AUTO, isNoticetask=True, TaskNotice=notice)
    t, _ = lv.tool(s, tool, scale=0.9)
    lv.germs(s, "Germs", t, spots, list(pictures))
    s.step_fields.update(Placeholder=t.id, ObjToDisable=t.id)
    hand(s.step_fields, TOOL_HOME, spots[0])
    return s


def monitor(lv, pictures, pos, delay=0.5, scale=0.42):
    """The bedside monitor beside the patient, looping `pictures` (decoration)."""
    o = lv.root.child("Monitor", pos=pos, scale=scale)
    rid = o.add("SpriteRenderer", sprite=P(pictures[0]), sortingLayer="Items", sortingOrder=3)
    lv.flipbook(o, rid, [P(x) for x in pictures], delay)


class Steps:
    """A department's step builders. `clips` names its folder under Animations/ (the clips
    written land in `self.clips`, asset path -> clip); `landing` is the side of the box a
    carried tool must reach; `viewer` is (object name, sub-step name, where) of the board scans
    are held up on; `dish` and `dish_spots` are where dropped pieces go and settle."""

    def __init__(self, clips, landing=1.8, viewer=None, dish=None, dish_spots=(),
                 zoom_icon="magnifier"):
        self.folder = "Animations/%s/" % clips
        self.clips = {}
        self.landing = landing
        self.viewer_name, self.views_name, self.viewer_at = viewer or (None, None, None)
        self.dish = dish
        self.dish_spots = list(dish_spots)
        self.zoom_icon = zoom_icon

    def arrive(self, lv, name, tool, where, notice, overlay, fade, clip_index, scale=0.85,
               face=None, seconds=None, more=()):
        """The tool is carried onto `where`; once there the overlay fades by itself."""
        s = lv.tray_step(name, tool, **_face(dict(_input=AUTO, isNoticetask=True,
                                                  TaskNotice=notice), face))
        t, _ = lv.tool(s, tool, scale=scale)
        lv.target(s, name + "Target", where, (self.landing, self.landing))
        mark = lv.marker(s, where)
        lv.sub(s, "Work", "SpriteFade", OperationObject=overlay, fadeSpeed=seconds or 4,
               fade=fade, inputType=AUTO, playSFX=True, clipIndex=clip_index, duration=1.0)
        with_fades(lv, s, more, 4)
        lv.hold_tool(s, t, mark)
        hand(s.step_fields, TOOL_HOME, where)
        return s

    @staticmethod
    def rub(lv, name, tool, where, notice, overlay, fade, clip_index, direction=UP, scale=0.85,
            face=None):
        """The tool is rubbed over `where` (the way the notice says) until the overlay has
        faded."""
        s = lv.tray_step(name, tool, **_face(dict(_input=DRAG, isNoticetask=True,
                                                  TaskNotice=notice), face))
        t, tid = lv.tool(s, tool, direction=direction, scale=scale)
        lv.target(s, name + "Target", where, (1.8, 1.8))
        mark = lv.marker(s, where)
        lv.sub(s, "Rub", "SpriteFade", OperationObject=overlay, fadeSpeed=5, fade=fade,
               inputType=DRAG, dragInput=tid, showProgressBar=True, playSFX=True,
               clipIndex=clip_index, duration=0.6)
        lv.hold_tool(s, t, mark)
        hand(s.step_fields, TOOL_HOME, where)
        return s

    def viewer(self, lv, name, pictures, speed, notice, icon, hint, zoom_to=None, face=None):
        """Tap (at `hint`) to look: the pictures flip past on the viewer; with `zoom_to` the
        camera comes in on that point as the last one shows and stays while it is read, the
        viewer staying up until the camera is back."""
        s = tap(lv, name, icon, notice, hint, face)
        box = lv.prop(s, self.viewer_name, P(pictures[0]), self.viewer_at, scale=1.1,
                      layer="Items")
        rid = next(c["id"] for c in box.components if c["type"] == "SpriteRenderer")
        box.component(rid)["fields"]["sortingOrder"] = 12
        hide = dict(CanDisableObjectOnComplete=True, ObjectToDisable_onComplete=[box.id])
        lv.sequence(s, self.views_name, [rid], [P(x) for x in pictures], speed,
                    CanActivateObjectOnStart=True, ObjectToActivate_OnStart=[box.id],
                    Delay=0.2, **({} if zoom_to else hide))
        if zoom_to:
            back, cid = lv.close_look(s, "LookCloser", zoom_to, 4.8,
                                      delay=0.3 + speed * (len(pictures) - 1))
            back.component(cid)["fields"].update(hide)
        return s

    def tool_clip(self, path_name, start, work, length, beats, amount=0.12, sweep=0.0, spin=0,
                  spin_ease="inout"):
        """A tool prop flying in from `start` to `work`, working there and leaving; its end
        completes the sub-step. It shakes in `beats`, or sweeps side to side by `sweep` and
        turns by `spin` degrees."""
        t_in = 0.35
        t_out = length - 0.3
        if sweep or spin:
            side = []
            if sweep:
                side = [(t_in + (t_out - t_in) / 3, [work[0] - sweep, work[1], 0]),
                        (t_in + 2 * (t_out - t_in) / 3, [work[0] + sweep, work[1], 0])]
            tracks = [keys("position", "", [(0, list(start)), (t_in, list(work))] + side +
                           [(t_out, list(work)), (length, list(start))], ease="inout")]
            if spin:
                tracks.append(keys("rotation", "", [(t_in, [0, 0, 0]), (t_out, [0, 0, spin])],
                                   ease=spin_ease))
        else:
            pos = keys("position", "", [(0, list(start)), (t_in, list(work))], ease="out")
            body = shake("", work, amount, t_out - t_in, beats)
            for k in body["keys"]:
                k["time"] = round(k["time"] + t_in, 3)
            tracks = [{"path": "", "property": "position",
                       "keys": pos["keys"] + body["keys"][1:] +
                       [{"time": length, "value": list(start), "ease": 3}]}]
        path = self.folder + path_name
        self.clips[path + ".json"] = clip(length, tracks)
        return path

    def animated_tool(self, lv, name, icon, notice, where, path_name, length, beats, reveal=(),
                      face=ANGRY, more=(), picture=None, hint=None, **motion):
        """Tap to run the tool: a clip carries it in, works and takes it away (`motion`: its
        sweep and spin); then `reveal` (object ids) shows, and each of `more` (overlay id,
        fade) fades as it works."""
        s = tap(lv, name, icon, notice, hint or where, face)
        start = (where[0] + 2.4, where[1] - 2.6, 0)
        prop = lv.prop(s, name + "Tool", picture or "Sprites/Tools/%s.svg" % icon, start,
                       scale=0.9)
        path = self.tool_clip(path_name, start, where, length, beats, **motion)
        lv.animation(s, "Animate", [(prop, path)], CanActivateObjectOnComplete=bool(reveal),
                     ObjectToActivate=list(reveal), CanDisableObjectOnComplete=True,
                     ObjectToDisable_onComplete=[prop.id])
        with_fades(lv, s, more, 4)
        return s

    def fit(self, lv, name, icon, notice, picture, where, path_name, reveal, length=1.8,
            scale=0.9, face=None, keep=False, hint=None, grow=1.1):
        """Tap (at `hint`, else `where`): the piece flies in from the bottom right, settles on
        `where` with a small bounce to `grow` times its size, then `reveal` (object ids) shows
        in its place; with `keep` the piece itself stays."""
        x, y, _ = where
        s = tap(lv, name, icon, notice, hint or (x, y, 0), face)
        prop = lv.prop(s, name + "Piece", picture, (x + 3, y - 3, 0), scale=float(scale))
        path = self.folder + path_name
        self.clips[path + ".json"] = clip(length, [
            keys("position", "", [(0, [x + 3, y - 3, 0]), (length * 0.55, [x, y, 0])],
                 ease="out"),
            keys("scale", "", [(0, [scale, scale, 1]), (length * 0.55, [scale, scale, 1]),
                               (length * 0.8, [scale * grow, scale * grow, 1]),
                               (length, [scale, scale, 1])], ease="outback")])
        lv.animation(s, "Fit", [(prop, path)], CanActivateObjectOnComplete=bool(reveal),
                     ObjectToActivate=list(reveal), CanDisableObjectOnComplete=not keep,
                     ObjectToDisable_onComplete=[] if keep else [prop.id])
        return s

    def pick_out(self, lv, name, notice, pieces, replaces=None, icon="tweezers", face=CONFUSE,
                 scale=0.8, size=(1.3, 1.3), piece="Piece"):
        """Loose pieces (picture, where) carried one by one into the dish; `replaces` is an
        overlay the pieces stand in for, hidden as they appear."""
        s = lv.step(name, icon, _input=AUTO, isNoticetask=True, TaskNotice=notice,
                    isExpressionChange=True, faceExpression=face)
        lv.drop_zone(s, self.dish)
        spots = self.dish_spots
        made = [lv.drop_piece(s, "%s%d" % (piece, k + 1), pic, where, spots[k % len(spots)],
                              scale=scale, size=size)
                for k, (pic, where) in enumerate(pieces)]
        hide = ({"CanDisableObjectOnStart": True, "ObjectToDisable": [replaces.id]}
                if replaces else {})
        lv.counter(s, "Gather", [pid for _, pid in made], **hide)
        hand(s.step_fields, pieces[0][1], self.dish)
        return s

    def zoom_step(self, lv, name, notice, where, size, overlay, icon=None,
                  overlay_fade=FADE_IN):
        """The view comes in on `where` and stays; meanwhile `overlay` fades in close up."""
        s = lv.step(name, icon or self.zoom_icon, _input=AUTO, isNoticetask=True,
                    TaskNotice=notice)
        lv.close_look(s, "Zoom", where, size, active=True)
        lv.sub(s, "Meanwhile", "SpriteFade", OperationObject=overlay, fadeSpeed=2.5,
               fade=overlay_fade, inputType=AUTO, active=True, Delay=0.3)
        return s
