"""A level's object tree: the Level_Manager root, the body with its overlays, the patient's
framed face, the tray, and the steps with their tools, targets and sub-steps.

Enumerations are written by number, as the engine reads them."""

import math
import re

from . import tray_tools
from .tree import Obj, Tree
from .ui import Screens, image, rt

# Sounds_GP tool clips.
CLICK, WHOOSH, SCRUB, POP, SPRAY, SNIP, DROP, WATER, SQUEEZE, INJECT = range(10)
# Step input, drag directions, fades, transform animation, faces.
AUTO, CLICK_IN, DRAG, MCLICK = range(4)
UP, DOWN, LEFT, RIGHT, BOTH = range(5)
FADE_IN, FADE_IN_INSTANT, FADE_OUT, FADE_OUT_INSTANT = range(4)
ONCE, YOYO, REPEAT = range(3)
NORMAL, SMILE, ANGRY, CONFUSE = range(4)

TRAY_TO = (0, -7.9, 0)
TRAY_FROM = (0, -12.5, 0)
TOOL_HOME = (0, -7.8, 0)  # where a step's tool waits: over the tray's middle
# The hint hand is a root object of the gameplay scene whose picture is centred on it: its
# fingertip sits this far from its position, so a hand pointing at p is placed at p - FINGER.
FINGER = (-0.40, 0.61)
FACE_SCALE = 0.38
# The gameplay camera's whole view (its view size) and how long each of its zoom moves takes.
VIEW_SIZE = 9.6
ZOOM_MOVE = 1.0
# A close look stays this long once the camera has come in, before it goes back.
CLOSE_HOLD = 1.6
SCREEN_HIGH = 1920
PICTURE_SIDE = 2048
FRAME = "Sprites/UI/face_frame.svg"


# The lids of the angry and eyes-closed overlays are painted in the skin's colour, so each
# head names its skin tone's pair (tools/kit/art/README.md).
# `head` 0 is the shared head, 1 to 7 the patients' own framed portraits (8 and 9 are only
# drawn as face close-ups, tools/kit/bodies.py).
HEAD_TONES = {0: "", 1: "", 2: "", 3: "_tan", 4: "_deep", 5: "_tan", 6: "_deep", 7: ""}
# Who each portrait shows, so a description that says "she" never gets a man's face.
HEAD_WORDS = {"he": {0, 1, 3, 4, 5}, "she": {2, 6, 7, 8, 9}}
PRONOUNS = {"he": "he", "his": "he", "him": "he", "himself": "he",
            "she": "she", "her": "she", "hers": "she", "herself": "she"}


def check_portrait(name, description, body, head):
    # A face close-up shows its own head instead of the framed portrait.
    own = re.search(r"patient_head_(\d+)\.svg$", body.picture)
    if body.face is None:
        if not own:
            return
        head = int(own.group(1))
    said = {PRONOUNS[w] for w in re.findall(r"[a-z]+", description.lower()) if w in PRONOUNS}
    for word in said:
        if head not in HEAD_WORDS[word]:
            raise ValueError("%s: the description says '%s' but head %d is not one" %
                             (name, word, head))


# Spray mist and water drops: growing and fading as they fly.
GROW = {"keys": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.6}]}
FADE = [{"time": 0, "color": [1, 1, 1, 0.9]}, {"time": 0.6, "color": [1, 1, 1, 0.7]},
        {"time": 1, "color": [1, 1, 1, 0]}]


def rnd(lo, hi):
    return {"value": lo, "random": True, "valueMax": hi}


def sprite(path, layer, order=0, color=None):
    f = {"sprite": path, "sortingLayer": layer, "sortingOrder": order}
    if color is not None:
        f["color"] = color
    return f


def pointing(p):
    """Where the hint hand goes to point its fingertip at p."""
    return [round(p[0] - FINGER[0], 3), round(p[1] - FINGER[1], 3), 0]


def hand(step_fields, frm, to, speed=4.0, pulse=False):
    step_fields.update(IsHelpHand=True, FromPos=pointing(frm), ToPos=pointing(to),
                       HandSpeed=speed, changeScale=pulse)


class Level:
    def __init__(self, body, name, description, tasks, time, coins, performance, head=0):
        check_portrait(name, description, body, head)
        self.body = body
        self.t = Tree()
        self.root = Obj(self.t, name, pos=(0, 0, 0))
        self.fields = {
            "tasksDescription": description,
            "CompleteTaskList": tasks,
            "timeToComplete": time,
            "coinsReward": coins,
            "performanceReward": performance,
            "steps_info": [],
        }
        self.manager = self.root.add("Level_Manager", **self.fields)
        self.overlays = {}
        self._patient()
        if body.face is not None:
            self._face(head)
        elif body.expressions:
            self._own_face()
        self._tray()

    def at(self, px, py):
        """The world point of a pixel of the body's pictures."""
        return self.body.world(px, py)

    # -- the scene around the steps --

    def _patient(self):
        scale = self.body.scale if self.body.scale != 1.0 else None
        self.part = self.root.child(self.body.name.capitalize(), pos=self.body.origin, scale=scale)
        self.part.add("SpriteRenderer", **sprite(self.body.picture, "Body", 0))

    def overlay(self, key, picture, order, offset=(0, 0), active=True, alpha=1.0, color=None):
        o = self.part.child(key, pos=offset, active=active)
        c = color or [1, 1, 1, alpha]
        rid = o.add("SpriteRenderer",
                    **sprite("Sprites/Patient/%s.svg" % picture, "Body", order, c))
        self.overlays[key] = (o, rid)
        return o, rid

    def _face(self, head):
        # A framed portrait under the notice bar: the head's 600 px canvas fills the card's
        # window, whose centre sits 60 px above the card's.
        face = self.root.child("Patient", pos=self.body.face, scale=FACE_SCALE)
        face.child("Frame", pos=(0, -0.6, 0)).add("SpriteRenderer", **sprite(FRAME, "Items", 19))
        picture = "Sprites/Patient/patient_head%s.svg" % ("_%d" % head if head else "")
        tone = HEAD_TONES[head]
        face.add("SpriteRenderer", **sprite(picture, "Items", 20))
        expr = face.child("Expression", pos=(0, 0, 0))
        expr_id = expr.add("SpriteRenderer",
                           **sprite("Sprites/Patient/face_normal.svg", "Items", 21))
        eyes = face.child("Eyes", pos=(0, 0, 0))
        eyes_id = eyes.add("SpriteRenderer",
                           **sprite("Sprites/Patient/face_eyes_closed%s.svg" % tone, "Items", 22))
        self.character = face.add(
            "Character_Manager", eyeStatus=1, Eye_Img=eyes_id, blinkTime=0.18, OpenEyeTime=2.6,
            faceStatus=NORMAL, Face_Img=expr_id,
            faceSprites=["Sprites/Patient/face_%s.svg" % n
                         for n in ("normal", "smile", "angry" + tone, "confuse")])
        self.fields["characterManager"] = self.character

    def _own_face(self):
        # The operated face shows the expressions itself, above its conditions and below a hat.
        expr = self.part.child("Expression", pos=(0, 0, 0))
        expr_id = expr.add("SpriteRenderer", **sprite("Sprites/Patient/face_normal.svg", "Body", 8))
        eyes = self.part.child("Eyes", pos=(0, 0, 0))
        eyes_id = eyes.add("SpriteRenderer",
                           **sprite("Sprites/Patient/face_eyes_closed.svg", "Body", 9))
        self.character = self.part.add(
            "Character_Manager", eyeStatus=1, Eye_Img=eyes_id, blinkTime=0.18, OpenEyeTime=2.6,
            faceStatus=NORMAL, Face_Img=expr_id,
            faceSprites=["Sprites/Patient/face_%s.svg" % n
                         for n in ("normal", "smile", "angry", "confuse")])
        self.fields["characterManager"] = self.character

    def _tray(self):
        tray = self.root.child("TRAY", pos=TRAY_FROM, active=False)
        tray.add("SpriteRenderer", **sprite("Sprites/UI/tray.svg", "Items", 0))
        slot = tray.child("Slot", pos=(0, 0.1))
        slot.add("SpriteRenderer", **sprite("Sprites/UI/tray_slot.svg", "Items", 1))
        holder = tray.child("ToolHolder", pos=(0, 0.1))
        self.holder = holder.add("SpriteRenderer", **sprite("", "Items", 2))
        # The level's shared drag tool stays in the tray: every step brings its own tool.
        shared = tray.child("SharedTool", pos=(3.9, 0), active=False)
        shared.add("BoxCollider2D", size=[0.1, 0.1], isTrigger=True)
        self.shared_tool = shared.add("DragInput", Scalefreez=True)
        self.fields.update(TRAY=tray.id, DragTool=self.shared_tool, DragToolHolder=self.holder)

    # -- steps --

    def step(self, name, icon, **fields):
        s = self.root.child(name, pos=(0, 0, 0), active=False)
        s.step_fields = dict(fields)
        s.step_id = s.add("Step", **s.step_fields)
        s.subs = []
        self.fields["steps_info"].append(
            {"step_obj": s.id, "tool_icon": "Sprites/Tools/Icons/%s.svg" % icon})
        return s

    def tray_step(self, name, icon, **fields):
        f = dict(TrayMove=3, speed=0.5, delayIn=0.2, delayOut=0.2, SCALE=[1, 1, 1],
                 FROM=list(TRAY_FROM), TO=list(TRAY_TO))
        f.update(fields)
        return self.step(name, icon, **f)

    def tool(self, step, name, direction=BOTH, scale=1.0, tip_size=0.25):
        """A tool of the tray. `tip_size` is the tip's radius at `scale`; a tool shrunk to
        fit its slot keeps the same tip on the patient."""
        fitted = tray_tools.fit_scale(name, scale)
        tip_size = round(tip_size * scale / fitted, 3)
        scale = fitted
        o = step.child("Tool_" + name, pos=TOOL_HOME, scale=scale, active=False)
        o.add("Rigidbody2D")
        # The grip takes the finger; only the tip touches the patient.
        o.add("BoxCollider2D", size=[2.2, 2.2], isTrigger=True)
        pic = o.child("Picture", pos=(0, 0, 0))
        pic.add("SpriteRenderer", **sprite("Sprites/Tools/%s.svg" % name, "Tools", 0))
        tx, ty = tray_tools.tip_offset(name)
        # The tip draws nothing, so presses over it still go to the grip.
        tip = o.child("Tip", pos=(tx, ty), tag="ToolHit")
        tip.add("CircleCollider2D", radius=tip_size)
        did = o.add("DragInput", dragDriection=direction, ToolInTray=True, TOOL=pic.id)
        return o, did

    def target(self, step, name, pos, size, tag="TaskCollider"):
        o = step.child(name, pos=pos, tag=tag)
        o.add("BoxCollider2D", size=list(size))
        return o

    def marker(self, step, pos, scale=0.9):
        o = step.child("DropHere", pos=pos, scale=scale)
        o.add("SpriteRenderer", **sprite("Sprites/UI/target_ring.svg", "Effects", 0,
                                         [1, 1, 1, 0.85]))
        return o

    @staticmethod
    def hold_tool(step, tool, mark, **fields):
        """A tray step's tool waits on its drop-here ring `mark`, stands in for the tray's
        placeholder and goes away when the step ends."""
        step.step_fields.update(TrayObjectPlaceHolder=mark.id, Placeholder=tool.id,
                                ObjToDisable=tool.id, **fields)

    def relay(self, step, name, pos, size, tool_id, number, multi=False):
        o = step.child(name, pos=pos, tag="SinglTask")
        o.add("BoxCollider2D", size=list(size))
        rid = o.add("InputThroCol", Draginput=tool_id, TaskNumbr=number, MultiAction=multi)
        return o, rid

    def sub(self, step, name, kind, active=False, **fields):
        """A sub-step of `step`. One authored active starts with its step (steps whose input
        is neither a tap nor the tool's arrival)."""
        o = step.child(name, pos=(0, 0, 0), active=active)
        fields["_parent"] = step.step_id
        cid = o.add(kind, **fields)
        step.subs.append(cid)
        return o, cid

    def rub_in(self, step, name, overlay, tool_id, clip, duration=0.6):
        """A picture faded in by rubbing the step's tool over its target, the step's bar
        showing how far it is."""
        return self.sub(step, name, "SpriteFade", OperationObject=overlay, fadeSpeed=5,
                        fade=FADE_IN, inputType=DRAG, dragInput=tool_id, showProgressBar=True,
                        playSFX=True, clipIndex=clip, duration=duration)

    def prop(self, step, name, picture, pos, rot=None, scale=1.0, layer="Tools", active=False):
        o = step.child(name, pos=pos, rot=rot, scale=scale, active=active)
        o.add("SpriteRenderer", **sprite(picture, layer, 5))
        return o

    def emitter(self, parent, name, pos, rot, kind, active=True):
        """A stream of spray mist or water drops leaving `pos` (local to `parent`) towards the
        parent's up turned by `rot` degrees; it runs while its object is active."""
        mist = kind == "mist"
        o = parent.child(name, pos=pos, rot=(0, 0, rot), active=active)
        o.add("ParticleSystem", duration=1, looping=True, playOnAwake=True,
              startLifetime=rnd(0.35, 0.55) if mist else rnd(0.4, 0.6),
              startSpeed=rnd(1.6, 2.6) if mist else rnd(0.8, 1.6),
              startSize=rnd(0.18, 0.36) if mist else rnd(0.14, 0.24),
              startRotation=rnd(0, 360) if mist else {"value": 0},
              gravityModifier=0.05 if mist else 0.5, shapeAngle=18 if mist else 10,
              shapeRadius=0.05, rateOverTime={"value": 45 if mist else 28},
              sizeOverLifetime=GROW if mist else {"value": 1},
              colorOverLifetime=FADE, sprite="Sprites/UI/particle_%s.svg" % (
                  "mist" if mist else "drop"), sortingLayer="Effects", sortingOrder=2,
              seed=5 if mist else 9)
        return o

    # -- the later kinds: readings, scissor drops, germs --

    def reading(self, sub_obj, title, unit, pos=(365, 300)):
        """A monitor beside the patient that shows a count-up's reading while its sub-step
        runs (a canvas under the sub-step's object); returns the label's id for the
        sub-step's `scanner_Txt`."""
        ui = Screens(self.t)
        value = ui.obj("Value", [rt((210, 100), (-24, -18)), {
            "type": "Text", "id": self.t.new_id(),
            "fields": {"text": "", "fontSize": 84, "color": "#7dff9a", "fontStyle": 1,
                       "alignment": 5, "wrap": False}}])
        panel = ui.obj("Monitor", [rt((300, 225), pos), image("UI/reading_panel.svg",
                                                               raycast=False)], [
            ui.label("Title", title, 28, (0, 80), (280, 40), color="#12332b", bold=True),
            value,
            ui.label("Unit", unit, 38, (106, -24), (70, 60), color="#7dff9a", bold=True)])
        sub_obj.children.append(ui.canvas("Reading", 2, [panel]))
        return value.components[1]["id"]

    def drop_zone(self, step, pos, size=(2.6, 1.4)):
        """The kidney dish that trimmed pieces are dropped into ("TryCollider")."""
        o = step.child("Dish", pos=pos, tag="TryCollider")
        o.add("SpriteRenderer", **sprite("Sprites/Patient/kidney_dish.svg", "Items", 3))
        o.add("BoxCollider2D", size=list(size))
        return o

    def drop_piece(self, step, name, picture, pos, drop_at, active=True, scale=0.8,
                   size=(1.3, 1.3)):
        """A loose piece the finger carries into the dish, where it settles on `drop_at` and
        counts for the step's counter (the scissor drop). A ring marks it while it waits.
        Returns the piece and its picture's id (for the counter's `operation_Objects`)."""
        ring = step.child(name + "Ring", pos=pos, scale=0.75, active=False)
        ring.add("SpriteRenderer", **sprite("Sprites/UI/target_ring.svg", "Effects", 0,
                                            [1, 1, 1, 0.85]))
        o = step.child(name, pos=pos, tag="TaskCollider", scale=scale, active=active)
        o.add("Rigidbody2D")
        o.add("BoxCollider2D", size=list(size))
        pid = o.add("SpriteRenderer", **sprite("Sprites/Patient/%s.svg" % picture, "Tools", 4))
        o.add("DragInput", ToolInTray=True, FotScissorLEvel=True, toolSpriteOn=True,
              DropPoint=[drop_at[0], drop_at[1]])
        o.add("ActiveObject", StartObj=[ring.id], EndObj=[ring.id])
        return o, pid

    def counter(self, step, name, pictures, active=True, **fields):
        """The step's counter: its first sub-step, which the drag system counts for."""
        o, cid = self.sub(step, name, "MultipleObjectsAction", active=active,
                          operation_Objects=list(pictures), **fields)
        o.component(cid)["fields"]["MultiObjAction"] = cid
        return o, cid

    @staticmethod
    def grip(tool):
        """The id of a tray tool's own collider (its grip)."""
        return next(c["id"] for c in tool.components if c["type"] == "BoxCollider2D")

    def germs(self, step, name, tool, spots, pictures):
        """Germs shown one at a time at `spots`: the tool touching one arms it, a tap kills it.
        Returns the sub-step object and the germs."""
        o, cid = self.sub(step, name, "KillTheGerms", active=True, _dragCol=self.grip(tool))
        germs = []
        for k, p in enumerate(spots):
            g = step.child("Germ%d" % (k + 1), pos=p, scale=0.9, tag="Germs", active=k == 0)
            g.add("SpriteRenderer", **sprite("Sprites/Patient/%s.svg" % pictures[k % len(pictures)],
                                             "Effects", 3))
            g.add("BoxCollider2D", size=[1.2, 1.2], isTrigger=True)
            g.add("ItemCliked", parent=cid)
            germs.append(g)
        o.component(cid)["fields"]["germs"] = [g.id for g in germs]
        return o, germs

    # -- the playing kinds: sequences, animations, zooms, stitches, flip-books --

    def sequence(self, step, name, displays, pictures, speed, single=True, **fields):
        """Pictures shown in turn at `speed` seconds each: all on the first of `displays`
        (single), or the first picture on each display in turn (a row)."""
        return self.sub(step, name, "SequenceStep", isSingleSpriteChange=single,
                        OperationObject=list(displays), spriteList=list(pictures), speed=speed,
                        **fields)

    def animation(self, step, name, clips, **fields):
        """An authored animation: each (object, clip path) plays when the sub-step activates
        it after its delay; the first clip's end event completes the sub-step. Each object
        starts inactive and carries the Animation and the completion listener."""
        o, cid = self.sub(step, name, "AnimationStep", **fields)
        animators = []
        for obj, path in clips:
            obj.active = False
            obj.add("Animation", clip=path, playAutomatically=True)
            obj.add("AnimationSubstepCompleteEvent", subStep=cid)
            animators.append(obj.id)
        o.component(cid)["fields"]["animator"] = animators
        return o, cid

    def zoom(self, step, name, target, size, time, start=VIEW_SIZE, back=True, extra=0.0,
             **fields):
        """The camera zooms onto world point `target` down to view size `size` (9.6 is the
        whole screen) over the camera's own time; the sub-step completes `time` + `extra`
        seconds after the zoom starts. No level fades the screen on a zoom."""
        return self.sub(step, name, "CameraZooming", StartorthoSize=start, TargetorthoSize=size,
                        TargetPostion=[target[0], target[1], -10], FadeImage=False,
                        ZoomBack=back, TimeToComplete=time, extraDelay=extra, **fields)

    def close_look(self, step, name, target, size, delay=0.0, hold=CLOSE_HOLD, extra=0.2,
                   **fields):
        """The camera comes in on `target` to view size `size`, stays `hold` seconds and goes
        back to the whole view: a zoom that does not snap back, then one from the close view
        home. A zoom that snaps back at the end of its own move would show the close view for
        no longer than the move. The way back completes `extra` seconds after the camera is
        home; it is returned as (object, component id)."""
        size = max(size, self._closest_view())
        self.zoom(step, name, target, size, ZOOM_MOVE, back=False, Delay=delay, **fields)
        return self.zoom(step, name + "Back", (0, 0), VIEW_SIZE, ZOOM_MOVE, start=size,
                         back=True, Delay=delay + ZOOM_MOVE + hold, extra=extra, **fields)

    def _closest_view(self):
        # The game draws no picture larger than PICTURE_SIDE pixels a side on its 1920 px
        # high screen; closer than this the body's picture would drop out of the view.
        tall = self.body.canvas[1] * self.body.scale / 100.0
        return math.ceil(tall * SCREEN_HIGH / (2 * PICTURE_SIDE) * 10) / 10

    def stitch(self, step, name, start, end, cut_rid, closed, grab=0.9, width=0.09,
               color="#2b3a8c", **fields):
        """A thread drawn by the finger from world point `start` to `end`; on arrival the
        wound picture `cut_rid` shows `closed`. A ring marks where to grab."""
        a = step.child(name + "From", pos=start)
        b = step.child(name + "To", pos=end)
        ring = b.child("Mark", scale=0.55)
        ring.add("SpriteRenderer", **sprite("Sprites/UI/target_ring.svg", "Effects", 0,
                                            [1, 1, 1, 0.85]))
        fields.setdefault("CanDisableObjectOnComplete", True)
        fields.setdefault("ObjectToDisable_onComplete", [b.id])
        o, cid = self.sub(step, name, "StitchesController", **fields)
        o.pos = list(start)
        box = o.add("BoxCollider2D", size=[grab, grab], isTrigger=True)
        knot = o.child("Needle", pos=(0, 0, 0), scale=0.4)
        knot.add("SpriteRenderer", **sprite("Sprites/Tools/suture_needle.svg", "Tools", 6))
        line = o.child("Thread").add("LineRenderer", width=width, color=color,
                                     sortingLayer="Effects", sortingOrder=4)
        f = o.component(cid)["fields"]
        f.update(lineRenderer=line, startPos=a.id, endPos=b.id, collider_start=box,
                 cutImg=cut_rid, cutCloseSprite=closed)
        return o, cid

    @staticmethod
    def flipbook(obj, rid, pictures, delay):
        """Decoration that loops `pictures` on the display `rid` of `obj`."""
        obj.add("SpriteChanger", spriteRenderer=rid, spriteSheet=list(pictures),
                timeDelay=delay)

    def tree(self):
        """The finished tree: the steps' sub-step lists and the manager's fields filled in."""
        for s in self.root.children:
            if hasattr(s, "step_id"):
                s.component(s.step_id)["fields"] = dict(s.step_fields, _subSteps=s.subs)
        self.root.component(self.manager)["fields"] = self.fields
        return self.root.to_json()
