"""The two bonus levels, offered on the complete screen of a department's last level:
assets/Department/1/11Germs.json (germs on the face, armed with the spray and tapped one by
one) and assets/Department/1/10Puzzle.json (the heart puzzle over the forearm patient: the four tiles
gather, scatter, and go back onto the pale heart; the last one placed ends the level)."""

from ..bodies import ARM, SKIN_FACE
from ..level import AUTO, Level, hand, sprite
from ..steps import germs

WRITER = "tools/kit/levels/bonus.py"
face = SKIN_FACE.world

# The heart: its centre, the tiles' scale and their places (quarters of the pale heart).
HEART = (0.0, 0.8)
TILE_SCALE = 0.9
QUARTER = 2.0 * TILE_SCALE  # a 200 px quarter at 100 px a unit
PLACES = [(HEART[0] + dx * QUARTER / 2, HEART[1] + dy * QUARTER / 2, 0)
          for dx, dy in ((-1, 1), (1, 1), (-1, -1), (1, -1))]
# Where they scatter to, clear of the heart, the notice bar and the tray.
SPOTS = [(-3.4, -3.6, 0), (3.4, -3.2, 0), (-3.3, 4.4, 0), (3.3, 4.7, 0)]
GATHER = (0.0, 5.6, 0)


def germs_level():
    lv = Level(SKIN_FACE, "Level_Germs", "Bonus! Germs are crawling over her face. Touch each "
               "germ with the spray, then tap it away.",
               ["Spray the germs", "Tap them away", "Catch the last ones"], 60, 60, 40)
    germs(lv, "Step_Germs", "spray_bottle",
          [face(190, 330), face(410, 340), face(300, 230), face(300, 450)],
          "Touch a germ with the spray, then tap the germ")
    germs(lv, "Step_MoreGerms", "antifungal_spray",
          [face(230, 420), face(380, 250), face(220, 240)],
          "More germs! Spray and tap each one",
          pictures=("germ_purple", "germ_green"))
    return lv


def puzzle_level():
    lv = Level(ARM, "Level_Puzzle", "Bonus! A heart has come apart. Put the four pieces "
               "back together.", ["Put the heart together"], 60, 60, 40)
    s = lv.step("Step_Puzzle", "magnifier", _input=AUTO, isNoticetask=True,
                TaskNotice="Drag each piece of the heart onto its place")
    slot = s.child("HeartSlot", pos=(HEART[0], HEART[1], 0), scale=TILE_SCALE)
    slot.add("SpriteRenderer", **sprite("Sprites/Patient/heart_slot.svg", "Body", 8))
    top = s.child("Gather", pos=GATHER)
    tiles, places, spots = [], [], []
    for k, (place, spot) in enumerate(zip(PLACES, SPOTS)):
        p = s.child("Place%d" % (k + 1), pos=place)
        q = s.child("Scatter%d" % (k + 1), pos=spot)
        # Each tile starts on its place: the level opens on the whole heart.
        t = s.child("Piece%d" % (k + 1), pos=place, scale=TILE_SCALE)
        t.add("SpriteRenderer", **sprite("Sprites/Patient/heart_piece_%d.svg" % (k + 1), "Tools",
                                         5 + k))
        t.add("BoxCollider2D", size=[2.0, 2.0])
        t.add("DragScriptMiniGAme")
        tiles.append(t.id)
        places.append(p.id)
        spots.append(q.id)
    lv.sub(s, "Puzzle", "PuzzleLevelManager", active=True, HeartPuzzlesSprites=tiles,
           TargetHeartPuzzles=places, RandomlyPositions=spots, TopPosition=top.id,
           scatterAfter=2.5, snapDistance=0.6)
    hand(s.step_fields, SPOTS[0], PLACES[0])
    return lv


def generate(out):
    out.json("Department/1/11Germs.json", germs_level().tree(), WRITER)
    out.json("Department/1/10Puzzle.json", puzzle_level().tree(), WRITER)
