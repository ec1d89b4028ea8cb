#!/usr/bin/env python3
"""The generated files in the tree are what their generators make today.

Runs every generator below in a scratch copy of the source tree (so nothing
in the real tree is written) and compares each file of the copy with the
same file of the tree, byte for byte. A difference means a generated file
was edited by hand, or its generator or its inputs changed without a
regeneration: run the generator named in the report and commit its output.

  python3 tools/check_generated.py [--data DATA | --root ROOT]

The exit code is 1 when a generated file is stale."""
import argparse
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile

# Each generator, run from the root of the copy with its default output:
# the scenes, the two older art sets, and every art set's tools/art/*_art.py.
ART_SETS = sorted(os.path.relpath(p, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
                  for p in glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "art", "*_art.py")))
GENERATORS = [
    ["tools/scenes/build_scenes.py"],
    ["tools/art/mushrooms.py"],
    ["tools/art/ripe_plants.py"],
] + [[p.replace(os.sep, "/")] for p in ART_SETS]


def tracked_files(root):
    try:
        run = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, check=True)
        files = [f for f in run.stdout.decode().split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for dirpath, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
            files += [os.path.relpath(os.path.join(dirpath, n), root) for n in names]
    return [f for f in files if os.path.isfile(os.path.join(root, f))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", help="the data folder (the sources are found next to it)")
    parser.add_argument("--root", help="the source tree to check (default: next to the data folder)")
    args = parser.parse_args()
    root = os.path.abspath(args.root or (os.path.dirname(os.path.abspath(args.data)) if args.data else
                                         os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    files = tracked_files(root)
    problems = []
    with tempfile.TemporaryDirectory(prefix="tavelle-generated-") as scratch:
        for rel in files:
            os.makedirs(os.path.dirname(os.path.join(scratch, rel)), exist_ok=True)
            shutil.copy2(os.path.join(root, rel), os.path.join(scratch, rel))
        before = {}
        for dirpath, _, names in os.walk(scratch):
            for n in names:
                p = os.path.join(dirpath, n)
                before[p] = os.stat(p).st_mtime_ns
        for generator in GENERATORS:
            run = subprocess.run([sys.executable, "-B"] + generator, cwd=scratch, capture_output=True, text=True)
            if run.returncode:
                problems.append("%s failed (exit code %d):\n%s" % (generator[0], run.returncode,
                                                                    (run.stdout + run.stderr).strip()))
                continue
            # Files the generator wrote (new, or written again) are compared with the tree.
            for dirpath, _, names in os.walk(scratch):
                for n in names:
                    p = os.path.join(dirpath, n)
                    stamp = os.stat(p).st_mtime_ns
                    if before.get(p) == stamp:
                        continue
                    before[p] = stamp
                    rel = os.path.relpath(p, scratch)
                    real = os.path.join(root, rel)
                    if not os.path.exists(real):
                        problems.append("%s: made by %s but not in the tree" % (rel, generator[0]))
                    elif not filecmp.cmp(p, real, shallow=False):
                        problems.append("%s: differs from what %s makes (run it and commit the result)"
                                        % (rel, generator[0]))
    for line in problems:
        print(line)
    print("generated files check: %d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
