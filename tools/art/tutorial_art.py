#!/usr/bin/env python3
"""Draws the lesson's hints into data/Art/Tutorial/ and writes its
manifest, data/Art/Tutorial/sprites.json:

  spotlight_ring    512 x 512, the rim of the lesson's spotlight: the shade's
                    colour round a soft clear ellipse with a warm dotted edge
                    (the shade's panels meet its sides)
  spotlight_shade   64 x 64, the shade itself (its panels are stretched)
  tour_finger       200 x 260, a pointing hand, its fingertip at the top
                    (the pivot), for "tap here"
  tour_panel        720 x 360, the help tour's note: a parchment slip with a
                    pinned corner
  door_handle       120 x 120, a brass door handle that jiggles on the door
                    the lesson opens

Run: python3 tools/art/tutorial_art.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_kit import (ART, BERRY, BERRY_D, GOLD, GOLD_D, GOLD_L, GOLD_S, NIGHT_DEEP, OUTLINE, PARCH_D,  # noqa: E402
                     PARCH_E, PARCH_L, PARCH_M, SHADOW, SHINE)
from cast_kit import SKIN, SKIN_L, SKIN_S, Canvas, circ, ell, pth, sparkle  # noqa: E402

OUT = os.path.join(ART, "Tutorial")
# The lesson's shade: its colour and opacity, the same as the panels' tint.
SHADE, SHADE_OP = NIGHT_DEEP, 0.72


def save(name, c, pivot=(0.5, 0.5)):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(c.text())
    return {"file": f"Tutorial/{name}.svg", "size": [c.w, c.h], "pivot": list(pivot), "ppu": 100}


def shade():
    c = Canvas(64, 64)
    c.add(f'<rect x="0" y="0" width="64" height="64" fill="{SHADE}" opacity="{SHADE_OP}"/>')
    return c


def ring():
    c = Canvas(512, 512)
    gid = "hole"
    c.d(gid, f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
             f'<stop offset="0" stop-color="{SHADE}" stop-opacity="0"/>'
             f'<stop offset="0.86" stop-color="{SHADE}" stop-opacity="0"/>'
             f'<stop offset="0.97" stop-color="{SHADE}" stop-opacity="{SHADE_OP * 0.8:.2f}"/>'
             f'<stop offset="1" stop-color="{SHADE}" stop-opacity="{SHADE_OP}"/></radialGradient>')
    c.add(f'<rect x="0" y="0" width="512" height="512" fill="url(#{gid})"/>')
    # A dotted rim of warm light just inside the edge of the clear middle.
    dots = []
    for i in range(36):
        a = math.radians(i * 10)
        r = 214 + (6 if i % 2 else 0)
        dots.append(circ(256 + r * math.cos(a), 256 + r * math.sin(a), 6 if i % 2 else 8,
                         GOLD_L if i % 3 else SHINE, None, 0, ' opacity="0.85"'))
    c.add(circ(256, 256, 222, "none", GOLD, 5, ' opacity="0.55"'), *dots,
          sparkle(96, 100, 16), sparkle(420, 118, 12), sparkle(410, 410, 14))
    return c


def finger():
    c = Canvas(200, 260)
    skin = c.vgrad(SKIN_L, SKIN)
    c.add(ell(112, 246, 64, 10, c.fade(SHADOW, 0.35), None))
    # The curled fingers and the palm, then the pointing finger and the thumb.
    c.add(pth("M60 132 C40 140 36 186 52 214 C70 244 150 246 166 214 C182 184 176 146 160 132 Z", skin, OUTLINE, 5))
    for x in (96, 124, 150):
        c.add(pth(f"M{x - 16} 140 C{x - 18} 118 {x + 14} 116 {x + 14} 140 L{x + 14} 170", skin, OUTLINE, 5))
    c.add(pth("M68 150 L68 36 C68 14 100 14 100 36 L100 150", skin, OUTLINE, 5))
    c.add(pth("M76 34 C78 24 90 22 93 32", "none", SKIN_S, 4))
    c.add(pth("M62 176 C36 166 22 186 38 200 C52 212 70 206 80 198", skin, OUTLINE, 5))
    c.add(pth("M80 38 C80 30 88 28 90 34", "none", SHINE, 4, ' opacity="0.8"'))
    # A cuff of the witch's red sleeve.
    c.add(pth("M58 214 C80 226 146 228 168 212 L172 250 C140 262 86 262 56 250 Z", c.vgrad(BERRY, BERRY_D),
              OUTLINE, 5))
    c.add(pth("M70 232 C100 240 130 240 160 230", "none", GOLD_L, 4, ' opacity="0.8"'))
    return c


def panel():
    c = Canvas(720, 360)
    c.add(f'<rect x="18" y="26" width="690" height="322" rx="44" fill="{c.fade(SHADOW, 0.3)}"/>')
    c.add(f'<rect x="10" y="10" width="690" height="322" rx="44" fill="{c.vgrad(PARCH_L, PARCH_M)}" '
          f'stroke="{OUTLINE}" stroke-width="6"/>')
    c.add(f'<rect x="28" y="28" width="654" height="286" rx="32" fill="none" stroke="{PARCH_E}" '
          f'stroke-width="3" stroke-dasharray="14 12" opacity="0.8"/>')
    c.add(pth("M640 10 L700 10 L700 70 Z", c.vgrad(PARCH_D, PARCH_E), OUTLINE, 5))
    c.add(circ(660, 52, 16, c.rgrad(GOLD_L, GOLD, GOLD_D), OUTLINE, 4), circ(655, 47, 5, SHINE, None, 0))
    return c


def handle():
    c = Canvas(120, 120)
    c.add(ell(62, 104, 34, 7, c.fade(SHADOW, 0.35), None))
    c.add(circ(40, 60, 24, c.rgrad(GOLD_L, GOLD, GOLD_S), OUTLINE, 5))
    c.add(pth("M40 48 L100 52 C108 53 108 67 100 68 L40 72 Z", c.vgrad(GOLD_L, GOLD_D), OUTLINE, 5))
    c.add(circ(40, 60, 8, GOLD_D, OUTLINE, 3), pth("M50 54 L92 56", "none", SHINE, 4, ' opacity="0.8"'))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    manifest = {
        "spotlight_ring": save("spotlight_ring", ring()),
        "spotlight_shade": save("spotlight_shade", shade()),
        # The fingertip is the pivot: the finger is placed by where it points.
        "tour_finger": save("tour_finger", finger(), (0.42, 0.04)),
        "tour_panel": save("tour_panel", panel()),
        "door_handle": save("door_handle", handle(), (0.33, 0.5)),
    }
    manifest["tour_panel"]["border"] = [80, 80, 80, 80]
    lines = [f'  {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(manifest.items())]
    with open(os.path.join(OUT, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
