#!/usr/bin/env python3
"""Draws the greenhouse's art into data/Art/Greenhouse/ and writes its lines
of the art manifest (data/Art/Greenhouse/sprites.json):

  gh_planter      a raised wooden bed of dark soil, where one vegetable grows
  gh_planter_locked  the same bed under a dusty cloth, before it is bought
  gh_sprout       the sown seed: a soil mound with a pale shoot
  gh_bucket       the wooden watering bucket with a water surface
  gh_water_drop   one drop poured from the bucket

The vegetables themselves are the ingredient pictures (data/Art/Ingredients),
drawn standalone so the pie game can let them fall as they are.

Run: python3 tools/art/greenhouse_art.py
"""
import json
import os

from art_kit import *  # noqa: F401,F403

AREA = "Greenhouse"
MANIFEST = {}


def add(name, w, h, text, pivot=(0.5, 0.5)):
    write(AREA, name, text)
    MANIFEST[name] = {"file": f"{AREA}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}


def defs_base():
    return [blur("soft", 5), blur("wide", 9)]


def planter(locked):
    W, H = 380, 250
    d = defs_base() + [lin("wood", WOOD_L, WOOD_M), lin("rim", hexmix(WOOD_L, SHINE, 0.2), WOOD_L),
                       lin("soil", hexmix(EARTH, INK, 0.25), hexmix(EARTH, INK, 0.55)),
                       lin("cloth", PARCH_M, PARCH_D)]
    b = [shadow(W / 2, 226, 170, 16, 0.3),
         # the box: a front of three planks, slightly wider at the top
         path(P("M", 30, 96, "L", 350, 96, "L", 336, 222, "Q", 334, 230, 326, 230, "L", 54, 230,
                "Q", 46, 230, 44, 222, "Z"), "url(#wood)", OUTLINE, 4.5),
         path(P("M", 38, 140, "L", 342, 140, "M", 42, 184, "L", 338, 184), "none", WOOD_D, 3, ' opacity="0.7"'),
         path(P("M", 92, 150, "q", 30, 8, 60, 0, "M", 222, 196, "q", 36, 8, 70, 0), "none", WOOD_D, 2.5,
              ' opacity="0.45"'),
         # corner posts with iron nails
         rrect(30, 92, 34, 140, 10, "url(#wood)", OUTLINE, 4.5),
         rrect(316, 92, 34, 140, 10, "url(#wood)", OUTLINE, 4.5),
         circle(47, 118, 5, WOOD_D, OUTLINE, 2.5), circle(333, 118, 5, WOOD_D, OUTLINE, 2.5),
         circle(47, 206, 5, WOOD_D, OUTLINE, 2.5), circle(333, 206, 5, WOOD_D, OUTLINE, 2.5)]
    if locked:
        # a dusty cloth thrown over the empty bed
        b += [path(P("M", 24, 98, "Q", 110, 40, 190, 64, "Q", 270, 40, 356, 98, "L", 346, 150,
                     "Q", 300, 136, 260, 156, "Q", 200, 130, 150, 158, "Q", 90, 134, 34, 152, "Z"),
                   "url(#cloth)", OUTLINE, 4.5),
              path(P("M", 110, 70, "Q", 130, 110, 118, 146, "M", 260, 68, "Q", 246, 112, 262, 150), "none",
                   PARCH_E, 3),
              path(P("M", 60, 96, "Q", 120, 62, 180, 72), "none", SHINE, 5, ' opacity="0.55"')]
    else:
        b += [  # the soil heaped inside the rim
              path(P("M", 40, 100, "Q", 190, 58, 340, 100, "Q", 190, 118, 40, 100, "Z"), "url(#soil)", OUTLINE, 4.5),
              ellipse(120, 92, 10, 5, hexmix(EARTH, SHINE, 0.25), extra=' opacity="0.5"'),
              ellipse(250, 86, 12, 5, hexmix(EARTH, SHINE, 0.25), extra=' opacity="0.5"'),
              ellipse(190, 98, 8, 4, hexmix(EARTH, SHINE, 0.2), extra=' opacity="0.5"'),
              # the rim plank in front of the soil
              rrect(24, 94, 332, 24, 10, "url(#rim)", OUTLINE, 4.5),
              path(P("M", 44, 100, "Q", 150, 96, 250, 99), "none", SHINE, 4, ' opacity="0.55"')]
    add("gh_planter_locked" if locked else "gh_planter", W, H, svg(W, H, d, b))


def sprout():
    W, H = 140, 120
    d = defs_base() + [lin("soil", hexmix(EARTH, SHINE, 0.1), hexmix(EARTH, INK, 0.35)),
                       lin("leaf", HERB_L, HERB)]
    b = [shadow(70, 106, 52, 8, 0.25),
         path(P("M", 14, 102, "Q", 70, 62, 126, 102, "Z"), "url(#soil)", OUTLINE, 4),
         path(P("M", 70, 86, "Q", 68, 62, 72, 44), "none", HERB_D, 5),
         path(smooth([(72, 48), (52, 30), (36, 34), (50, 50)]), "url(#leaf)", OUTLINE, 3.5),
         path(smooth([(72, 46), (94, 24), (110, 30), (94, 48)]), "url(#leaf)", OUTLINE, 3.5),
         path(P("M", 44, 38, "Q", 54, 40, 66, 46), "none", HERB_D, 2),
         ellipse(40, 96, 6, 3, hexmix(EARTH, SHINE, 0.3), extra=' opacity="0.6"'),
         ellipse(100, 94, 5, 3, hexmix(EARTH, SHINE, 0.3), extra=' opacity="0.6"')]
    add("gh_sprout", W, H, svg(W, H, d, b), pivot=(0.5, 0.85))


def bucket():
    W, H = 200, 200
    d = defs_base() + [lin("wood", WOOD_L, WOOD_M, vertical=False, mid=hexmix(WOOD_L, SHINE, 0.15)),
                       lin("water", SEA_L, SEA), lin("band", GOLD_D, GOLD_S)]
    b = [shadow(100, 186, 70, 10, 0.28),
         # the handle
         path(P("M", 40, 80, "Q", 100, -10, 160, 80), "none", OUTLINE, 12),
         path(P("M", 40, 80, "Q", 100, -10, 160, 80), "none", WOOD_D, 6),
         # the staves
         path(P("M", 32, 72, "L", 168, 72, "L", 150, 178, "Q", 148, 184, 140, 184, "L", 60, 184,
                "Q", 52, 184, 50, 178, "Z"), "url(#wood)", OUTLINE, 5),
         path(P("M", 72, 80, "L", 78, 180, "M", 100, 80, "V", 182, "M", 128, 80, "L", 122, 180), "none",
              WOOD_D, 2.5, ' opacity="0.55"'),
         # the hoops
         path(P("M", 38, 104, "L", 162, 104), "none", OUTLINE, 13),
         path(P("M", 38, 104, "L", 162, 104), "none", "url(#band)", 7),
         path(P("M", 47, 158, "L", 153, 158), "none", OUTLINE, 13),
         path(P("M", 47, 158, "L", 153, 158), "none", "url(#band)", 7),
         # the water inside the rim
         ellipse(100, 72, 68, 12, "url(#water)", OUTLINE, 4.5),
         path(P("M", 62, 70, "Q", 82, 64, 104, 68), "none", SHINE, 3.5, ' opacity="0.8"'),
         path(P("M", 44, 90, "Q", 48, 130, 58, 166), "none", SHINE, 4, ' opacity="0.45"')]
    add("gh_bucket", W, H, svg(W, H, d, b))


def drop():
    W, H = 34, 48
    d = [lin("w", SEA_L, SEA)]
    b = [path(P("M", 17, 4, "Q", 30, 26, 29, 33, "A", 12, 12, 0, 0, 1, 5, 33, "Q", 4, 26, 17, 4, "Z"),
              "url(#w)", OUTLINE, 3),
         path(P("M", 11, 30, "Q", 11, 24, 15, 20), "none", SHINE, 2.5, ' opacity="0.8"')]
    add("gh_water_drop", W, H, svg(W, H, d, b))


def main():
    planter(False)
    planter(True)
    sprout()
    bucket()
    drop()
    with open(os.path.join(ART, AREA, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in MANIFEST.items())
                 + "\n}\n")
    return MANIFEST


if __name__ == "__main__":
    main()
