#!/usr/bin/env python3
"""Keeps the engine apart from the game.

  - no file under engine/ includes a header of the game (core/ garden/ shell/
    story/ stations/ cauldron/ minigames/ tutorial/ outreach/ ui_anim/ app/);
  - a file of the game includes only the engine headers listed in
    engine/public_headers.txt (the others are the engine's own);
  - every header of that list exists.

Tests and benchmarks may include any engine header. The exit code is 1 when
there is at least one problem."""
import argparse
import os
import re
import sys

GAME_DIRS = ["core", "garden", "shell", "story", "stations", "cauldron", "minigames", "tutorial",
             "outreach", "ui_anim", "app"]
PUBLIC_LIST = os.path.join("engine", "public_headers.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def sources(root, folder):
    for dirpath, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(dirpath, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for m in INCLUDE.finditer(text):
        yield text.count("\n", 0, m.start()) + 1, m.group(1)


def problems_in(root):
    found = []
    game_prefixes = tuple(d + "/" for d in GAME_DIRS)
    for path in sources(root, "engine"):
        rel = os.path.relpath(path, root)
        for line, inc in includes(path):
            if inc.startswith(game_prefixes):
                found.append("%s:%d: the engine includes the game header %s" % (rel, line, inc))

    public = set()
    list_path = os.path.join(root, PUBLIC_LIST)
    if os.path.exists(list_path):
        with open(list_path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                entry = raw.strip()
                if not entry or entry.startswith("#"):
                    continue
                public.add(entry)
                if not os.path.isfile(os.path.join(root, entry)):
                    found.append("%s:%d: %s does not exist" % (PUBLIC_LIST, n, entry))
    else:
        found.append("%s is missing" % PUBLIC_LIST)

    for folder in GAME_DIRS:
        for path in sources(root, folder):
            rel = os.path.relpath(path, root)
            for line, inc in includes(path):
                if inc.startswith("engine/") and inc not in public:
                    found.append("%s:%d: %s is internal to the engine (not in %s)"
                                 % (rel, line, inc, PUBLIC_LIST))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", help="the data folder (the sources are found next to it)")
    parser.add_argument("--root", help="the source tree to check (default: next to the data folder)")
    args = parser.parse_args()
    root = args.root or (os.path.dirname(os.path.abspath(args.data)) if args.data else
                         os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    found = problems_in(root)
    for line in found:
        print(line)
    print("engine wall check: %d problem(s)" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
