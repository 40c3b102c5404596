"""Where each department's body part lies in the world and how its pictures map onto it.

The gameplay camera shows x -5.4..5.4, y -9.6..9.6 (one unit is 100 canvas units). A body's
pictures share one canvas: picture pixel `centre_px` sits on the body object's position
`origin`, 100 picture pixels to a unit, y down in the picture and up in the world, so the
overlays of a body (dirt, wounds, bandages) line up with it by construction.

`face` is where the framed portrait of the patient sits, under the notice bar; None when the
face is itself the operated part and fills the middle of the screen. A body drawn larger than
its pictures (`scale`) keeps the mapping: a pixel still lands where its overlay draws it. A
body that is the patient's own face (`expressions`) carries the face overlays and the eyes
itself."""

PX_PER_UNIT = 100.0

# The portrait under the notice bar, top left, clear of the step progress bar beside it.
PORTRAIT = (-3.87, 2.92)


class Body:
    def __init__(self, name, picture, origin, canvas, centre_px=None, face=PORTRAIT, scale=1.0,
                 expressions=False):
        self.name = name
        self.scale = scale
        self.expressions = expressions
        self.picture = picture
        self.origin = origin
        self.canvas = canvas
        self.centre_px = centre_px or (canvas[0] / 2, canvas[1] / 2)
        self.face = face

    def world(self, px, py):
        """The world point of picture pixel (px, py)."""
        cx, cy = self.centre_px
        return (self.origin[0] + self.scale * (px - cx) / PX_PER_UNIT,
                self.origin[1] - self.scale * (py - cy) / PX_PER_UNIT, 0)

    def local(self, px, py):
        """The same point relative to the body object (for overlays moved off the canvas)."""
        cx, cy = self.centre_px
        return ((px - cx) / PX_PER_UNIT, -(py - cy) / PX_PER_UNIT)


FOOT = Body("foot", "Sprites/Patient/foot_clean.svg", (0.5, 0.0), (600, 900))
FACE = Body("face", "Sprites/Patient/face_closeup.svg", (0.0, 0.4), (900, 1000), face=None)
HEAD = Body("head", "Sprites/Patient/head_top.svg", (0.0, 0.4), (900, 900), face=None)
ARM = Body("arm", "Sprites/Patient/arm.svg", (0.0, -0.2), (1000, 600))
KNEE = Body("knee", "Sprites/Patient/knee_leg.svg", (0.3, -1.0), (600, 900), scale=1.25)
CHEST = Body("chest", "Sprites/Patient/cancer_chest.svg", (0.3, -1.2), (600, 900), scale=1.25)
TORSO = Body("torso", "Sprites/Patient/torso.svg", (0.0, -0.5), (1000, 1100))


def face_closeup(name, head):
    """A patient's own face (`head`, a patient_head picture), large in the middle of the
    screen; every face close-up has this framing, so their spots share one mapping."""
    return Body(name, "Sprites/Patient/%s.svg" % head, (0.0, 0.9), (600, 600), face=None,
                scale=1.45, expressions=True)


SKIN_FACE = face_closeup("skin", "patient_head_7")  # the dermatology patient
# Emergency's patients treated on the face: the nosebleed and the metal in the eye.
NOSE_FACE = face_closeup("nose", "patient_head_8")
EYE_FACE = face_closeup("eye", "patient_head_9")

ALL = {b.name: b for b in (FOOT, FACE, HEAD, ARM, KNEE, CHEST, TORSO, SKIN_FACE, NOSE_FACE,
                           EYE_FACE)}
