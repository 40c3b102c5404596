#!/usr/bin/env python3
"""Contact sheets: every level played by the autoplayer, one picture per level.

Each sheet holds the description screen, every step once reached and once done, the task
list and the reward page, in the order a player sees them; index.html links the sheets
with each level's stars and time left. Departments play in parallel, one game each.

  python3 tools/contact_sheets.py [--game build/release/surgery-ward] [--out build/sheets]
                                  [--jobs N] [--mode M ...] [--keep-frames]

Needs ImageMagick's `montage`. Exits 1 when a level does not complete or a sheet is missing.
"""
import argparse
import concurrent.futures
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# autoplay_<level>_<frame>[_<shot>].png, as the game names its frames.
FRAME = re.compile(r"^autoplay_(?P<level>[0-9]{2}|[A-Za-z]+)_(?P<frame>[0-9]+)(?:_(?P<shot>[a-z0-9-]+))?\.png$")
# A sheet's frames at a quarter of the game's 1080 x 1920 screen: notices stay readable.
THUMB = "270x480"
COLUMNS = 6


def departments():
    with open(os.path.join(ROOT, "assets", "Data", "GameData.json")) as f:
        return [d["name"] for d in json.load(f)["departments"]]


def play(game, mode, frames, data):
    """Plays department `mode` (and, from DERMOTOLOGY, the bonus levels); its result lines."""
    os.makedirs(frames, exist_ok=True)
    cmd = [game, "--headless", "--autoplay-all", "--mode", str(mode), "--capture", frames,
           "--capture-on", "step", "--data-dir", data]
    run = subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = [json.loads(l) for l in run.stdout.splitlines() if l.startswith("{")]
    if run.returncode != 0:
        errors = [l for l in run.stderr.splitlines() if not l.startswith("[I]")]
        sys.stderr.write("department %d: exit %d\n%s\n" % (mode, run.returncode, "\n".join(errors[-20:])))
    return lines, run.returncode


def key_of(line):
    return line["bonus"] if "bonus" in line else "%d%d" % (line["mode"], line["level"])


def title_of(line, names):
    if "bonus" in line:
        return "Bonus: " + line["bonus"]
    name = names[line["mode"]] if line["mode"] < len(names) else str(line["mode"])
    return "%s %d" % (name, line["level"])


def label_of(shot):
    if not shot:
        return "last frame"
    m = re.match(r"^step([0-9]+)(-done)?$", shot)
    if m:
        return "step %s %s" % (m.group(1), "done" if m.group(2) else "reached")
    return shot


def compose(frames, key, line, title, sheet):
    shots = []
    for name in os.listdir(frames):
        m = FRAME.match(name)
        if m and m.group("level") == key:
            shots.append((int(m.group("frame")), m.group("shot") or "", os.path.join(frames, name)))
    if not shots:
        return False
    shots.sort()
    cmd = ["montage", "-depth", "8", "-font", "DejaVu-Sans", "-pointsize", "15", "-background", "#1e2430",
           "-fill", "#f0f0f0"]
    for _, shot, path in shots:
        cmd += ["-label", label_of(shot), path]
    heading = "%s   %s, %d star%s, %.1f s left" % (
        title, "completed" if line["completed"] else "NOT completed", line["stars"],
        "" if line["stars"] == 1 else "s", line["timeLeft"])
    cmd += ["-tile", "%dx" % COLUMNS, "-geometry", THUMB + "+4+4", "-pointsize", "22",
            "-title", heading, sheet]
    return subprocess.run(cmd).returncode == 0 and os.path.exists(sheet)


def write_index(out, rows, names):
    parts = ["<!doctype html><meta charset=utf-8><title>Surgery Ward contact sheets</title>",
             "<style>body{font-family:sans-serif;background:#1e2430;color:#eee}"
             "td{padding:6px;vertical-align:top}a{color:#9cf}img{width:320px}"
             ".bad{color:#f66}</style><h1>Surgery Ward: every level, step by step</h1>"]
    current = None
    for line, title, sheet in rows:
        group = "Bonus levels" if "bonus" in line else (
            names[line["mode"]] if line["mode"] < len(names) else str(line["mode"]))
        if group != current:
            if current is not None:
                parts.append("</tr></table>")
            parts.append("<h2>%s</h2><table><tr>" % html.escape(group))
            current = group
        status = "%d stars, %.1f s left" % (line["stars"], line["timeLeft"])
        cls = "" if line["completed"] and sheet else " class=bad"
        if not line["completed"]:
            status = "not completed"
        link = os.path.basename(sheet) if sheet else ""
        picture = '<a href="%s"><img src="%s" alt=""></a>' % (link, link) if link else "no sheet"
        parts.append("<td%s>%s<br><b>%s</b><br>%s</td>" % (cls, picture, html.escape(title), status))
    if current is not None:
        parts.append("</tr></table>")
    with open(os.path.join(out, "index.html"), "w") as f:
        f.write("\n".join(parts) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "release", "surgery-ward"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "sheets"))
    ap.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    ap.add_argument("--mode", type=int, action="append", help="only this department (repeatable)")
    ap.add_argument("--keep-frames", action="store_true", help="keep the full-size frames in OUT/frames")
    args = ap.parse_args()
    if not shutil.which("montage"):
        sys.exit("contact_sheets: ImageMagick's montage is missing (apt-get install imagemagick)")
    if not os.access(args.game, os.X_OK):
        sys.exit("contact_sheets: no game at %s (cmake --build --preset release --target surgery-ward)" % args.game)
    names = departments()
    modes = args.mode if args.mode else list(range(len(names)))
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    os.makedirs(args.out)
    scratch = tempfile.mkdtemp(prefix="sheets-")
    frames_root = os.path.join(args.out, "frames") if args.keep_frames else os.path.join(scratch, "frames")
    try:
        with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
            runs = {m: pool.submit(play, args.game, m, os.path.join(frames_root, str(m)),
                                   os.path.join(scratch, "data%d" % m)) for m in modes}
            results = {m: runs[m].result() for m in modes}
            work = []
            for m in modes:
                for line in results[m][0]:
                    key = key_of(line)
                    title = title_of(line, names)
                    sheet = os.path.join(args.out, "sheet_%s.png" % key)
                    work.append((line, title, sheet,
                                 pool.submit(compose, os.path.join(frames_root, str(m)), key, line, title, sheet)))
            rows = [(line, title, sheet if done.result() else "") for line, title, sheet, done in work]
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    # Department levels first, by department, then the bonus levels.
    rows.sort(key=lambda r: ("bonus" in r[0], r[0]["mode"], r[0]["level"], r[0].get("bonus", "")))
    write_index(args.out, rows, names)
    failed = [t for line, t, s in rows if not line["completed"] or not s]
    failed += ["department %d (exit %d)" % (m, results[m][1]) for m in modes if results[m][1] != 0]
    print("contact sheets: %d levels in %s/index.html%s" % (
        len(rows), os.path.relpath(args.out, os.getcwd()), "" if not failed else ", failed: " + ", ".join(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
