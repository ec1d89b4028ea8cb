#!/usr/bin/env python3
"""Draws the coffee grinder's art into data/Art/Grinder/ and its backdrop
into data/Art/Backgrounds/:

  bg_grinder              the spice corner: tiled wall, shelf of jars, worktop
  grinder_body            the wooden box of the mill
  grinder_face            the brass plate the crank turns over, eight marks
  grinder_crank           the crank's arm (pivot at the axis)
  grinder_knob            the wooden knob at the arm's end
  grinder_hub             the brass cap over the axis
  grinder_hopper_back, grinder_hopper_front  the bowl the beans lie in
  grinder_window          the little window onto the burr
  grinder_burr            the burr seen through it (one frame per sector)
  grinder_drawer          the drawer's front
  grinder_tray            the inside of the drawer, seen once it is out
  grinder_powder          a heap of ground powder (white, tinted by the game)

Run: python3 tools/art/grinder_art.py [--manifest]
"""
import math
import sys

from art_kit import *  # noqa: F401,F403

MANIFEST = {}
BRASS_L, BRASS, BRASS_D = GOLD_L, GOLD_D, GOLD_S


def add(area, name, w, h, pivot=(0.5, 0.5), text=None):
    write(area, name, text)
    MANIFEST[name] = {"file": f"{area}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}


def defs_base():
    return [blur("soft", 5), blur("wide", 10)]


def body():
    W, H = 640, 840
    d = defs_base() + [lin("wood", WOOD_L, WOOD_M), lin("side", WOOD_M, WOOD_D), lin("top", WOOD_L, WOOD_M)]
    b = [rrect(34, 40, 580, 790, 40, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
         rrect(30, 30, 580, 780, 40, "url(#wood)", OUTLINE, 5),
         rrect(30, 30, 580, 70, 30, "url(#top)", OUTLINE, 5),
         path(P("M", 60, 46, "Q", 200, 38, 360, 42), "none", SHINE, 6, ' opacity="0.5"'),
         # the base rail the drawer slides out under
         rrect(30, 760, 580, 50, 20, "url(#side)", OUTLINE, 5),
         path(P("M", 110, 790, "H", 530), "none", hexmix(WOOD_D, OUTLINE, 0.5), 8),
         # corner posts and grain
         path(P("M", 62, 110, "V", 620, "M", 578, 110, "V", 620), "none", WOOD_D, 3, ' opacity="0.5"'),
         path(P("M", 120, 560, "q", 60, 16, 120, 0, "M", 380, 600, "q", 60, 14, 120, 0), "none", WOOD_D, 2.5, ' opacity="0.45"'),
         circle(70, 70, 8, BRASS, OUTLINE, 3), circle(570, 70, 8, BRASS, OUTLINE, 3)]
    add("Grinder", "grinder_body", W, H, text=svg(W, H, d, b))


def face():
    W = 500
    c = W / 2
    d = defs_base() + [rad("brass", BRASS_L, GOLD, BRASS)]
    b = [circle(c, c + 8, 220, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         circle(c, c, 220, "url(#brass)", OUTLINE, 5),
         circle(c, c, 186, "none", BRASS_D, 3, ' opacity="0.7"'),
         circle(c, c, 120, "none", BRASS_D, 2.5, ' opacity="0.5"')]
    for k in range(8):
        x0, y0 = polar(c, c, 150, k * 45)
        x1, y1 = polar(c, c, 200, k * 45)
        b.append(path(P("M", x0, y0, "L", x1, y1), "none", BRASS_D, 6))
        px, py = polar(c, c, 170, k * 45 + 22.5)
        b.append(circle(px, py, 5, BRASS_D, extra=' opacity="0.6"'))
    b.append(path(P("M", 90, 170, "A", 180, 180, 0, 0, 1, 200, 60), "none", SHINE, 8, ' opacity="0.55"'))
    b.append(sparkle(400, 110, 14))
    add("Grinder", "grinder_face", W, W, text=svg(W, W, d, b))


def crank():
    W, H = 320, 80
    d = [lin("iron", hexmix(OYS_L, WOOD_L, 0.2), OYS_D)]
    b = [path(P("M", 30, 40, "C", 110, 26, 200, 54, 290, 40), "none", OUTLINE, 26),
         path(P("M", 30, 40, "C", 110, 26, 200, 54, 290, 40), "none", "url(#iron)", 16),
         path(P("M", 60, 34, "C", 120, 26, 180, 36, 240, 36), "none", SHINE, 4, ' opacity="0.6"')]
    add("Grinder", "grinder_crank", W, H, (30 / W, 0.5), svg(W, H, d, b))


def knob():
    W = 140
    d = defs_base() + [rad("ball", WOOD_L, WOOD_M, WOOD_D)]
    b = [shadow(70, 124, 40, 7), circle(70, 66, 50, OUTLINE, OUTLINE, 10), circle(70, 66, 50, "url(#ball)"),
         path(P("M", 38, 48, "A", 38, 38, 0, 0, 1, 60, 26), "none", SHINE, 6, ' opacity="0.7"'),
         circle(70, 66, 12, hexmix(WOOD_D, OUTLINE, 0.3))]
    add("Grinder", "grinder_knob", W, W, text=svg(W, W, d, b))


def hub():
    W = 120
    d = [rad("brass", BRASS_L, GOLD, BRASS)]
    b = [circle(60, 60, 42, OUTLINE, OUTLINE, 10), circle(60, 60, 42, "url(#brass)"),
         circle(60, 60, 14, BRASS_D, OUTLINE, 3), path(P("M", 36, 46, "A", 28, 28, 0, 0, 1, 54, 30), "none", SHINE, 5, ' opacity="0.7"')]
    add("Grinder", "grinder_hub", W, W, text=svg(W, W, d, b))


def hopper():
    W, H = 560, 320
    d = defs_base() + [lin("bowl", BRASS_L, BRASS), lin("inner", BRASS_D, hexmix(BRASS_D, OUTLINE, 0.5))]
    back = [ellipse(280, 90, 250, 56, "url(#inner)", OUTLINE, 5)]
    add("Grinder", "grinder_hopper_back", W, H, text=svg(W, H, d, back))
    front = [path(P("M", 30, 90, "C", 40, 230, 160, 300, 280, 300, "C", 400, 300, 520, 230, 530, 90,
                    "Q", 280, 170, 30, 90, "Z"), "url(#bowl)", OUTLINE, 5),
             path(P("M", 30, 90, "Q", 280, 160, 530, 90), "none", BRASS_L, 6, ' opacity="0.8"'),
             path(P("M", 70, 140, "C", 90, 210, 140, 250, 200, 266), "none", SHINE, 7, ' opacity="0.55"'),
             rrect(240, 286, 80, 34, 10, BRASS, OUTLINE, 4)]
    add("Grinder", "grinder_hopper_front", W, H, text=svg(W, H, d, front))


def window():
    W = 150
    b = [circle(75, 75, 62, OUTLINE, OUTLINE, 10), circle(75, 75, 62, hexmix(WOOD_D, NIGHT_DEEP, 0.5)),
         circle(75, 75, 62, "none", BRASS, 7)]
    add("Grinder", "grinder_window", W, W, text=svg(W, W, [], b))
    R = 120
    d = [rad("burr", OYS_L, OYS, OYS_D)]
    teeth = []
    for k in range(16):
        a0, a1 = k * 22.5 - 6, k * 22.5 + 6
        x0, y0 = polar(60, 60, 40, a0)
        x1, y1 = polar(60, 60, 52, a0 + 2)
        x2, y2 = polar(60, 60, 52, a1 - 2)
        x3, y3 = polar(60, 60, 40, a1)
        teeth += ["M", x0, y0, "L", x1, y1, "L", x2, y2, "L", x3, y3]
    g = [path(P(*teeth), "url(#burr)", OUTLINE, 3), circle(60, 60, 42, "url(#burr)", OUTLINE, 3.5),
         circle(60, 60, 12, OYS_D, OUTLINE, 3), path(P("M", 60, 22, "L", 60, 44), "none", OUTLINE, 4)]
    add("Grinder", "grinder_burr", R, R, text=svg(R, R, d, g))


def drawer():
    W, H = 460, 170
    d = defs_base() + [lin("front", WOOD_L, WOOD_M), lin("inner", WOOD_D, hexmix(WOOD_D, OUTLINE, 0.5))]
    b = [rrect(14, 24, 432, 140, 24, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         rrect(10, 10, 440, 140, 24, "url(#front)", OUTLINE, 5),
         rrect(34, 30, 392, 100, 14, "none", WOOD_D, 3, ' opacity="0.6"'),
         path(P("M", 40, 24, "Q", 140, 18, 240, 20), "none", SHINE, 5, ' opacity="0.5"'),
         circle(230, 80, 22, BRASS, OUTLINE, 4), circle(224, 74, 6, SHINE, extra=' opacity="0.7"')]
    add("Grinder", "grinder_drawer", W, H, text=svg(W, H, d, b))
    T, TH = 420, 220
    tray = [rrect(10, 10, 400, 210, 16, "url(#inner)", OUTLINE, 5),
            path(P("M", 10, 30, "L", 410, 30), "none", WOOD_M, 6),
            path(P("M", 24, 40, "V", 210, "M", 396, 40, "V", 210), "none", WOOD_M, 4, ' opacity="0.7"')]
    add("Grinder", "grinder_tray", T, TH, text=svg(T, TH, d, tray))
    PW, PH = 320, 130
    pd = [rad("powder", "#ffffff", "#f1ece4", "#d9d1c4", 0.4, 0.3, 0.9)]
    heap = [path(P("M", 14, 118, "C", 40, 60, 110, 20, 160, 20, "C", 210, 20, 280, 60, 306, 118, "Q", 160, 132, 14, 118, "Z"),
                 "url(#powder)", SOFT, 4),
            path(P("M", 90, 56, "Q", 130, 30, 170, 32), "none", "#ffffff", 6, ' opacity="0.8"')]
    for x, y in ((60, 112), (120, 96), (200, 104), (250, 112), (160, 70)):
        heap.append(circle(x, y, 3, "#cfc6b8"))
    add("Grinder", "grinder_powder", PW, PH, text=svg(PW, PH, pd, heap))


def backdrop():
    W, H = 1080, 2160
    d = [blur("soft", 6), blur("wide", 14), lin("tile", PARCH_L, PARCH_M), lin("shelf", WOOD_L, WOOD_M),
         lin("top", WOOD_L, WOOD_M), lin("front", WOOD_M, WOOD_D),
         '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#1d1a36" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#1d1a36" stop-opacity="0.55"/></radialGradient>',
         '<g id="jar"><rect x="-40" y="-70" width="80" height="96" rx="22" stroke="#5a3b2a" stroke-width="4.5"/>'
         '<rect x="-32" y="-88" width="64" height="24" rx="8" fill="#9c6339" stroke="#5a3b2a" stroke-width="4"/>'
         '<rect x="-26" y="-40" width="52" height="34" rx="6" fill="#fcf3dc" stroke="#7d5640" stroke-width="2.5"/>'
         '<path d="M-30 -58 Q-32 -30 -26 0" stroke="#fffbef" stroke-width="5" fill="none" opacity="0.5"/></g>']
    b = [rrect(0, 0, W, H, 0, "url(#tile)")]
    for y in range(0, 1700, 120):   # tiles
        b.append(path(P("M", 0, y, "H", W), "none", PARCH_E, 3, ' opacity="0.6"'))
        off = 60 if (y // 120) % 2 else 0
        for x in range(off, W + 120, 120):
            b.append(path(P("M", x, y, "V", y + 120), "none", PARCH_E, 3, ' opacity="0.6"'))
    for x, y, c in ((180, 480, LAV_L), (660, 840, HERB_L), (300, 1320, BERRY_L), (900, 1200, LAV_L), (780, 360, HERB_L)):
        b.append(circle(x, y, 22, c, extra=' opacity="0.55"'))
    # the shelf with spice jars, under the title
    b += [rrect(-20, 560, 1120, 40, 12, "url(#shelf)", OUTLINE, 5)]
    for x, c in ((110, FLAME), (250, GOLD), (390, HERB), (690, BERRY_D), (830, CAP), (970, GOLD_D)):
        b.append(f'<use href="#jar" x="{x}" y="548" fill="{hexmix(c, PARCH_L, 0.15)}"/>')
    b += [ellipse(540, 1000, 470, 560, "#2a1a10", extra=' opacity="0.16" filter="url(#wide)"'),
          # the worktop
          rrect(-20, 1640, 1120, 70, 20, "url(#top)", OUTLINE, 5),
          rrect(-20, 1706, 1120, 480, 0, "url(#front)"),
          path(P("M", 40, 1654, "Q", 400, 1646, 760, 1652), "none", SHINE, 5, ' opacity="0.45"'),
          path(P("M", 0, 1800, "H", 1080, "M", 0, 1960, "H", 1080), "none", WOOD_D, 3, ' opacity="0.5"'),
          # a few spilled beans and a cinnamon stick on the worktop
          ellipse(120, 1632, 18, 10, WOOD_D, OUTLINE, 3), ellipse(160, 1636, 16, 9, CAP, OUTLINE, 3),
          rrect(880, 1612, 150, 24, 12, CAP, OUTLINE, 3.5),
          rrect(0, 0, W, H, 0, "url(#vig)")]
    add("Backgrounds", "bg_grinder", W, H, text=svg(W, H, d, b))


def main():
    body()
    face()
    crank()
    knob()
    hub()
    hopper()
    window()
    drawer()
    backdrop()
    if "--manifest" in sys.argv:
        import json
        for k, v in MANIFEST.items():
            print(json.dumps(k) + ": " + json.dumps(v) + ",")
    return MANIFEST


if __name__ == "__main__":
    main()
