#!/usr/bin/env python3
"""The coin curve: what a player earns level by level against what the game sells.

Reads the shipped data (assets/Data/GameData.json, every level asset, the wardrobe in the
menu scene, the power-up prices of the shop and of the gameplay buy panel) and two autoplay
runs, the quick player's and the unhurried one's (`--autoplay-all` and `--autoplay-all
--unhurried`, one JSON line per level). It prints the table that stands in README's
"Coins and prices" section and checks the economy against the pace the game intends (README
says what that is; INTENT below holds the numbers).

    python3 tools/balance.py                   # plays both runs with build/debug/surgery-ward, prints
    python3 tools/balance.py --write           # ... and rewrites README's table
    python3 tools/balance.py --check           # exit 1 when README's table or an intent is off
    python3 tools/balance.py --quick Q --unhurried U   # the runs' output, already played
    python3 tools/balance.py --plot curve.svg  # the curve as a picture too
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
README = os.path.join(ROOT, "README.md")
GAME = os.path.join(ROOT, "build", "debug", "surgery-ward")
BEGIN = "<!-- coin curve: written by tools/balance.py --write -->"
END = "<!-- end of coin curve -->"

# Stars by the time left at the end (the completion's own rule), and the cap on the bonus
# credited at once.
ONE_STAR_BELOW, TWO_STARS_BELOW = 10, 25
BONUS_CAP = 100

# The pace the game intends, in levels played at three stars.
INTENT = {
    # The next department's coin price comes after this many of the department before it
    # (its own coins only): a player who saves opens it a few levels before finishing the
    # department opens it free.
    "department_after": (5, 6),
    # A department's nine levels pay for its doctor's whole coin wardrobe.
    "wardrobe_within_department": True,
    # The most a power-up costs, in FOOT's average level at three stars.
    "power_up_levels": 2,
    # The quick player keeps this much over the third star's 25 s.
    "quick_margin": 10,
    # Levels where the unhurried player may still earn three stars: BRAIN 2 (the tumour) is
    # mostly clips and camera moves that take both players as long, so the unhurried one is
    # only 9 s behind, less than the 10 s between a quick player's margin and the third star.
    "unhurried_three_stars": {(2, 2)},
}


def stars_for(time_left):
    if time_left < ONE_STAR_BELOW:
        return 1
    if time_left < TWO_STARS_BELOW:
        return 2
    return 3


def earned(level, bonus, stars):
    """Coins a completion credits: the level's coins, its performance share per star and, with
    three stars, the department's bonus (credited up to the cap)."""
    b = min(bonus, BONUS_CAP) if stars == 3 else 0
    return level["coins"] + stars * (level["performance"] // 3) + b


# --- reading the shipped data ----------------------------------------------------------
def _load(path):
    with open(path) as f:
        return json.load(f)


def _find(node, key):
    """Every dict under `node` that holds `key`, in document order."""
    out = []
    stack = [node]
    while stack:
        n = stack.pop()
        if isinstance(n, dict):
            if key in n:
                out.append(n)
            stack.extend(reversed(list(n.values())))
        elif isinstance(n, list):
            stack.extend(reversed(n))
    return out


def _level(path):
    found = _find(_load(path), "timeToComplete")
    if len(found) != 1:
        raise ValueError("%s: expected one level manager, found %d" % (path, len(found)))
    m = found[0]
    return {"time": m["timeToComplete"], "coins": m["coinsReward"],
            "performance": m["performanceReward"]}


def _power_ups(path):
    return {p["PowerupName"]: p["PowerupsAmount"] for p in _find(_load(path), "PowerupsAmount")}


def read_economy(assets=ASSETS):
    data = _load(os.path.join(assets, "Data", "GameData.json"))
    departments = []
    for d, dep in enumerate(data["departments"]):
        definition = dep["definition"]
        levels = [_level(os.path.join(assets, "Department", str(d), "%d%d.json" % (d, n)))
                  for n in range(definition["totalLevels"])]
        departments.append({"name": dep["name"], "bonus": dep["bonusReward"],
                            "price": definition["price_Coins"],
                            "videos": definition["price_Videos"], "levels": levels})
    avatars = [a["Avatar_unlock_price"] for a in data["avatars"]
               if not a["Is_Avatar_unlocked"] and not a["Is_RewardedVideo"]]
    wardrobes = []
    for doctor in _find(_load(os.path.join(assets, "Scenes", "Menu.json")), "CharacterName"):
        items = [i for cat in doctor["itemData"] for i in cat["item"] if not i["isUnlocked"]]
        wardrobes.append({"name": doctor["CharacterName"],
                          "coins": sum(i["Cash"] for i in items if i["unlockedwithcash"]),
                          "videos": sum(1 for i in items if not i["unlockedwithcash"])})
    return {"departments": departments, "avatars": avatars, "wardrobes": wardrobes,
            "shop": _power_ups(os.path.join(assets, "UI", "Canvas_Shop.json")),
            "in_level": _power_ups(os.path.join(assets, "Scenes", "Gameplay.json"))}


# --- the runs ------------------------------------------------------------------------
def read_run(lines):
    """(department, level) -> (time left, stars) from an autoplay run's JSON lines; the bonus
    levels and anything not JSON are left out."""
    out = {}
    for line in lines:
        line = line.strip()
        if not line.startswith("{"):
            continue
        r = json.loads(line)
        if "bonus" in r or "mode" not in r:
            continue
        if not r.get("completed"):
            raise ValueError("level %d-%d did not complete: %s" % (r["mode"], r["level"], line))
        out[(r["mode"], r["level"])] = (round(r["timeLeft"], 1), r["stars"])
    return out


def play(game, unhurried):
    args = [game, "--headless", "--autoplay-all"] + (["--unhurried"] if unhurried else [])
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run(args + ["--data-dir", scratch], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, universal_newlines=True)
    if done.returncode != 0:
        raise RuntimeError("%s exited %d" % (" ".join(args), done.returncode))
    return read_run(done.stdout.splitlines())


# --- the curve -----------------------------------------------------------------------
def curve(economy, quick, unhurried):
    """One row per level, in play order, with both players' coins and running totals."""
    rows, total_q, total_u = [], 0, 0
    for d, dep in enumerate(economy["departments"]):
        for n, level in enumerate(dep["levels"]):
            q = quick.get((d, n))
            u = unhurried.get((d, n))
            coins_q = earned(level, dep["bonus"], q[1]) if q else 0
            coins_u = earned(level, dep["bonus"], u[1]) if u else 0
            total_q += coins_q
            total_u += coins_u
            rows.append({"department": d, "level": n, "time": level["time"], "quick": q,
                         "unhurried": u, "coins_quick": coins_q, "coins_unhurried": coins_u,
                         "total_quick": total_q, "total_unhurried": total_u})
    return rows


def three_star_run(economy):
    """The run a player with three stars everywhere makes (the time left does not matter)."""
    return {(d, n): (float(TWO_STARS_BELOW), 3)
            for d, dep in enumerate(economy["departments"]) for n in range(len(dep["levels"]))}


def department_coins(economy, d, upto=None):
    """Three-star coins of department d's first `upto` levels (all of them by default)."""
    dep = economy["departments"][d]
    return sum(earned(level, dep["bonus"], 3) for level in dep["levels"][:upto])


def levels_to_afford(economy, d, price):
    """How many of department d's levels at three stars reach `price` (None: never)."""
    for n in range(len(economy["departments"][d]["levels"]) + 1):
        if department_coins(economy, d, n) >= price:
            return n
    return None


def intent_faults(economy, quick=None, unhurried=None):
    """What falls short of the intended pace, one line each (nothing: all is well)."""
    faults = []
    deps = economy["departments"]
    low, high = INTENT["department_after"]
    for d in range(1, len(deps)):
        n = levels_to_afford(economy, d - 1, deps[d]["price"])
        if n is None or not low <= n <= high:
            faults.append("%s costs %d: %s levels of %s at three stars reach it, not %d to %d" % (
                deps[d]["name"], deps[d]["price"], "no" if n is None else n, deps[d - 1]["name"],
                low, high))
    for d in range(1, len(deps)):
        if department_coins(economy, d) <= department_coins(economy, d - 1):
            faults.append("%s pays %d at three stars, no more than %s (%d)" % (
                deps[d]["name"], department_coins(economy, d), deps[d - 1]["name"],
                department_coins(economy, d - 1)))
    for dep in deps:
        if 2 * dep["bonus"] > BONUS_CAP:
            faults.append("%s's bonus of %d doubled passes the %d a completion credits: Deep "
                          "Pockets would not double it" % (dep["name"], dep["bonus"], BONUS_CAP))
    if INTENT["wardrobe_within_department"]:
        for d, w in enumerate(economy["wardrobes"][:len(deps)]):
            if w["coins"] > department_coins(economy, d):
                faults.append("%s's wardrobe costs %d, more than %s's nine levels pay (%d)" % (
                    w["name"], w["coins"], deps[d]["name"], department_coins(economy, d)))
    everything = sum(w["coins"] for w in economy["wardrobes"]) + sum(economy["avatars"])
    game = sum(department_coins(economy, d) for d in range(len(deps)))
    if everything > game:
        faults.append("the wardrobes and avatars cost %d, more than the whole game pays (%d)" % (
            everything, game))
    foot_average = department_coins(economy, 0) / len(deps[0]["levels"])
    for where in ("shop", "in_level"):
        for name, price in sorted(economy[where].items()):
            if price > INTENT["power_up_levels"] * foot_average:
                faults.append("%s costs %d in the %s, more than %d FOOT levels pay (%.0f each)" % (
                    name, price, "shop" if where == "shop" else "level's buy panel",
                    INTENT["power_up_levels"], foot_average))
    for name, price in sorted(economy["shop"].items()):
        if economy["in_level"].get(name, price) != price:
            faults.append("%s costs %d in the shop but %d in a level" % (
                name, price, economy["in_level"][name]))
    # Each level earns at least what the one before it did, within a department.
    for d, dep in enumerate(deps):
        pays = [earned(level, dep["bonus"], 3) for level in dep["levels"]]
        for n in range(1, len(pays)):
            if pays[n] < pays[n - 1]:
                faults.append("%s level %d pays %d at three stars, less than level %d (%d)" % (
                    dep["name"], n, pays[n], n - 1, pays[n - 1]))
    for (d, n), (left, stars) in sorted((quick or {}).items()):
        if stars != 3 or left < TWO_STARS_BELOW + INTENT["quick_margin"]:
            faults.append("quick player on %s level %d: %d stars with %.1f s left" % (
                deps[d]["name"], n, stars, left))
    for (d, n), (left, stars) in sorted((unhurried or {}).items()):
        if stars >= 3 and (d, n) not in INTENT["unhurried_three_stars"]:
            faults.append("unhurried player on %s level %d: three stars with %.1f s left" % (
                deps[d]["name"], n, left))
    return faults


# --- output --------------------------------------------------------------------------
def _run_cell(r):
    return "%.1f s %s" % (r[0], "\u2605" * r[1]) if r else "-"


def table(economy, rows):
    deps = economy["departments"]
    out = ["| Level | Time | Quick: left | Unhurried: left | Coins | Total | Unhurried total | "
           "The department's coins reach |",
           "|---|---:|---:|---:|---:|---:|---:|---|"]
    # What the quick player's coins of the department reach, level by level: the next
    # department's price, then the doctor's whole coin wardrobe.
    for row in rows:
        d, n = row["department"], row["level"]
        have = department_coins(economy, d, n + 1)
        before = department_coins(economy, d, n)
        reached = []
        if d + 1 < len(deps) and before < deps[d + 1]["price"] <= have:
            reached.append("%s (%d)" % (deps[d + 1]["name"], deps[d + 1]["price"]))
        if d < len(economy["wardrobes"]):
            w = economy["wardrobes"][d]["coins"]
            if before < w <= have:
                reached.append("wardrobe (%d)" % w)
        out.append("| %s %d | %g s | %s | %s | %d | %d | %d | %s |" % (
            deps[d]["name"], n, row["time"], _run_cell(row["quick"]),
            _run_cell(row["unhurried"]), row["coins_quick"], row["total_quick"],
            row["total_unhurried"], ", ".join(reached)))
    return out


def prices(economy):
    deps = economy["departments"]
    shop = economy["shop"]
    lines = ["| Sold for coins | Price |", "|---|---:|"]
    for dep in deps[1:]:
        lines.append("| %s department (or %d videos) | %d |" % (dep["name"], dep["videos"],
                                                             dep["price"]))
    for w in economy["wardrobes"]:
        lines.append("| %s's wardrobe, every coin item (and %d by video) | %d |" % (
            w["name"], w["videos"], w["coins"]))
    lines.append("| Avatars sold for coins (%s) | %d |" % (
        ", ".join(str(p) for p in economy["avatars"]), sum(economy["avatars"])))
    for name in sorted(shop):
        lines.append("| %s, one | %d |" % (name, shop[name]))
    return lines


def section(economy, rows):
    return "\n".join([BEGIN, ""] + prices(economy) + [""] + table(economy, rows) + ["", END])


def replace_section(text, new):
    a, b = text.find(BEGIN), text.find(END)
    if a < 0 or b < a:
        raise ValueError("README.md has no coin curve section (%s ... %s)" % (BEGIN, END))
    return text[:a] + new + text[b + len(END):]


def plot(rows, economy, path):
    """An SVG of both players' running totals by level, with the department prices marked."""
    w, h, pad = 900, 420, 50
    top = max(r["total_quick"] for r in rows) or 1
    x = lambda i: pad + (w - 2 * pad) * i / max(1, len(rows) - 1)
    y = lambda v: h - pad - (h - 2 * pad) * v / top
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (w, h),
             '<rect width="100%" height="100%" fill="#ffffff"/>']
    for key, colour in (("total_quick", "#1c7ed6"), ("total_unhurried", "#f08c00")):
        pts = " ".join("%.1f,%.1f" % (x(i), y(r[key])) for i, r in enumerate(rows))
        parts.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>' % (
            colour, pts))
    start = 0
    for dep in economy["departments"]:
        parts.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#ccc"/>' % (
            x(start), pad, x(start), h - pad))
        parts.append('<text x="%.1f" y="%d" font-size="11">%s</text>' % (
            x(start) + 2, pad - 6, dep["name"]))
        start += len(dep["levels"])
    for v in (0, top // 2, top):
        parts.append('<text x="2" y="%.1f" font-size="10">%d</text>' % (y(v) + 3, v))
    # Where a department's own coins first reach the next one's price: a dot on the curve.
    deps = economy["departments"]
    for i, r in enumerate(rows):
        d, n = r["department"], r["level"]
        if d + 1 < len(deps) and levels_to_afford(economy, d, deps[d + 1]["price"]) == n + 1:
            parts.append('<circle cx="%.1f" cy="%.1f" r="4" fill="#2b8a3e"/>' % (
                x(i), y(r["total_quick"])))
    parts.append('<text x="%d" y="%d" font-size="12">coins earned by level: quick (blue), '
                 'unhurried (orange); green: the next department\'s price reached</text>' % (
                     pad, h - 12))
    parts.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(parts) + "\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--quick", help="the quick player's --autoplay-all output")
    ap.add_argument("--unhurried", help="the unhurried player's --autoplay-all --unhurried output")
    ap.add_argument("--game", default=GAME, help="the game to play the runs with")
    ap.add_argument("--write", action="store_true", help="rewrite README's table")
    ap.add_argument("--check", action="store_true",
                    help="exit 1 when README's table or an intent is off")
    ap.add_argument("--plot", help="also write the curve as an SVG here")
    a = ap.parse_args(argv)

    def run(path, unhurried):
        if path:
            with open(path) as f:
                return read_run(f)
        return play(a.game, unhurried)

    try:
        return report(a, run)
    except (OSError, ValueError, KeyError, TypeError, RuntimeError) as e:
        # A missing or damaged file, or a run that failed: say which, not a traceback.
        print("balance: %s: %s" % (type(e).__name__, e), file=sys.stderr)
        return 2


def report(a, run):
    economy = read_economy()
    quick, slow = run(a.quick, False), run(a.unhurried, True)
    rows = curve(economy, quick, slow)
    new = section(economy, rows)
    if a.plot:
        plot(rows, economy, a.plot)
    faults = intent_faults(economy, quick, slow)
    for f in faults:
        print("balance: " + f, file=sys.stderr)
    with open(README, encoding="utf-8") as f:
        text = f.read()
    if a.write:
        with open(README, "w", encoding="utf-8") as f:
            f.write(replace_section(text, new))
    elif a.check:
        if replace_section(text, new) != text:
            print("balance: README.md's coin curve is not what tools/balance.py writes "
                  "(run it with --write)", file=sys.stderr)
            return 1
    else:
        sys.stdout.buffer.write((new + "\n").encode("utf-8"))
    return 1 if faults else 0

if __name__ == "__main__":
    sys.exit(main())
