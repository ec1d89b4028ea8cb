#!/usr/bin/env python3
"""Draws the trees' glade into data/Art/Trees/ and writes its lines of the
art manifest (data/Art/Trees/sprites.json):

  trees_glade       the backdrop: sky, sun, far hills, the meadow (no trees)
  tree_broad        the broad nut tree: trunk and a round leafy crown
  tree_pine         the conifer: a tall tiered crown on a short trunk
  tree_twig         the short twig a bunch of nuts hangs from (pivot at the top)
  tree_leaf_0..2    broad leaves, three looks (the last is the one a leaf starts with)
  tree_needles      a small sprig of needles the conifer drops
  tree_basket       the wicker basket (its cord runs up from the handle)
  tree_cord         the cord, a long rope (pivot at the bottom)
  tree_board        the count board: a plank with four wells for the counts
  tree_hint         the glowing ring that invites a tap on a tree
  tree_compost      the little compost box old cones are thrown into

The nuts and cones themselves are the ingredient pictures (data/Art/Ingredients).

Run: python3 tools/art/trees_art.py
"""
import json
import math
import os

from art_kit import *  # noqa: F401,F403

AREA = "Trees"
MANIFEST = {}


def add(name, w, h, text, pivot=(0.5, 0.5)):
    write(AREA, name, text)
    MANIFEST[name] = {"file": f"{AREA}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}


def base():
    return [blur("soft", 5), blur("wide", 12)]


def glade():
    W, H = 1080, 2160
    d = base() + [lin("sky", SKY_DAY, SKY_WARM), lin("hill", hexmix(HERB_L, SKY_DAY, 0.45), hexmix(HERB, SKY_DAY, 0.3)),
                  lin("hill2", hexmix(HERB_L, SKY_DAY, 0.2), HERB),
                  lin("meadow", hexmix(HERB_L, GOLD_L, 0.2), hexmix(HERB, HERB_D, 0.35)),
                  '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffe38f" stop-opacity="0.9"/>'
                  '<stop offset="1" stop-color="#ffe38f" stop-opacity="0"/></radialGradient>',
                  '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#1d1a36" stop-opacity="0"/>'
                  '<stop offset="1" stop-color="#1d1a36" stop-opacity="0.5"/></radialGradient>',
                  '<g id="tuft"><path d="M-26 0 Q-20 -40 -8 -52 Q-10 -24 0 0 Q4 -34 18 -58 Q16 -26 26 0 Z" '
                  'stroke="#4d7a3a" stroke-width="3"/></g>']
    b = [rrect(0, 0, W, H, 0, "url(#sky)"),
         circle(760, 330, 220, "url(#sun)"), circle(760, 330, 70, "#fff4dc", extra=' opacity="0.85"'),
         # soft clouds
         path(smooth([(120, 420), (180, 370), (260, 380), (310, 340), (380, 360), (420, 420)]), "#fffbef", None,
              extra=' opacity="0.75"'),
         path(smooth([(820, 620), (870, 580), (940, 590), (990, 560), (1050, 600), (1060, 640)]), "#fffbef", None,
              extra=' opacity="0.7"'),
         # far hills
         path(P("M", 0, 1180, "Q", 260, 1040, 560, 1120, "Q", 820, 1190, 1080, 1080, "V", 1500, "H", 0, "Z"),
              "url(#hill)", None),
         path(P("M", 0, 1300, "Q", 360, 1180, 700, 1260, "Q", 900, 1300, 1080, 1240, "V", 1600, "H", 0, "Z"),
              "url(#hill2)", None, extra=' opacity="0.9"'),
         # the meadow the nuts fall on (its top edge is the ground line at y 1580)
         path(P("M", 0, 1590, "Q", 540, 1560, 1080, 1590, "V", H, "H", 0, "Z"), "url(#meadow)", OUTLINE, 4),
         path(P("M", 40, 1600, "Q", 400, 1580, 760, 1596), "none", SHINE, 5, ' opacity="0.35"'),
         # a calm middle
         ellipse(540, 1090, 470, 520, "#2a1a10", extra=' opacity="0.12" filter="url(#wide)"')]
    for i, (x, y) in enumerate([(60, 1700), (190, 1960), (320, 1760), (480, 2080), (640, 1720), (800, 1980),
                                (950, 1760), (1030, 2060), (120, 2100), (560, 1880)]):
        b.append(f'<use href="#tuft" x="{x}" y="{y}" fill="{HERB if i % 2 else HERB_D}"/>')
    for x, y, c in [(90, 1820, LAV), (400, 1980, BERRY_L), (720, 1860, GOLD_L), (980, 1900, LAV_L),
                    (260, 2060, SHINE)]:
        b += [path(P("M", x, y, "V", y + 50), "none", HERB_D, 3.5),
              circle(x, y, 12, c, OUTLINE, 3), circle(x, y, 4, GOLD)]
    b.append(rrect(0, 0, W, H, 0, "url(#vig)"))
    add("trees_glade", W, H, svg(W, H, d, b))


def broad():
    W, H = 800, 1300
    # One light for the whole crown, so its lobes read as one leafy mass.
    d = base() + ['<radialGradient id="crown" gradientUnits="userSpaceOnUse" cx="300" cy="220" r="480">'
                  f'<stop offset="0" stop-color="{hexmix(HERB_L, SHINE, 0.15)}"/><stop offset="0.55" stop-color="{HERB}"/>'
                  f'<stop offset="1" stop-color="{HERB_D}"/></radialGradient>',
                  lin("bark", WOOD_L, WOOD_D, vertical=False, mid=WOOD_M)]
    lobes = [(400, 190, 170), (240, 290, 160), (560, 290, 160), (150, 460, 125), (650, 460, 125),
             (300, 510, 160), (500, 510, 160), (400, 380, 200)]
    b = [shadow(400, 1270, 230, 22, 0.28),
         # the trunk with two low boughs
         path(P("M", 350, 1260, "Q", 370, 1000, 360, 640, "L", 440, 640, "Q", 430, 1000, 460, 1260,
                "Q", 520, 1270, 540, 1284, "L", 270, 1284, "Q", 300, 1270, 350, 1260, "Z"), "url(#bark)", OUTLINE, 4.5),
         path(P("M", 365, 760, "Q", 300, 700, 250, 620), "none", OUTLINE, 26),
         path(P("M", 365, 760, "Q", 300, 700, 250, 620), "none", WOOD_M, 17),
         path(P("M", 430, 720, "Q", 500, 660, 560, 600), "none", OUTLINE, 24),
         path(P("M", 430, 720, "Q", 500, 660, 560, 600), "none", WOOD_M, 15),
         path(P("M", 392, 900, "Q", 386, 1020, 398, 1160, "M", 424, 980, "Q", 418, 1060, 428, 1140), "none",
              WOOD_D, 3, ' opacity="0.6"')]
    # the crown: outline pass, then the fills
    b.append("".join(circle(x, y, r, OUTLINE, OUTLINE, 10) for x, y, r in lobes))
    b.append("".join(circle(x, y, r, "url(#crown)") for x, y, r in lobes))
    # leaf clumps: lighter on the lit side, darker low on the right
    for x, y, r in [(300, 220, 60), (210, 370, 50), (470, 250, 55)]:
        b.append(circle(x, y, r, HERB_L, extra=' opacity="0.3"'))
    for x, y, r in [(560, 500, 70), (420, 560, 60)]:
        b.append(circle(x, y, r, HERB_D, extra=' opacity="0.25"'))
    b += [path(P("M", 260, 140, "Q", 320, 70, 400, 56), "none", SHINE, 7, ' opacity="0.55"'),
          path(P("M", 270, 560, "q", 20, 18, 44, 8, "M", 490, 600, "q", 24, 14, 46, 0), "none", HERB_D, 3,
               ' opacity="0.7"')]
    add("tree_broad", W, H, svg(W, H, d, b), pivot=(0.5, 1.0))


def pine():
    W, H = 580, 1500
    d = base() + [lin("needle", hexmix(HERB, CLOAK, 0.3), CLOAK), lin("bark", WOOD_M, WOOD_D, vertical=False)]
    b = [shadow(290, 1470, 170, 18, 0.28),
         rrect(255, 1100, 70, 380, 14, "url(#bark)", OUTLINE, 4.5)]
    tiers = [(40, 330, 95), (190, 530, 160), (350, 740, 210), (530, 950, 250), (730, 1170, 275)]
    # from the bottom tier up, so each upper tier overlaps the one below
    for top, bottom, half in reversed(tiers):
        c = 290
        pts = P("M", c, top, "Q", c - half * 0.4, (top + bottom) / 2, c - half, bottom,
                "Q", c - half * 0.5, bottom - 26, c, bottom - 8, "Q", c + half * 0.5, bottom - 26, c + half, bottom,
                "Q", c + half * 0.4, (top + bottom) / 2, c, top, "Z")
        b.append(path(pts, "url(#needle)", OUTLINE, 4.5))
        b.append(path(P("M", c - half * 0.2, top + 90, "Q", c - half * 0.5, bottom - 90, c - half * 0.78, bottom - 22),
                      "none", hexmix(HERB_L, CLOAK, 0.3), 4, ' opacity="0.7"'))
    b.append(path(P("M", 278, 60, "Q", 262, 120, 250, 170), "none", SHINE, 5, ' opacity="0.5"'))
    add("tree_pine", W, H, svg(W, H, d, b), pivot=(0.5, 1.0))


def twig():
    W, H = 110, 70
    d = base() + [lin("t", WOOD_L, WOOD_M)]
    b = [path(P("M", 55, 6, "Q", 50, 30, 56, 60), "none", OUTLINE, 14),
         path(P("M", 55, 6, "Q", 50, 30, 56, 60), "none", "url(#t)", 7),
         path(smooth([(54, 18), (30, 6), (12, 12), (28, 26)]), HERB, OUTLINE, 3.5),
         path(smooth([(56, 22), (82, 10), (100, 18), (80, 32)]), HERB_L, OUTLINE, 3.5)]
    add("tree_twig", W, H, svg(W, H, d, b), pivot=(0.5, 0.1))


def leaves():
    looks = [(HERB_L, HERB), (hexmix(GOLD_L, HERB_L, 0.4), GOLD_D), (HERB, HERB_D)]
    for i, (c0, c1) in enumerate(looks):
        W, H = 90, 70
        d = [lin("l", c0, c1)]
        b = [path(smooth([(10, 36), (40, 10), (80, 22), (84, 36), (50, 60), (20, 52)]), "url(#l)", OUTLINE, 3.5),
             path(P("M", 14, 38, "Q", 48, 32, 80, 30), "none", hexmix(c1, OUTLINE, 0.4), 2.5)]
        add("tree_leaf_%d" % i, W, H, svg(W, H, d, b))
    W, H = 80, 60
    b = [path(P("M", 10, 50, "L", 70, 10), "none", WOOD_M, 5)]
    for k in range(5):
        x, y = 18 + k * 12, 45 - k * 8
        b += [path(P("M", x, y, "l", -10, -18, "M", x, y, "l", 14, 6), "none", CLOAK, 4)]
    add("tree_needles", W, H, svg(W, H, [], b))


def basket():
    W, H = 320, 240
    d = base() + [lin("w", WOOD_L, WOOD_M), lin("rim", hexmix(WOOD_L, SHINE, 0.2), WOOD_M)]
    b = [shadow(160, 226, 120, 12, 0.25),
         # the handle the cord is tied to
         path(P("M", 60, 96, "Q", 160, -10, 260, 96), "none", OUTLINE, 16),
         path(P("M", 60, 96, "Q", 160, -10, 260, 96), "none", WOOD_M, 9),
         # the body, woven
         path(P("M", 26, 96, "L", 294, 96, "L", 262, 212, "Q", 258, 222, 246, 222, "L", 74, 222,
                "Q", 62, 222, 58, 212, "Z"), "url(#w)", OUTLINE, 5)]
    for y in (124, 152, 180, 204):
        b.append(path(P("M", 36 + (y - 96) * 0.25, y, "L", 284 - (y - 96) * 0.25, y), "none", WOOD_D, 3,
                      ' opacity="0.6"'))
    for x in range(70, 260, 30):
        b.append(path(P("M", x, 102, "L", x + (160 - x) * 0.12, 218), "none", WOOD_D, 2.5, ' opacity="0.45"'))
    b += [rrect(18, 84, 284, 28, 14, "url(#rim)", OUTLINE, 5),
          path(P("M", 40, 92, "Q", 130, 88, 210, 90), "none", SHINE, 4, ' opacity="0.55"')]
    add("tree_basket", W, H, svg(W, H, d, b))
    W, H = 24, 1400
    b = [rrect(6, 0, 12, H, 6, WOOD_L, OUTLINE, 3)]
    for y in range(10, H, 28):
        b.append(path(P("M", 7, y, "L", 17, y + 14), "none", WOOD_D, 2.5))
    add("tree_cord", W, H, svg(W, H, [], b), pivot=(0.5, 1.0))


def board():
    W, H = 900, 230
    d = base() + [lin("plank", WOOD_L, WOOD_M), lin("well", PARCH_L, PARCH_D)]
    b = [rrect(24, 30, 852, 180, 36, SHADOW, extra=' opacity="0.26" filter="url(#soft)"'),
         rrect(20, 18, 860, 180, 36, "url(#plank)", OUTLINE, 5),
         path(P("M", 50, 34, "Q", 300, 26, 560, 30), "none", SHINE, 5, ' opacity="0.45"'),
         path(P("M", 60, 170, "q", 40, 10, 80, 0, "M", 700, 176, "q", 50, 8, 100, 0), "none", WOOD_D, 2.5,
              ' opacity="0.5"')]
    for i in range(4):
        x = 40 + i * 210
        b.append(rrect(x, 44, 190, 128, 40, "url(#well)", PARCH_E, 3.5))
    for x in (34, 866):
        b.append(circle(x, 108, 8, WOOD_D, OUTLINE, 3))
    add("tree_board", W, H, svg(W, H, d, b))


def hint():
    W = 160
    d = [blur("glow", 6)]
    b = [circle(80, 80, 60, GLOW_WARM, extra=' opacity="0.5" filter="url(#glow)"'),
         circle(80, 80, 52, "none", GOLD_L, 8), circle(80, 80, 52, "none", GOLD_D, 3),
         sparkle(80, 80, 22, GOLD_L)]
    add("tree_hint", W, W, svg(W, W, d, b))


def compost():
    W, H = 260, 180
    d = base() + [lin("w", WOOD_L, WOOD_M), lin("soil", EARTH, hexmix(EARTH, INK, 0.4))]
    b = [shadow(130, 168, 110, 10, 0.25),
         path(P("M", 30, 50, "Q", 130, 20, 230, 50, "L", 230, 70, "L", 30, 70, "Z"), "url(#soil)", OUTLINE, 4),
         rrect(20, 56, 220, 108, 16, "url(#w)", OUTLINE, 4.5),
         path(P("M", 26, 92, "H", 234, "M", 26, 128, "H", 234), "none", WOOD_D, 3, ' opacity="0.7"'),
         path(P("M", 40, 66, "Q", 100, 62, 150, 64), "none", SHINE, 4, ' opacity="0.5"')]
    add("tree_compost", W, H, svg(W, H, d, b))


def main():
    glade()
    broad()
    pine()
    twig()
    leaves()
    basket()
    board()
    hint()
    compost()
    with open(os.path.join(ART, AREA, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in MANIFEST.items())
                 + "\n}\n")
    return MANIFEST


if __name__ == "__main__":
    main()
