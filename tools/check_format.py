#!/usr/bin/env python3
"""Every C++ source of the project is formatted with the root .clang-format.

  python3 tools/check_format.py [--data DATA | --root ROOT] [FILE...]

Without files it checks the tracked .cpp and .h files of the git checkout (or,
outside a checkout, those of the source folders), leaving out tools/fixtures.
Reformat a file with `clang-format -i FILE`. The exit code is 1 when a file
is not formatted, 2 when clang-format is missing."""
import argparse
import os
import shutil
import subprocess
import sys

FOLDERS = ["engine", "core", "garden", "stations", "cauldron", "story", "minigames", "tutorial",
           "shell", "outreach", "ui_anim", "app", "tests", "bench"]
EXTENSIONS = (".cpp", ".h")


def tracked_sources(root):
    try:
        run = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", "*.cpp", "*.h"],
                             capture_output=True, check=True)
        files = [f for f in run.stdout.decode().split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder in FOLDERS:
            for dirpath, _, names in os.walk(os.path.join(root, folder)):
                files += [os.path.relpath(os.path.join(dirpath, n), root) for n in names]
    # A tracked file deleted in the working tree is someone's move in progress.
    return sorted(f for f in files if f.endswith(EXTENSIONS) and not f.startswith("tools/fixtures/")
                  and os.path.exists(os.path.join(root, f)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", help="the data folder (the sources are found next to it)")
    parser.add_argument("--root", help="the source tree to check (default: next to the data folder)")
    parser.add_argument("files", nargs="*", help="check these files instead")
    args = parser.parse_args()
    root = args.root or (os.path.dirname(os.path.abspath(args.data)) if args.data else
                         os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    tool = shutil.which("clang-format")
    if not tool:
        print("clang-format is not installed (tools/setup.sh installs it)")
        return 2
    files = args.files or tracked_sources(root)
    bad = []
    for start in range(0, len(files), 200):
        chunk = files[start:start + 200]
        run = subprocess.run([tool, "--dry-run", "--Werror", "--style=file"] + chunk, cwd=root,
                             capture_output=True, text=True)
        if run.returncode:
            for line in run.stderr.splitlines():
                if "-Wclang-format-violations" in line:
                    name = line.split(":", 1)[0]
                    if name not in bad:
                        bad.append(name)
            if not bad:
                print(run.stderr)
                return 1
    for name in bad:
        print("%s: not formatted (clang-format -i %s)" % (name, name))
    print("format check: %d of %d file(s) not formatted" % (len(bad), len(files)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
