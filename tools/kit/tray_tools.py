"""The tools a step can bring on the tray: their pictures' tips, in picture pixels from the
top left of the 256 px tool pictures (tools/art draws them and prints these)."""

PICTURE_PX = 256

TIPS = {
    "cotton_ball": (128, 134), "cotton_swab": (33, 33), "spray_bottle": (34, 53),
    "tweezers": (40, 44), "forceps": (39, 39), "nail_clipper": (31, 188),
    "syringe": (39, 37), "ointment_tube": (46, 52), "bandage_roll": (60, 220),
    "sponge": (128, 144), "water_bottle": (58, 22), "ice_pack": (128, 138),
}


def tip_offset(name):
    """The tip's position from the picture's centre, in units at scale 1."""
    tx, ty = TIPS[name]
    half = PICTURE_PX / 2
    return ((tx - half) / 100.0, (half - ty) / 100.0)
