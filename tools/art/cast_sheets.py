#!/usr/bin/env python3
"""Contact sheets of the cast, so the characters can be judged side by side:
one PNG per group in docs/cast/ (letter writers, visitors' portraits,
visitors' figures, the moods of each speaker, houses and islands).

Each sheet is one SVG that holds the sprites themselves (their ids made
unique), turned into a PNG with rsvg-convert (Debian package librsvg2-bin),
the same librsvg the game draws its art with. Each portrait is shown large
and again at letter size (96 px), where it must still read.

Run after tools/art/cast_art.py:  python3 tools/art/cast_sheets.py
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
OUT = os.path.join(ROOT, "docs", "cast")

PAPER, INKC = "#f3e2ba", "#4a2f20"


def inline(name, serial, x, y, w, h):
    """The sprite's SVG as a nested <svg> at (x, y), size w x h, ids prefixed."""
    with open(os.path.join(DATA, "Art", "Cast", MANIFEST[name]["file"][len("Cast/"):]), encoding="utf-8") as fh:
        text = fh.read()
    p = f"s{serial}_"
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{p}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{p}{m.group(1)})", text)
    text = text.replace('<svg xmlns="http://www.w3.org/2000/svg" ', f'<svg x="{x}" y="{y}" ', 1)
    text = re.sub(r'width="(\d+)" height="(\d+)"', f'width="{w}" height="{h}"', text, count=1)
    return text


def sheet(file, title, names, cell=(200, 200), cols=6, small=0, label=True, font=19):
    """One sheet: names in a grid, each at cell size (plus a small copy)."""
    if not names:
        return
    cw, ch = cell
    extra = small + 12 if small else 0
    pad, head = 24, 70
    col_w = cw + extra + 28
    row_h = ch + (46 if label else 16)
    rows = (len(names) + cols - 1) // cols
    W, H = pad * 2 + cols * col_w, head + pad + rows * row_h
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             f'<rect width="{W}" height="{H}" fill="{PAPER}"/>',
             f'<text x="{pad}" y="46" font-family="DejaVu Sans" font-size="30" fill="{INKC}">{title}</text>']
    for i, name in enumerate(names):
        x = pad + (i % cols) * col_w
        y = head + (i // cols) * row_h
        parts.append(inline(name, i * 2, x, y, cw, ch))
        if small:
            sh = round(small * ch / cw)
            parts.append(inline(name, i * 2 + 1, x + cw + 8, y + ch - sh, small, sh))
        if label:
            short = name.split("_", 1)[1]
            parts.append(f'<text x="{x}" y="{y + ch + 30}" font-family="DejaVu Sans" font-size="{font}" '
                         f'fill="{INKC}">{short}</text>')
    parts.append("</svg>")
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "sheet.svg")
        with open(src, "w", encoding="utf-8") as fh:
            fh.write("\n".join(parts))
        os.makedirs(OUT, exist_ok=True)
        subprocess.run([RSVG, "-o", os.path.join(OUT, file), src], check=True)
    print("wrote docs/cast/" + file)


def main():
    global MANIFEST, RSVG
    RSVG = shutil.which("rsvg-convert")
    if not RSVG:
        sys.exit("cast_sheets: rsvg-convert is missing (Debian package librsvg2-bin, listed in tools/deps.txt)")
    with open(os.path.join(DATA, "Art", "Cast", "sprites.json"), encoding="utf-8") as fh:
        MANIFEST = json.load(fh)
    with open(os.path.join(DATA, "Content", "cast.json"), encoding="utf-8") as fh:
        cast = json.load(fh)
    with open(os.path.join(DATA, "Content", "residents.json"), encoding="utf-8") as fh:
        residents = json.load(fh)
    have = set(MANIFEST)

    def present(names):
        return [n for n in names if n in have]

    senders = present("portrait_" + v["portrait"] for v in cast["letterSenders"].values())
    sheet("letter_writers.png", "Letter writers (large and at letter size)", senders, small=96)
    visitors = sorted({v["portrait"] for v in cast["visitors"].values()}, key=list(
        v["portrait"] for v in cast["visitors"].values()).index)
    sheet("visitors_portraits.png", "Shop visitors", present("portrait_" + v for v in visitors), small=96)
    sheet("visitors_figures.png", "Shop visitors standing", present("figure_" + v for v in visitors),
          cell=(175, 300), cols=7)
    others = ["portrait_Tavelle", "portrait_Brownie", "portrait_Duzadez"] + \
        ["portrait_" + r for r in residents["residents"]]
    sheet("household.png", "Tavelle, the household and the guide", present(others), small=96)
    moods = [m["mood"] for m in residents["moods"]]
    sheet("moods.png", "Moods", present("face_" + m for m in moods), cell=(200, 200), cols=8, font=15)
    customers = list(cast["pieCustomers"])
    sheet("houses.png", "Pie customers' houses", present("house_" + k for k in customers), cell=(180, 180), cols=8)
    sheet("islands.png", "Pie customers' islands", present("island_" + k for k in customers), cell=(260, 150), cols=6)


if __name__ == "__main__":
    main()
