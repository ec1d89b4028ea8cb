#!/usr/bin/env python3
"""Every class-wide field of the game is reset at each start of the game.

A game header that declares a mutable class-wide field (`static inline`
without const or constexpr) must have its reset registered with
TAVELLE_CLASS_RESET in the .cpp file of the same name (core/class_reset.h).
A field that is deliberately kept carries a comment starting with
"kept across starts:" on its line or the line above, saying why."""
import argparse
import os
import re
import sys

FOLDERS = ["core", "garden", "stations", "cauldron", "story", "minigames", "tutorial",
           "shell", "outreach", "ui_anim"]
FIELD = re.compile(r"^\s*static\s+inline\s+(?!const\b|constexpr\b)[^(]*?(=|;|\{)")
KEPT = "kept across starts:"


def problems_in(root):
    found = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                header = os.path.join(dirpath, name)
                with open(header, encoding="utf-8", errors="replace") as f:
                    lines = f.read().split("\n")
                fields = [i for i, l in enumerate(lines) if FIELD.match(l)
                          and KEPT not in l and not (i and KEPT in lines[i - 1])]
                if not fields:
                    continue
                source = header[:-2] + ".cpp"
                text = ""
                if os.path.exists(source):
                    with open(source, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                if "TAVELLE_CLASS_RESET(" not in text:
                    rel = os.path.relpath(header, root)
                    found.append("%s:%d: class-wide field without a registered reset in %s"
                                 % (rel, fields[0] + 1, os.path.relpath(source, root)))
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
    print("class reset check: %d problem(s)" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
