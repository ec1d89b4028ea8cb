#!/usr/bin/env python3
"""Each checker in tools/ rejects its bad fixture in tools/fixtures/.

A checker that passes everything guards nothing: every case below runs one
checker on a small tree (or on a copy of the shipped data folder with the
fixture's files laid over it) that holds a known fault, and expects exit
code 1 and the named problem lines. The exit code is 1 when a checker
accepts its fixture or misses one of the expected lines."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(TOOLS, "fixtures")

# checker, how the fixture is given ("root": a source tree; "data": laid
# over a copy of the data folder; "file": the fixture's files as arguments),
# extra arguments, the lines the report must contain.
CASES = [
    ("check_coroutines", "root", [],
     ["engine/bad_routine.cpp:12: a lambda inside co_await", "coroutine check: 1 problem(s)"]),
    ("check_class_resets", "root", [],
     ["garden/counter.h:6: class-wide field without a registered reset", "class reset check: 1 problem(s)"]),
    ("check_engine_wall", "root", [],
     ["engine/scene/widget.h:3: the engine includes the game header garden/plant.h",
      "engine/public_headers.txt:3: engine/scene/gone.h does not exist",
      "garden/plant.h:4: engine/scene/widget_internal.h is internal to the engine",
      "engine wall check: 3 problem(s)"]),
    ("check_format", "file", [], ["misformatted.cpp: not formatted"]),
    ("check_localization", "data", ["--strict", "--no-demo"],
     ["Localization/ja_JP: not a language code (the code is spelled 'Ja_JP')"]),
    ("check_content", "data", [],
     ["de_DE/pies.json: item 0 needs string members",
      "Scenes/CastFixture.json: names the sprite figure_Nobody, which no sprite manifest lists",
      "Scenes/CastFixture.json: the sprite portrait_Ghostwriter names the file Art/FixtureCast/portrait_Ghostwriter.svg, "
      "which is missing",
      "Content/furnishings.json: the categories must be ids0 to ids37 in order, found ['ids0', 'ids2']",
      "Content/furnishings.json ids0: item 2 has no price in coins",
      "Content/furnishings.json ids0: item 62 is a gift no gift table gives",
      "Content/furnishings.json ids0: names the sprite home_nothing, which no sprite manifest lists",
      "Content/furnishings.json ids2: a gift unlocks this category's item 62, but it has none",
      "Content/furnishings.json ids2: the resident MysteriousBoy has no item 63"]),
]


def run_case(name, kind, extra, expected, data):
    fixture = os.path.join(FIXTURES, name)
    command = [sys.executable, os.path.join(TOOLS, name + ".py")]
    with tempfile.TemporaryDirectory(prefix="tavelle-fixture-") as scratch:
        if kind == "root":
            command += ["--root", fixture]
        elif kind == "file":
            for dirpath, _, files in os.walk(fixture):
                command += sorted(os.path.join(dirpath, f) for f in files)
        else:
            copy = os.path.join(scratch, "data")
            shutil.copytree(data, copy)
            shutil.copytree(fixture, copy, dirs_exist_ok=True)
            command += ["--data", copy]
        run = subprocess.run(command + extra, capture_output=True, text=True)
    out = run.stdout + run.stderr
    faults = []
    if run.returncode != 1:
        faults.append("exit code %d, not 1" % run.returncode)
    faults += ["missing line: %s" % e for e in expected if e not in out]
    return faults, out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", help="the shipped data folder (default: next to tools/)")
    args = parser.parse_args()
    data = os.path.abspath(args.data or os.path.join(os.path.dirname(TOOLS), "data"))
    failed = 0
    for name, kind, extra, expected in CASES:
        faults, out = run_case(name, kind, extra, expected, data)
        if faults:
            failed += 1
            print("%s accepts its bad fixture tools/fixtures/%s: %s" % (name, name, "; ".join(faults)))
            print("  its report:\n    " + "\n    ".join(out.strip().splitlines()[-15:]))
        else:
            print("%s rejects tools/fixtures/%s" % (name, name))
    print("fixture check: %d of %d checker(s) accept their bad fixture" % (failed, len(CASES)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
