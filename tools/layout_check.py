#!/usr/bin/env python3
"""Layout check: renders every scene and interface template of the game in
all sixteen languages at three screen sizes and reports each label whose
letters are smaller than the minimum of docs/art-style.md or whose text does
not fit its box.

One headless game per screen size runs the script command `layout-check`
(shell/layout_check.cpp), which walks data/Scenes and data/Templates, so new
scenes are checked without changes here. Panels whose texts the game fills
in only when they open (seed cards, big cards) are opened by the scripts of
tests/layout/, run once per screen size: the lines above "# each language"
set the game up once, the lines below it run again for every language after
a `language CODE` line (so they must end on the screen they began on; a
script without that line runs whole once per language and size), and
their `layout-check --here` lines check the screen as it is. Screenshots of
those scripts are left out here (run a script alone to see them). The games
run side by side.

    tools/layout_check.py --binary build/tavelle [--only Garden ...] [--sizes 1080x2400]

Exit status 0 when nothing is reported, 1 otherwise.
"""
import argparse
import os
import subprocess
import sys
import tempfile

# A 2:1 phone (the reference screen), a 20:9 phone and a 4:3 tablet.
SIZES = ["1080x2160", "1080x2400", "1536x2048"]


def run_size(binary, size, only, workdir):
    script = os.path.join(workdir, "layout-%s.txt" % size)
    with open(script, "w", encoding="utf-8") as f:
        f.write("wait 1\nlayout-check %s\nquit\n" % " ".join(only))
    cmd = [binary, "--headless", "--script", script, "--size", size,
           "--prefs", os.path.join(workdir, "layout-%s.db" % size), "--fresh-prefs",
           "--out", os.path.join(workdir, "out-%s" % size)]
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


LANGUAGES = ["en_US", "ru_RU", "ua_UA", "be_BY", "es_ES", "de_DE", "fr_FR", "it_IT",
             "pt_PT", "hu_HU", "pl_PL", "nl_NL", "sv_SE", "Ja_JP", "ko_KR", "ZH_CN"]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STAGED = os.path.join(ROOT, "tests", "layout")


EACH_LANGUAGE = "# each language"


def split_staged(path):
    """The staged script's set-up and the checks to repeat per language, or
    None for a script without the "# each language" line (run whole, once
    per language)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    marks = [l.strip() for l in lines]
    if EACH_LANGUAGE not in marks:
        return None
    cut = marks.index(EACH_LANGUAGE)
    return lines[:cut], [l for l in lines[cut + 1:] if l.split()[:1] not in (["screenshot"], ["quit"])]


def staged_script(path):
    """The staged script as one run over every language: its set-up once,
    then its checks after a `language` line per language, without screenshots."""
    setup, body = split_staged(path)
    out = list(setup)
    for lang in LANGUAGES:
        out += ["language " + lang, "wait 0.5"] + body
    return "\n".join(out + ["quit"]) + "\n"


def run_staged(binary, script, size, workdir, lang=None):
    name = "%s-%s%s" % (os.path.splitext(os.path.basename(script))[0], size, "-" + lang if lang else "")
    cmd = [binary, "--headless", "--size", size, "--prefs", os.path.join(workdir, name + ".db"),
           "--fresh-prefs", "--out", os.path.join(workdir, "out", name)]
    if lang:
        cmd += ["--script", script, "--lang", lang]
    else:
        combined = os.path.join(workdir, name + ".txt")
        with open(combined, "w", encoding="utf-8") as f:
            f.write(staged_script(script))
        cmd += ["--script", combined]
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def collect(label, proc):
    """Prints the report of one game; True when it passed."""
    out, _ = proc.communicate()
    lines = out.splitlines()
    findings = [l for l in lines if l.startswith("layout: ")]
    for line in lines:
        if line.startswith("layout"):
            print("%s %s" % (label, line))
    if proc.returncode == 0:
        return not findings
    if not findings:
        # The game stopped without a finding (a line of the script failed,
        # or it crashed): show why.
        print("%s: the game ended with status %d" % (label, proc.returncode))
        print("\n".join(lines[-20:]))
    return False


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.environ.get("TAVELLE_BINARY", "build/tavelle"))
    ap.add_argument("--sizes", nargs="*", default=SIZES)
    ap.add_argument("--only", nargs="*", default=[], help="scene, template or tests/layout script names")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    args = ap.parse_args()
    failed = False
    with tempfile.TemporaryDirectory(prefix="tavelle-layout-") as workdir:
        jobs = [("%s" % size, lambda size=size: run_size(args.binary, size, args.only, workdir))
                for size in args.sizes]
        staged = sorted(f for f in os.listdir(STAGED) if f.endswith(".txt")) if os.path.isdir(STAGED) else []
        for script in staged:
            if args.only and os.path.splitext(script)[0] not in args.only:
                continue
            path = os.path.join(STAGED, script)
            per_language = [None] if split_staged(path) else LANGUAGES
            for size in args.sizes:
                for lang in per_language:
                    jobs.append(("%s %s" % (size, script),
                                 lambda p=path, z=size, l=lang: run_staged(args.binary, p, z, workdir, l)))
        running = []
        while jobs or running:
            while jobs and len(running) < max(1, args.jobs):
                label, start = jobs.pop(0)
                running.append((label, start()))
            label, proc = running.pop(0)
            if not collect(label, proc):
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
