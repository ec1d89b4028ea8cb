#!/usr/bin/env python3
"""Draws the pie deliveries' art into data/Art/Flight/ and writes its sprite
entries to data/Art/Flight/sprites.json:

  flight_sky              the landscape sky of the flight, sun in the upper left
  flight_sky_edge         that sky's plain gradient, stretched behind it on wide screens
  flight_hills            distant lavender and sage hills, seamless left to right
  flight_meadow           the meadow the houses stand on, seamless left to right
  flight_cloud_0, _1      two puffy clouds
  flight_tavelle          Tavelle on her broom, seen from the side, flying right
  flight_trail_0.._2      the broom's sparkle trail, three frames
  flight_box              the pie box with its ribbon
  flight_arrow            the catch zone's golden arrow
  flight_islet            a small floating island
  flight_obstacle_<kind>  bramble, crow, storm, kite, bees
  flight_stick_base, flight_stick_knob   the one-thumb stick
  flight_heart, flight_heart_broken       hearts
  flight_button_up, flight_button_down   the steering buttons
  flight_tray             the box icons' wooden tray (sliced)
  flight_delivered        the success card's picture
  delivery_order_card     one pie order on the delivery board (sliced)
  delivery_box, delivery_frame, delivery_seal   the board's boxes

The houses, islands and portraits of the customers are the cast's.

Run: python3 tools/art/flight_art.py
"""
import math
import os

from art_kit import *  # noqa: F401,F403

MANIFEST = {}


def add(name, w, h, text, pivot=(0.5, 0.5), ppu=100, **extra):
    write("Flight", name, text)
    entry = {"file": f"Flight/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": ppu}
    entry.update(extra)
    MANIFEST[name] = entry


def periodic(W, base, waves):
    """Heights across W that wrap: base + a sum of (amplitude, cycles, phase)."""
    pts = []
    for i in range(0, 49):
        x = W * i / 48
        y = base + sum(a * math.sin(2 * math.pi * (k * x / W) + p) for a, k, p in waves)
        pts.append((x, y))
    return pts


def band(pts, W, H, fill, stroke=OUTLINE, sw=4.5):
    # The outline's sides lie outside the picture, so two strips meet without a seam.
    pts = [(pts[-2][0] - W, pts[-2][1])] + pts + [(pts[1][0] + W, pts[1][1])]
    top = smooth(pts, closed=False)
    return path(P("M", pts[0][0], H + 10, "L") + top[1:] + P(" L", pts[-1][0], H + 10, "Z"), fill, stroke, sw)


def puff_rounds(cx, cy, w, h):
    """The rounds of a puffy cloud: a flat bottom row and bigger tops."""
    return [(cx - w * 0.32, cy + h * 0.12, h * 0.30), (cx + w * 0.32, cy + h * 0.12, h * 0.30),
            (cx - w * 0.14, cy - h * 0.08, h * 0.40), (cx + w * 0.12, cy - h * 0.16, h * 0.46),
            (cx, cy + h * 0.16, h * 0.32)]


def puff(cx, cy, w, h, fill, stroke=SOFT, sw=3.5, extra=""):
    """A cloud of overlapping rounds, outlined only on its outside."""
    rounds = puff_rounds(cx, cy, w, h)
    out = [circle(x, y, r, fill, stroke, sw * 2, extra) for x, y, r in rounds]
    out += [circle(x, y, r, fill, extra=extra) for x, y, r in rounds]
    return out


# ---------------------------------------------------------------- sky and layers

def sky():
    W, H = 2160, 1080
    d = [lin("sky", "#9fcfe2", SKY_WARM, mid="#cfe6ee"), blur("soft", 18), blur("glow", 40)]
    b = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>',
         circle(330, 230, 190, GLOW_WARM, extra=' opacity="0.35" filter="url(#glow)"'),
         circle(330, 230, 92, "#fff1c2", SOFT, 3, ' stroke-opacity="0.4"'),
         circle(300, 200, 34, SHINE, extra=' opacity="0.7"')]
    # soft haze bands and far birds
    for y, o in ((640, 0.35), (760, 0.45)):
        b.append(rrect(-40, y, W + 80, 80, 40, SHINE, extra=f' opacity="{o}" filter="url(#soft)"'))
    for x, y, s in ((1250, 210, 1.0), (1310, 250, 0.8), (1700, 160, 0.9)):
        b.append(path(P("M", x - 18 * s, y, "Q", x - 9 * s, y - 10 * s, x, y, "Q", x + 9 * s, y - 10 * s, x + 18 * s, y),
                      "none", SOFT, 3))
    add("flight_sky", W, H, svg(W, H, d, b))
    # The same sky without sun or birds, stretched behind it so screens wider
    # than 2:1 (20:9 phones) see sky at the sides, not the camera's clear colour.
    EW = 540
    e = [f'<rect x="0" y="0" width="{EW}" height="{H}" fill="url(#sky)"/>']
    for y, o in ((640, 0.35), (760, 0.45)):
        e.append(f'<rect x="0" y="{y + 20}" width="{EW}" height="40" fill="{SHINE}" opacity="{o}" filter="url(#soft)"/>')
    add("flight_sky_edge", EW, H, svg(EW, H, d, e))


def hills():
    W, H = 2160, 380
    far = periodic(W, 150, [(40, 2, 0.3), (22, 5, 1.1), (10, 9, 2.0)])
    near = periodic(W, 230, [(30, 3, 1.7), (16, 7, 0.4)])
    d = [lin("far", LAV_L, "#b7aad6"), lin("near", "#cfe0b0", "#9cbf7c")]
    b = [band(far, W, H, "url(#far)", SOFT, 3.5), band(near, W, H, "url(#near)", SOFT, 3.5)]
    # a few round trees on the near hills, repeated so the seam matches
    for x in (180, 610, 1010, 1480, 1890):
        y = 230 + 30 * math.sin(2 * math.pi * 3 * x / W + 1.7) + 16 * math.sin(2 * math.pi * 7 * x / W + 0.4)
        b += [path(P("M", x, y + 4, "L", x, y - 26), "none", WOOD_D, 5),
              circle(x, y - 42, 22, HERB, OUTLINE, 3.5), circle(x - 7, y - 49, 7, HERB_L)]
    add("flight_hills", W, H, svg(W, H, d, b))


def meadow():
    W, H = 2160, 260
    top = periodic(W, 60, [(14, 4, 0.6), (8, 11, 1.9)])
    d = [lin("grass", HERB_L, HERB_D)]
    b = [band(top, W, H, "url(#grass)", OUTLINE, 4.5),
         path(P("M", 0, 180, "C", 540, 150, 1080, 210, 1620, 170, "S", 2160, 180, 2160, 180), "none", "#e9d7a8", 18,
              ' opacity="0.8"')]
    flowers = [PINK, GOLD, LAV, SHINE, BERRY_L]
    for i in range(36):
        x = (i * 61 + 17) % W
        y = 95 + (i * 37) % 130
        if i % 3 == 0:
            b.append(path(P("M", x - 8, y, "Q", x - 4, y - 16, x, y - 4, "Q", x + 4, y - 18, x + 8, y), "none",
                          HERB_D, 3))
        else:
            b.append(circle(x, y, 6, flowers[i % len(flowers)], SOFT, 2))
    add("flight_meadow", W, H, svg(W, H, d, b))


def cloud(name, W, H):
    d = [lin("c", SHINE, "#e8e2d6"), blur("soft", 6)]
    b = [circle(x, y + 8, r, "#c9c0b4", extra=' opacity="0.35" filter="url(#soft)"')
         for x, y, r in puff_rounds(W / 2, H / 2, W - 40, H - 40)]
    b += puff(W / 2, H / 2, W - 40, H - 40, "url(#c)")
    b.append(path(P("M", W * 0.3, H * 0.36, "Q", W * 0.38, H * 0.2, W * 0.5, H * 0.22), "none", SHINE, 6,
                  ' opacity="0.8"'))
    add(name, W, H, svg(W, H, d, b))


# ---------------------------------------------------------------- heroine and box

def tavelle():
    W, H = 300, 220
    d = [lin("cloak", "#5e9868", CLOAK), lin("hat", LAV, LAV_D), lin("stick", WOOD_L, WOOD_D), blur("soft", 4)]
    b = [shadow(150, 186, 110, 8, 0.15),
         # broom: stick and straw
         path(P("M", 30, 142, "L", 270, 118), "none", OUTLINE, 13),
         path(P("M", 30, 142, "L", 270, 118), "none", "url(#stick)", 8),
         path(P("M", 36, 126, "Q", 0, 126, 6, 150, "Q", 0, 170, 40, 158, "Z"), GOLD, OUTLINE, 4),
         path(P("M", 12, 140, "L", 34, 139), "none", GOLD_D, 2.5),
         path(P("M", 10, 152, "L", 34, 149), "none", GOLD_D, 2.5),
         # cloak flowing back
         path(P("M", 150, 70, "C", 110, 80, 70, 100, 58, 138, "Q", 110, 132, 176, 130, "Z"), "url(#cloak)", OUTLINE, 4),
         # body and arm on the stick
         path(P("M", 140, 70, "Q", 176, 74, 184, 124, "L", 128, 132, "Q", 124, 96, 140, 70, "Z"), "url(#cloak)", OUTLINE,
              4),
         path(P("M", 170, 92, "Q", 200, 104, 214, 122), "none", OUTLINE, 14),
         path(P("M", 170, 92, "Q", 200, 104, 214, 122), "none", "#5e9868", 9),
         circle(216, 123, 9, "#f6d3b5", OUTLINE, 3),
         # legs
         path(P("M", 150, 128, "Q", 168, 150, 196, 152), "none", OUTLINE, 12),
         path(P("M", 150, 128, "Q", 168, 150, 196, 152), "none", BERRY_D, 7),
         ellipse(200, 153, 12, 7, WOOD_D, OUTLINE, 3),
         # head, hair and hat
         path(P("M", 120, 44, "Q", 108, 70, 124, 90, "Q", 134, 70, 130, 46, "Z"), "#c9773f", OUTLINE, 3.5),
         circle(150, 52, 24, "#f6d3b5", OUTLINE, 4),
         circle(160, 48, 3.2, INK),
         path(P("M", 154, 61, "Q", 160, 64, 165, 60), "none", INK, 2.5),
         circle(166, 56, 5, PINK_L, extra=' opacity="0.8"'),
         path(P("M", 112, 38, "L", 190, 30, "Q", 180, 40, 150, 42, "Z"), "url(#hat)", OUTLINE, 4),
         path(P("M", 126, 36, "Q", 130, 8, 104, -2, "Q", 150, 0, 168, 32, "Z"), "url(#hat)", OUTLINE, 4),
         path(P("M", 130, 34, "L", 166, 30), "none", GOLD, 4),
         sparkle(108, 2, 8)]
    b = [b[0].replace('cy="186"', 'cy="196"')] + ['<g transform="translate(0 18)">'] + b[1:] + ["</g>"]
    add("flight_tavelle", W, H, svg(W, H, d, b))


def trails():
    W, H = 160, 90
    for k in range(3):
        b = []
        for i in range(5):
            x = 140 - i * 28 - (k * 9) % 28
            y = 45 + 14 * math.sin(i * 1.7 + k)
            r = 9 - i * 1.4
            if r > 2:
                b.append(sparkle(x, y, r, GOLD_L if i % 2 else SHINE))
        add("flight_trail_%d" % k, W, H, svg(W, H, [], b))


def pie_box(W=140, H=130):
    d = [lin("box", PARCH_L, PARCH_D), lin("lid", "#f7e8c4", PARCH_M)]
    return d, [shadow(W / 2, H - 12, W * 0.42, 7, 0.22),
               rrect(14, 40, W - 28, H - 56, 10, "url(#box)", OUTLINE, 4.5),
               rrect(8, 26, W - 16, 26, 8, "url(#lid)", OUTLINE, 4.5),
               path(P("M", W / 2, 26, "L", W / 2, H - 16), "none", BERRY, 8),
               path(P("M", 14, 70, "L", W - 14, 70), "none", BERRY, 7),
               path(P("M", W / 2, 26, "C", W / 2 - 30, 4, W / 2 - 34, 30, W / 2, 26, "C", W / 2 + 30, 4, W / 2 + 34, 30,
                      W / 2, 26), BERRY_L, BERRY_D, 3.5),
               path(P("M", 24, 48, "L", W - 44, 48), "none", SHINE, 3, ' opacity="0.7"')]


def box():
    W, H = 140, 130
    d, b = pie_box(W, H)
    add("flight_box", W, H, svg(W, H, [blur("soft", 4)] + d, b))


def arrow():
    W, H = 120, 150
    d = [lin("gold", GOLD_L, GOLD_D)]
    b = [path(P("M", 38, 10, "L", 82, 10, "L", 82, 76, "L", 108, 76, "L", 60, 138, "L", 12, 76, "L", 38, 76, "Z"),
              "url(#gold)", OUTLINE, 5),
         path(P("M", 48, 20, "L", 48, 70), "none", SHINE, 4, ' opacity="0.7"')]
    add("flight_arrow", W, H, svg(W, H, d, b))


# ---------------------------------------------------------------- islands and obstacles

def islet():
    W, H = 300, 170
    d = [lin("rock", "#a4785a", EARTH), lin("grass", HERB_L, HERB), blur("soft", 4)]
    b = [path(P("M", 20, 60, "Q", 150, 40, 280, 60, "Q", 250, 110, 190, 130, "Q", 160, 168, 140, 140, "Q", 90, 130, 60,
                100, "Q", 30, 86, 20, 60, "Z"), "url(#rock)", OUTLINE, 4.5),
         path(P("M", 90, 100, "L", 110, 124), "none", WOOD_D, 3, ' opacity="0.6"'),
         path(P("M", 190, 96, "L", 176, 118), "none", WOOD_D, 3, ' opacity="0.6"'),
         path(P("M", 12, 60, "Q", 150, 30, 288, 60, "Q", 280, 76, 250, 72, "Q", 150, 64, 50, 74, "Q", 16, 76, 12, 60, "Z"),
              "url(#grass)", OUTLINE, 4.5),
         path(P("M", 40, 56, "Q", 100, 44, 160, 46), "none", SHINE, 4, ' opacity="0.5"')]
    add("flight_islet", W, H, svg(W, H, d, b))


def obstacles():
    S = 170
    c = S / 2
    common = [blur("soft", 4)]
    # bramble: a thorny round bush with berries
    d = common + [rad("bush", HERB_L, HERB, HERB_D)]
    b = [shadow(c, 156, 60, 8)]
    pts = [polar(c, c + 10, 62 + (10 if i % 2 else 0), i * 30) for i in range(12)]
    b.append(path(smooth(pts), "url(#bush)", OUTLINE, 4.5))
    for i in range(12):
        x0, y0 = polar(c, c + 10, 66, i * 30 + 15)
        x1, y1 = polar(c, c + 10, 84, i * 30 + 15)
        b.append(path(P("M", x0, y0, "L", x1, y1), "none", OUTLINE, 4))
    for x, y in ((60, 80), (100, 110), (116, 70), (70, 120)):
        b.append(circle(x, y, 8, BERRY, OUTLINE, 2.5))
    add("flight_obstacle_bramble", S, S, svg(S, S, d, b))
    # crow: a grumpy dark bird facing left
    d = common + [lin("crow", "#6b6a7e", "#3d3b4e")]
    b = [path(P("M", 40, 92, "Q", 70, 50, 120, 70, "Q", 150, 86, 146, 112, "Q", 110, 130, 70, 120, "Q", 44, 112, 40, 92,
                "Z"), "url(#crow)", OUTLINE, 4.5),
         path(P("M", 86, 84, "Q", 118, 40, 150, 54, "Q", 128, 76, 104, 96, "Z"), "#504e62", OUTLINE, 4),
         circle(56, 78, 22, "#55536a", OUTLINE, 4),
         path(P("M", 36, 76, "L", 14, 84, "L", 38, 88, "Z"), GOLD, OUTLINE, 3.5),
         circle(52, 72, 5, SHINE), circle(51, 72, 2.5, INK),
         path(P("M", 44, 64, "L", 60, 66), "none", INK, 3)]
    add("flight_obstacle_crow", S, S, svg(S, S, d, b))
    # storm: a small thundercloud with a bolt
    d = common + [lin("storm", "#8e8aa6", "#5e5a78")]
    b = puff(c, 64, 140, 80, "url(#storm)", OUTLINE, 3) + [
         path(P("M", 88, 96, "L", 70, 128, "L", 88, 128, "L", 76, 160, "L", 110, 118, "L", 92, 118, "L", 104, 96, "Z"),
              GOLD_L, GOLD_D, 3.5),
         circle(64, 64, 4, INK), circle(104, 64, 4, INK),
         path(P("M", 72, 80, "Q", 84, 72, 96, 80), "none", INK, 3)]
    add("flight_obstacle_storm", S, S, svg(S, S, d, b))
    # kite: a runaway kite with a tangled tail
    d = common + [lin("kite", BLUE_L, BLUE)]
    b = [path(P("M", c, 14, "L", 140, 70, "L", c, 126, "L", 30, 70, "Z"), "url(#kite)", OUTLINE, 4.5),
         path(P("M", c, 14, "L", c, 126, "M", 30, 70, "L", 140, 70), "none", BLUE_D, 3),
         path(P("M", c, 126, "Q", 60, 140, 90, 150, "Q", 120, 160, 96, 168), "none", OUTLINE, 3),
         path(P("M", 68, 140, "L", 78, 132, "L", 80, 146, "Z"), BERRY, OUTLINE, 2.5),
         path(P("M", 104, 156, "L", 114, 150, "L", 114, 164, "Z"), GOLD, OUTLINE, 2.5)]
    add("flight_obstacle_kite", S, S, svg(S, S, d, b))
    # bees: a hanging hive with bees round it
    d = common + [lin("hive", GOLD_L, GOLD_D)]
    b = [path(P("M", c, 8, "L", c, 30), "none", WOOD_D, 5)]
    for i, (w, y) in enumerate(((50, 42), (70, 66), (80, 92), (66, 118))):
        b.append(ellipse(c, y, w / 2 + 6, 16, "url(#hive)", OUTLINE, 4))
    b.append(ellipse(c, 104, 10, 12, WOOD_D, OUTLINE, 3))
    for x, y in ((30, 60), (140, 84), (40, 132), (130, 140)):
        b += [ellipse(x, y, 11, 8, GOLD, OUTLINE, 2.5), path(P("M", x - 2, y - 7, "L", x - 2, y + 7), "none", INK, 3),
              ellipse(x + 2, y - 10, 7, 5, SHINE, SOFT, 2, ' opacity="0.85"')]
    add("flight_obstacle_bees", S, S, svg(S, S, d, b))


# ---------------------------------------------------------------- controls and icons

def stick():
    S = 240
    c = S / 2
    b = [circle(c, c, 104, PARCH_L, OUTLINE, 5, ' opacity="0.55"'),
         circle(c, c, 80, "none", SOFT, 3, ' opacity="0.6" stroke-dasharray="10 12"')]
    for a in (0, 90, 180, 270):
        x, y = polar(c, c, 92, a - 90)
        b.append(circle(x, y, 6, SOFT, extra=' opacity="0.7"'))
    add("flight_stick_base", S, S, svg(S, S, [], b))
    K = 120
    d = [rad("knob", GOLD_L, GOLD, GOLD_D)]
    b = [circle(K / 2, K / 2, 50, "url(#knob)", OUTLINE, 5), circle(K / 2 - 14, K / 2 - 16, 12, SHINE, extra=' opacity="0.7"')]
    add("flight_stick_knob", K, K, svg(K, K, d, b))


def heart_path(cx, cy, s):
    return P("M", cx, cy + 30 * s, "C", cx - 56 * s, cy - 6 * s, cx - 30 * s, cy - 46 * s, cx, cy - 20 * s,
             "C", cx + 30 * s, cy - 46 * s, cx + 56 * s, cy - 6 * s, cx, cy + 30 * s, "Z")


def hearts():
    S = 96
    d = [lin("heart", BERRY_L, BERRY_D)]
    b = [path(heart_path(48, 50, 0.85), "url(#heart)", OUTLINE, 4.5),
         path(P("M", 26, 36, "Q", 30, 24, 40, 24), "none", SHINE, 5, ' opacity="0.7"')]
    add("flight_heart", S, S, svg(S, S, d, b))
    S = 180
    d = [lin("heart", "#d9a6a6", "#8c5a60")]
    b = [path(heart_path(84, 92, 1.5), "url(#heart)", OUTLINE, 5),
         path(P("M", 96, 48, "L", 84, 78, "L", 102, 96, "L", 86, 128), "none", OUTLINE, 5),
         path(P("M", 96, 48, "L", 84, 78, "L", 102, 96, "L", 86, 128), "none", PARCH_L, 2),
         sparkle(150, 40, 12), sparkle(30, 140, 9)]
    add("flight_heart_broken", S, S, svg(S, S, d, b))


def steer_buttons():
    S = 210
    for name, up in (("flight_button_up", True), ("flight_button_down", False)):
        d = [rad("btn", WOOD_L, WOOD_M, WOOD_D), lin("arrow", GOLD_L, GOLD_D)]
        if up:
            a = P("M", 105, 52, "L", 158, 116, "L", 126, 116, "L", 126, 156, "L", 84, 156, "L", 84, 116, "L", 52, 116, "Z")
        else:
            a = P("M", 105, 158, "L", 158, 94, "L", 126, 94, "L", 126, 54, "L", 84, 54, "L", 84, 94, "L", 52, 94, "Z")
        b = [shadow(105, 196, 80, 9, 0.3), circle(105, 102, 92, "url(#btn)", OUTLINE, 6),
             circle(105, 102, 76, "none", WOOD_L, 4, ' opacity="0.6"'),
             path(a, "url(#arrow)", OUTLINE, 5),
             path(P("M", 50, 64, "Q", 64, 34, 100, 26), "none", SHINE, 6, ' opacity="0.5"')]
        add(name, S, S, svg(S, S, d, b))


def tray():
    W, H = 560, 130
    d = [lin("wood", WOOD_L, WOOD_D)]
    b = [rrect(6, 8, W - 12, H - 18, 40, "url(#wood)", OUTLINE, 5),
         rrect(22, 22, W - 44, H - 46, 28, "#7a4a2c", OUTLINE, 3, ' opacity="0.55"'),
         path(P("M", 50, 16, "H", W - 50), "none", SHINE, 4, ' opacity="0.4"')]
    add("flight_tray", W, H, svg(W, H, d, b), border=[60, 50, 60, 50])


def delivered():
    W, H = 260, 200
    d, box_b = pie_box(140, 130)
    d += [lin("wall", PARCH_L, PARCH_D), lin("roof", LAV, LAV_D), blur("soft", 4)]
    b = [shadow(130, 186, 100, 9, 0.22),
         rrect(50, 96, 160, 86, 6, "url(#wall)", OUTLINE, 4.5),
         path(P("M", 36, 100, "L", 130, 36, "L", 224, 100, "Z"), "url(#roof)", OUTLINE, 4.5),
         rrect(156, 30, 26, 50, 4, BERRY, OUTLINE, 4),
         rrect(112, 130, 36, 52, 14, WOOD_M, OUTLINE, 4),
         rrect(66, 116, 30, 26, 5, GLOW_WARM, OUTLINE, 3.5)]
    b.append('<g transform="translate(150 -6) scale(0.36)">' + "".join(box_b) + "</g>")
    b += [path(heart_path(60, 40, 0.35), BERRY_L, OUTLINE, 3), path(heart_path(226, 70, 0.28), PINK, OUTLINE, 3),
          sparkle(200, 24, 9), sparkle(26, 90, 7)]
    add("flight_delivered", W, H, svg(W, H, d, b))


# ---------------------------------------------------------------- the delivery board

def board_art():
    W, H = 880, 200
    d = [lin("card", "#fffaf0", PARCH_M)]
    b = [rrect(6, 6, W - 12, H - 14, 30, "url(#card)", OUTLINE, 4),
         rrect(18, 18, W - 36, H - 38, 22, "none", PARCH_E, 2.5, ' stroke-dasharray="14 10" opacity="0.7"')]
    add("delivery_order_card", W, H, svg(W, H, d, b), border=[60, 60, 60, 60])
    S = 180
    d, bb = pie_box(S, S)
    add("delivery_box", S, S, svg(S, S, [blur("soft", 4)] + d, bb))
    b = [rrect(14, 30, S - 28, S - 46, 18, PARCH_L, SOFT, 4, ' stroke-dasharray="16 12" opacity="0.8"'),
         path(P("M", S / 2 - 18, S / 2 + 8, "H", S / 2 + 18, "M", S / 2, S / 2 - 10, "V", S / 2 + 26), "none", PARCH_E, 6)]
    add("delivery_frame", S, S, svg(S, S, [], b))
    S = 70
    d = [rad("wax", BERRY_L, BERRY, BERRY_D)]
    pts = [polar(35, 35, 30 + (3 if i % 2 else 0), i * 30) for i in range(12)]
    b = [path(smooth(pts), "url(#wax)", OUTLINE, 3.5), circle(35, 35, 17, "none", BERRY_D, 3),
         path(heart_path(35, 36, 0.3), BERRY_D)]
    add("delivery_seal", S, S, svg(S, S, d, b))


def main():
    sky()
    hills()
    meadow()
    cloud("flight_cloud_0", 420, 200)
    cloud("flight_cloud_1", 340, 170)
    tavelle()
    trails()
    box()
    arrow()
    islet()
    obstacles()
    stick()
    hearts()
    steer_buttons()
    tray()
    delivered()
    board_art()
    write_set_manifest("Flight", MANIFEST)
    return MANIFEST


if __name__ == "__main__":
    main()
