#!/usr/bin/env python3
"""Draws the spice mortar's art into data/Art/Mortar/ and writes its sprite
entries to data/Art/Mortar/sprites.json:

  bg_mortar                 the herb corner: plastered wall, a shelf of
                            bundles and jars, a window, the worktop
  mortar_bowl_back          the stone bowl with its dark hollow
  mortar_bowl_front         the bowl's front lip, drawn over what lies inside
  mortar_pestle             the pestle, its head at the top of the picture
  mortar_mash_<k>           the mash in the bowl at stage k (0 crumbs .. 7 paste)
  mortar_piece_<id>_<k>     a piece of ingredient <id> at mash stage k
                            (0 whole .. 4 a dab of paste)
  mortar_board              the plate that shows the picked ingredient
  mortar_ring_button        a preset button of the ring round the plate
  mortar_ring_centre        the ring's centre button
  mortar_gauge              the progress gauge (coarse to fine)
  mortar_gauge_arrow        the gauge's pointer
  mortar_worktop            the worktop's front, over the mash under the bowl

Run: python3 tools/art/mortar_art.py
"""
import math
import os

from art_kit import *  # noqa: F401,F403

MANIFEST = {}
STONE_L, STONE, STONE_D = "#d9d0c2", "#a99c8a", "#6f6558"
HOLLOW = "#4a3a30"
MASH_L, MASH, MASH_D = "#c9c07a", "#8f9a4e", "#5f6b33"

# Each ingredient's piece colours (light, mid, dark) and shape.
PIECES = {
    "periwinkle": ((LAV_L, LAV, LAV_D), "leaf"),
    "barosma": ((HERB_L, HERB, HERB_D), "leaf"),
    "whitetail": (("#f4f1e4", "#d8d2b8", "#a09a7c"), "leaf"),
    "boldo": (("#c8dc98", "#8eab5a", "#5a7a36"), "leaf"),
    "buranchik": ((PINK_L, PINK, PINK_D), "leaf"),
    "valerian": (("#f3dde6", "#d7a9bf", "#9c6c85"), "leaf"),
    "verbena": ((BLUE_L, BLUE, BLUE_D), "leaf"),
    "heather": (("#e8c6e8", "#c083c4", "#84508a"), "leaf"),
    "mastitis": ((GOLD_L, GOLD, GOLD_D), "leaf"),
    "liverwort": (("#bfe0b8", "#6fae74", "#3e7447"), "leaf"),
    "flyagaric": ((BERRY_L, BERRY, BERRY_D), "cap"),
    "volnushka": (("#f6d3c6", "#e4a08e", "#ae6a5a"), "cap"),
    "calyx": ((FLAME_L, FLAME, FLAME_D), "cup"),
    "shiitake": (("#c99a72", "#8a5a3c", "#5c3a24"), "cap"),
    "morels": (("#e0c08e", "#b08654", "#74552f"), "cone"),
    "matsutake": (("#e6d2b4", "#b8966a", "#7a5f3e"), "cap"),
    "stropharia": (("#d7e0ee", "#8fa2c4", "#566a8e"), "cap"),
    "hole": ((GOLD_L, "#e0a64a", "#a8702a"), "cap"),
    "marine": ((SEA_L, SEA, SEA_D), "bell"),
    "cobweb": (("#d4c2e0", "#9a7cb4", "#634a7c"), "cap"),
    "honey": (("#f2d29a", "#d49a4e", "#96632a"), "cap"),
    "oyster": ((OYS_L, OYS, OYS_D), "fan"),
}
STAGES = 5      # pictures per ingredient: whole, halved, chunks, crumbs, paste
MASH_STAGES = 8
PIECE = 120     # piece picture side in pixels; drawn at 150 px a unit (0.8 units)


def add(name, w, h, pivot=(0.5, 0.5), text=None, ppu=100, **extra):
    write("Mortar", name, text)
    entry = {"file": f"Mortar/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": ppu}
    entry.update(extra)
    MANIFEST[name] = entry


def defs_base():
    return [blur("soft", 5), blur("wide", 10)]


# ---------------------------------------------------------------- the bowl and the pestle

BW, BH = 520, 380   # bowl picture; the hollow spans x 80..440, its floor at y 300


def bowl_back():
    d = defs_base() + [lin("stone", STONE_L, STONE_D), rad("hollow", "#6b5444", HOLLOW, "#2e231c", 0.5, 0.2, 0.9)]
    b = [ellipse(260, 362, 230, 18, SHADOW, extra=' opacity="0.3" filter="url(#soft)"'),
         # the body: a wide stone cup on a short foot
         path(P("M", 30, 70, "C", 30, 250, 110, 330, 190, 340, "L", 170, 366, "H", 350, "L", 330, 340,
                "C", 410, 330, 490, 250, 490, 70, "Z"), "url(#stone)", OUTLINE, 6),
         # the hollow seen from above the rim
         ellipse(260, 70, 230, 44, "url(#stone)", OUTLINE, 6),
         path(P("M", 62, 74, "C", 70, 230, 150, 306, 260, 306, "C", 370, 306, 450, 230, 458, 74, "Z"),
              "url(#hollow)"),
         ellipse(260, 72, 198, 30, "#3a2c23"),
         path(P("M", 70, 150, "C", 90, 240, 150, 290, 220, 300), "none", "#7a6352", 5, ' opacity="0.6"'),
         # speckles of the stone
         circle(120, 250, 5, STONE_D, extra=' opacity="0.5"'), circle(400, 230, 6, STONE_D, extra=' opacity="0.5"'),
         circle(330, 310, 4, STONE_D, extra=' opacity="0.5"'), circle(180, 300, 4, STONE_D, extra=' opacity="0.5"'),
         path(P("M", 44, 120, "C", 50, 200, 90, 260, 140, 300), "none", SHINE, 7, ' opacity="0.45"')]
    add("mortar_bowl_back", BW, BH, text=svg(BW, BH, d, b))


def bowl_front():
    # The lower front of the bowl: its belly below the line where the mash
    # and the pieces lie, so they sit inside it.
    d = defs_base() + [lin("stone", STONE, STONE_D)]
    b = [path(P("M", 40, 230, "C", 80, 300, 150, 336, 190, 340, "L", 170, 366, "H", 350, "L", 330, 340,
                "C", 370, 336, 440, 300, 480, 230, "C", 400, 262, 120, 262, 40, 230, "Z"), "url(#stone)", OUTLINE, 6),
         path(P("M", 60, 238, "C", 160, 270, 360, 270, 460, 238), "none", STONE_L, 5, ' opacity="0.7"'),
         path(P("M", 190, 340, "H", 330), "none", OUTLINE, 4, ' opacity="0.5"'),
         circle(250, 300, 5, STONE_D, extra=' opacity="0.5"'), circle(380, 290, 4, STONE_D, extra=' opacity="0.5"')]
    add("mortar_bowl_front", BW, BH, text=svg(BW, BH, d, b))


def pestle():
    W, H = 120, 420
    d = defs_base() + [lin("wood", WOOD_L, WOOD_D, vertical=False), lin("stone", STONE_L, STONE_D, vertical=False)]
    b = [  # the stone head at the top, the wooden handle below it
        path(P("M", 18, 70, "C", 14, 20, 106, 20, 102, 70, "L", 92, 150, "C", 90, 170, 30, 170, 28, 150, "Z"),
             "url(#stone)", OUTLINE, 5),
        path(P("M", 30, 60, "C", 32, 40, 48, 34, 60, 32), "none", SHINE, 6, ' opacity="0.6"'),
        rrect(38, 160, 44, 240, 20, "url(#wood)", OUTLINE, 5),
        path(P("M", 48, 180, "V", 380), "none", SHINE, 4, ' opacity="0.4"'),
        path(P("M", 38, 300, "H", 82, "M", 38, 316, "H", 82), "none", WOOD_D, 3),
        ellipse(60, 400, 24, 12, WOOD_M, OUTLINE, 4)]
    add("mortar_pestle", W, H, text=svg(W, H, d, b))


# ---------------------------------------------------------------- the mash

def mash(k):
    W, H = 360, 300
    t = k / (MASH_STAGES - 1)
    light, mid, dark = (hexmix(c, "#a8a060", 0.2 * t) for c in (MASH_L, MASH, MASH_D))
    d = defs_base() + [lin("mash", light, dark)]
    # The mash fills the hollow's floor: a cup-shaped heap with a rounded top
    # that gets smoother as the pounding goes on.
    bumps = 9 - k
    top = []
    for i in range(bumps + 1):
        x = 20 + 320 * i / bumps
        y = 40 + (10 if i % 2 else 0) * (1 - t) + 4 * math.sin(i)
        top.append((x, y))
    dd = ["M", 20, 40]
    for x, y in top[1:]:
        dd += ["L", x, y]
    dd += ["C", 330, 200, 260, 290, 180, 290, "C", 100, 290, 30, 200, 20, 40, "Z"]
    b = [path(P(*dd), "url(#mash)", OUTLINE, 5),
         path(P("M", 50, 60, "Q", 180, 46 + 8 * (1 - t), 310, 60), "none", SHINE, 5, f' opacity="{f(0.25 + 0.35 * t)}"')]
    # crumbs that vanish into the paste
    for i in range(max(0, 12 - 2 * k)):
        x = 50 + (i * 53) % 260
        y = 80 + (i * 37) % 150
        b.append(ellipse(x, y, 9 - k * 0.8, 6 - k * 0.5, hexmix(mid, dark, 0.5), OUTLINE, 2))
    add("mortar_mash_%d" % k, W, H, text=svg(W, H, d, b))


# ---------------------------------------------------------------- the pieces

def whole(shape, c):
    cl, cm, cd = c
    if shape == "leaf":
        return [path(P("M", 60, 12, "C", 100, 30, 104, 84, 60, 108, "C", 16, 84, 20, 30, 60, 12, "Z"),
                     "url(#piece)", OUTLINE, 4.5),
                path(P("M", 60, 22, "V", 100, "M", 60, 50, "L", 80, 40, "M", 60, 70, "L", 40, 58), "none", cd, 3.5)]
    if shape == "cup":
        return [path(P("M", 20, 40, "C", 26, 100, 94, 100, 100, 40, "Q", 60, 58, 20, 40, "Z"), "url(#piece)",
                     OUTLINE, 4.5), ellipse(60, 40, 40, 10, cl, OUTLINE, 3.5)]
    if shape == "cone":
        return [path(P("M", 60, 14, "C", 90, 30, 90, 80, 74, 92, "H", 46, "C", 30, 80, 30, 30, 60, 14, "Z"),
                     "url(#piece)", OUTLINE, 4.5),
                path(P("M", 48, 40, "L", 72, 54, "M", 46, 62, "L", 74, 74, "M", 66, 30, "L", 52, 80), "none", cd, 3),
                rrect(50, 90, 20, 20, 6, STEM, OUTLINE, 3.5)]
    if shape == "bell":
        return [path(P("M", 30, 70, "C", 26, 20, 94, 20, 90, 70, "Q", 60, 80, 30, 70, "Z"), "url(#piece)", OUTLINE, 4.5),
                rrect(52, 72, 16, 36, 6, STEM, OUTLINE, 3.5)]
    if shape == "fan":
        return [path(P("M", 24, 60, "C", 20, 20, 100, 20, 98, 56, "C", 80, 74, 66, 80, 60, 104, "C", 52, 80, 36, 74,
                       24, 60, "Z"), "url(#piece)", OUTLINE, 4.5),
                path(P("M", 60, 96, "L", 40, 44, "M", 60, 96, "L", 60, 36, "M", 60, 96, "L", 80, 44), "none", cd, 2.5)]
    # a cap on a stem
    return [rrect(50, 60, 20, 46, 8, STEM, OUTLINE, 4),
            path(P("M", 16, 64, "C", 16, 16, 104, 16, 104, 64, "Q", 60, 76, 16, 64, "Z"), "url(#piece)", OUTLINE, 4.5),
            circle(44, 40, 6, cl, extra=' opacity="0.8"'), circle(76, 46, 5, cl, extra=' opacity="0.8"')]


def piece(name, k):
    (cl, cm, cd), shape = PIECES[name]
    d = [lin("piece", cl, cd)]
    if k == 0:
        b = whole(shape, (cl, cm, cd))
    elif k == 1:
        # broken in two
        b = [f'<g transform="translate(-8 6) rotate(-14 60 60) scale(0.8)">' + "".join(whole(shape, (cl, cm, cd))) + "</g>",
             f'<g transform="translate(30 28) rotate(22 60 60) scale(0.55)">' + "".join(whole(shape, (cl, cm, cd))) + "</g>"]
    elif k == 2:
        # chunks
        b = []
        for x, y, r in ((34, 40, 20), (78, 36, 16), (56, 76, 22), (90, 80, 12), (26, 86, 12)):
            b.append(path(P("M", x - r, y, "L", x - r * 0.3, y - r, "L", x + r, y - r * 0.4, "L", x + r * 0.6, y + r,
                            "L", x - r * 0.6, y + r * 0.8, "Z"), "url(#piece)", OUTLINE, 3.5))
    elif k == 3:
        # crumbs
        b = []
        for i in range(11):
            x = 22 + (i * 37) % 78
            y = 26 + (i * 23) % 70
            b.append(ellipse(x, y, 8 - i % 3, 6 - i % 2, cm if i % 2 else cd, OUTLINE, 2.5))
    else:
        # a dab of paste
        b = [path(P("M", 18, 78, "C", 14, 44, 44, 30, 62, 40, "C", 84, 28, 108, 50, 100, 78, "C", 80, 96, 40, 96, 18, 78,
                    "Z"), "url(#piece)", OUTLINE, 4),
             path(P("M", 36, 54, "Q", 60, 44, 84, 56), "none", SHINE, 4, ' opacity="0.5"')]
    add("mortar_piece_%s_%d" % (name, k), PIECE, PIECE, text=svg(PIECE, PIECE, d, b), ppu=150)


# ---------------------------------------------------------------- the interface

def board():
    W = 260
    d = defs_base() + [rad("plate", PARCH_L, PARCH_M, PARCH_D)]
    b = [circle(130, 136, 118, SHADOW, extra=' opacity="0.3" filter="url(#soft)"'),
         circle(130, 130, 118, "url(#plate)", OUTLINE, 6),
         circle(130, 130, 96, "none", PARCH_E, 4),
         path(P("M", 50, 90, "Q", 80, 40, 140, 34), "none", SHINE, 7, ' opacity="0.6"')]
    add("mortar_board", W, W, text=svg(W, W, d, b))


def ring_button():
    W = 120
    d = defs_base() + [rad("btn", PARCH_L, PARCH_M, PARCH_E)]
    b = [circle(60, 63, 52, SHADOW, extra=' opacity="0.3" filter="url(#soft)"'),
         circle(60, 60, 52, "url(#btn)", OUTLINE, 5),
         path(P("M", 26, 44, "Q", 40, 18, 70, 14), "none", SHINE, 5, ' opacity="0.6"')]
    add("mortar_ring_button", W, W, text=svg(W, W, d, b))


def ring_centre():
    W = 150
    d = defs_base() + [rad("btn", GOLD_L, GOLD, GOLD_D)]
    b = [circle(75, 79, 64, SHADOW, extra=' opacity="0.3" filter="url(#soft)"'),
         circle(75, 75, 64, "url(#btn)", OUTLINE, 5)]
    for a in range(0, 360, 45):
        x, y = polar(75, 75, 40, a)
        b.append(circle(x, y, 7, PARCH_L, OUTLINE, 3))
    b.append(circle(75, 75, 14, WOOD_M, OUTLINE, 3.5))
    add("mortar_ring_centre", W, W, text=svg(W, W, d, b))


def gauge():
    W, H = 820, 200
    d = defs_base() + [lin("frame", WOOD_L, WOOD_D),
                       '<linearGradient id="scale" x1="0" y1="0" x2="1" y2="0">'
                       f'<stop offset="0" stop-color="{HERB_D}"/><stop offset="0.5" stop-color="{GOLD}"/>'
                       f'<stop offset="1" stop-color="{MASH_L}"/></linearGradient>']
    b = [rrect(14, 18, 792, 170, 40, SHADOW, extra=' opacity="0.3" filter="url(#soft)"'),
         rrect(10, 10, 800, 170, 40, "url(#frame)", OUTLINE, 6),
         rrect(70, 72, 680, 56, 28, "url(#scale)", OUTLINE, 5),
         path(P("M", 90, 84, "H", 720), "none", SHINE, 5, ' opacity="0.45"')]
    # coarse crumbs at the left end, a smooth dab at the right
    for i, (x, r) in enumerate(((40, 12), (58, 8))):
        b.append(circle(x, 100 + (i * 14 - 7), r, HERB, OUTLINE, 3))
    b.append(path(P("M", 764, 112, "Q", 770, 82, 790, 96, "Q", 800, 118, 764, 112, "Z"), MASH_L, OUTLINE, 3))
    for x in range(150, 700, 85):
        b.append(path(P("M", x, 72, "V", 86), "none", OUTLINE, 3, ' opacity="0.6"'))
    add("mortar_gauge", W, H, text=svg(W, H, d, b))


def gauge_arrow():
    W, H = 64, 64
    d = [lin("arrow", GOLD_L, GOLD_D)]
    b = [path(P("M", 32, 58, "L", 6, 12, "Q", 32, 2, 58, 12, "Z"), "url(#arrow)", OUTLINE, 5)]
    add("mortar_gauge_arrow", W, H, text=svg(W, H, d, b))


# ---------------------------------------------------------------- the backdrop

def backdrop():
    W, H = 1080, 2160
    d = [blur("soft", 6), blur("wide", 14), lin("wall", "#f6e7c8", "#e8d3a8"), lin("shelf", WOOD_L, WOOD_M),
         lin("top", WOOD_L, WOOD_M), lin("front", WOOD_M, WOOD_D), lin("sky", SKY_DAY, SKY_WARM),
         '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#1d1a36" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#1d1a36" stop-opacity="0.5"/></radialGradient>']
    b = [rrect(0, 0, W, H, 0, "url(#wall)")]
    # plaster patches
    for x, y, rx, ry in ((160, 900, 90, 40), (860, 1250, 110, 46), (420, 1420, 80, 30), (760, 300, 90, 36)):
        b.append(ellipse(x, y, rx, ry, PARCH_D, extra=' opacity="0.35"'))
    # a small round window with the garden outside
    b += [circle(840, 930, 130, "url(#sky)", OUTLINE, 8),
          ellipse(840, 1010, 150, 50, HERB_L, extra=' opacity="0.9"'),
          path(P("M", 710, 930, "H", 970, "M", 840, 800, "V", 1060), "none", WOOD_M, 12),
          circle(840, 930, 130, "none", WOOD_D, 10)]
    # the shelf with hanging herb bundles and jars
    b += [rrect(-20, 520, 1120, 36, 12, "url(#shelf)", OUTLINE, 5)]
    for x, c in ((120, HERB), (250, LAV), (380, GOLD_D)):
        b.append(path(P("M", x, 556, "V", 600), "none", WOOD_D, 4))
        b.append(path(P("M", x - 34, 600, "Q", x, 720, x + 34, 600, "Z"), c, OUTLINE, 4.5))
        b.append(rrect(x - 20, 590, 40, 16, 6, BERRY, OUTLINE, 3))
    for x, c in ((700, BERRY_L), (820, SEA), (950, GOLD)):
        b.append(rrect(x - 40, 420, 80, 100, 22, hexmix(c, PARCH_L, 0.2), OUTLINE, 4.5))
        b.append(rrect(x - 30, 402, 60, 24, 8, WOOD_M, OUTLINE, 4))
    b += [ellipse(540, 1500, 430, 300, "#2a1a10", extra=' opacity="0.12" filter="url(#wide)"'),
          # the worktop the bowl stands on
          rrect(-20, 1700, 1120, 70, 20, "url(#top)", OUTLINE, 5),
          rrect(-20, 1766, 1120, 420, 0, "url(#front)"),
          path(P("M", 40, 1714, "Q", 400, 1706, 760, 1712), "none", SHINE, 5, ' opacity="0.45"'),
          path(P("M", 0, 1880, "H", 1080, "M", 0, 2040, "H", 1080), "none", WOOD_D, 3, ' opacity="0.5"'),
          # a few leaves and a spoon on the worktop
          ellipse(130, 1694, 26, 10, HERB, OUTLINE, 3), ellipse(176, 1698, 20, 8, HERB_D, OUTLINE, 3),
          rrect(880, 1676, 150, 20, 10, WOOD_L, OUTLINE, 3.5), ellipse(870, 1686, 26, 16, WOOD_L, OUTLINE, 3.5),
          rrect(0, 0, W, H, 0, "url(#vig)")]
    add("bg_mortar", W, H, text=svg(W, H, d, b))


def worktop():
    # The worktop's edge and front again, drawn in front of the mash so the
    # mash waiting under the bowl stays out of sight.
    W, H = 1080, 460
    d = [lin("top", WOOD_L, WOOD_M), lin("front", WOOD_M, WOOD_D)]
    b = [rrect(-20, 0, 1120, 70, 20, "url(#top)", OUTLINE, 5),
         rrect(-20, 66, 1120, 420, 0, "url(#front)"),
         path(P("M", 40, 14, "Q", 400, 6, 760, 12), "none", SHINE, 5, ' opacity="0.45"'),
         path(P("M", 0, 180, "H", 1080, "M", 0, 340, "H", 1080), "none", WOOD_D, 3, ' opacity="0.5"')]
    add("mortar_worktop", W, H, text=svg(W, H, d, b))


def main():
    bowl_back()
    bowl_front()
    pestle()
    for k in range(MASH_STAGES):
        mash(k)
    for name in PIECES:
        for k in range(STAGES):
            piece(name, k)
    board()
    ring_button()
    ring_centre()
    gauge()
    gauge_arrow()
    backdrop()
    worktop()
    write_set_manifest("Mortar", MANIFEST)
    return MANIFEST


if __name__ == "__main__":
    main()
