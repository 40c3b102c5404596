"""Where generated files go and which script wrote each one.

JSON files carry a top-level "generatedBy" note (the loaders skip it); files that cannot
carry a note (WAV) are listed in assets/GENERATED.md, which lists every generated file."""

import json
import os

ENTRY = "tools/generate.py"


class Output:
    def __init__(self, assets_root):
        self.root = assets_root
        self.files = {}  # asset-relative path -> writer

    def path(self, rel):
        p = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        return p

    def note(self, writer):
        return "%s (%s)" % (ENTRY, writer)

    def json(self, rel, data, writer, indent=1):
        """Writes `data` (a dict, its keys in order) with the writer note first."""
        body = {"generatedBy": self.note(writer)}
        body.update(data)
        with open(self.path(rel), "w") as f:
            json.dump(body, f, indent=indent)
            f.write("\n")
        self.record(rel, writer)

    def record(self, rel, writer):
        """A file some other generator wrote into this output."""
        self.files[rel] = writer

    def manifest(self, rel="GENERATED.md"):
        lines = ["# Generated files", "",
                 "Written by `python3 tools/generate.py`; do not edit them by hand, edit the",
                 "script named beside each and regenerate. `python3 tools/generate.py --check`",
                 "(run by CI) fails when a file differs from what its script writes.", ""]
        for p in sorted(self.files):
            lines.append("- `%s`: %s" % (p, self.files[p]))
        with open(self.path(rel), "w") as f:
            f.write("\n".join(lines) + "\n")
