"""Writes every picture of the game under assets/Sprites/.

From tools/: `python3 -m kit.art`; from code: `kit.art.generate()`.
"""

import os

from . import (draw_bonus, draw_brain, draw_cancer, draw_foot_care, draw_knee, draw_lobby, draw_menu, draw_patient,
               draw_rewards, draw_select, draw_skin, draw_tools, draw_ui, draw_wardrobe)
from . import draw_emergency, draw_panels, draw_powerups, draw_tutorial

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "Sprites"))


def generate(root=ROOT, verbose=False):
    """Writes all SVGs under `root`; returns the tool tips and patient spots it placed."""
    for sub in ("Tools/Icons", "Patient", "UI", "Menu"):
        os.makedirs(os.path.join(root, sub), exist_ok=True)
    found = {}
    for name, xy in sorted(draw_tools.build(os.path.join(root, "Tools")).items()):
        found[f"tip {name}"] = xy
    for name, xy in sorted(draw_foot_care.build(os.path.join(root, "Tools"), os.path.join(root, "Patient"),
                                                os.path.join(root, "UI")).items()):
        found[f"tip {name}"] = xy
    for name, xy in sorted(draw_brain.build(os.path.join(root, "Tools"),
                                            os.path.join(root, "Patient")).items()):
        found[f"tip {name}"] = xy
    for name, xy in sorted(draw_knee.build(os.path.join(root, "Tools"),
                                           os.path.join(root, "Patient")).items()):
        found[f"tip {name}"] = xy
    for name, xy in sorted(draw_cancer.build(os.path.join(root, "Tools"),
                                             os.path.join(root, "Patient")).items()):
        found[f"tip {name}"] = xy
    for name, xy in sorted(draw_emergency.build(os.path.join(root, "Tools"),
                                                os.path.join(root, "Patient")).items()):
        found[f"tip {name}"] = xy
    for name, xy in draw_patient.build(os.path.join(root, "Patient")).items():
        found[f"spot {name}"] = xy
    for name, xy in draw_skin.build(root).items():
        found[name] = xy
    for name, xy in draw_ui.build(os.path.join(root, "UI")).items():
        found[name] = xy
    draw_bonus.build(os.path.join(root, "Patient"))
    draw_lobby.build(os.path.join(root, "Menu"))
    draw_powerups.build(os.path.join(root, "UI"))
    draw_menu.build(os.path.join(root, "Menu"))
    draw_select.build(os.path.join(root, "Menu"))
    draw_wardrobe.build(root)
    draw_tutorial.build(os.path.join(root, "Tutorial"))
    draw_panels.build(os.path.join(root, "Panels"))
    draw_rewards.build(os.path.join(root, "Rewards"))
    if verbose:
        for name, (x, y) in found.items():
            print(f"{name}: {fmt(x)},{fmt(y)}")
    return found


def fmt(v):
    return f"{v:.0f}"
