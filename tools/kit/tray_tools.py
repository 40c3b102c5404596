"""The tools a step can bring on the tray: their pictures' tips, in picture pixels from the
top left of the 256 px tool pictures (tools/art draws them and prints these)."""

PICTURE_PX = 256
# A tool waits over the tray's slot; drawn no larger than this many pixels it stays inside
# the slot's frame (184 px) with a little air.
FIT_PX = 166

TIPS = {
    "cotton_ball": (128, 134), "cotton_swab": (33, 33), "spray_bottle": (34, 53),
    "tweezers": (40, 44), "forceps": (39, 39), "nail_clipper": (31, 188),
    "syringe": (39, 37), "ointment_tube": (46, 52), "bandage_roll": (60, 220),
    "sponge": (128, 144), "water_bottle": (58, 22), "ice_pack": (128, 138),
    "antifungal_spray": (42, 63), "freeze_spray": (58, 78), "lancet": (42, 42),
    "moisturiser": (128, 128), "nail_file": (57, 57), "powder_bottle": (128, 60),
    "pumice": (128, 150), "scanner": (49, 49), "tape_roll": (190, 230), "towel": (128, 136),
    "magnifier": (104, 104), "face_wash": (44, 46), "cream_jar": (128, 110),
    "aloe_bottle": (128, 18), "sting_card": (45, 176), "tick_remover": (49, 49),
    "laser_pen": (43, 43),
    "implant": (73, 73), "drill": (39, 39), "bone_saw": (51, 55), "suction_tube": (40, 40),
    "suture_needle": (53, 111), "head_scanner": (79, 79), "gauze": (128, 128),
    "xray_camera": (66, 66), "arthroscope": (39, 39), "knee_brace": (128, 128),
    "joint_implant": (71, 71),
    "ultrasound_probe": (50, 50), "biopsy_needle": (43, 43), "skin_marker": (47, 47),
    "drip_bag": (150, 236), "chemo_port": (79, 79), "dermatome": (45, 45),
    "radiation_head": (128, 118),
    "splint": (128, 128), "sling": (128, 128), "defibrillator": (128, 190),
    "cpr_hands": (128, 168), "eye_drops": (157, 197),
}


def tip_offset(name):
    """The tip's position from the picture's centre, in units at scale 1."""
    tx, ty = TIPS[name]
    half = PICTURE_PX / 2
    return ((tx - half) / 100.0, (half - ty) / 100.0)


# The larger side of what each picture draws, in picture pixels.
EXTENT = {
    "bandage_roll": 160, "cotton_ball": 177, "cotton_swab": 197, "forceps": 195,
    "ice_pack": 178, "nail_clipper": 206, "ointment_tube": 186, "sponge": 187,
    "spray_bottle": 212, "syringe": 164, "tweezers": 181, "water_bottle": 220,
    "antifungal_spray": 199, "freeze_spray": 176, "lancet": 134, "moisturiser": 174,
    "nail_file": 166, "powder_bottle": 211, "pumice": 166, "scanner": 191, "tape_roll": 198,
    "towel": 160,
    "magnifier": 200, "face_wash": 192, "cream_jar": 168, "aloe_bottle": 230, "sting_card": 214,
    "tick_remover": 168, "laser_pen": 165,
    "implant": 190, "drill": 200, "bone_saw": 200, "suction_tube": 190, "suture_needle": 180,
    "head_scanner": 190, "gauze": 170,
    "xray_camera": 200, "arthroscope": 200, "knee_brace": 172, "joint_implant": 190,
    "ultrasound_probe": 200, "biopsy_needle": 200, "skin_marker": 200, "drip_bag": 216,
    "chemo_port": 190, "dermatome": 200, "radiation_head": 192,
    "splint": 200, "sling": 184, "defibrillator": 190, "cpr_hands": 160,
    "eye_drops": 190,
}


def fit_scale(name, wanted):
    """The tool's scale: as wanted, but no larger than its tray slot allows."""
    return min(wanted, round(FIT_PX / EXTENT[name], 2))
