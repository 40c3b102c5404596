#!/usr/bin/env python3
"""Writes every picture of the game under assets/Sprites/ (run from anywhere)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

sys.dont_write_bytecode = True

import draw_patient  # noqa: E402
import draw_tools  # noqa: E402
import draw_ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Sprites"))


def main():
    for sub in ("Tools/Icons", "Patient", "UI"):
        os.makedirs(os.path.join(ROOT, sub), exist_ok=True)
    tips = draw_tools.build(os.path.join(ROOT, "Tools"))
    for name, (x, y) in sorted(tips.items()):
        print(f"tip {name}: {x},{y}")
    for name, (x, y) in draw_patient.build(os.path.join(ROOT, "Patient")).items():
        print(f"spot {name}: {x},{y}")
    for name, (x, y) in draw_ui.build(os.path.join(ROOT, "UI")).items():
        print(f"{name}: {x},{y}")


if __name__ == "__main__":
    main()
