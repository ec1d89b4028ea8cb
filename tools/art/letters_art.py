#!/usr/bin/env python3
"""Draws the art of the letters panel, the big letter card and the potions
book into data/Art/Letters/, with the set's manifest data/Art/Letters/sprites.json:
the plain and the golden envelope, the bundle of the day's letters, the
portrait ring, the pay badge, the hint window, the top bar's letters and
book icons, the book's page, the recipe cards of its grid, the lock of an
unknown recipe, the cook buttons (cauldron and oven), the vegetables' card
frame and station sign, and the five pies.

Run after changing it:
    python3 tools/art/letters_art.py
"""
import json
import os

from art_kit import (ART, BERRY, BERRY_D, BERRY_L, CAP, CLOAK, EARTH, FLAME, FLAME_D, FLAME_L, GLOW_WARM,
                     GOLD, GOLD_D, GOLD_L, GOLD_S, HERB, HERB_D, HERB_L, INK, LAV, LAV_D, LAV_L, NIGHT,
                     NIGHT_DEEP, OUTLINE, PARCH_D, PARCH_E, PARCH_L, PARCH_M, SHADOW, SHINE, SOFT, STEM,
                     WOOD_D, WOOD_L, WOOD_M, P, blur, circle, ellipse, f, lin, path, rad, rrect, smooth,
                     sparkle, svg)

AREA = "Letters"
MANIFEST = {}
PUMPKIN_L, PUMPKIN, PUMPKIN_D = "#f6c27a", "#e88b3c", "#b65a26"


def add(name, w, h, body, defs=(), pivot=(0.5, 0.5), border=None):
    folder = os.path.join(ART, AREA)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(svg(w, h, list(defs), list(body)))
    entry = {"file": AREA + "/" + name + ".svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}
    if border:
        entry["border"] = list(border)
    MANIFEST[name] = entry


SOFT_BLUR = blur("soft", 5)


def drop(cx, cy, rx, ry, op=0.26):
    return ellipse(cx, cy, rx, ry, SHADOW, extra=f' opacity="{op}" filter="url(#soft)"')


def shine(d, op=0.75, sw=6):
    return path(d, "none", SHINE, sw, f' opacity="{op}"')


# ---------------------------------------------------------------- envelopes

def envelope_shapes(x, y, w, h, body, flap_line, seal, seal_ring, star=False, uid="e"):
    """An envelope at (x, y) of w x h: body, flap, folds and a wax seal."""
    r = 18
    cx, cy = x + w / 2, y + h * 0.55
    out = [rrect(x, y + 6, w, h, r, OUTLINE, OUTLINE, 10),
           rrect(x, y, w, h, r, body, OUTLINE, 5),
           # the lower folds
           path(P("M", x + 10, y + h - 10, "L", cx, cy + 4, "L", x + w - 10, y + h - 10), "none", flap_line, 3.5),
           # the flap
           path(P("M", x + 6, y + 8, "Q", cx, cy + 26, x + w - 6, y + 8), flap_line, OUTLINE, 4.5,
                ' fill-opacity="0.35"'),
           shine(P("M", x + 18, y + 20, "Q", x + 30, y + 14, x + 60, y + 14), 0.8, 5)]
    # the wax seal
    out += [circle(cx, cy + 4, 30, seal_ring, OUTLINE, 4.5),
            circle(cx, cy + 2, 22, seal, None),
            path(P("M", cx - 12, cy - 8, "Q", cx - 4, cy - 14, cx + 6, cy - 12), "none", SHINE, 3.5,
                 ' opacity="0.6"')]
    if star:
        k = 12
        out.append(path(P("M", cx, cy - k, "Q", cx + 3, cy - 1, cx + k, cy + 2, "Q", cx + 3, cy + 5, cx, cy + k + 2,
                          "Q", cx - 3, cy + 5, cx - k, cy + 2, "Q", cx - 3, cy - 1, cx, cy - k, "Z"),
                        GOLD_L, OUTLINE, 2.5))
    else:
        # a little leaf pressed into the wax
        out.append(path(P("M", cx - 9, cy + 10, "Q", cx - 8, cy - 6, cx + 10, cy - 8, "Q", cx + 8, cy + 8, cx - 9,
                          cy + 10, "Z"), BERRY_L, BERRY_D, 2.5))
        out.append(path(P("M", cx - 8, cy + 9, "L", cx + 5, cy - 3), "none", BERRY_D, 2))
    return out


def envelopes():
    w, h = 300, 230
    defs = [SOFT_BLUR, lin("paper", PARCH_L, PARCH_M), lin("goldp", GOLD_L, GOLD), rad("seal", BERRY_L, BERRY, BERRY_D),
            rad("lseal", LAV_L, LAV, LAV_D)]
    add("envelope_plain", w, h, [drop(150, 214, 126, 12)] +
        envelope_shapes(14, 24, 272, 176, "url(#paper)", PARCH_D, "url(#seal)", BERRY_D), defs)
    add("envelope_gold", w, h, [drop(150, 214, 126, 12)] +
        envelope_shapes(14, 24, 272, 176, "url(#goldp)", GOLD_D, "url(#lseal)", LAV_D, star=True) +
        [sparkle(262, 36, 16, GOLD_L), sparkle(40, 188, 11, SHINE)], defs)
    # The day's letters tied with a green ribbon: the control that fans them out.
    b = [drop(220, 332, 180, 18)]
    b += ['<g transform="rotate(-9 220 190)">'] + envelope_shapes(60, 110, 300, 190, "url(#paper)", PARCH_D,
                                                                   "url(#seal)", BERRY_D) + ["</g>"]
    b += ['<g transform="rotate(6 220 170)">'] + envelope_shapes(64, 84, 300, 190, "url(#goldp)", GOLD_D,
                                                                  "url(#lseal)", LAV_D, star=True) + ["</g>"]
    b += ['<g transform="rotate(-2 220 160)">'] + envelope_shapes(70, 60, 300, 190, "url(#paper)", PARCH_D,
                                                                   "url(#seal)", BERRY_D) + ["</g>"]
    # the ribbon round the bundle and its bow
    b += [path(P("M", 212, 40, "Q", 206, 170, 216, 300), "none", OUTLINE, 26),
          path(P("M", 212, 40, "Q", 206, 170, 216, 300), "none", HERB, 17),
          path(P("M", 209, 60, "Q", 205, 150, 210, 280), "none", HERB_L, 4, ' opacity="0.7"'),
          path(P("M", 214, 152, "C", 160, 108, 140, 170, 206, 166, "Z"), HERB, OUTLINE, 5),
          path(P("M", 214, 152, "C", 272, 104, 292, 172, 222, 168, "Z"), HERB, OUTLINE, 5),
          path(P("M", 208, 166, "Q", 190, 210, 176, 232), "none", OUTLINE, 14),
          path(P("M", 208, 166, "Q", 190, 210, 176, 232), "none", HERB_D, 8),
          path(P("M", 220, 166, "Q", 240, 210, 256, 228), "none", OUTLINE, 14),
          path(P("M", 220, 166, "Q", 240, 210, 256, 228), "none", HERB_D, 8),
          circle(214, 160, 13, HERB_L, OUTLINE, 4.5),
          sparkle(370, 64, 18, GOLD_L)]
    add("letters_bundle", 440, 360, b, defs)


def icon_letters():
    defs = [SOFT_BLUR, lin("paper", PARCH_L, PARCH_M), rad("seal", BERRY_L, BERRY, BERRY_D)]
    b = [drop(64, 114, 44, 6)] + envelope_shapes(12, 30, 104, 74, "url(#paper)", PARCH_D, "url(#seal)", BERRY_D)
    # the seal is smaller on the icon
    b = [drop(64, 114, 44, 6),
         rrect(12, 36, 104, 72, 12, OUTLINE, OUTLINE, 10),
         rrect(12, 30, 104, 72, 12, "url(#paper)", OUTLINE, 5),
         path(P("M", 18, 96, "L", 64, 70, "L", 110, 96), "none", PARCH_D, 3),
         path(P("M", 16, 34, "Q", 64, 84, 112, 34), PARCH_D, OUTLINE, 4.5, ' fill-opacity="0.35"'),
         circle(64, 68, 14, "url(#seal)", OUTLINE, 4),
         path(P("M", 58, 72, "Q", 58, 62, 70, 62), "none", BERRY_D, 2.5),
         shine(P("M", 22, 44, "Q", 28, 38, 44, 38), 0.8, 4),
         sparkle(108, 20, 10, GOLD_L)]
    add("icon_letters", 128, 128, b, defs)


def icon_book():
    defs = [SOFT_BLUR, lin("cover", HERB_L, CLOAK), lin("pages", PARCH_L, PARCH_D)]
    b = [drop(64, 116, 46, 6),
         rrect(22, 20, 86, 90, 12, OUTLINE, OUTLINE, 10),
         rrect(30, 26, 80, 84, 8, "url(#pages)", OUTLINE, 4),
         path(P("M", 36, 100, "H", 104, "M", 36, 92, "H", 104), "none", PARCH_E, 2.5),
         rrect(18, 16, 80, 88, 12, "url(#cover)", OUTLINE, 5),
         rrect(26, 24, 64, 72, 8, "none", GOLD, 3),
         # a star on the cover
         path(P("M", 58, 38, "Q", 61, 55, 74, 58, "Q", 61, 61, 58, 78, "Q", 55, 61, 42, 58, "Q", 55, 55, 58, 38, "Z"),
              GOLD_L, OUTLINE, 3),
         rrect(92, 50, 22, 18, 5, GOLD, OUTLINE, 4),
         shine(P("M", 26, 32, "Q", 28, 26, 40, 24), 0.75, 4)]
    add("icon_book", 128, 128, b, defs)


# ---------------------------------------------------------------- the big card

def portrait_ring():
    s = 240
    defs = [SOFT_BLUR, lin("ring", GOLD_L, GOLD_D)]
    b = [drop(120, 222, 90, 10),
         circle(120, 118, 104, "none", OUTLINE, 26),
         circle(120, 118, 104, "none", "url(#ring)", 16),
         circle(120, 118, 96, "none", GOLD_S, 2.5, ' opacity="0.6"'),
         path(P("M", 40, 80, "A", 90, 90, 0, 0, 1, 90, 24), "none", SHINE, 5, ' opacity="0.7"'),
         # a sprig at the bottom of the ring
         path(P("M", 92, 214, "Q", 120, 200, 148, 214), "none", OUTLINE, 5),
         path(P("M", 96, 212, "Q", 86, 196, 104, 194, "Q", 106, 206, 96, 212, "Z"), HERB, OUTLINE, 3),
         path(P("M", 144, 212, "Q", 154, 196, 136, 194, "Q", 134, 206, 144, 212, "Z"), HERB, OUTLINE, 3),
         circle(120, 210, 8, BERRY, OUTLINE, 3)]
    add("portrait_ring", s, s, b, defs)


def pay_badge():
    w, h = 300, 140
    defs = [SOFT_BLUR, lin("tag", PARCH_L, PARCH_D), rad("coin", GOLD_L, GOLD, GOLD_D)]
    b = [drop(150, 126, 120, 9),
         rrect(18, 24, 264, 92, 46, OUTLINE, OUTLINE, 10),
         rrect(18, 18, 264, 92, 46, "url(#tag)", OUTLINE, 5),
         rrect(108, 34, 158, 60, 30, PARCH_M, PARCH_E, 3),
         circle(66, 62, 42, GOLD_D, OUTLINE, 5),
         circle(66, 58, 40, "url(#coin)", None),
         circle(66, 58, 29, "none", GOLD_D, 3),
         path(P("M", 66, 40, "C", 76, 48, 76, 66, 66, 76, "C", 56, 66, 56, 48, 66, 40, "Z"), GOLD_D, GOLD_S, 2),
         shine(P("M", 40, 48, "A", 30, 30, 0, 0, 1, 56, 28), 0.85, 5),
         sparkle(270, 22, 13, GOLD_L)]
    add("pay_badge", w, h, b, defs)


def hint_window():
    s = 400
    # A twilight sky: the dark first hint and the white second hint both read on it.
    defs = [SOFT_BLUR, lin("sky", LAV, LAV_D), lin("frame", WOOD_L, WOOD_D)]
    b = [drop(200, 382, 160, 12),
         rrect(24, 30, 352, 348, 60, OUTLINE, OUTLINE, 10),
         rrect(24, 22, 352, 348, 60, "url(#frame)", OUTLINE, 5),
         rrect(46, 44, 308, 304, 42, "url(#sky)", OUTLINE, 4),
         path(P("M", 70, 70, "Q", 80, 58, 110, 56), "none", SHINE, 4, ' opacity="0.35"')]
    for x, y, r in [(90, 110, 3), (300, 90, 2.5), (320, 300, 3), (80, 290, 2.5), (200, 80, 2), (250, 320, 2),
                    (130, 200, 2), (280, 200, 2)]:
        b.append(circle(x, y, r, GOLD_L, None, extra=' opacity="0.7"'))
    b += [shine(P("M", 40, 90, "Q", 44, 50, 80, 36), 0.6, 6)]
    add("hint_window", s, s, b, defs)


# ---------------------------------------------------------------- the book

def book_page():
    w, h = 980, 1600
    defs = [SOFT_BLUR, lin("leather", BERRY, BERRY_D), lin("page", PARCH_L, PARCH_M),
            blur("burn", 10)]
    b = [rrect(24, 40, 932, 1540, 60, SHADOW, None, extra=' opacity="0.28" filter="url(#soft)"'),
         rrect(20, 20, 940, 1540, 60, OUTLINE, OUTLINE, 10),
         rrect(20, 14, 940, 1540, 60, "url(#leather)", OUTLINE, 5),
         rrect(36, 30, 908, 1508, 48, "none", GOLD, 4, ' opacity="0.8"'),
         rrect(60, 54, 860, 1460, 36, PARCH_E, OUTLINE, 4),
         rrect(66, 52, 852, 1452, 32, "url(#page)", None),
         rrect(84, 70, 816, 1416, 24, "none", PARCH_E, 3),
         # fibres in the corners
         path(P("M", 100, 110, "q", 20, -6, 40, 0, "M", 110, 130, "q", 16, -4, 30, 2), "none", PARCH_E, 2.5),
         path(P("M", 840, 1440, "q", 20, -6, 40, 0, "M", 850, 1460, "q", 16, -4, 30, 2), "none", PARCH_E, 2.5),
         # corner ornaments: gold caps on the leather
         path(P("M", 20, 150, "V", 74, "Q", 20, 14, 80, 14, "H", 156), "none", GOLD, 10),
         path(P("M", 960, 150, "V", 74, "Q", 960, 14, 900, 14, "H", 824), "none", GOLD, 10),
         path(P("M", 20, 1420, "V", 1494, "Q", 20, 1554, 80, 1554, "H", 156), "none", GOLD, 10),
         path(P("M", 960, 1420, "V", 1494, "Q", 960, 1554, 900, 1554, "H", 824), "none", GOLD, 10),
         # the bookmark ribbon
         path(P("M", 800, 14, "V", 150, "L", 826, 130, "L", 852, 150, "V", 14, "Z"), LAV, OUTLINE, 4.5),
         shine(P("M", 40, 120, "Q", 40, 40, 120, 30), 0.6, 6)]
    add("book_page", w, h, b, defs, border=[170, 170, 170, 170])


def recipe_card():
    w, h = 420, 460
    defs = [SOFT_BLUR, lin("card", PARCH_L, PARCH_M), rad("well", PARCH_L, PARCH_M, PARCH_D, 0.5, 0.45, 0.7)]
    b = [rrect(22, 34, 376, 410, 38, SHADOW, None, extra=' opacity="0.25" filter="url(#soft)"'),
         rrect(18, 20, 384, 416, 38, OUTLINE, OUTLINE, 10),
         rrect(18, 14, 384, 416, 38, "url(#card)", OUTLINE, 5),
         rrect(34, 30, 352, 384, 26, "none", PARCH_E, 3),
         ellipse(210, 170, 130, 118, "url(#well)", PARCH_E, 3),
         # gold corners
         path(P("M", 34, 90, "V", 56, "Q", 34, 30, 60, 30, "H", 94), "none", GOLD, 6),
         path(P("M", 386, 90, "V", 56, "Q", 386, 30, 360, 30, "H", 326), "none", GOLD, 6),
         circle(34, 30, 7, BERRY, OUTLINE, 3), circle(386, 30, 7, BERRY, OUTLINE, 3),
         shine(P("M", 40, 120, "Q", 40, 40, 110, 34), 0.6, 5)]
    add("recipe_card", w, h, b, defs)


def icon_lock():
    defs = [SOFT_BLUR, lin("lock", GOLD_L, GOLD_D)]
    b = [drop(64, 116, 40, 6),
         path(P("M", 40, 58, "V", 42, "A", 24, 24, 0, 0, 1, 88, 42, "V", 58), "none", OUTLINE, 20),
         path(P("M", 40, 58, "V", 42, "A", 24, 24, 0, 0, 1, 88, 42, "V", 58), "none", WOOD_L, 11),
         rrect(24, 56, 80, 58, 16, OUTLINE, OUTLINE, 10),
         rrect(24, 52, 80, 58, 16, "url(#lock)", OUTLINE, 5),
         circle(64, 76, 8, INK, None), rrect(60, 78, 8, 18, 4, INK),
         shine(P("M", 32, 64, "Q", 34, 58, 44, 58), 0.85, 4)]
    add("icon_lock", 128, 128, b, defs)


def cauldron_glyph(cx, cy, s):
    """A little cauldron with a green brew and a wisp of steam."""
    return [path(P("M", cx - 40 * s, cy - 14 * s, "Q", cx - 46 * s, cy + 30 * s, cx - 20 * s, cy + 36 * s, "H",
                   cx + 20 * s, "Q", cx + 46 * s, cy + 30 * s, cx + 40 * s, cy - 14 * s, "Z"), INK, OUTLINE, 5),
            ellipse(cx, cy - 14 * s, 44 * s, 12 * s, WOOD_D, OUTLINE, 5),
            ellipse(cx, cy - 15 * s, 34 * s, 7 * s, "#9ff0c8", None),
            path(P("M", cx - 26 * s, cy + 36 * s, "l", -8 * s, 10 * s, "M", cx + 26 * s, cy + 36 * s, "l", 8 * s,
                   10 * s), "none", OUTLINE, 6),
            path(P("M", cx - 6 * s, cy - 26 * s, "q", -10 * s, -12 * s, 0, -22 * s, "q", 10 * s, -10 * s, 0, -22 * s),
                 "none", SHINE, 5, ' opacity="0.85"'),
            path(P("M", cx - 30 * s, cy - 4 * s, "Q", cx - 30 * s, cy + 14 * s, cx - 18 * s, cy + 24 * s), "none",
                 SHINE, 4, ' opacity="0.35"')]


def oven_glyph(cx, cy, s):
    return [rrect(cx - 44 * s, cy - 34 * s, 88 * s, 78 * s, 16 * s, WOOD_M, OUTLINE, 5),
            path(P("M", cx - 44 * s, cy - 14 * s, "Q", cx, cy - 70 * s, cx + 44 * s, cy - 14 * s), WOOD_L, OUTLINE, 5),
            path(P("M", cx - 26 * s, cy + 36 * s, "V", cy + 4 * s, "A", 26 * s, 26 * s, 0, 0, 1, cx + 26 * s,
                   cy + 4 * s, "V", cy + 36 * s, "Z"), NIGHT_DEEP, OUTLINE, 4.5),
            path(P("M", cx, cy + 34 * s, "C", cx - 14 * s, cy + 24 * s, cx - 4 * s, cy + 10 * s, cx, cy + 2 * s, "C",
                   cx + 6 * s, cy + 14 * s, cx + 16 * s, cy + 22 * s, cx, cy + 34 * s, "Z"), FLAME, FLAME_D, 2.5),
            path(P("M", cx, cy + 32 * s, "C", cx - 6 * s, cy + 26 * s, cx - 2 * s, cy + 18 * s, cx, cy + 14 * s, "C",
                   cx + 4 * s, cy + 22 * s, cx + 8 * s, cy + 26 * s, cx, cy + 32 * s, "Z"), GLOW_WARM, None),
            rrect(cx + 20 * s, cy - 72 * s, 16 * s, 30 * s, 4 * s, BERRY_D, OUTLINE, 4)]


def cook_buttons():
    s = 260
    defs = [SOFT_BLUR, rad("face", HERB_L, HERB, HERB_D), rad("oface", PUMPKIN_L, PUMPKIN, PUMPKIN_D)]
    base = [drop(130, 244, 96, 10), circle(130, 134, 108, HERB_D, OUTLINE, 5), circle(130, 124, 108, "url(#face)",
                                                                                      OUTLINE, 5),
            circle(130, 124, 92, "none", HERB_L, 3, ' opacity="0.6"'),
            shine(P("M", 50, 100, "A", 86, 86, 0, 0, 1, 100, 34), 0.7, 7)]
    add("cook_cauldron", s, s, base + cauldron_glyph(130, 134, 1.25), defs)
    obase = [drop(130, 244, 96, 10), circle(130, 134, 108, PUMPKIN_D, OUTLINE, 5),
             circle(130, 124, 108, "url(#oface)", OUTLINE, 5),
             circle(130, 124, 92, "none", PUMPKIN_L, 3, ' opacity="0.6"'),
             shine(P("M", 50, 100, "A", 86, 86, 0, 0, 1, 100, 34), 0.7, 7)]
    add("cook_oven", s, s, obase + oven_glyph(130, 138, 1.2), defs)


def vegetable_frame_and_sign():
    # The vegetables' card frame matches the other card frames, in pumpkin tones.
    src = os.path.join(ART, "Ingredients", "cardback_herbs.svg")
    with open(src, encoding="utf-8") as fh:
        text = fh.read()
    for a, b in [("#4d7a3a", PUMPKIN_D), ("#7aa85a", PUMPKIN), ("#b5d48a", PUMPKIN_L), ("#cdbfe6", "#f6d9a8"),
                 ("#a48fcb", CAP), ("#735c9e", EARTH)]:
        text = text.replace(a, b)
    folder = os.path.join(ART, AREA)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "cardback_vegetables.svg"), "w", encoding="utf-8") as fh:
        fh.write(text)
    MANIFEST["cardback_vegetables"] = {"file": AREA + "/cardback_vegetables.svg", "size": [320, 420],
                                       "pivot": [0.5, 0.5], "ppu": 100}
    # The greenhouse sign: a carrot on the round badge of the stations.
    defs = [blur("ds", 2.5), rad("g0", PARCH_L, PARCH_M, PARCH_D, 0.4, 0.3), lin("root", PUMPKIN_L, PUMPKIN_D)]
    b = ['<circle cx="48" cy="52" r="40" fill="#3a2416" opacity="0.28" filter="url(#ds)"/>',
         circle(48, 46, 40, "url(#g0)", OUTLINE, 5),
         circle(48, 46, 33, "none", PARCH_E, 2.5),
         path(P("M", 40, 34, "Q", 30, 16, 38, 12, "Q", 44, 22, 46, 32, "Z"), HERB, OUTLINE, 3),
         path(P("M", 50, 32, "Q", 58, 12, 66, 16, "Q", 62, 28, 54, 36, "Z"), HERB_D, OUTLINE, 3),
         path(P("M", 36, 40, "Q", 48, 28, 62, 38, "Q", 56, 60, 44, 76, "Q", 34, 58, 36, 40, "Z"), "url(#root)",
              OUTLINE, 3.5),
         path(P("M", 42, 50, "h", 8, "M", 44, 60, "h", 6), "none", PUMPKIN_D, 2.5)]
    add("badge_Greenhouse", 96, 96, b, defs)


# ---------------------------------------------------------------- pies

PIES = {
    # pie: filling light, filling, filling dark, topping
    "pumpkinPie": (PUMPKIN_L, PUMPKIN, PUMPKIN_D, "leaf"),
    "brusselsMystery": (HERB_L, HERB, HERB_D, "sprouts"),
    "favoriteTreatOfFrogs": ("#cfe6a0", "#9cc25a", "#5f8a32", "lily"),
    "theMagicOfFire": (FLAME_L, FLAME, FLAME_D, "flame"),
    "witchCabbage": (LAV_L, LAV, LAV_D, "cabbage"),
}


def pie(name, fl, fm, fd, topping):
    defs = [SOFT_BLUR, rad("fill", fl, fm, fd, 0.4, 0.35), lin("crust", "#f0c98a", "#c98d58"),
            lin("dish", "#d98a6a", "#8c3039")]
    b = [drop(128, 214, 100, 14),
         # the dish
         path(P("M", 22, 130, "Q", 30, 206, 128, 208, "Q", 226, 206, 234, 130, "Z"), "url(#dish)", OUTLINE, 5),
         # the crust rim and the filling
         ellipse(128, 126, 108, 56, "url(#crust)", OUTLINE, 5),
         ellipse(128, 122, 86, 40, "url(#fill)", OUTLINE, 4)]
    # crimped edge of the rim
    for i in range(16):
        import math
        a = math.radians(i * 22.5)
        x, y = 128 + 98 * math.cos(a), 126 + 49 * math.sin(a)
        b.append(circle(x, y, 7, "#e8b574", OUTLINE, 2.5))
    if topping == "leaf":
        b += [path(P("M", 120, 120, "Q", 112, 96, 136, 90, "Q", 146, 112, 120, 120, "Z"), HERB, OUTLINE, 3.5),
              path(P("M", 122, 118, "L", 136, 96), "none", HERB_D, 2.5),
              path(P("M", 80, 128, "Q", 128, 150, 176, 128), "none", PUMPKIN_D, 3, ' opacity="0.6"')]
    elif topping == "sprouts":
        for x, y in [(104, 118), (132, 110), (152, 126), (120, 134)]:
            b += [circle(x, y, 14, HERB_L, OUTLINE, 3.5), path(P("M", x - 8, y, "Q", x, y - 8, x + 8, y), "none",
                                                                   HERB_D, 2.5)]
    elif topping == "lily":
        b += [path(P("M", 100, 124, "A", 30, 16, 0, 1, 1, 128, 136, "L", 124, 122, "Z"), "#6f9a3a", OUTLINE, 3.5),
              circle(146, 112, 9, "#f4c6c8", OUTLINE, 3), circle(146, 112, 4, GOLD, None),
              circle(94, 108, 4, INK, None), path(P("M", 90, 106, "l", -8, -6, "M", 98, 106, "l", 8, -6), "none",
                                                  SOFT, 2)]
    elif topping == "flame":
        b += [path(P("M", 128, 136, "C", 104, 124, 116, 104, 124, 92, "C", 130, 108, 142, 110, 138, 96, "C", 154,
                     112, 150, 130, 128, 136, "Z"), GOLD_L, FLAME_D, 3),
              sparkle(182, 100, 9, GOLD_L)]
    else:
        for dx in (-30, 0, 30):
            b.append(path(P("M", 128 + dx - 16, 130, "Q", 128 + dx, 92, 128 + dx + 16, 130, "Z"), LAV_L, LAV_D, 3))
    b += [shine(P("M", 46, 118, "Q", 60, 86, 104, 78), 0.7, 5)]
    add("potion_" + name, 256, 256, b, defs)


def main():
    envelopes()
    icon_letters()
    icon_book()
    portrait_ring()
    pay_badge()
    hint_window()
    book_page()
    recipe_card()
    icon_lock()
    cook_buttons()
    vegetable_frame_and_sign()
    for name, (fl, fm, fd, top) in PIES.items():
        pie(name, fl, fm, fd, top)
    with open(os.path.join(ART, AREA, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join('  "%s": %s' % (k, json.dumps(v)) for k, v in sorted(MANIFEST.items())) + "\n}\n")
    print("wrote", len(MANIFEST), "sprites to", os.path.join("data", "Art", AREA))


if __name__ == "__main__":
    main()
