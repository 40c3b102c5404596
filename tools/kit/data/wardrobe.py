"""The doctors and their wardrobe: six doctors (one per department), four categories of
four items each. The authored wardrobe (which items are owned, bought with coins or by a
video, and worn at first) goes into the menu scene's `DoctorCustomization_SaveData`; the
pictures are drawn by tools/kit/art/draw_wardrobe.py."""

# key, name, specialty, skin (light, base, dark), hair (light, base, dark), scrubs palette
DOCTORS = [
    ("foot", "Dr. Sam Walker", "Foot surgeon", ("#fddcc0", "#f5c6a0", "#e0a27c"),
     ("#9a6a4a", "#7a4e34", "#5a3624"), "blue"),
    ("dermotology", "Dr. Mia Lopez", "Skin specialist", ("#f0c08f", "#d9a06b", "#b57d4c"),
     ("#5a4a44", "#3a2a24", "#2a1c18"), "pink"),
    ("brain", "Dr. Kofi Mensah", "Brain surgeon", ("#b07a52", "#8d5a36", "#6a4024"),
     ("#4a3a34", "#2a1e1a", "#1a1210"), "teal"),
    ("knee", "Dr. Leo Brooks", "Knee surgeon", ("#fde3cf", "#f7cfb0", "#e2ab88"),
     ("#f6d77a", "#e8b84a", "#c0902a"), "green"),
    ("cancer", "Dr. Ana Silva", "Oncologist", ("#e8b890", "#cf9a70", "#a8764e"),
     ("#b0503a", "#8a3424", "#642216"), "purple"),
    ("emergency", "Dr. Omar Reed", "Emergency doctor", ("#8a5a3a", "#6e4428", "#50301a"),
     ("#3a3a44", "#22222a", "#121218"), "red"),
]

CATEGORIES = ["Hair", "Glasses", "Stethoscope", "Lab Coat"]
# Per category, four items: (style, price in coins or None for one video).
ITEMS = {
    "Hair": [("short", 0), ("ponytail", 150), ("curly", None), ("bun", 300)],
    "Glasses": [("round", 0), ("square", 100), ("half", None), ("shades", 250)],
    "Stethoscope": [("dark", 0), ("red", 120), ("blue", None), ("gold", 400)],
    "Lab Coat": [("white", 0), ("sky", 200), ("mint", None), ("rose", 350)],
}
FILES = {"Hair": "hair", "Glasses": "glasses", "Stethoscope": "stethoscope", "Lab Coat": "coat"}


def inventory():
    """The authored wardrobe (`Inv_SS`): the first item of every category owned and worn."""
    out = []
    for _, name, *_ in DOCTORS:
        out.append({"CharacterName": name, "itemData": [
            {"Name": cat, "item": [
                {"isUnlocked": k == 0, "unlockedwithcash": price is not None,
                 "Cash": price or 0, "last_Selected": k == 0}
                for k, (_, price) in enumerate(ITEMS[cat])]}
            for cat in CATEGORIES]})
    return out


# Where each category's pictures lie on the figure's 600 x 900 canvas (x, y, w, h from the
# top left): every item of a category is drawn in the same region, so the figure's image of
# that category stands at this region and any four items dress it.
REGION = {"Hair": (150, 16, 320, 270), "Glasses": (215, 140, 170, 95),
          "Stethoscope": (200, 300, 200, 190), "Lab Coat": (100, 300, 400, 440)}
FIGURE = (600, 900)


def layer(d, cat, k):
    """The picture of item k of category `cat` for doctor d: its region of the figure."""
    if cat == "Hair":
        return "Sprites/Wardrobe/hair_%d_%d.svg" % (d, k)
    return "Sprites/Wardrobe/%s_%d.svg" % (FILES[cat], k)


def base(d):
    return "Sprites/Wardrobe/doctor_%d_base.svg" % d


def portrait(d):
    """The doctor dressed in the first item of each category, one picture (cards, lists)."""
    return "Sprites/Wardrobe/doctor_%d.svg" % d
