#!/usr/bin/env python3
"""Draws the drying rack's art into data/Art/Drying/ and its backdrop into
data/Art/Backgrounds/:

  bg_drying                 the drying loft: plank wall, beam, window, work table
  drying_rack               the pole with its five hooks
  drying_slot_plus          an empty hook: a twine ring with a green plus
  drying_collect            the collect badge of a dried herb
  drying_fresh_<herb>       a fresh herb bundle hanging head down
  drying_dried_<herb>       the same bundle dried
  drying_panel              the painting board with its stretched linen
  drying_handle, drying_arrow  the board's pull tab and its arrow
  drying_sampler            the little card frame that shows the picture
  drying_picture_<name>     a picture to paint over (drying_pictures.py)

Run: python3 tools/art/drying_art.py [--manifest]   (then look at the files)
"""
import math
import sys

import drying_pictures as pics
from art_kit import *  # noqa: F401,F403

DRYING_HERBS = ["hibiscus", "fireweed", "nettle", "hemanthus", "lavender", "lespedeza", "pancration",
                "saxifrage", "broom", "chamomile"]
# (flower colours light/mid/dark, leaf colours light/mid, flower kind)
HERB_LOOK = {
    "hibiscus": ((BERRY_L, BERRY, BERRY_D), "cup"),
    "fireweed": ((PINK_L, PINK, PINK_D), "spike"),
    "nettle": ((HERB_L, HERB, HERB_D), "leafy"),
    "hemanthus": ((FLAME_L, FLAME, FLAME_D), "ball"),
    "lavender": ((LAV_L, LAV, LAV_D), "spike"),
    "lespedeza": ((PINK_L, LAV, LAV_D), "spike"),
    "pancration": ((STEM, PARCH_L, PARCH_E), "star"),
    "saxifrage": ((PINK_L, PINK_L, PINK), "star"),
    "broom": ((GOLD_L, GOLD, GOLD_D), "spike"),
    "chamomile": ((SHINE, STEM, PARCH_E), "daisy"),
}
DRY = "#b89a6a"  # the dried tone every colour leans to (parchment edge, warmer)

MANIFEST = {}


def add(area, name, w, h, pivot=(0.5, 0.5), text=None, **extra):
    write(area, name, text)
    entry = {"file": f"{area}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}
    entry.update(extra)
    MANIFEST[name] = entry


def soft_defs():
    return [blur("soft", 5), blur("wide", 9)]


# ---------------------------------------------------------------- pictures

TINTS = {"gold": GOLD_L, "green": HERB_L, "berry": BERRY_L, "cream": STEM, "amber": GOLD, "lavender": LAV_L,
         "wood": WOOD_L, "magic": SEA_L, "ink": SOFT}


def picture(name):
    W = 720
    s = W / pics.SIZE

    def d(pts, closed):
        out = ["M", pts[0][0] * s, pts[0][1] * s]
        for x, y in pts[1:]:
            out += ["L", x * s, y * s]
        if closed:
            out.append("Z")
        return P(*out)

    body = []
    strokes = pics.strokes(name)
    # Soft watercolour hints inside the closed shapes, then the pale guide
    # band the paint should cover, then a dotted ink line along it.
    for pts, closed, checked, tint in strokes:
        if closed:
            body.append(path(d(pts, True), TINTS[tint], None, extra=' opacity="0.28"'))
    for pts, closed, checked, tint in strokes:
        if checked:
            body.append(path(d(pts, closed), "none", PARCH_E, 34, ' opacity="0.42"'))
    for pts, closed, checked, tint in strokes:
        if checked:
            body.append(path(d(pts, closed), "none", SOFT, 7, ' stroke-dasharray="1 17" opacity="0.95"'))
        else:
            body.append(path(d(pts, closed), "none", SOFT, 5, ' opacity="0.8"'))
    add("Drying", "drying_picture_" + name, W, W, text=svg(W, W, [], body))


# ---------------------------------------------------------------- herb bundles

def bundle(herb, dried):
    W, H = 240, 300
    (fl, fm, fd), kind = HERB_LOOK[herb]
    t = 0.62 if dried else 0.0
    fl, fm, fd = (hexmix(c, DRY, t) for c in (fl, fm, fd))
    ll, lm, ld = (hexmix(c, DRY, t * 1.1 if dried else 0) for c in (HERB_L, HERB, HERB_D))
    defs = soft_defs() + [lin("stem", ll, lm), rad("bloom", fl, fm, fd)]
    body = []
    # Twine loop on the hook, the tie, stems fanning down, heads at the bottom.
    body.append(path(P("M", 120, 8, "C", 104, 8, 104, 34, 120, 40, "C", 136, 34, 136, 8, 120, 8), "none", WOOD_D, 5))
    # Five stems fanning wide with big heads and leaves, so the bundle reads
    # at phone size.
    stems = [(-66, 200), (-33, 226), (0, 238), (33, 226), (66, 200)]
    for dx, y in stems:
        body.append(path(P("M", 120, 62, "Q", 120 + dx * 0.4, 140, 120 + dx, y), "none", OUTLINE, 12))
        body.append(path(P("M", 120, 62, "Q", 120 + dx * 0.4, 140, 120 + dx, y), "none", lm if not dried else ld, 6.5))
    # leaves along the stems
    for i, (dx, y) in enumerate(stems):
        for k, frac in enumerate((0.45, 0.7)):
            x = 120 + dx * frac * 0.9
            yy = 62 + (y - 62) * frac
            side = -1 if (i + k) % 2 else 1
            leaf = P("M", x, yy, "Q", x + side * 34, yy - 6, x + side * 44, yy + 18, "Q", x + side * 18, yy + 21, x, yy, "Z")
            body.append(path(leaf, "url(#stem)", OUTLINE, 3.5))
            body.append(path(P("M", x, yy, "L", x + side * 32, yy + 11), "none", ld, 2.8, ' opacity="0.7"'))
    # flower heads
    for dx, y in stems:
        x = 120 + dx
        if kind == "spike":
            for j in range(4):
                body.append(ellipse(x + (j % 2) * 5 - 2, y + 10 + j * 13, 12 - j, 10, "url(#bloom)", OUTLINE, 3.5))
        elif kind == "cup":
            body.append(path(P("M", x - 23, y, "Q", x - 20, y + 38, x, y + 43, "Q", x + 20, y + 38, x + 23, y, "Q", x, y + 10, x - 23, y, "Z"),
                             "url(#bloom)", OUTLINE, 3.5))
        elif kind == "ball":
            body.append(circle(x, y + 18, 19, "url(#bloom)", OUTLINE, 4))
            for a in range(0, 360, 60):
                px, py = polar(x, y + 18, 13, a)
                body.append(circle(px, py, 2.8, fl))
        elif kind == "leafy":
            leaf = P("M", x, y - 4, "Q", x - 23, y + 18, x, y + 46, "Q", x + 23, y + 18, x, y - 4, "Z")
            body.append(path(leaf, "url(#bloom)", OUTLINE, 3.5))
            body.append(path(P("M", x, y, "L", x, y + 38), "none", fd, 2.8))
        else:  # star, daisy
            n = 5 if kind == "star" else 8
            for a in range(n):
                px, py = polar(x, y + 18, 14, a * 360 / n - 90)
                body.append(ellipse(px, py, 10 if kind == "star" else 9, 6.5, fl if kind == "daisy" else "url(#bloom)", OUTLINE, 2.5,
                                    f' transform="rotate({f(a * 360 / n)} {f(px)} {f(py)})"'))
            body.append(circle(x, y + 18, 8, GOLD if kind == "daisy" else fd, OUTLINE, 3))
    # the tie over the stems
    body.append(path(P("M", 104, 56, "Q", 120, 66, 136, 56, "L", 134, 70, "Q", 120, 78, 106, 70, "Z"), BERRY if not dried else hexmix(BERRY, DRY, 0.4), OUTLINE, 4))
    body.append(path(P("M", 108, 60, "Q", 118, 65, 128, 62), "none", SHINE, 3, ' opacity="0.55"'))
    if dried:
        # a few fallen crumbs of dried leaf under the bundle
        for x, y in ((92, 282), (140, 288), (122, 276)):
            body.append(ellipse(x, y, 5, 3, ld, extra=' opacity="0.6"'))
    name = ("drying_dried_" if dried else "drying_fresh_") + herb
    add("Drying", name, W, H, (0.5, 0.02), svg(W, H, defs, body))


# ---------------------------------------------------------------- rack and controls

def rack():
    W, H = 1060, 200
    defs = soft_defs() + [lin("pole", WOOD_L, WOOD_M), lin("bracket", WOOD_M, WOOD_D)]
    body = [shadow(530, 150, 470, 14, 0.22)]
    for x in (60, 1000):
        body.append(path(P("M", x - 34, 20, "L", x + 34, 20, "L", x + 20, 150, "Q", x, 168, x - 20, 150, "Z"), "url(#bracket)", OUTLINE, 4.5))
        body.append(circle(x, 60, 8, GOLD_D, OUTLINE, 3))
    body.append(rrect(30, 84, 1000, 44, 22, "url(#pole)", OUTLINE, 4.5))
    body.append(path(P("M", 60, 96, "Q", 500, 90, 1000, 96), "none", SHINE, 5, ' opacity="0.5"'))
    for i in range(6):
        body.append(path(P("M", 140 + i * 160, 110, "q", 20, 6, 46, 0), "none", WOOD_D, 2.5, ' opacity="0.6"'))
    # five brass hooks, at 190 px spacing about the centre
    for k in range(5):
        x = 530 + (k - 2) * 190
        body.append(rrect(x - 12, 76, 24, 60, 10, hexmix(WOOD_D, OUTLINE, 0.2), OUTLINE, 3))
        body.append(path(P("M", x, 130, "L", x, 160, "Q", x, 182, x + 14, 178), "none", OUTLINE, 9))
        body.append(path(P("M", x, 130, "L", x, 160, "Q", x, 182, x + 14, 178), "none", GOLD, 4.5))
    add("Drying", "drying_rack", W, H, text=svg(W, H, defs, body))


def slot_plus():
    W = 170
    defs = soft_defs() + [rad("face", HERB_L, HERB, HERB_D)]
    body = [circle(85, 80, 62, "none", SOFT, 5, ' stroke-dasharray="2 14" opacity="0.8"'),
            shadow(85, 140, 40, 8),
            circle(85, 84, 38, HERB_D, OUTLINE, 9), circle(85, 78, 38, OUTLINE, OUTLINE, 9),
            circle(85, 84, 38, HERB_D), circle(85, 78, 38, "url(#face)"),
            path(P("M", 60, 62, "A", 30, 30, 0, 0, 1, 80, 46), "none", SHINE, 5, ' opacity="0.7"'),
            path(P("M", 68, 78, "H", 102, "M", 85, 61, "V", 95), "none", OUTLINE, 20),
            path(P("M", 68, 78, "H", 102, "M", 85, 61, "V", 95), "none", "#fff4dc", 11)]
    add("Drying", "drying_slot_plus", W, W, text=svg(W, W, defs, body))


def collect():
    W = 130
    defs = soft_defs() + [rad("face", GOLD_L, GOLD, GOLD_D), lin("basket", WOOD_L, WOOD_M)]
    body = [shadow(65, 118, 38, 7),
            circle(65, 64, 48, OUTLINE, OUTLINE, 10), circle(65, 64, 48, "url(#face)"),
            path(P("M", 34, 46, "A", 36, 36, 0, 0, 1, 56, 24), "none", SHINE, 5, ' opacity="0.75"'),
            # a little basket with a leaf
            path(P("M", 38, 60, "H", 92, "L", 84, 92, "Q", 65, 98, 46, 92, "Z"), "url(#basket)", OUTLINE, 4),
            path(P("M", 42, 72, "H", 88, "M", 45, 83, "H", 85), "none", WOOD_D, 2.5),
            path(P("M", 44, 60, "Q", 65, 30, 86, 60), "none", OUTLINE, 4),
            path(P("M", 60, 58, "Q", 56, 40, 72, 34, "Q", 76, 50, 60, 58, "Z"), HERB, OUTLINE, 3)]
    add("Drying", "drying_collect", W, W, text=svg(W, W, defs, body))


def panel():
    W, H = 940, 900
    cx, cy = 470, 460   # the linen's centre; the canvas is 720 x 720 about it
    defs = soft_defs() + [lin("frame", WOOD_L, WOOD_M), lin("linen", PARCH_L, PARCH_M), blur("edge", 10)]
    body = [rrect(20, 40, 900, 850, 46, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
            rrect(18, 22, 904, 856, 46, "url(#frame)", OUTLINE, 5)]
    # wood grain on the frame
    for y in (60, 838):
        body.append(path(P("M", 80, y, "Q", 470, y - 8, 860, y), "none", WOOD_D, 2.5, ' opacity="0.5"'))
    for x in (52, 888):
        body.append(path(P("M", x, 120, "Q", x - 4, 460, x, 800), "none", WOOD_D, 2.5, ' opacity="0.5"'))
    body.append(path(P("M", 60, 60, "Q", 200, 40, 360, 44), "none", SHINE, 6, ' opacity="0.5"'))
    # the linen, laced to the frame
    x0, y0 = cx - 376, cy - 376
    body.append(rrect(x0, y0, 752, 752, 18, "url(#linen)", OUTLINE, 4))
    body.append(rrect(x0 + 10, y0 + 10, 732, 732, 12, "none", PARCH_E, 3, ' opacity="0.7"'))
    for i in range(1, 24):   # a faint weave
        o = i * 31
        body.append(path(P("M", x0 + 14, y0 + o, "H", x0 + 738), "none", PARCH_D, 1.6, ' opacity="0.35"'))
        body.append(path(P("M", x0 + o, y0 + 14, "V", y0 + 738), "none", PARCH_D, 1.6, ' opacity="0.3"'))
    for k in range(7):       # lacing at the edges
        t = x0 + 60 + k * 105
        for a, b, c2, d2 in ((t, y0 - 14, t, y0 + 12), (t, y0 + 740, t, y0 + 766)):
            body.append(path(P("M", a, b, "L", c2, d2), "none", WOOD_D, 4))
        u = y0 + 60 + k * 105
        for a, b, c2, d2 in ((x0 - 14, u, x0 + 12, u), (x0 + 740, u, x0 + 766, u)):
            body.append(path(P("M", a, b, "L", c2, d2), "none", WOOD_D, 4))
    add("Drying", "drying_panel", W, H, text=svg(W, H, defs, body))


def handle():
    W, H = 300, 130
    defs = soft_defs() + [lin("tab", WOOD_L, WOOD_M)]
    body = [rrect(24, 30, 252, 90, 42, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
            rrect(20, 14, 260, 96, 44, hexmix(WOOD_M, WOOD_D, 0.5), OUTLINE, 5),
            rrect(20, 8, 260, 92, 44, "url(#tab)", OUTLINE, 5),
            path(P("M", 60, 26, "Q", 120, 18, 180, 20), "none", SHINE, 5, ' opacity="0.55"'),
            circle(52, 54, 8, GOLD_D, OUTLINE, 3), circle(248, 54, 8, GOLD_D, OUTLINE, 3)]
    add("Drying", "drying_handle", W, H, text=svg(W, H, defs, body))
    A = 90
    arrow = [path(P("M", 22, 58, "L", 45, 32, "L", 68, 58), "none", OUTLINE, 22),
             path(P("M", 22, 58, "L", 45, 32, "L", 68, 58), "none", "#fff4dc", 12)]
    add("Drying", "drying_arrow", A, A, text=svg(A, A, [], arrow))


def sampler():
    W, H = 240, 260
    defs = soft_defs() + [lin("card", PARCH_L, PARCH_M)]
    body = [rrect(16, 22, 208, 224, 26, SHADOW, extra=' opacity="0.26" filter="url(#soft)"'),
            rrect(12, 12, 216, 224, 26, "url(#card)", OUTLINE, 5),
            rrect(26, 26, 188, 196, 16, "none", PARCH_E, 3),
            path(P("M", 30, 40, "Q", 60, 22, 110, 26), "none", SHINE, 5, ' opacity="0.7"'),
            circle(120, 14, 10, BERRY, OUTLINE, 3.5), circle(117, 11, 3, SHINE, extra=' opacity="0.8"')]
    add("Drying", "drying_sampler", W, H, text=svg(W, H, defs, body))


# ---------------------------------------------------------------- the backdrop

def backdrop():
    W, H = 1080, 2160
    defs = [blur("soft", 6), blur("wide", 14), lin("wall", hexmix(WOOD_L, PARCH_D, 0.35), WOOD_M),
            lin("beam", WOOD_M, WOOD_D), lin("sky", SKY_DAY, SKY_WARM), lin("table", WOOD_L, WOOD_M),
            lin("floor", WOOD_M, WOOD_D),
            '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#1d1a36" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#1d1a36" stop-opacity="0.55"/></radialGradient>',
            '<g id="bundle"><path d="M0 0 L0 26" stroke="#5a3b2a" stroke-width="4" fill="none"/>'
            '<path d="M-22 30 Q0 22 22 30 L14 110 Q0 124 -14 110 Z" stroke="#5a3b2a" stroke-width="4"/>'
            '<path d="M-8 40 L-6 100 M6 40 L6 102" stroke="#6e4026" stroke-width="2.5" fill="none" opacity="0.6"/>'
            '<path d="M-16 30 Q0 38 16 30" stroke="#8c3039" stroke-width="6" fill="none"/></g>']
    body = [rrect(0, 0, W, H, 0, "url(#wall)")]
    # vertical planks
    for i in range(10):
        x = i * 112 + 20
        body.append(path(P("M", x, 0, "V", H), "none", WOOD_D, 4, ' opacity="0.45"'))
        for k in range(3):
            y = 300 + ((i * 397 + k * 613) % 1500)
            body.append(path(P("M", x + 30, y, "q", 24, 10, 50, 0), "none", WOOD_D, 2.5, ' opacity="0.35"'))
    # the round window, top right, with a view of the garden
    body += [circle(840, 380, 150, OUTLINE, OUTLINE, 10), circle(840, 380, 140, "url(#sky)"),
             path(P("M", 700, 430, "Q", 780, 370, 860, 420, "Q", 930, 380, 982, 410, "L", 982, 520, "L", 700, 520, "Z"), HERB, None,
                  extra=' opacity="0.85"'),
             circle(790, 330, 24, "#fff4dc", extra=' opacity="0.8"'),
             path(P("M", 840, 240, "V", 520, "M", 700, 380, "H", 980), "none", WOOD_D, 12),
             circle(840, 380, 146, "none", WOOD_M, 14)]
    # the ceiling beam with bundles drying on it
    body += [rrect(-20, 150, 1120, 110, 18, "url(#beam)", OUTLINE, 5),
             path(P("M", 40, 180, "Q", 540, 168, 1040, 180), "none", SHINE, 5, ' opacity="0.35"')]
    for x, fill in ((110, LAV), (250, HERB_D), (420, GOLD_D), (600, PINK_D)):
        body.append(f'<use href="#bundle" x="{x}" y="256" fill="{hexmix(fill, DRY, 0.45)}"/>')
    # a calm middle: a soft shade
    body.append(ellipse(540, 1090, 480, 560, "#2a1a10", extra=' opacity="0.18" filter="url(#wide)"'))
    # the work table at the bottom, with a basket and a jar
    body += [rrect(-20, 1660, 1120, 70, 20, "url(#table)", OUTLINE, 5),
             rrect(-20, 1726, 1120, 460, 0, "url(#floor)"),
             path(P("M", 0, 1760, "H", 1080, "M", 0, 1900, "H", 1080, "M", 0, 2040, "H", 1080), "none", WOOD_D, 3, ' opacity="0.5"'),
             path(P("M", 40, 1672, "Q", 400, 1664, 760, 1670), "none", SHINE, 5, ' opacity="0.4"'),
             # basket on the left
             path(P("M", 70, 1560, "H", 290, "L", 270, 1664, "H", 90, "Z"), WOOD_L, OUTLINE, 4.5),
             path(P("M", 80, 1596, "H", 282, "M", 86, 1630, "H", 276), "none", WOOD_D, 3),
             path(P("M", 100, 1560, "Q", 180, 1470, 260, 1560), "none", OUTLINE, 5),
             ellipse(150, 1552, 40, 16, HERB, OUTLINE, 3.5), ellipse(220, 1550, 36, 14, hexmix(HERB, DRY, 0.5), OUTLINE, 3.5),
             # jar on the right
             rrect(830, 1530, 150, 136, 36, hexmix(SKY_DAY, PARCH_L, 0.4), OUTLINE, 4.5, ' opacity="0.95"'),
             rrect(842, 1504, 126, 34, 12, WOOD_M, OUTLINE, 4),
             ellipse(905, 1610, 52, 36, hexmix(LAV, DRY, 0.4), extra=' opacity="0.8"'),
             path(P("M", 850, 1560, "Q", 848, 1600, 858, 1640), "none", SHINE, 5, ' opacity="0.6"')]
    body.append(rrect(0, 0, W, H, 0, "url(#vig)"))
    add("Backgrounds", "bg_drying", W, H, text=svg(W, H, defs, body))


def main():
    for name in pics.PICTURES:
        picture(name)
    for herb in DRYING_HERBS:
        bundle(herb, False)
        bundle(herb, True)
    rack()
    slot_plus()
    collect()
    panel()
    handle()
    sampler()
    backdrop()
    if "--manifest" in sys.argv:
        import json
        for k, v in MANIFEST.items():
            print(json.dumps(k) + ": " + json.dumps(v) + ",")
    return MANIFEST


if __name__ == "__main__":
    main()
