#!/usr/bin/env python3
"""Checks the interface language files and the keys the game looks up.

  python3 tools/check_localization.py --data DATA [--strict] [--binary TAVELLE] [--no-demo]

Rules, each problem printed on its own line with the file and the key:
  - Localization/ holds a folder for each of the 16 language codes, spelled exactly
    ("Ja_JP", "ZH_CN"), and nothing else;
  - every file is UTF-8 JSON with an "items" array of {"k": string, "v": string};
  - no text is empty, and no key occurs twice across the files of one language;
  - every language holds, file by file, exactly the keys of en_US. A file that exists
    only in en_US is a warning ("not yet translated"), an error with --strict;
  - every key that the game's code or its scene and template files look up exists in
    en_US: the LocalizedText "key" fields of data/Scenes and data/Templates, and the
    literal keys passed to Text(...), GetLocalizedValue(...) and Show(...) in the game
    folders;
  - every file that a scene's LocalizationManager lists in filesNames exists in every
    language, and every language button (BtnSwitchLang) is named with a language code;
  - the headless demo (data/Scripts/demo.txt) runs without a missing-key error. The
    game binary is --binary, else $TAVELLE_BINARY, else the build folder the test runs
    in; without one this step is skipped with a warning.

The exit code is 1 when there is at least one error."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

CODES = ["en_US", "ru_RU", "ua_UA", "be_BY", "es_ES", "de_DE", "fr_FR", "it_IT",
         "pt_PT", "hu_HU", "pl_PL", "nl_NL", "sv_SE", "Ja_JP", "ko_KR", "ZH_CN"]
REFERENCE = "en_US"
GAME_DIRS = ["core", "garden", "stations", "cauldron", "story", "minigames", "tutorial",
             "shell", "outreach", "ui_anim", "app"]
# Literal keys passed to the lookups. Text("...") with a word boundary, so
# SetLabelText(obj, "...") is not taken for a lookup.
KEY_CALL = re.compile(r'\b(?:Text|GetLocalizedValue|Show)\(\s*"((?:[^"\\]|\\.)*)"\s*\)')
MISSING_KEY = re.compile(r'Localized text with key "(.*?)" not found')


sys.dont_write_bytecode = True  # keep the source folder clean
from data_report import Report  # noqa: E402


def line_of(text, key, nth=0):
    """1-based line of the nth "k": key in a file's text (for messages); 0 when not found."""
    needle = '"k": ' + json.dumps(key, ensure_ascii=False)
    pos = -1
    for _ in range(nth + 1):
        pos = text.find(needle, pos + 1)
        if pos < 0:
            return 0
    return text.count("\n", 0, pos) + 1


def load_language(folder, lang, rep):
    """Returns {file name: {key: text}} for one language folder."""
    files = {}
    seen = {}  # key -> "file:line" of its first definition
    for fname in sorted(os.listdir(folder)):
        path = os.path.join(folder, fname)
        where = "Localization/%s/%s" % (lang, fname)
        if not fname.endswith(".json"):
            if os.path.isfile(path):
                rep.error("%s: not a .json file" % where)
            continue
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
            doc = json.loads(text)
        except UnicodeDecodeError as e:
            rep.error("%s: not UTF-8 (%s)" % (where, e))
            continue
        except ValueError as e:
            rep.error("%s:%s: not valid JSON (%s)" % (where, getattr(e, "lineno", "?"), e))
            continue
        items = doc.get("items") if isinstance(doc, dict) else None
        if not isinstance(items, list):
            rep.error("%s: the root object needs an \"items\" array" % where)
            continue
        keys = {}
        count = {}
        for n, it in enumerate(items):
            if not isinstance(it, dict) or not isinstance(it.get("k"), str) or not isinstance(it.get("v"), str):
                rep.error("%s: items[%d] needs string members \"k\" and \"v\"" % (where, n))
                continue
            k, v = it["k"], it["v"]
            here = "%s:%d" % (where, line_of(text, k, count.get(k, 0)))
            count[k] = count.get(k, 0) + 1
            if k in seen:
                rep.error("%s: key %r occurs twice in %s (first at %s)" % (here, k, lang, seen[k]))
                continue
            seen[k] = here
            if not v.strip():
                rep.error("%s: key %r has an empty text" % (here, k))
            keys[k] = v
        files[fname[:-5]] = keys
    return files


def check_languages(data, strict, rep):
    """Returns the en_US keys (all files) and {language: {file name: keys}}."""
    root = os.path.join(data, "Localization")
    if not os.path.isdir(root):
        rep.error("Localization/: the folder is missing")
        return set(), {}
    present = sorted(d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)))
    for d in present:
        if d not in CODES:
            near = [c for c in CODES if c.lower() == d.lower()]
            rep.error("Localization/%s: not a language code%s" %
                      (d, " (the code is spelled %r)" % near[0] if near else ""))
    for c in CODES:
        if c not in present:
            rep.error("Localization/%s: the language folder is missing" % c)
    if REFERENCE not in present:
        return set(), {}
    langs = {c: load_language(os.path.join(root, c), c, rep) for c in CODES if c in present}
    ref = langs[REFERENCE]
    for lang, files in langs.items():
        if lang == REFERENCE:
            continue
        for fname, keys in sorted(ref.items()):
            if fname not in files:
                (rep.error if strict else rep.warn)(
                    "Localization/%s/%s.json: missing (not yet translated; en_US has %d keys)" %
                    (lang, fname, len(keys)))
                continue
            theirs = files[fname]
            for k in keys:
                if k not in theirs:
                    rep.error("Localization/%s/%s.json: key %r is missing (it is in en_US/%s.json)" %
                              (lang, fname, k, fname))
            for k in theirs:
                if k not in keys:
                    rep.error("Localization/%s/%s.json: key %r is not in en_US/%s.json" % (lang, fname, k, fname))
        for fname in sorted(files):
            if fname not in ref:
                rep.error("Localization/%s/%s.json: en_US has no such file" % (lang, fname))
    return {k for keys in ref.values() for k in keys}, langs


def walk_components(node, path, out):
    """Collects (object path, object name, component) of every component in a scene or template."""
    if isinstance(node, dict):
        name = node.get("name")
        here = "%s/%s" % (path, name) if isinstance(name, str) else path
        comps = node.get("components")
        if isinstance(comps, list):
            for c in comps:
                if isinstance(c, dict):
                    out.append((here.lstrip("/"), name, c))
        for k in ("roots", "children"):
            if isinstance(node.get(k), list):
                for ch in node[k]:
                    walk_components(ch, here, out)
        if isinstance(node.get("root"), dict):
            walk_components(node["root"], here, out)


def check_lookups(data, en_keys, langs_files, rep):
    for folder in ("Scenes", "Templates"):
        d = os.path.join(data, folder)
        if not os.path.isdir(d):
            continue
        for fname in sorted(os.listdir(d)):
            if not fname.endswith(".json"):
                continue
            try:
                with open(os.path.join(d, fname), encoding="utf-8") as f:
                    doc = json.load(f)
            except (ValueError, UnicodeDecodeError):
                continue  # the scene checker reports broken scene files
            found = []
            walk_components(doc, "", found)
            where = "%s/%s" % (folder, fname)
            for obj, name, c in found:
                kind = c.get("type")
                if kind == "LocalizedText" and isinstance(c.get("key"), str) and c["key"] not in en_keys:
                    rep.error("%s: %s: LocalizedText key %r is not in en_US" % (where, obj, c["key"]))
                elif kind == "BtnSwitchLang" and name not in CODES:
                    rep.error("%s: %s: a language button must be named with a language code, not %r" % (where, obj, name))
                elif kind == "LocalizationManager":
                    for f in c.get("filesNames", []) if isinstance(c.get("filesNames"), list) else []:
                        for lang in CODES:
                            if f not in langs_files.get(lang, {}):
                                rep.error("%s: %s: filesNames lists %r, but Localization/%s/%s.json does not exist "
                                          "(that language would not load)" % (where, obj, f, lang, f))
    repo = os.path.dirname(os.path.abspath(data))
    for g in GAME_DIRS:
        base = os.path.join(repo, g)
        for dirpath, _, names in os.walk(base):
            for fname in sorted(names):
                if not fname.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, fname)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for m in KEY_CALL.finditer(text):
                    key = m.group(1)
                    if key not in en_keys:
                        line = text.count("\n", 0, m.start()) + 1
                        rep.error("%s:%d: key %r is not in en_US" % (os.path.relpath(path, repo), line, key))


def find_binary(arg):
    for cand in [arg, os.environ.get("TAVELLE_BINARY")]:
        if cand:
            return cand if os.path.isfile(cand) else None
    cwd = os.getcwd()
    for cand in (os.path.join(cwd, "tavelle"), os.path.join(os.path.dirname(cwd), "tavelle")):
        if os.path.isfile(cand) and os.access(cand, os.X_OK):
            return cand
    return None


def check_demo(data, binary, rep):
    script = os.path.join(data, "Scripts", "demo.txt")
    if not os.path.isfile(script):
        rep.warn("Scripts/demo.txt: no demo script; the headless run is skipped")
        return
    exe = find_binary(binary)
    if not exe:
        rep.warn("no game binary found (--binary or $TAVELLE_BINARY); the headless demo run is skipped")
        return
    with tempfile.TemporaryDirectory(prefix="tavelle-l10n-") as tmp:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        cmd = [exe, "--headless", "--verbose", "--script", script, "--data", data,
               "--prefs", os.path.join(tmp, "prefs.db"), "--fresh-prefs", "--out", os.path.join(tmp, "out")]
        try:
            run = subprocess.run(cmd, capture_output=True, text=True, errors="replace", env=env, timeout=300)
        except subprocess.TimeoutExpired:
            rep.error("the headless demo did not end within 300 s")
            return
    out = run.stdout + run.stderr
    missing = []
    for m in MISSING_KEY.finditer(out):
        if m.group(1) not in missing:
            missing.append(m.group(1))
    for key in missing:
        rep.error("headless demo: Localized text with key %r not found" % key)
    for line in out.splitlines():
        if line.startswith("localization: ") and "stopped" in line:
            rep.error("headless demo: " + line)
    if run.returncode != 0:
        rep.warn("headless demo exited with %d (its own failure; see the demo's output)" % run.returncode)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--data", required=True, help="the data folder")
    ap.add_argument("--strict", action="store_true", help="files only in en_US are errors")
    ap.add_argument("--binary", help="the game binary for the headless demo run")
    ap.add_argument("--no-demo", action="store_true", help="skip the headless demo run")
    ap.add_argument("--quiet", action="store_true", help="print errors only")
    args = ap.parse_args()
    rep = Report()
    data = os.path.abspath(args.data)
    en_keys, langs = check_languages(data, args.strict, rep)
    check_lookups(data, en_keys, langs, rep)
    if not args.no_demo:
        check_demo(data, args.binary, rep)
    for e in rep.errors:
        print("error: " + e)
    if not args.quiet:
        for w in rep.warnings:
            print("warning: " + w)
    print("localization check: %d errors, %d warnings" % (len(rep.errors), len(rep.warnings)))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
