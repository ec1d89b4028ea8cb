#!/usr/bin/env python3
"""Draws the furnishings of the house's room into data/Art/Home/ and writes
the art set's manifest (data/Art/Home/sprites.json).

Every item the interior store sells is drawn here from the store's
catalogue (data/Content/furnishings.json): `home_ids<N>_<item>` for the
items on sale and the gift item 62. Each category has its own drawing; its
items differ in colour and in one detail of shape, so that the choices read
as different pieces of the same kind. The residents' figures in the room
(`home_resident_<Name>`) are the cast's portraits, listed here at room size.
The store's own pieces: `home_card` (the card's parchment), `home_lock`
(the lock over a gift item), `home_store_button`, `home_arrow`.

Run: python3 tools/art/home_art.py
"""
import json
import os

from art_kit import *  # noqa: F401,F403

AREA = "Home"
MANIFEST = {}

# Colour schemes of the items (light, middle, dark), one per item number.
SCHEMES = [
    (WOOD_L, WOOD_M, WOOD_D), (BERRY_L, BERRY, BERRY_D), (SEA_L, SEA, SEA_D), (HERB_L, HERB, HERB_D),
    (LAV_L, LAV, LAV_D), (GOLD_L, GOLD, GOLD_D), (PINK_L, PINK, PINK_D), (BLUE_L, BLUE, BLUE_D),
]
GIFT_SCHEME = (GOLD_L, GOLD, GOLD_S)


def add(name, w, h, text, pivot=(0.5, 0.5)):
    write(AREA, name, text)
    MANIFEST[name] = {"file": f"{AREA}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}


def grad(c):
    return [lin("a", c[0], c[1]), lin("b", c[1], c[2]), lin("w", WOOD_L, WOOD_M), rad("r", SHINE, c[0], c[1]),
            blur("soft", 5)]


def legs(x0, x1, y0, y1, fill="url(#w)"):
    return [rrect(x0, y0, 16, y1 - y0, 6, fill, OUTLINE, 4), rrect(x1 - 16, y0, 16, y1 - y0, 6, fill, OUTLINE, 4)]


# Each drawer: (variant 0..4, scheme) -> (width, height, body). The defs
# (gradients a, b, r in the scheme and w for wood) are the same for all.
def rug(v, c):
    W, H = 760, 220
    b = [ellipse(380, 118, 360, 92, "url(#b)", OUTLINE, 5) if v % 2 == 0 else
         rrect(30, 36, 700, 168, 30, "url(#b)", OUTLINE, 5),
         ellipse(380, 118, 290, 66, "url(#a)", c[2], 3) if v % 2 == 0 else rrect(70, 62, 620, 116, 22, "url(#a)", c[2], 3)]
    for k in range(5 + v):
        x = 160 + k * (440 / (4 + v))
        b.append(circle(x, 118, 12 + (k % 2) * 6, c[2] if k % 2 else SHINE, OUTLINE, 2.5))
    b.append(path(P("M", 120, 118, "L", 640, 118), "none", c[2], 3, ' stroke-dasharray="10 14" opacity="0.6"'))
    return W, H, b


def wallpaper(v, c):
    W, H = 1080, 1400
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{hexmix(c[0], PARCH_L, 0.55)}"/>']
    if v % 3 == 0:
        for x in range(0, W + 1, 120):
            b.append(f'<rect x="{x}" y="0" width="50" height="{H}" fill="{hexmix(c[0], PARCH_L, 0.25)}" opacity="0.7"/>')
    elif v % 3 == 1:
        for y in range(60, H, 160):
            for x in range(60 + (y // 160 % 2) * 80, W, 160):
                b += [circle(x, y, 14, c[1], None, 0, ' opacity="0.55"'),
                      path(P("M", x - 26, y, "Q", x, y - 30, x + 26, y), "none", c[2], 3, ' opacity="0.45"')]
    else:
        for y in range(80, H, 180):
            for x in range(90 + (y // 180 % 2) * 90, W, 180):
                b.append(path(P("M", x, y - 26, "L", x + 6, y - 6, "L", x + 26, y, "L", x + 6, y + 6, "L", x, y + 26,
                                "L", x - 6, y + 6, "L", x - 26, y, "L", x - 6, y - 6, "Z"), c[1], None, 0,
                              ' opacity="0.5"'))
    b += [f'<rect x="0" y="{H - 70}" width="{W}" height="70" fill="{WOOD_M}"/>',
          path(P("M", 0, H - 70, "L", W, H - 70), "none", OUTLINE, 6),
          path(P("M", 0, H - 58, "L", W, H - 58), "none", SHINE, 3, ' opacity="0.4"')]
    return W, H, b


def floor(v, c):
    W, H = 1080, 780
    base = hexmix(c[1], WOOD_M, 0.6)
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{base}"/>']
    step = 90 + 20 * (v % 3)
    for y in range(0, H, step):
        b.append(path(P("M", 0, y, "L", W, y), "none", hexmix(base, INK, 0.35), 4))
        off = (y // step % 2) * 180
        for x in range(off, W, 360):
            b.append(path(P("M", x, y, "L", x, y + step), "none", hexmix(base, INK, 0.3), 3))
    if v % 2:
        for y in range(step // 2, H, step * 2):
            b.append(path(P("M", 40, y, "Q", 540, y - 18, 1040, y), "none", SHINE, 3, ' opacity="0.25"'))
    return W, H, b


def window(v, c):
    W, H = 380, 460
    top = 40 if v % 2 == 0 else 190
    frame = hexmix(c[1], WOOD_M, 0.5)
    b = [path(P("M", 20, 440, "L", 20, top + 170, "Q", 20, 20, 190, 20, "Q", 360, 20, 360, top + 170, "L", 360, 440, "Z")
              if v % 2 == 0 else P("M", 20, 440, "L", 20, 40, "L", 360, 40, "L", 360, 440, "Z"), frame, OUTLINE, 6),
         path(P("M", 50, 410, "L", 50, top + 180, "Q", 50, 50, 190, 50, "Q", 330, 50, 330, top + 180, "L", 330, 410, "Z")
              if v % 2 == 0 else P("M", 50, 410, "L", 50, 70, "L", 330, 70, "L", 330, 410, "Z"), SKY_DAY, OUTLINE, 4),
         ellipse(130, 330, 90, 30, HERB_L, None, 0, ' opacity="0.8"'),
         ellipse(270, 350, 110, 36, HERB, None, 0, ' opacity="0.8"'),
         circle(260, 140, 30, GOLD_L, None, 0, ' opacity="0.9"'),
         path(P("M", 190, 50, "L", 190, 410, "M", 50, 240, "L", 330, 240), "none", frame, 10),
         path(P("M", 190, 50, "L", 190, 410, "M", 50, 240, "L", 330, 240), "none", OUTLINE, 3),
         rrect(0, 420, 380, 36, 10, "url(#w)", OUTLINE, 5)]
    if v >= 2:
        b.append(path(P("M", 70, 100, "L", 120, 70, "M", 70, 150, "L", 160, 90), "none", SHINE, 5, ' opacity="0.6"'))
    if v >= 3:
        b += [circle(60 + k * 60, 430, 16, (BERRY, PINK, GOLD, LAV, BERRY)[k], OUTLINE, 3) for k in range(5)]
    return W, H, b


def curtains(v, c):
    W, H = 560, 540
    b = [rrect(10, 10, 540, 22, 10, "url(#w)", OUTLINE, 4)]
    for side in (0, 1):
        x0, x1 = (20, 150) if side == 0 else (540, 410)
        s = 1 if side == 0 else -1
        b.append(path(P("M", x0, 30, "L", x1, 30, "Q", x1 - s * 30, 260, x1 + s * 10, 520, "L", x0, 520, "Z"),
                      "url(#a)", OUTLINE, 4.5))
        for k in range(1, 3):
            x = x0 + s * k * 40
            b.append(path(P("M", x, 40, "Q", x - s * 10, 280, x + s * 6, 510), "none", c[2], 3, ' opacity="0.6"'))
        if v >= 1:
            b.append(rrect(x1 - (30 if side == 0 else 0) - 10, 300, 40, 20, 8, GOLD, OUTLINE, 3))
    if v == 2:
        b.append(path(P("M", 20, 30, "Q", 280, 140, 540, 30, "Z"), "url(#b)", OUTLINE, 4))
    return W, H, b


def ceiling_lamp(v, c):
    W, H = 240, 330
    b = [path(P("M", 120, 0, "L", 120, 150), "none", OUTLINE, 5)]
    if v % 3 == 0:
        b += [path(P("M", 40, 250, "Q", 120, 110, 200, 250, "Z"), "url(#a)", OUTLINE, 5)]
    elif v % 3 == 1:
        b += [rrect(60, 150, 120, 110, 20, "url(#a)", OUTLINE, 5),
              path(P("M", 60, 190, "L", 180, 190, "M", 60, 220, "L", 180, 220), "none", c[2], 3)]
    else:
        b += [path(P("M", 30, 250, "L", 80, 150, "L", 160, 150, "L", 210, 250, "Z"), "url(#a)", OUTLINE, 5)]
    b += [ellipse(120, 262, 30 + 6 * v, 22, GLOW_WARM, OUTLINE, 4), ellipse(120, 290, 80, 24, GLOW_WARM, None, 0,
                                                                            ' opacity="0.35" filter="url(#soft)"')]
    return W, H, b


def painting(v, c):
    W, H = 260, 220
    b = [rrect(10, 10, 240, 200, 12 if v != 1 else 100, "url(#w)" if v != 2 else GOLD, OUTLINE, 5),
         rrect(34, 34, 192, 152, 8 if v != 1 else 80, SKY_WARM, OUTLINE, 3)]
    if v == 0:
        b += [path(P("M", 34, 160, "Q", 100, 90, 150, 140, "Q", 190, 110, 226, 150, "L", 226, 186, "L", 34, 186, "Z"),
                   HERB, OUTLINE, 3), circle(180, 70, 18, GOLD_L, OUTLINE, 3)]
    elif v == 1:
        b += [ellipse(130, 130, 40, 50, c[1], OUTLINE, 3), circle(130, 76, 24, c[0], OUTLINE, 3)]
    else:
        b += [path(P("M", 130, 60, "L", 142, 96, "L", 180, 98, "L", 150, 120, "L", 160, 156, "L", 130, 134, "L", 100, 156,
                     "L", 110, 120, "L", 80, 98, "L", 118, 96, "Z"), GOLD_L, OUTLINE, 3)]
    return W, H, b


def clock(v, c):
    W, H = 200, 340 if v == 2 else 220
    cy = 100
    b = []
    if v == 2:
        b += [rrect(50, 150, 100, 180, 16, "url(#w)", OUTLINE, 5),
              path(P("M", 100, 170, "L", 100, 270), "none", GOLD_D, 4), circle(100, 280, 18, GOLD, OUTLINE, 3)]
    b += [circle(100, cy, 86, "url(#w)" if v != 1 else "url(#b)", OUTLINE, 5), circle(100, cy, 66, PARCH_L, OUTLINE, 3)]
    for k in range(12):
        x, y = polar(100, cy, 56, k * 30)
        b.append(circle(x, y, 4 if k % 3 else 6, INK))
    b += [path(P("M", 100, cy, "L", 100, cy - 46, "M", 100, cy, "L", 132, cy + 10), "none", INK, 5),
          circle(100, cy, 7, GOLD, OUTLINE, 2)]
    return W, H, b


def table(v, c):
    W, H = 440, 260
    b = [shadow(220, 250, 190, 12)]
    b += legs(50, 390, 70, 250)
    if v == 2:
        b.append(rrect(200, 80, 40, 170, 10, "url(#w)", OUTLINE, 4))
    b.append(rrect(20, 40, 400, 40, 14, "url(#w)", OUTLINE, 5))
    b.append(path(P("M", 20, 60, "Q", 60, 120, 110, 64, "Q", 160, 120, 220, 64, "Q", 280, 120, 330, 64, "Q", 380, 120,
                    420, 60, "L", 420, 40, "L", 20, 40, "Z"), "url(#a)", OUTLINE, 4) if v != 0 else
             path(P("M", 40, 50, "L", 400, 50), "none", SHINE, 4, ' opacity="0.5"'))
    return W, H, b


def side_table(v, c):
    W, H = 220, 240
    b = [shadow(110, 232, 80, 10), rrect(94, 60, 32, 170, 10, "url(#w)", OUTLINE, 4),
         rrect(50, 214, 120, 20, 8, "url(#w)", OUTLINE, 4),
         ellipse(110, 56, 96, 22, "url(#a)" if v else "url(#w)", OUTLINE, 5)]
    if v == 2:
        b += [rrect(86, 10, 48, 40, 10, c[1], OUTLINE, 4), path(P("M", 98, 20, "L", 98, 40), "none", SHINE, 3)]
    return W, H, b


def armchair(v, c):
    W, H = 340, 360
    b = [shadow(170, 350, 140, 12), rrect(40, 20 if v != 1 else 60, 260, 240, 90 if v == 2 else 40, "url(#a)", OUTLINE, 5),
         rrect(20, 170, 70, 150, 30, "url(#b)", OUTLINE, 5), rrect(250, 170, 70, 150, 30, "url(#b)", OUTLINE, 5),
         rrect(80, 210, 180, 90, 26, "url(#a)", OUTLINE, 5)]
    b += legs(40, 300, 310, 350)
    b.append(
             path(P("M", 90, 90, "Q", 170, 60, 250, 90), "none", SHINE, 4, ' opacity="0.5"'))
    return W, H, b


def bench(v, c):
    W, H = 460, 220
    b = [shadow(230, 212, 200, 10)]
    b += legs(40, 420, 100, 212)
    b += [rrect(20, 70, 420, 44, 14, "url(#w)", OUTLINE, 5), rrect(40, 40 - 10 * v, 380, 44 + 10 * v, 20, "url(#a)", OUTLINE, 4)]
    for k in range(3):
        b.append(circle(110 + k * 120, 62 - 5 * v, 5, c[2]))
    return W, H, b


def bookcase(v, c):
    W, H = 300, 520
    b = [shadow(150, 512, 130, 10), rrect(20, 20, 260, 490, 12, "url(#w)", OUTLINE, 5)]
    spines = [BERRY, SEA, HERB, GOLD, LAV, PINK, BLUE]
    for row in range(4):
        y = 40 + row * 116
        b.append(rrect(40, y, 220, 100, 4, hexmix(WOOD_D, INK, 0.3), OUTLINE, 3))
        x = 46
        k = row * 3 + v
        while x < 240:
            w = 18 + (k * 7) % 14
            h = 70 + (k * 11) % 24
            b.append(rrect(x, y + 100 - h, w, h, 3, spines[k % len(spines)], OUTLINE, 2.5))
            x += w + 3
            k += 1
    if v == 2:
        b.append(
                 path(P("M", 20, 26, "Q", 150, -14, 280, 26, "Z"), "url(#w)", OUTLINE, 5))
    return W, H, b


def wall_shelf(v, c):
    W, H = 340, 160
    b = [rrect(10, 110, 320, 22, 8, "url(#w)", OUTLINE, 4),
         path(P("M", 40, 132, "L", 60, 156, "M", 300, 132, "L", 280, 156), "none", OUTLINE, 6)]
    for k in range(3):
        x = 50 + k * 100
        if (k + v) % 3 == 0:
            b.append(rrect(x, 40, 50, 70, 10, c[1], OUTLINE, 3.5))
        elif (k + v) % 3 == 1:
            b.append(circle(x + 25, 80, 30, "url(#r)", OUTLINE, 3.5))
        else:
            b.append(path(P("M", x, 110, "L", x + 25, 30, "L", x + 50, 110, "Z"), HERB, OUTLINE, 3.5))
    return W, H, b


def jar_shelf(v, c):
    W, H = 340, 180
    b = [rrect(10, 130, 320, 22, 8, "url(#w)", OUTLINE, 4)]
    colours = [c[1], HERB, BERRY, GOLD, LAV]
    for k in range(4):
        x = 30 + k * 76
        h = 70 + ((k + v) % 3) * 14
        b += [rrect(x, 130 - h, 60, h, 14, colours[(k + v) % 5], OUTLINE, 3.5),
              rrect(x + 6, 120 - h, 48, 16, 5, WOOD_M, OUTLINE, 3),
              path(P("M", x + 14, 130 - h + 20, "L", x + 14, 118), "none", SHINE, 3, ' opacity="0.55"')]
    return W, H, b


def basin(v, c):
    W, H = 320, 200
    b = [shadow(160, 192, 140, 10), path(P("M", 20, 70, "Q", 160, 40, 300, 70, "L", 270, 170, "Q", 160, 200, 50, 170, "Z"),
                                         "url(#b)" if v else "url(#w)", OUTLINE, 5),
         ellipse(160, 72, 130, 24, SEA, OUTLINE, 4),
         path(P("M", 90, 70, "Q", 130, 60, 170, 70), "none", SHINE, 3)]
    if v >= 1:
        b += [ellipse(230, 70, 26, 10, HERB, OUTLINE, 3), path(P("M", 230, 62, "L", 236, 52), "none", HERB_D, 3)]
    if v == 2:
        b.append(circle(120, 70, 10, PINK_L, OUTLINE, 2.5))
    return W, H, b


def globe(v, c):
    W, H = 240, 320
    b = [shadow(120, 312, 80, 10), path(P("M", 70, 310, "L", 120, 240, "L", 170, 310), "none", OUTLINE, 10),
         path(P("M", 70, 310, "L", 120, 240, "L", 170, 310), "none", GOLD_D, 5),
         circle(120, 130, 96, NIGHT if v != 1 else "url(#b)", OUTLINE, 5),
         path(P("M", 30, 150, "A", 96, 30, 0, 0, 0, 210, 110), "none", GOLD, 6)]
    for k in range(5 + v):
        x, y = polar(120, 130, 30 + (k * 17) % 50, k * 67)
        b.append(sparkle(x, y, 8 + (k % 2) * 4, GOLD_L))
    return W, H, b


def chest(v, c):
    W, H = 320, 220
    b = [shadow(160, 212, 140, 10), rrect(20, 80, 280, 130, 12, "url(#w)", OUTLINE, 5),
         path(P("M", 20, 90, "Q", 160, 10 if v != 1 else 60, 300, 90, "Z"), "url(#w)", OUTLINE, 5),

         path(P("M", 70, 60, "L", 70, 210, "M", 250, 60, "L", 250, 210), "none", c[2], 10),
         rrect(140, 100, 40, 44, 8, GOLD, OUTLINE, 3.5), circle(160, 120, 6, INK)]
    return W, H, b


def candelabra(v, c):
    W, H = 260, 340
    arms = 3 if v != 1 else 5
    b = [shadow(130, 332, 70, 8), rrect(100, 300, 60, 30, 10, GOLD_D, OUTLINE, 4),
         path(P("M", 130, 300, "L", 130, 160), "none", GOLD_D, 10)]
    for k in range(arms):
        x = 130 + (k - (arms - 1) / 2) * (200 / arms)
        b += [path(P("M", 130, 200, "Q", x, 200, x, 140), "none", GOLD_D, 7),
              rrect(x - 12, 80, 24, 60, 6, PARCH_L, OUTLINE, 3),
              path(P("M", x, 78, "Q", x - 12, 56, x, 36, "Q", x + 12, 56, x, 78, "Z"), GLOW_WARM, FLAME, 3)]
    return W, H, b


def candle(v, c):
    W, H = 120, 220
    h = 80 + 30 * v
    b = [ellipse(60, 206, 50, 12, GOLD_D, OUTLINE, 3), rrect(36, 200 - h, 48, h, 8, c[0], OUTLINE, 4),
         path(P("M", 60, 196 - h, "Q", 44, 170 - h, 60, 146 - h, "Q", 76, 170 - h, 60, 196 - h, "Z"), GLOW_WARM, FLAME, 3),
         ellipse(60, 176 - h, 40, 40, GLOW_WARM, None, 0, ' opacity="0.3" filter="url(#soft)"')]
    return W, H, b


def mirror(v, c):
    W, H = 200, 280
    b = [ellipse(100, 140, 90, 130, GOLD if v == 0 else "url(#w)" if v == 1 else c[1], OUTLINE, 5),
         ellipse(100, 140, 68, 106, SEA_L, OUTLINE, 3),
         path(P("M", 60, 110, "L", 100, 70, "M", 64, 150, "L", 126, 88), "none", SHINE, 6, ' opacity="0.8"')]
    return W, H, b


def basket(v, c):
    W, H = 260, 200
    b = [shadow(130, 192, 110, 10), path(P("M", 20, 80, "L", 240, 80, "L", 210, 190, "L", 50, 190, "Z"), "url(#w)", OUTLINE, 5)]
    for k in range(4):
        y = 100 + k * 22
        b.append(path(P("M", 30 + k * 5, y, "L", 230 - k * 5, y), "none", WOOD_D, 3))
    b.append(path(P("M", 40, 80, "Q", 130, -10 - 10 * v, 220, 80), "none", WOOD_D, 8))
    if v >= 1:
        b += [circle(90, 76, 24, c[1], OUTLINE, 3), circle(150, 72, 22, c[0], OUTLINE, 3)]
    return W, H, b


def spinning_wheel(v, c):
    W, H = 320, 340
    b = [shadow(160, 332, 130, 10),
         path(P("M", 40, 330, "L", 160, 200, "L", 280, 330), "none", WOOD_D, 12),
         circle(160, 140, 110, "none", OUTLINE, 14), circle(160, 140, 110, "none", WOOD_M, 8)]
    for k in range(6 + 2 * v):
        x, y = polar(160, 140, 104, k * 360 / (6 + 2 * v))
        b.append(path(P("M", 160, 140, "L", x, y), "none", WOOD_D, 5))
    b += [circle(160, 140, 18, GOLD, OUTLINE, 4), ellipse(280, 250, 26, 34, c[1], OUTLINE, 3)]
    return W, H, b


def plant(v, c):
    W, H = 220, 320
    b = [shadow(110, 312, 70, 8), path(P("M", 50, 220, "L", 170, 220, "L", 154, 310, "L", 66, 310, "Z"), "url(#b)", OUTLINE, 5)]
    if v == 0:
        for k in range(5):
            x, y = polar(110, 220, 150, -150 + k * 30)
            b.append(path(smooth([(110, 220), ((110 + x) / 2 - 20, (220 + y) / 2), (x, y), ((110 + x) / 2 + 20, (220 + y) / 2)]),
                          HERB if k % 2 else HERB_L, OUTLINE, 3.5))
    elif v == 1:
        b += [rrect(90, 60, 40, 160, 20, HERB, OUTLINE, 4), rrect(40, 110, 34, 80, 16, HERB, OUTLINE, 4),
              rrect(146, 90, 34, 90, 16, HERB, OUTLINE, 4), circle(110, 56, 12, PINK, OUTLINE, 3)]
    else:
        b += [circle(110, 140, 80, HERB, OUTLINE, 4), circle(80, 120, 20, HERB_L), circle(140, 160, 16, HERB_L)]
        b += [circle(70 + k * 30, 110 + (k % 2) * 50, 9, BERRY, OUTLINE, 2) for k in range(3)]
    return W, H, b


def vase(v, c):
    W, H = 180, 280
    b = [shadow(90, 272, 60, 8),
         path(smooth([(60, 270), (30, 200), (60, 130), (70, 100), (110, 100), (120, 130), (150, 200), (120, 270)]),
              "url(#b)", OUTLINE, 4.5)]
    for k in range(3 + v):
        x = 50 + k * (80 / (2 + v))
        b += [path(P("M", 90, 110, "Q", x, 60, x, 30), "none", HERB_D, 4),
              circle(x, 28, 16, (PINK, GOLD_L, LAV, BERRY_L, SHINE)[k % 5], OUTLINE, 3)]
    return W, H, b


def floor_lamp(v, c):
    W, H = 200, 560
    b = [shadow(100, 552, 70, 8), ellipse(100, 540, 60, 16, "url(#w)", OUTLINE, 4),
         path(P("M", 100, 540, "L", 100, 150), "none", WOOD_D, 10),
         path(P("M", 30, 160, "L", 60, 40, "L", 140, 40, "L", 170, 160, "Z") if v != 1 else
              P("M", 30, 160, "Q", 100, 0, 170, 160, "Z"), "url(#a)", OUTLINE, 5),
         ellipse(100, 170, 70, 20, GLOW_WARM, None, 0, ' opacity="0.45" filter="url(#soft)"')]
    if v == 2:
        b.append(
                 path(P("M", 34, 150, "L", 166, 150), "none", GOLD, 8))
    return W, H, b


def cushion(v, c):
    W, H = 200, 120
    b = [shadow(100, 112, 80, 8), rrect(14, 20, 172, 86, 40 if v != 1 else 14, "url(#a)", OUTLINE, 4.5),

         path(P("M", 40, 40, "Q", 100, 30, 160, 40), "none", SHINE, 4, ' opacity="0.5"')]
    if v == 2:
        b += [circle(100, 62, 12, c[2], OUTLINE, 2.5)]
    return W, H, b


def garland(v, c):
    W, H = 760, 160
    b = [path(P("M", 10, 20, "Q", 380, 160, 750, 20), "none", OUTLINE, 4)]
    for k in range(11):
        t = k / 10
        x = 10 + 740 * t
        y = 20 + 4 * 70 * t * (1 - t)
        col = SCHEMES[(k + v) % len(SCHEMES)][1]
        if v == 1:
            b.append(circle(x, y + 14, 14, GLOW_WARM, OUTLINE, 2.5))
        else:
            b.append(path(P("M", x - 20, y, "L", x + 20, y, "L", x, y + 44, "Z"), col, OUTLINE, 3))
    return W, H, b


def hat_stand(v, c):
    W, H = 200, 520
    b = [shadow(100, 512, 70, 8),
         path(P("M", 40, 510, "L", 100, 440, "L", 160, 510), "none", WOOD_D, 10),
         path(P("M", 100, 510, "L", 100, 60), "none", WOOD_D, 12),
         path(P("M", 100, 90, "L", 40, 60, "M", 100, 90, "L", 160, 60), "none", WOOD_D, 8)]
    if v >= 0:
        b += [path(P("M", 60, 80, "L", 100, 0, "L", 140, 80, "Z"), c[1] if v else NIGHT, OUTLINE, 4),
              ellipse(100, 80, 70, 14, c[2] if v else NIGHT, OUTLINE, 4)]
    if v == 2:
        b.append(
                 path(P("M", 104, 120, "Q", 60, 220, 84, 300), "none", BERRY, 14))
    return W, H, b


def crate(v, c):
    W, H = 280, 220
    b = [shadow(140, 212, 120, 10), rrect(20, 60, 240, 150, 8, "url(#w)", OUTLINE, 5),
         path(P("M", 20, 110, "L", 260, 110, "M", 20, 160, "L", 260, 160), "none", WOOD_D, 4)]
    for k in range(2 + v):
        b.append(circle(70 + k * (140 / (1 + v)), 58, 34, "url(#r)" if k % 2 else FLAME, OUTLINE, 4))
    return W, H, b


def stool(v, c):
    W, H = 200, 220
    b = [shadow(100, 212, 80, 8), path(P("M", 50, 210, "L", 70, 70, "M", 150, 210, "L", 130, 70), "none", WOOD_D, 12),
         ellipse(100, 64, 84, 22 + 6 * v, "url(#a)" if v else "url(#w)", OUTLINE, 5)]
    return W, H, b


def mobile(v, c):
    W, H = 300, 300
    b = [path(P("M", 150, 0, "L", 150, 60, "M", 40, 60, "L", 260, 60), "none", OUTLINE, 5)]
    for k, x in enumerate((50, 150, 250)):
        y = 140 + ((k + v) % 2) * 70
        b.append(path(P("M", x, 60, "L", x, y - 30), "none", OUTLINE, 3))
        if v == 1:
            b.append(path(P("M", x + 20, y - 24, "A", 30, 30, 0, 1, 0, x + 20, y + 24, "A", 22, 22, 0, 1, 1, x + 20, y - 24, "Z"),
                          GOLD_L, OUTLINE, 3))
        else:
            b.append(path(P("M", x, y - 30, "L", x + 9, y - 9, "L", x + 30, y, "L", x + 9, y + 9, "L", x, y + 30, "L", x - 9,
                            y + 9, "L", x - 30, y, "L", x - 9, y - 9, "Z"), c[0] if v else GOLD_L, OUTLINE, 3))
    return W, H, b


def toadstool(v, c):
    W, H = 240, 240
    cap = (BERRY, CAP, LAV)[v % 3]
    b = [shadow(120, 232, 90, 8), rrect(80, 110, 80, 120, 30, STEM, OUTLINE, 4.5),
         path(P("M", 10, 120, "Q", 120, -20, 230, 120, "Z"), cap, OUTLINE, 5)]
    b += [circle(60 + k * 45, 70 + (k % 2) * 20, 10, SHINE, OUTLINE, 2) for k in range(3)]
    return W, H, b


def tea_set(v, c):
    W, H = 280, 180
    b = [ellipse(140, 166, 130, 14, PARCH_D, OUTLINE, 3), circle(110, 110, 54, "url(#r)", OUTLINE, 4.5),

         path(P("M", 160, 110, "Q", 200, 96, 214, 70), c[1], OUTLINE, 5),
         path(P("M", 58, 100, "Q", 30, 110, 60, 140), "none", OUTLINE, 5),
         rrect(94, 44, 32, 14, 6, c[2], OUTLINE, 3)]
    b += [rrect(190 + 0 * v, 120, 56, 40, 12, c[0], OUTLINE, 4)]
    if v == 2:
        b.append(rrect(20, 130, 40, 30, 10, c[0], OUTLINE, 3))
    return W, H, b


def wall_plate(v, c):
    W, H = 180, 180
    b = [circle(90, 90, 80, "url(#r)", OUTLINE, 5), circle(90, 90, 56, PARCH_L, c[2], 3)]
    if v == 0:
        b.append(circle(90, 90, 20, c[1], OUTLINE, 3))
    elif v == 1:
        b += [circle(90 + x, 90 + y, 10, c[1], OUTLINE, 2) for x, y in ((0, -26), (26, 0), (0, 26), (-26, 0))]
    else:
        b.append(
                 path(P("M", 60, 110, "Q", 90, 40, 120, 110), "none", HERB_D, 6))
    return W, H, b


def dresser(v, c):
    W, H = 340, 320
    b = [shadow(170, 312, 150, 10), rrect(20, 40, 300, 260, 14, "url(#w)", OUTLINE, 5)]
    for k in range(3):
        y = 60 + k * 78
        b += [rrect(40, y, 260, 66, 8, "url(#a)" if v else hexmix(WOOD_L, SHINE, 0.2), OUTLINE, 3.5),
              circle(170, y + 33, 8, GOLD, OUTLINE, 2.5)]
    b += legs(30, 310, 296, 316)
    return W, H, b


def cat_bed(v, c):
    W, H = 260, 160
    b = [shadow(130, 152, 110, 8), ellipse(130, 100, 118, 52, "url(#b)", OUTLINE, 5),
         ellipse(130, 90, 90, 32, "url(#a)", OUTLINE, 4)]
    if v >= 1:
        b.append(ellipse(130, 82, 40, 14, c[0], OUTLINE, 3))
    return W, H, b


def wreath(v, c):
    W, H = 220, 240
    b = [circle(110, 120, 90, "none", OUTLINE, 38), circle(110, 120, 90, "none", HERB if v != 1 else HERB_D, 30)]
    for k in range(8):
        x, y = polar(110, 120, 90, k * 45 + 20)
        b.append(circle(x, y, 9, (BERRY, GOLD, SHINE)[(k + v) % 3], OUTLINE, 2))
    b.append(path(P("M", 90, 210, "L", 110, 190, "L", 130, 210, "L", 110, 236, "Z"), c[1], OUTLINE, 3))
    return W, H, b


DRAWERS = {name: fn for name, fn in globals().items() if callable(fn) and not name.startswith("_")}


# The curtains stand in the room as three parts (the rod and the two
# drapes, the right one drawn mirrored), so that they frame the window
# whatever its size; the store card shows the whole set (curtains()).
CURTAIN_PARTS = ("rod", "side")


def curtain_rod(v, c):
    W, H = 740, 70
    b = [rrect(30, 24, 680, 20, 10, "url(#w)", OUTLINE, 4)]
    for x in (28, 712):
        if v == 1:
            b.append(path(P("M", x, 10, "L", x + 16, 34, "L", x, 58, "L", x - 16, 34, "Z"), GOLD, OUTLINE, 3.5))
        else:
            b.append(circle(x, 34, 22 if v == 2 else 18, GOLD if v else c[1], OUTLINE, 3.5))
    for x in range(90, 690, 60):
        b.append(circle(x, 50, 8, "none", GOLD_D, 3))
    return W, H, b


def curtain_side(v, c):
    """The left drape, gathered by its tie-back; hung from its top edge."""
    W, H = 190, 560
    b = [path(P("M", 14, 10, "L", 176, 10, "Q", 120, 250, 150, 320, "Q", 176, 420, 120, 548, "L", 14, 548, "Z"),
              "url(#a)", OUTLINE, 4.5)]
    for k in (1, 2):
        x = 14 + k * 46
        b.append(path(P("M", x, 20, "Q", x + 30, 200, x + 20, 320, "Q", x - 4, 430, x - 10, 540), "none", c[2], 3,
                      ' opacity="0.6"'))
    b.append(path(P("M", 24, 24, "Q", 34, 180, 30, 300), "none", SHINE, 4, ' opacity="0.35"'))
    if v >= 1:
        b.append(rrect(96, 306, 70, 22, 10, GOLD if v == 1 else c[0], OUTLINE, 3))
    if v == 2:
        b.append(path(P("M", 14, 10, "Q", 100, 90, 176, 10, "Z"), "url(#b)", OUTLINE, 4))
    return W, H, b


CURTAIN_DRAWERS = {"rod": curtain_rod, "side": curtain_side}


def store_pieces():
    add("home_card", 880, 1000, svg(880, 1000, [lin("p", PARCH_L, PARCH_M)], [
        rrect(10, 10, 860, 980, 48, "url(#p)", OUTLINE, 6),
        rrect(34, 34, 812, 932, 34, "none", PARCH_E, 3, ' stroke-dasharray="14 10"')]))
    add("home_slot", 620, 560, svg(620, 560, [rad("g", SHINE, PARCH_L, PARCH_D, 0.5, 0.45, 0.7)], [
        rrect(6, 6, 608, 548, 40, "url(#g)", PARCH_E, 4)]))
    add("home_lock", 220, 260, svg(220, 260, [lin("m", GOLD_L, GOLD_D)], [
        path(P("M", 60, 120, "L", 60, 80, "A", 50, 50, 0, 0, 1, 160, 80, "L", 160, 120), "none", OUTLINE, 22),
        path(P("M", 60, 120, "L", 60, 80, "A", 50, 50, 0, 0, 1, 160, 80, "L", 160, 120), "none", OYS, 12),
        rrect(30, 110, 160, 130, 24, "url(#m)", OUTLINE, 5), circle(110, 162, 16, INK),
        path(P("M", 110, 170, "L", 110, 206), "none", INK, 10)]))
    add("home_store_button", 200, 200, svg(200, 200, [rad("g", GOLD_L, GOLD, GOLD_D)], [
        circle(100, 100, 88, "url(#g)", OUTLINE, 6),
        path(P("M", 50, 90, "L", 150, 90, "L", 140, 150, "L", 60, 150, "Z"), WOOD_M, OUTLINE, 5),

        path(P("M", 40, 92, "L", 100, 46, "L", 160, 92, "Z"), BERRY, OUTLINE, 5),
        rrect(88, 112, 24, 38, 6, WOOD_D, OUTLINE, 3)]))
    add("home_arrow", 120, 120, svg(120, 120, [rad("g", SHINE, PARCH_M, PARCH_D)], [
        circle(60, 60, 52, "url(#g)", OUTLINE, 5),

        path(P("M", 48, 32, "L", 78, 60, "L", 48, 88), "none", OUTLINE, 10)]))


def main():
    with open(os.path.join(ROOT, "data", "Content", "furnishings.json"), encoding="utf-8") as fh:
        table = json.load(fh)
    for cat in table["categories"]:
        draw = DRAWERS[cat["kind"]]
        n = int(cat["list"][3:])
        pieces = [(it["sprite"], it["item"] - 1, SCHEMES[(n + it["item"] - 1) % len(SCHEMES)]) for it in cat["items"]]
        if "gift" in cat:
            pieces.append((cat["gift"]["sprite"], 1, GIFT_SCHEME))
        for name, v, scheme in pieces:
            W, H, body = draw(v, scheme)
            add(name, W, H, svg(W, H, grad(scheme), body))
            if cat["kind"] == "curtains":
                for part in CURTAIN_PARTS:
                    W, H, body = CURTAIN_DRAWERS[part](v, scheme)
                    add("%s_%s" % (name, part), W, H, svg(W, H, grad(scheme), body))
        if "resident" in cat:
            who = cat["resident"]["name"]
            MANIFEST[cat["resident"]["sprite"]] = {"file": f"Cast/Portraits/portrait_{who}.svg", "size": [512, 512],
                                                   "pivot": [0.5, 0.5], "ppu": 160}
    store_pieces()
    with open(os.path.join(ART, AREA, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in MANIFEST.items())
                 + "\n}\n")
    return MANIFEST


if __name__ == "__main__":
    main()
