#!/usr/bin/env python3
"""Rejects lambdas written inside a co_await expression.

g++ 12 destroys the temporaries of a co_await expression twice, so a lambda
that captures a shared_ptr or a string there is released twice (a crash or
memory corruption far from the cause). Name the lambda before the co_await
instead (see engine/time/routine.h)."""
import argparse
import os
import re
import sys

# From a co_await up to the end of its statement (the next ';', over line
# breaks: the lambda may start on a later line), a lambda introducer
# `[captures] (params) mutable -> type {`.
PATTERN = re.compile(r"co_await\b[^;]*?\[[^\]]*\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{")
# Comments, string and character literals, so that words in them match nothing.
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)


def blank(match):
    """The matched text with everything but its line breaks turned to spaces."""
    return re.sub(r"[^\n]", " ", match.group(0))


# The source folders; the game's are created as their subsystems are built,
# and one that is not there yet has nothing to check.
FOLDERS = ["engine", "core", "garden", "stations", "cauldron", "story", "minigames", "tutorial",
           "shell", "outreach", "ui_anim", "app", "tests"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", help="the data folder (the sources are found next to it)")
    parser.add_argument("--root", help="the source tree to check (default: next to the data folder)")
    args = parser.parse_args()
    root = args.root or (os.path.dirname(os.path.abspath(args.data)) if args.data else
                         os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    problems = 0
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = NOISE.sub(blank, f.read())
                for m in PATTERN.finditer(text):
                    line = text.count("\n", 0, m.start()) + 1
                    print("%s:%d: a lambda inside co_await; name it first (engine/time/routine.h)"
                          % (os.path.relpath(path, root), line))
                    problems += 1
    print("coroutine check: %d problem(s)" % problems)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
