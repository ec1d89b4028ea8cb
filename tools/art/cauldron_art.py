#!/usr/bin/env python3
"""Draws the cauldron scene's art.

Writes hand-built SVG files:
  data/Art/Backgrounds/bg_cauldron.svg     the hearth at night, the sky over it
  data/Art/Cauldron/cauldron_pot.svg       the iron cauldron with its glowing brew
  data/Art/Cauldron/hearth_logs.svg        the logs under it
  data/Art/Cauldron/fire_<k>.svg           four flame frames (run forth and back)
  data/Art/Cauldron/steam_slice_<k>.svg    three puffs of the steam column
  data/Art/Cauldron/gauge_*.svg            the heat gauge: frame, band, window, pointer
  data/Art/Cauldron/star_<k>.svg           a star after k drawn links (k = 0..4)
  data/Art/Cauldron/star_chart.svg         the misty chart the constellation shows on
  data/Art/Cauldron/brew_slot.svg          a slot of the brew list
  data/Art/Cauldron/stamp_brewed.svg       the wax seal of the success card
  data/Art/Potions/potion_<name>.svg       a bottle per potion of the content
  data/Art/Constellations/figure_<name>.svg  the shape each constellation draws

Run from anywhere:
    python3 tools/art/cauldron_art.py             # write the files
    python3 tools/art/cauldron_art.py --manifest  # also print sprites.json lines

The potions and constellations come from data/Content (recipes.json,
constellations.json); colours from data/Art/palette.json. Edit this file and
run it again rather than editing the output by hand.
"""
import json
import math
import os
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "data", "Art")
CONTENT = os.path.join(ROOT, "data", "Content")

OUTLINE, SOFT, INK, SHADOW, SHINE = "#5a3b2a", "#7d5640", "#3f2a1d", "#3a2416", "#fffbef"
PARCH_L, PARCH_M, PARCH_D, PARCH_E = "#fcf3dc", "#f3e2ba", "#e2c690", "#c9a46a"
WOOD_L, WOOD_M, WOOD_D = "#c98d58", "#9c6339", "#6e4026"
HERB_L, HERB, HERB_D, CLOAK = "#b5d48a", "#7aa85a", "#4d7a3a", "#3f6b45"
BERRY_L, BERRY, BERRY_D = "#e88a7a", "#c44d4b", "#8c3039"
LAV_L, LAV, LAV_D = "#cdbfe6", "#a48fcb", "#735c9e"
CAP, EARTH, STEM = "#b8663f", "#8a5a3c", "#f1e3c8"
GOLD_L, GOLD, GOLD_D, GOLD_S = "#ffe38f", "#f2b43f", "#c7812a", "#8f561d"
CRY_L, CRY, CRY_V, CRY_D = "#cfe2ff", "#7f9fef", "#8c68d8", "#4c3a97"
NIGHT, NIGHT_D, SKY_WARM = "#2f2b52", "#1d1a36", "#f8e2b0"
GLOW_WARM, GLOW_MAGIC = "#ffd27a", "#9ff0c8"
PINK_L, PINK, PINK_D = "#f4c6c8", "#dc7f98", "#a34c6c"
SEA_L, SEA, SEA_D = "#d8f0f4", "#8fc6d8", "#4f8aa8"
PETAL_L, PETAL, PETAL_D = "#c9d6f4", "#6f8bd6", "#3f549e"

MANIFEST = []


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))


def write(area, name, w, h, body, defs="", pivot=(0.5, 0.5)):
    folder = os.path.join(ART, area)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg(w, h, body, defs))
    MANIFEST.append('"%s": {"file": "%s/%s.svg", "size": [%d, %d], "pivot": [%s, %s], "ppu": 100}'
                    % (name, area, name, w, h, pivot[0], pivot[1]))


def blur(fid, sigma):
    return '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%s"/></filter>' % (fid, sigma)


def lin(gid, stops, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % a) if a is not None else "")
                for o, c, a in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (gid, x2, y2, s)


def rad(gid, stops, cx=0.38, cy=0.3, r=0.75):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % a) if a is not None else "")
                for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s)


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r, fill=GOLD_L):
    k = r * 0.28
    d = ("M{0},{1} Q{2},{3} {4},{5} Q{2},{6} {0},{7} Q{8},{6} {9},{5} Q{8},{3} {0},{1} Z"
         .format(cx, cy - r, cx + k, cy - k, cx + r, cy, cy + k, cy + r, cx - k, cx - r))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (d, fill, SOFT)


# ---------------------------------------------------------------- backdrop

def backdrop():
    W, H = 1080, 2160
    defs = (lin("sky", [(0, NIGHT_D, None), (0.55, NIGHT, None), (1, LAV_D, None)]) +
            lin("stone", [(0, "#6b5a66", None), (1, "#4a3f52", None)]) +
            lin("floor", [(0, WOOD_D, None), (1, "#4a2c1c", None)]) +
            rad("hearthglow", [(0, GLOW_WARM, 0.55), (0.5, GOLD_D, 0.18), (1, GOLD_D, 0)], 0.5, 0.5, 0.5) +
            rad("vig", [(0, NIGHT_D, 0), (0.6, NIGHT_D, 0.05), (1, NIGHT_D, 0.55)], 0.5, 0.5, 0.75) +
            blur("b8", 8) + blur("b20", 20) +
            '<g id="jar"><path d="M-22,-40 h44 v10 q14,8 14,26 v34 q0,12 -12,12 h-48 q-12,0 -12,-12 v-34 '
            'q0,-18 14,-26 Z" stroke="%s" stroke-width="4"/><rect x="-18" y="-52" width="36" height="14" rx="5" '
            'fill="%s" stroke="%s" stroke-width="4"/><path d="M-20,-14 q-4,14 0,30" stroke="%s" stroke-width="5" '
            'stroke-linecap="round" fill="none" opacity="0.5"/></g>' % (OUTLINE, WOOD_L, OUTLINE, SHINE) +
            '<g id="bundle"><path d="M0,0 v30" stroke="%s" stroke-width="4"/><path d="M0,28 q-30,40 -22,100 '
            'q22,-30 22,-60 q0,30 22,60 q8,-60 -22,-100 Z" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="-12" y="24" width="24" height="12" rx="5" fill="%s" stroke="%s" stroke-width="3"/></g>'
            % (SOFT, OUTLINE, BERRY, OUTLINE))
    b = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)]
    # Stars of the real sky, small and calm (the chart sits in the middle).
    rnd = zlib.crc32(b"cauldron-sky")
    for i in range(70):
        rnd = (rnd * 1103515245 + 12345) & 0x7fffffff
        x = 40 + rnd % 1000
        rnd = (rnd * 1103515245 + 12345) & 0x7fffffff
        y = 60 + rnd % 1300
        r = 1.5 + (i % 4) * 0.8
        op = 0.35 + (i % 5) * 0.1
        b.append('<circle cx="%d" cy="%d" r="%.1f" fill="%s" opacity="%.2f"/>' % (x, y, r, PARCH_L, op))
    for x, y, r in [(150, 260, 16), (930, 420, 12), (880, 1180, 10), (120, 1020, 12)]:
        b.append(sparkle(x, y, r, GOLD_L))
    # The moon, upper left.
    b.append('<circle cx="190" cy="380" r="62" fill="%s" stroke="%s" stroke-width="4"/>' % (PARCH_L, OUTLINE))
    b.append('<circle cx="218" cy="360" r="56" fill="%s"/>' % NIGHT)
    # Stone arch of the hearth alcove framing the sky.
    arch = ('M0,0 H1080 V2160 H0 Z M110,1520 V640 Q110,190 540,190 Q970,190 970,640 V1520 Z')
    b.append('<path d="%s" fill="url(#stone)" fill-rule="evenodd"/>' % arch)
    b.append('<path d="M110,1520 V640 Q110,190 540,190 Q970,190 970,640 V1520" fill="none" stroke="%s" '
             'stroke-width="5"/>' % OUTLINE)
    # Stones along the arch.
    for i in range(13):
        t = i / 12.0
        a = math.pi * (1 - t)
        cx, cy = 540 + 455 * math.cos(a), 640 - 470 * math.sin(a)
        if cy > 640:
            continue
        b.append('<ellipse cx="%.0f" cy="%.0f" rx="46" ry="30" transform="rotate(%.0f %.0f %.0f)" fill="#7a6874" '
                 'stroke="%s" stroke-width="4"/>' % (cx, cy, math.degrees(-a) + 90, cx, cy, OUTLINE))
    for y in range(700, 1520, 110):
        for x in (60, 1020):
            b.append('<rect x="%d" y="%d" width="96" height="70" rx="18" fill="#7a6874" stroke="%s" stroke-width="4"/>'
                     % (x - 48, y, OUTLINE))
    # Side shelves with jars and hanging herbs in the side strips.
    for x in (8, 982):
        b.append('<rect x="%d" y="1210" width="90" height="22" rx="6" fill="%s" stroke="%s" stroke-width="4"/>'
                 % (x, WOOD_M, OUTLINE))
    for x, y, c in [(52, 1168, HERB), (1028, 1168, LAV), (52, 850, BERRY), (1028, 850, GLOW_MAGIC)]:
        b.append('<use href="#jar" x="%d" y="%d" fill="%s"/>' % (x, y, c))
    for x, y, c in [(260, 236, HERB), (820, 236, LAV), (360, 200, HERB_D), (720, 200, GOLD_D)]:
        b.append('<use href="#bundle" x="%d" y="%d" fill="%s"/>' % (x, y, c))
    # The beam the herbs hang from.
    b.append('<rect x="0" y="170" width="1080" height="52" rx="10" fill="%s" stroke="%s" stroke-width="4.5"/>'
             % (WOOD_M, OUTLINE))
    b.append('<path d="M20,196 H1060" stroke="%s" stroke-width="3" opacity="0.6"/>' % WOOD_D)
    # The floor and the hearth stone.
    b.append('<rect x="0" y="1520" width="1080" height="640" fill="url(#floor)"/>')
    for y in (1640, 1800, 1980):
        b.append('<path d="M0,%d H1080" stroke="%s" stroke-width="3.5" opacity="0.7"/>' % (y, INK))
    b.append('<ellipse cx="540" cy="1700" rx="520" ry="260" fill="url(#hearthglow)"/>')
    b.append('<path d="M150,1905 Q540,1830 930,1905 L960,1990 Q540,2060 120,1990 Z" fill="#7a6874" stroke="%s" '
             'stroke-width="4.5" stroke-linejoin="round"/>' % OUTLINE)
    b.append('<path d="M190,1925 Q540,1865 890,1925" stroke="%s" stroke-width="3" fill="none" opacity="0.6"/>'
             % PARCH_E)
    # A soft darkening over the calm middle and the vignette.
    b.append('<ellipse cx="540" cy="1000" rx="420" ry="520" fill="#2a1a10" opacity="0.18" filter="url(#b20)"/>')
    b.append('<rect width="%d" height="%d" fill="url(#vig)"/>' % (W, H))
    write("Backgrounds", "bg_cauldron", W, H, "".join(b), defs)


# ---------------------------------------------------------------- the hearth

def pot():
    W, H = 580, 470
    defs = (rad("iron", [(0, "#5a5478", None), (0.6, NIGHT, None), (1, NIGHT_D, None)], 0.35, 0.3, 0.8) +
            rad("brew", [(0, SHINE, None), (0.35, GLOW_MAGIC, None), (1, HERB, None)], 0.45, 0.4, 0.7) +
            blur("b4", 4) + blur("b10", 10))
    b = ['<ellipse cx="290" cy="448" rx="210" ry="16" fill="%s" opacity="0.28" filter="url(#b4)"/>' % SHADOW]
    # Feet and handles.
    for x in (170, 410):
        b.append('<path d="M%d,400 l-16,44 h40 l-8,-44 Z" fill="%s" stroke="%s" stroke-width="4.5" '
                 'stroke-linejoin="round"/>' % (x - 4, NIGHT_D, OUTLINE))
    for x, s in ((52, 1), (528, -1)):
        b.append('<path d="M%d,130 q%d,-10 %d,40 q0,40 %d,50" fill="none" stroke="%s" stroke-width="18" '
                 'stroke-linecap="round"/>' % (x + 22 * s, -46 * s, -40 * s, 24 * s, OUTLINE))
        b.append('<path d="M%d,130 q%d,-10 %d,40 q0,40 %d,50" fill="none" stroke="#5a5478" stroke-width="9" '
                 'stroke-linecap="round"/>' % (x + 22 * s, -46 * s, -40 * s, 24 * s))
    # The belly.
    b.append('<path d="M70,120 Q30,250 110,360 Q190,440 290,440 Q390,440 470,360 Q550,250 510,120 Z" '
             'fill="url(#iron)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % OUTLINE)
    b.append('<path d="M110,170 Q92,260 150,330" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" '
             'opacity="0.45"/>' % SHINE)
    b.append('<path d="M470,200 Q480,300 410,370" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
             'opacity="0.35"/>' % LAV_D)
    # Glow reflected from the fire under it.
    b.append('<ellipse cx="290" cy="430" rx="150" ry="26" fill="%s" opacity="0.35" filter="url(#b10)"/>' % GLOW_WARM)
    # The rim and the brew.
    b.append('<ellipse cx="290" cy="118" rx="236" ry="52" fill="%s" stroke="%s" stroke-width="5"/>'
             % (NIGHT, OUTLINE))
    b.append('<ellipse cx="290" cy="112" rx="206" ry="38" fill="url(#brew)" stroke="%s" stroke-width="4"/>'
             % CLOAK)
    b.append('<ellipse cx="290" cy="106" rx="170" ry="22" fill="%s" opacity="0.35" filter="url(#b10)"/>' % SHINE)
    for x, y, r in [(220, 104, 12), (330, 116, 9), (380, 98, 7), (256, 122, 6)]:
        b.append('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="2.5" opacity="0.9"/>'
                 % (x, y, r, GLOW_MAGIC, CLOAK))
        b.append('<circle cx="%d" cy="%d" r="%.1f" fill="%s"/>' % (x - r * 0.35, y - r * 0.35, r * 0.3, SHINE))
    b.append('<path d="M64,118 Q290,40 516,118" fill="none" stroke="#6e6890" stroke-width="6" opacity="0.8"/>')
    b.append(sparkle(470, 60, 14, GLOW_MAGIC))
    write("Cauldron", "cauldron_pot", W, H, "".join(b), defs)


def logs():
    W, H = 440, 140
    defs = lin("log", [(0, WOOD_L, None), (1, WOOD_D, None)]) + blur("b4", 4) + blur("b8", 8)
    b = ['<ellipse cx="220" cy="118" rx="190" ry="14" fill="%s" opacity="0.3" filter="url(#b4)"/>' % SHADOW]
    b.append('<ellipse cx="220" cy="90" rx="150" ry="30" fill="%s" opacity="0.6" filter="url(#b8)"/>' % GLOW_WARM)
    for x1, y1, x2, y2 in [(50, 100, 330, 56), (390, 100, 110, 56), (120, 108, 320, 108)]:
        b.append('<path d="M%d,%d L%d,%d" stroke="%s" stroke-width="40" stroke-linecap="round"/>' % (x1, y1, x2, y2, OUTLINE))
        b.append('<path d="M%d,%d L%d,%d" stroke="url(#log)" stroke-width="31" stroke-linecap="round"/>' % (x1, y1, x2, y2))
    for x, y in [(330, 56), (110, 56)]:
        b.append('<circle cx="%d" cy="%d" r="15" fill="%s" stroke="%s" stroke-width="3.5"/>' % (x, y, PARCH_D, OUTLINE))
        b.append('<circle cx="%d" cy="%d" r="7" fill="none" stroke="%s" stroke-width="2.5"/>' % (x, y, WOOD_M))
    for x, y in [(180, 96), (250, 88), (215, 112), (290, 104)]:
        b.append('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, GOLD_L))
    write("Cauldron", "hearth_logs", W, H, "".join(b), defs)


def flame_path(cx, base, w, h, sway, lobes):
    """A flame: a rounded base and tongues that lean by `sway`."""
    left, right = cx - w / 2, cx + w / 2
    d = "M%.1f,%.1f " % (left, base - 30)
    n = len(lobes)
    for i, (lh, lean) in enumerate(lobes):
        x0 = left + w * i / n
        x1 = left + w * (i + 0.5) / n + sway * lean
        x2 = left + w * (i + 1) / n
        top = base - h * lh
        d += "Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f " % (x0 + (x1 - x0) * 0.2, base - h * lh * 0.55, x1, top,
                                                             x2 - (x2 - x1) * 0.1, base - h * lh * 0.45, x2,
                                                             base - 40 if i < n - 1 else base - 30)
    d += "Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z" % (right + 10, base + 10, cx, base + 6, left - 10, base + 10,
                                                          left, base - 30)
    return d


def fires():
    W, H = 380, 340
    defs = (lin("outer", [(0, BERRY, None), (0.6, GOLD_D, None), (1, GOLD, None)]) +
            lin("inner", [(0, GOLD, None), (0.5, GLOW_WARM, None), (1, GOLD_L, None)]) +
            blur("b10", 10))
    frames = [
        (14, [(0.78, 0.4), (1.0, 0.1), (0.85, -0.3), (0.62, -0.5)]),
        (26, [(0.72, 0.6), (0.94, 0.3), (0.92, -0.1), (0.66, -0.4)]),
        (-10, [(0.82, 0.2), (0.98, -0.2), (0.8, -0.5), (0.58, -0.6)]),
        (-24, [(0.7, 0.5), (0.9, 0.1), (1.0, -0.4), (0.7, -0.6)]),
    ]
    for k, (sway, lobes) in enumerate(frames):
        b = ['<ellipse cx="190" cy="250" rx="150" ry="80" fill="%s" opacity="0.45" filter="url(#b10)"/>' % GLOW_WARM]
        b.append('<path d="%s" fill="url(#outer)" stroke="%s" stroke-width="4.5" stroke-linejoin="round"/>'
                 % (flame_path(190, 320, 280, 300, sway, lobes), OUTLINE))
        inner = [(lh * 0.8, lean) for lh, lean in lobes[1:3]]
        b.append('<path d="%s" fill="url(#inner)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                 % (flame_path(190, 318, 150, 250, sway * 0.6, inner), GOLD_D))
        b.append('<ellipse cx="%d" cy="290" rx="42" ry="26" fill="%s" opacity="0.9"/>' % (186 + sway // 4, PARCH_L))
        b.append('<path d="M%d,250 q-14,-30 6,-66" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none" '
                 'opacity="0.55"/>' % (130 + sway // 3, SHINE))
        write("Cauldron", "fire_%d" % k, W, H, "".join(b), defs)


def steam_slices():
    W, H = 560, 220
    defs = blur("b14", 14) + blur("b6", 6)
    shapes = [
        [(150, 120, 110, 70), (280, 100, 130, 80), (410, 125, 110, 66), (280, 140, 200, 50)],
        [(170, 110, 120, 76), (320, 118, 140, 72), (230, 140, 170, 50), (420, 130, 90, 56)],
        [(140, 130, 100, 60), (260, 105, 120, 80), (390, 110, 130, 72), (300, 146, 190, 46)],
    ]
    for k, puffs in enumerate(shapes):
        b = []
        for cx, cy, rx, ry in puffs:
            b.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.55" filter="url(#b14)"/>'
                     % (cx, cy, rx, ry, GLOW_MAGIC))
        for cx, cy, rx, ry in puffs:
            b.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" opacity="0.6" filter="url(#b6)"/>'
                     % (cx, cy - 6, rx * 0.7, ry * 0.6, SHINE))
        b.append(sparkle(puffs[1][0] + 40, puffs[1][1] - 40, 10, SHINE))
        write("Cauldron", "steam_slice_%d" % k, W, H, "".join(b), defs)


def gauge():
    defs = lin("woodg", [(0, WOOD_L, None), (1, WOOD_M, None)]) + blur("b3", 3)
    W, H = 400, 120
    b = ['<rect x="10" y="22" width="380" height="88" rx="44" fill="%s" opacity="0.3" filter="url(#b3)"/>' % SHADOW]
    b.append('<rect x="8" y="12" width="384" height="88" rx="44" fill="url(#woodg)" stroke="%s" stroke-width="5"/>'
             % OUTLINE)
    b.append('<rect x="44" y="34" width="312" height="44" rx="22" fill="%s" stroke="%s" stroke-width="4"/>'
             % (INK, OUTLINE))
    b.append('<path d="M36,30 Q60,18 120,18" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none" '
             'opacity="0.6"/>' % SHINE)
    for i in range(11):
        x = 50 + 30 * i
        b.append('<path d="M%d,86 v8" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (x, WOOD_D))
    write("Cauldron", "gauge_frame", W, H, "".join(b), defs)
    b = ['<rect x="2" y="2" width="296" height="36" rx="18" fill="#ffffff"/>',
         '<rect x="12" y="8" width="200" height="8" rx="4" fill="#ffffff" opacity="0.6"/>']
    write("Cauldron", "gauge_band", 300, 40, "".join(b))
    # The window mark: two golden brackets around the 0.65..0.75 stretch (30 px).
    b = []
    for x, s in ((10, 1), (50, -1)):
        b.append('<path d="M%d,6 h%d v68 h%d" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (x, 8 * s, -8 * s, OUTLINE))
        b.append('<path d="M%d,6 h%d v68 h%d" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (x, 8 * s, -8 * s, GOLD_L))
    b.append(sparkle(30, 10, 9, GOLD_L))
    write("Cauldron", "gauge_window", 60, 80, "".join(b))
    b = ['<path d="M22,66 L6,30 Q4,10 22,8 Q40,10 38,30 Z" fill="%s" stroke="%s" stroke-width="4.5" '
         'stroke-linejoin="round"/>' % (GOLD, OUTLINE),
         '<circle cx="22" cy="26" r="7" fill="%s" stroke="%s" stroke-width="2.5"/>' % (GOLD_L, GOLD_D),
         '<path d="M14,16 q4,-4 10,-4" stroke="%s" stroke-width="3" stroke-linecap="round" fill="none"/>' % SHINE]
    write("Cauldron", "gauge_pointer", 44, 72, "".join(b), pivot=(0.5, 0.5))


# ---------------------------------------------------------------- stars and chart

def stars():
    W = H = 110
    for k in range(5):
        defs = rad("halo", [(0, GOLD_L if k else PARCH_L, 0.8), (1, GOLD_L, 0)], 0.5, 0.5, 0.5) + \
            rad("face", [(0, SHINE, None), (0.5, GOLD_L if k else PARCH_M, None), (1, GOLD if k else PARCH_D, None)])
        size = 26 + 4 * k
        b = ['<circle cx="55" cy="55" r="%d" fill="url(#halo)" opacity="%.2f"/>' % (30 + 5 * k, 0.5 + 0.12 * k)]
        b.append('<path d="%s" fill="url(#face)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                 % (star_path(55, 57, size, size * 0.48), OUTLINE))
        b.append('<path d="M46,44 q4,-6 10,-6" stroke="%s" stroke-width="3" stroke-linecap="round" fill="none"/>' % SHINE)
        for i in range(min(k, 4)):
            a = math.radians(-45 + 90 * i)
            b.append(sparkle(55 + 42 * math.cos(a), 55 + 42 * math.sin(a), 8, GOLD_L))
        write("Cauldron", "star_%d" % k, W, H, "".join(b), defs)


def chart():
    W = H = 860
    defs = (rad("mist", [(0, LAV_L, 0.95), (0.75, LAV, 0.85), (1, LAV_D, 0.0)], 0.5, 0.5, 0.5) + blur("b12", 12))
    b = ['<circle cx="430" cy="430" r="425" fill="url(#mist)"/>']
    b.append('<circle cx="430" cy="430" r="392" fill="none" stroke="%s" stroke-width="4" opacity="0.8"/>' % GOLD_L)
    b.append('<circle cx="430" cy="430" r="376" fill="none" stroke="%s" stroke-width="2.5" opacity="0.6" '
             'stroke-dasharray="4 14" stroke-linecap="round"/>' % GOLD_L)
    for i in range(12):
        a = math.radians(i * 30)
        x1, y1 = 430 + 384 * math.cos(a), 430 + 384 * math.sin(a)
        x2, y2 = 430 + 404 * math.cos(a), 430 + 404 * math.sin(a)
        b.append('<path d="M%.0f,%.0f L%.0f,%.0f" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
                 % (x1, y1, x2, y2, GOLD_L))
    b.append('<circle cx="300" cy="250" r="160" fill="%s" opacity="0.25" filter="url(#b12)"/>' % SHINE)
    write("Cauldron", "star_chart", W, H, "".join(b), defs)


def small_ui():
    defs = rad("well", [(0, PARCH_D, None), (1, PARCH_M, None)], 0.5, 0.4, 0.6) + blur("b3", 3)
    b = ['<circle cx="75" cy="80" r="62" fill="%s" opacity="0.25" filter="url(#b3)"/>' % SHADOW,
         '<circle cx="75" cy="74" r="62" fill="url(#well)" stroke="%s" stroke-width="5"/>' % OUTLINE,
         '<circle cx="75" cy="74" r="50" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="6 10" '
         'stroke-linecap="round"/>' % PARCH_E]
    write("Cauldron", "brew_slot", 150, 150, "".join(b), defs)
    defs = rad("wax", [(0, BERRY_L, None), (0.6, BERRY, None), (1, BERRY_D, None)]) + blur("b3", 3)
    blob = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 86 if i % 2 == 0 else 78
        blob.append("%.1f,%.1f" % (100 + r * math.cos(a), 100 + r * math.sin(a)))
    b = ['<polygon points="%s" fill="%s" opacity="0.3" transform="translate(0 6)" filter="url(#b3)"/>'
         % (" ".join(blob), SHADOW),
         '<polygon points="%s" fill="url(#wax)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
         % (" ".join(blob), OUTLINE),
         '<circle cx="100" cy="100" r="56" fill="none" stroke="%s" stroke-width="4"/>' % BERRY_D,
         '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>'
         % (star_path(100, 102, 40, 18), BERRY_L, BERRY_D),
         '<path d="M52,64 q14,-22 40,-26" stroke="%s" stroke-width="5" stroke-linecap="round" fill="none" '
         'opacity="0.6"/>' % SHINE]
    write("Cauldron", "stamp_brewed", 200, 200, "".join(b), defs)


# ---------------------------------------------------------------- potions

LIQUIDS = [(GLOW_MAGIC, HERB), (GOLD_L, GOLD_D), (BERRY_L, BERRY), (LAV_L, LAV_D), (CRY_L, CRY),
           (PINK_L, PINK), (SEA_L, SEA_D), (HERB_L, HERB_D), (GLOW_WARM, CAP), (PETAL_L, PETAL)]
BOTTLES = ["round", "tall", "heart", "square"]
CORKS = [WOOD_L, GOLD, BERRY, LAV]


def bottle_shape(kind):
    if kind == "round":
        return "M108,62 h40 v38 Q210,120 210,170 Q210,226 128,230 Q46,226 46,170 Q46,120 108,100 Z", 150
    if kind == "tall":
        return "M110,40 h36 v44 Q180,96 180,130 V214 Q180,232 160,232 H96 Q76,232 76,214 V130 Q76,96 110,84 Z", 150
    if kind == "heart":
        return ("M110,62 h36 v40 Q166,96 190,110 Q226,136 208,178 Q186,214 128,234 Q70,214 48,178 "
                "Q30,136 66,110 Q90,96 110,102 Z"), 160
    return "M106,60 h44 v34 h38 Q200,94 200,110 V212 Q200,230 182,230 H74 Q56,230 56,212 V110 Q56,94 68,94 H106 Z", 140


def potion(name, index):
    light, deep = LIQUIDS[index % len(LIQUIDS)]
    kind = BOTTLES[(index // len(LIQUIDS) + index) % len(BOTTLES)]
    cork = CORKS[(index * 3) % len(CORKS)]
    shape, level = bottle_shape(kind)
    defs = (lin("liq", [(0, light, None), (1, deep, None)]) +
            rad("glass", [(0, SHINE, 0.5), (1, CRY_L, 0.25)]) +
            '<clipPath id="body"><path d="%s"/></clipPath>' % shape + blur("b4", 4) + blur("b10", 10))
    b = ['<ellipse cx="128" cy="238" rx="80" ry="10" fill="%s" opacity="0.28" filter="url(#b4)"/>' % SHADOW,
         '<ellipse cx="128" cy="170" rx="96" ry="76" fill="%s" opacity="0.35" filter="url(#b10)"/>' % light,
         '<path d="%s" fill="url(#glass)"/>' % shape,
         '<g clip-path="url(#body)"><rect x="0" y="%d" width="256" height="200" fill="url(#liq)"/>'
         '<path d="M30,%d Q80,%d 128,%d Q176,%d 226,%d" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>'
         '<circle cx="100" cy="%d" r="7" fill="%s" opacity="0.7"/><circle cx="150" cy="%d" r="5" fill="%s" '
         'opacity="0.7"/></g>' % (level, level + 2, level - 6, level + 2, level + 8, level + 2, SHINE,
                                  level + 30, SHINE, level + 50, SHINE),
         '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (shape, OUTLINE),
         '<rect x="104" y="30" width="48" height="36" rx="10" fill="%s" stroke="%s" stroke-width="5"/>'
         % (cork, OUTLINE),
         '<path d="M112,40 h22" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>' % SHINE,
         '<path d="M84,%d q-10,30 0,60" stroke="%s" stroke-width="7" stroke-linecap="round" fill="none" '
         'opacity="0.7"/>' % (level - 20, SHINE)]
    # A ribbon tied round the neck, its colour from the name, and a sparkle.
    tie = LIQUIDS[(zlib.crc32(name.encode()) >> 4) % len(LIQUIDS)][1]
    b.append('<path d="M104,74 Q128,84 152,74" stroke="%s" stroke-width="8" stroke-linecap="round" fill="none"/>'
             % OUTLINE)
    b.append('<path d="M104,74 Q128,84 152,74" stroke="%s" stroke-width="4" stroke-linecap="round" fill="none"/>' % tie)
    b.append(sparkle(196, 70, 14, GOLD_L))
    write("Potions", "potion_" + name, 256, 256, "".join(b), defs)


# ---------------------------------------------------------------- constellation figures

def figure(name, data):
    """The silhouette a constellation draws: its links as broad soft strokes
    over the filled outline of its stars. The game tints it."""
    W = H = 800
    pts = {s["id"]: (60 + s["x"] * 680, 60 + s["y"] * 680) for s in data["stars"]}
    defs = blur("b18", 18) + blur("b6", 6)
    b = []
    hull = convex_hull(list(pts.values()))
    b.append('<polygon points="%s" fill="#ffffff" opacity="0.35" filter="url(#b18)"/>'
             % " ".join("%.0f,%.0f" % p for p in hull))
    for a, c in data["links"]:
        (x1, y1), (x2, y2) = pts[a], pts[c]
        b.append('<path d="M%.0f,%.0f L%.0f,%.0f" stroke="#ffffff" stroke-width="70" stroke-linecap="round" '
                 'opacity="0.75" filter="url(#b6)"/>' % (x1, y1, x2, y2))
    for x, y in pts.values():
        b.append('<circle cx="%.0f" cy="%.0f" r="48" fill="#ffffff" filter="url(#b6)"/>' % (x, y))
    write("Constellations", "figure_" + name, W, H, "".join(b), defs)


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def main():
    backdrop()
    pot()
    logs()
    fires()
    steam_slices()
    gauge()
    stars()
    chart()
    small_ui()
    recipes = json.load(open(os.path.join(CONTENT, "recipes.json"), encoding="utf-8"))["potions"]
    for i, r in enumerate(recipes):
        potion(r["name"], i)
    constellations = json.load(open(os.path.join(CONTENT, "constellations.json"), encoding="utf-8"))["potions"]
    for name, data in constellations.items():
        figure(name, data)
    if "--manifest" in sys.argv:
        print(",\n".join(" " + line for line in MANIFEST))


if __name__ == "__main__":
    main()
