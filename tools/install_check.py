#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks the result the way
a player's machine would see it: the installed game runs headless on its
demo script from the installed data folder (found relative to the
executable, with no --data), its screenshots appear, the fonts resolve, and
the desktop entry and the AppStream metainfo pass their validators.

  python3 tools/install_check.py BUILD_DIR

The exit code is 1 when anything fails."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.tavelle.Tavelle"


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def main():
    build = os.path.abspath(sys.argv[1])
    problems = []
    with tempfile.TemporaryDirectory(prefix="tavelle-install-") as tmp:
        prefix = os.path.join(tmp, "prefix")
        r = run(["cmake", "--install", build, "--prefix", prefix])
        if r.returncode:
            print(r.stdout + r.stderr)
            print("install check: cmake --install failed")
            return 1
        exe = os.path.join(prefix, "bin", "tavelle")
        data = os.path.join(prefix, "share", "tavelle")
        share = os.path.join(prefix, "share")
        for rel in ["bin/tavelle", "share/tavelle/Scenes/Shell.json", "share/tavelle/Scripts/demo.txt",
                    f"share/applications/{APP_ID}.desktop", f"share/metainfo/{APP_ID}.metainfo.xml",
                    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                    f"share/icons/hicolor/256x256/apps/{APP_ID}.png", "share/doc/tavelle/copyright",
                    "share/man/man6/tavelle.6.gz"]:
            if not os.path.exists(os.path.join(prefix, rel)):
                problems.append(f"{rel}: not installed")
        for font in glob.glob(os.path.join(data, "Fonts", "*")):
            if not os.path.exists(font):  # a link whose target is gone
                problems.append(f"share/tavelle/Fonts/{os.path.basename(font)}: the link leads nowhere")

        # The installed game, started from elsewhere, finds its installed data.
        help_text = run([exe, "--help"], cwd=tmp).stdout
        if os.path.realpath(data) not in help_text and data not in help_text:
            problems.append("--help does not name the installed data folder:\n" + help_text)
        out = os.path.join(tmp, "out")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=os.path.join(tmp, "home"))
        r = run([exe, "--headless", "--prefs", os.path.join(tmp, "save.db"), "--fresh-prefs", "--out", out],
                cwd=tmp, env=env)
        shots = glob.glob(os.path.join(out, "*.png"))
        if r.returncode or not shots:
            problems.append(f"the installed demo failed (exit code {r.returncode}, {len(shots)} screenshots):\n"
                            + (r.stdout + r.stderr)[-3000:])

        for tool, args in [("desktop-file-validate", [os.path.join(share, "applications", APP_ID + ".desktop")]),
                           ("appstreamcli", ["validate", "--strict", "--no-net",
                                             os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")])]:
            if not shutil.which(tool):
                problems.append(f"{tool} is not installed (tools/deps.txt)")
                continue
            r = run([tool] + args)
            if r.returncode:
                problems.append(f"{tool} rejects the installed file:\n{r.stdout}{r.stderr}")
    for p in problems:
        print(p)
    print("install check: %d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
