"""Keyframe clips (assets/Animations/...): the animated steps' drill, saw and implant moves.

A clip is data the Animation component plays: tracks of keys per child path and property,
and events that call operations of the animated object's behaviours by name. `ends_step`
adds the event at the clip's end that completes its AnimationStep."""

EASE = {"linear": 0, "in": 1, "out": 2, "inout": 3, "outbounce": 8, "outback": 14}


def keys(property_, path, points, ease="inout"):
    """A track: `points` are (time, value); positions and rotations are lists of three,
    alpha a number, active a bool, sprite a picture path."""
    ks = []
    for k, (t, v) in enumerate(points):
        key = {"time": round(t, 3), "value": v}
        if k and property_ in ("position", "rotation", "scale", "alpha"):
            key["ease"] = EASE[ease]
        ks.append(key)
    return {"path": path, "property": property_, "keys": ks}


def clip(length, tracks, ends_step=True, events=()):
    c = {"length": length, "tracks": list(tracks)}
    ev = list(events)
    if ends_step:
        ev.append({"time": length, "op": "AnimationCompleted"})
    if ev:
        c["events"] = ev
    return c


def shake(path, centre, amount, length, beats):
    """A tool held at `centre` shaking by `amount` along x, `beats` times (a drill, a saw)."""
    pts = [(0, list(centre))]
    for b in range(beats):
        t = length * (b + 0.5) / beats
        x = centre[0] + (amount if b % 2 == 0 else -amount)
        pts.append((t, [round(x, 3), centre[1], centre[2]]))
    pts.append((length, list(centre)))
    return keys("position", path, pts, ease="linear")
