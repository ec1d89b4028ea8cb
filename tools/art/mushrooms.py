#!/usr/bin/env python3
"""Draws the garden's mushroom spot and the twelve grown mushroom species.

Writes hand-built SVG files into data/Art/Mushrooms/:
  mushroom_patch.svg        shady spot of mossy forest earth on the lawn
  mushroom_patch_light.svg  golden glow ring around that spot (selection)
  shroom_<id>.svg           a grown mushroom species standing on the earth

Run from anywhere:
    python3 tools/art/mushrooms.py            # write the files
    python3 tools/art/mushrooms.py --manifest # also print sprites.json lines

Every shape, size and colour lives in this file; edit it and run it again
rather than editing the SVG output by hand. Colours come from
data/Art/palette.json; each mushroom copies the cap shape and colours of its
inventory icon in data/Art/Ingredients/<id>.svg.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Art", "Mushrooms")

# --- palette (names as in palette.json) ------------------------------------
OUTLINE = "#5a3b2a"
SOFT = "#7d5640"
SHADOW = "#3a2416"
SHINE = "#fffbef"
PARCH_L, PARCH_M, PARCH_D = "#fcf3dc", "#f3e2ba", "#e2c690"
WOOD_L, WOOD_M, WOOD_D = "#c98d58", "#9c6339", "#6e4026"
HERB_L, HERB, HERB_D, CLOAK = "#b5d48a", "#7aa85a", "#4d7a3a", "#3f6b45"
BERRY_L, BERRY, BERRY_D = "#e88a7a", "#c44d4b", "#8c3039"
LAV_L, LAV, LAV_D = "#cdbfe6", "#a48fcb", "#735c9e"
CAP, EARTH, STEM = "#b8663f", "#8a5a3c", "#f1e3c8"
AUB_L, AUB, AUB_D = "#d9814a", "#a9502e", "#73331f"
GOLD_L, GOLD, GOLD_D, GOLD_S = "#ffe38f", "#f2b43f", "#c7812a", "#8f561d"
GLOW_WARM, GLOW_MAGIC, HIGHLIGHT = "#ffd27a", "#9ff0c8", "#ffe9a8"
PINK_L, PINK, PINK_D = "#f4c6c8", "#dc7f98", "#a34c6c"
SEA_L, SEA, SEA_D = "#d8f0f4", "#8fc6d8", "#4f8aa8"
OYS_L, OYS, OYS_D = "#ddd3c4", "#b2a593", "#7f7264"
FLAME_L, FLAME, FLAME_D = "#f08a55", "#dc5f2e", "#9e3a1e"
WINE_D = "#5e2230"
INK = "#3f2a1d"

SIL = 5.5    # silhouette stroke: its outer half plus half a LINE make a 4.5 px outline
LINE = 3.5   # lines between the inner shapes


def f(v):
    """Short number formatting for path data."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def P(*items):
    """Joins path commands and numbers into path data."""
    return " ".join(i if isinstance(i, str) else f(i) for i in items)


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{"".join(defs)}</defs>\n'
            f'<g stroke-linecap="round" stroke-linejoin="round">\n'
            + "\n".join(body) + "\n</g></svg>\n")


def lin(id_, c0, c1, vertical=False, mid=None):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    stops = f'<stop offset="0" stop-color="{c0}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{c1}"/>'
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stops}</linearGradient>'


def rad(id_, c0, c1, c2, cx=0.4, cy=0.3, r=0.8):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{c0}"/><stop offset="0.5" stop-color="{c1}"/>'
            f'<stop offset="1" stop-color="{c2}"/></radialGradient>')


def blur(id_, sd, pad="-40%", size="180%"):
    return (f'<filter id="{id_}" x="{pad}" y="{pad}" width="{size}" height="{size}">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def path(d, fill="none", stroke=OUTLINE, sw=LINE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def sparkle(x, y, r):
    k = r * 0.22
    d = P("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r,
          "Q", x - k, y + k, x - r, y, "Q", x - k, y - k, x, y - r, "Z")
    return path(d, SHINE, SOFT, 2.2, ' stroke-opacity="0.7"')


def smooth_closed(pts):
    """Closed Catmull-Rom curve through pts, as cubic Bezier path data."""
    n = len(pts)
    out = ["M", pts[0][0], pts[0][1]]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += ["C", c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]]
    return P(*out, "Z")


# --- mushroom building blocks -------------------------------------------------
# A sprite is a list of parts drawn back to front. Each part is
# (path data, fill, inner line width, details drawn right after it). All part
# outlines are first drawn together with a double-width stroke, so the cluster
# gets one clean outer silhouette.

def stem(xt, yt, xb, yb, wt, wb):
    """Stem from the cap (top centre xt,yt, half width wt) to the ground."""
    h = yb - yt
    return P("M", xt - wt, yt, "C", xt - wt, yt + h * 0.5, xb - wb, yb - h * 0.22, xb - wb, yb,
             "Q", xb, yb + wb * 0.45, xb + wb, yb,
             "C", xb + wb, yb - h * 0.22, xt + wt, yt + h * 0.5, xt + wt, yt, "Z")


def dome(cx, by, w, h, belly=0.12):
    """Rounded dome cap whose rim runs along y = by (honey, fly agaric...)."""
    x0, x1 = cx - w / 2, cx + w / 2
    return P("M", x0, by, "C", x0, by - 0.7 * h, cx - 0.3 * w, by - h, cx, by - h,
             "C", cx + 0.3 * w, by - h, x1, by - 0.7 * h, x1, by,
             "Q", cx, by + belly * w, x0, by, "Z")


def broad(cx, by, w, h, belly=0.14):
    """Broad cap with a flat top and sloping shoulders (stropharia, matsutake)."""
    x0, x1 = cx - w / 2, cx + w / 2
    return P("M", x0, by, "C", x0 + 0.05 * w, by - 0.9 * h, x0 + 0.15 * w, by - h, cx, by - h,
             "C", x1 - 0.15 * w, by - h, x1 - 0.05 * w, by - 0.9 * h, x1, by,
             "Q", cx, by + belly * w, x0, by, "Z")


def cone(cx, by, w, h):
    """Bell-shaped cap (the sea mushroom)."""
    x0, x1 = cx - w / 2, cx + w / 2
    return P("M", x0, by, "C", x0 + 0.1 * w, by - 0.6 * h, cx - 0.18 * w, by - h, cx, by - h,
             "C", cx + 0.18 * w, by - h, x1 - 0.1 * w, by - 0.6 * h, x1, by,
             "Q", cx, by + 0.08 * w, x0, by, "Z")


def rim_band(cx, by, w, inset=0.09, drop=0.15, lift=0.08):
    """The crescent of gills showing under a cap rim."""
    a, b = cx - w / 2 + inset * w, cx + w / 2 - inset * w
    return P("M", a, by, "Q", cx, by + drop * w, b, by, "Q", cx, by + lift * w, a, by, "Z")


def ring(xc, y, hw, h=6):
    """Little collar skirt around a stem."""
    return P("M", xc - hw, y, "Q", xc, y + h, xc + hw, y, "L", xc + hw + 2, y + h * 0.9,
             "Q", xc, y + h * 2, xc - hw - 2, y + h * 0.9, "Z")


def cap_shine(cx, by, w, h, sw=None):
    x0 = cx - w / 2
    sw = sw or max(3.0, 0.042 * w)
    d = P("M", x0 + 0.11 * w, by - 0.29 * h, "Q", x0 + 0.15 * w, by - 0.66 * h,
          x0 + 0.32 * w, by - 0.86 * h)
    return path(d, "none", SHINE, sw, ' opacity="0.8"')


GROUND = 141  # where stems meet the earth; the contact shadow lies below


def mound(cx, hw, fill="url(#earth)", top=9):
    y = GROUND
    return P("M", cx - hw, y + 2, "C", cx - hw * 0.75, y - top * 0.8, cx - hw * 0.35, y - top,
             cx, y - top, "C", cx + hw * 0.35, y - top, cx + hw * 0.75, y - top * 0.8,
             cx + hw, y + 2, "Q", cx, y + 6, cx - hw, y + 2, "Z")


def moss_mound(cx, hw, top=10):
    """A lumpy cushion of moss: a scalloped top edge."""
    y = GROUND
    n = max(3, int(hw / 9))
    pts = ["M", cx - hw, y + 2]
    for i in range(n):
        xa = cx - hw + (2 * hw) * (i + 0.5) / n
        xb = cx - hw + (2 * hw) * (i + 1) / n
        rise = top * (0.75 + 0.25 * math.sin(i * 2.1 + 1))
        edge = 1 - abs((xa - cx) / hw) ** 2 * 0.55
        pts += ["Q", xa, y - rise * 2 * edge, xb, y - (top * 0.5 if i < n - 1 else -2)]
    pts += ["Q", cx, y + 6, cx - hw, y + 2, "Z"]
    return P(*pts)


def crumbs(cx, hw):
    """Two or three earth crumbs on a mound."""
    d = P("M", cx - hw * 0.5, GROUND - 3, "l", 4, -1, "M", cx + hw * 0.25, GROUND - 5, "l", 4, 0,
          "M", cx + hw * 0.6, GROUND - 1, "l", 3, -1)
    return path(d, "none", WOOD_D, 2.5, ' opacity="0.8"')


def mushroom_svg(parts, defs, shadow_rx, shadow_cx=75, extra_front=()):
    defs = [blur("sh", 2.6, "-20%", "140%"),
            lin("stem", PARCH_L, PARCH_D),
            lin("earth", EARTH, WOOD_D, vertical=True),
            lin("moss", HERB, CLOAK, vertical=True)] + list(defs)
    body = [f'<ellipse cx="{f(shadow_cx)}" cy="{GROUND + 1}" rx="{f(shadow_rx)}" ry="4.5" '
            f'fill="{SHADOW}" opacity="0.3" filter="url(#sh)"/>']
    back = "".join(f'<path d="{d}"/>' for d, *_ in parts)
    body.append(f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{SIL}">{back}</g>')
    for d, fill, lw, details in parts:
        body.append(path(d, fill, OUTLINE, lw))
        body.extend(details)
    body.extend(extra_front)
    return svg(150, 150, defs, body)


# --- the twelve species ---------------------------------------------------------

def honey():
    # A tuft of three slender golden caps from one mossy base.
    defs = [rad("cap", GOLD_L, GOLD, GOLD_D)]
    caps = [(80, 44, 50, 27, 76), (40, 66, 44, 24, 64), (114, 84, 38, 21, 88)]
    parts = []
    for cx, by, w, h, xb in caps:
        wt, wb = 0.12 * w, 0.15 * w
        parts.append((stem(cx, by - 4, xb, GROUND + 1, wt, wb), "url(#stem)", LINE,
                      [path(ring(cx + (xb - cx) * 0.2, by + 14, wt + 1, 5), PARCH_L, OUTLINE, 3)]))
    for cx, by, w, h, _ in caps:
        dots = "".join(
            f'<circle cx="{f(cx + dx * w)}" cy="{f(by - dy * h)}" r="{f(max(1.8, w * 0.045))}" '
            f'fill="{GOLD_S}" opacity="0.7"/>'
            for dx, dy in ((-0.25, 0.55), (0.2, 0.5), (-0.05, 0.35), (0.35, 0.22), (-0.38, 0.2)))
        umbo = path(P("M", cx - 0.17 * w, by - h + 3, "Q", cx, by - h - 2, cx + 0.17 * w, by - h + 3,
                      "Q", cx, by - h + 9, cx - 0.17 * w, by - h + 3, "Z"), GOLD_D, None)
        parts.append((dome(cx, by, w, h), "url(#cap)", LINE,
                       [umbo, dots, cap_shine(cx, by, w, h)]))
    parts.append((moss_mound(76, 40, 9), "url(#moss)", 3,
                   [path(P("M", 50, GROUND - 5, "q", 6, -5, 12, -4, "M", 84, GROUND - 7, "q", 6, -4, 12, -2),
                         "none", HERB_L, 2.6, ' opacity="0.8"')]))
    return mushroom_svg(parts, defs, 50)


def volnushka():
    # Pink milk caps: a wide funnel cap with rings and a woolly rim.
    defs = [rad("cap", PINK_L, PINK, PINK_D), lin("pstem", PARCH_L, PINK_L)]

    def cap(cx, ry, w):
        s = w / 200
        pts = [(-100, 0), (-104, -49.5), (-60, -44), (-24, -29.7), (0, -16.5), (24, -29.7),
               (60, -44), (104, -49.5), (100, 0), (0, 88), (-100, 0)]
        q = [(cx + x * s, ry + y * s) for x, y in pts]
        return P("M", *q[0], "C", *q[1], *q[2], *q[3], "Q", *q[4], *q[5],
                 "C", *q[6], *q[7], *q[8], "Q", *q[9], *q[10], "Z")

    def details(cx, ry, w):
        s = w / 200
        bands = path(P("M", cx - 70 * s, ry + 12 * s, "Q", cx, ry + 48 * s, cx + 70 * s, ry + 12 * s),
                     "none", PINK_D, max(2.2, 3.5 * s * 1.6), ' opacity="0.6"')
        bands2 = path(P("M", cx - 86 * s, ry - 3 * s, "Q", cx, ry + 40 * s, cx + 86 * s, ry - 3 * s),
                      "none", PINK_D, 2.2, ' opacity="0.45"')
        dip = path(P("M", cx - 44 * s, ry - 15 * s, "Q", cx, ry + 10 * s, cx + 44 * s, ry - 15 * s,
                     "Q", cx, ry - 2 * s, cx - 44 * s, ry - 15 * s, "Z"), PINK_D, None)
        fringe = []
        for i in range(-6, 7):
            t = i / 7
            x = cx + t * 96 * s
            y = ry + (1 - t * t) * 44 * s
            fringe.append(P("M", x, y, "l", -2 * t * 1.5, 7 * s + 3))
        fr = path(" ".join(fringe), "none", PINK_L, 2.6)
        shine = path(P("M", cx - 78 * s, ry - 8 * s, "Q", cx - 70 * s, ry - 28 * s, cx - 46 * s, ry - 31 * s),
                     "none", SHINE, max(3, 5 * s * 1.5), ' opacity="0.8"')
        return [bands2, bands, dip, shine, fr]

    big, small = (60, 66, 92), (114, 100, 50)
    parts = []
    for cx, ry, w in (big, small):
        wt = 0.1 * w
        parts.append((stem(cx, ry + 0.1 * w, cx + 2, GROUND + 1, wt, wt * 1.18), "url(#pstem)", LINE, []))
        parts.append((cap(cx, ry, w), "url(#cap)", LINE, details(cx, ry, w)))
    parts.append((mound(84, 48), "url(#earth)", 3, [crumbs(84, 48)]))
    return mushroom_svg(parts, defs, 56, 82)


def flyagaric():
    # Red caps with white warts and a white skirt; a young round button in front.
    defs = [rad("cap", BERRY_L, BERRY, BERRY_D)]
    spots = [(-0.215, 0.6, 0.061), (0.02, 0.8, 0.056), (0.214, 0.5, 0.066), (-0.082, 0.33, 0.046),
             (-0.35, 0.21, 0.041), (0.112, 0.19, 0.046), (0.347, 0.17, 0.036), (-0.122, 0.75, 0.031)]

    def mush(cx, by, w, h, stem_len, young=False, ndots=8):
        wt, wb = 0.092 * w, 0.13 * w
        st = stem(cx, by - 3, cx - 1, GROUND + 1, wt, wb)
        skirt = []
        if not young:
            y = by + stem_len * 0.16
            skirt = [path(ring(cx, y, wt + 2, 0.07 * w + 2), PARCH_L, OUTLINE, 3)]
        dots = "".join(
            f'<ellipse cx="{f(cx + dx * w)}" cy="{f(by - dy * h)}" rx="{f(max(r * w, 3.4))}" '
            f'ry="{f(max(r * w, 3.4) * 0.85)}" fill="{PARCH_L}" stroke="{OUTLINE}" stroke-width="2.2"/>'
            for dx, dy, r in spots[:ndots])
        gills = path(rim_band(cx, by, w, 0.09, 0.14, 0.075), PARCH_L, OUTLINE, 2.8)
        return [(st, "url(#stem)", LINE, skirt),
                (dome(cx, by, w, h, 0.117), "url(#cap)", LINE,
                 [gills, dots, cap_shine(cx, by, w, h)])]

    parts = mush(64, 72, 86, 46, GROUND - 72) + mush(116, 98, 50, 28, GROUND - 98, ndots=5)
    parts += mush(32, 126, 30, 22, 12, young=True, ndots=3)
    parts.append((mound(70, 56, top=7), "url(#earth)", 3, [crumbs(74, 50)]))
    return mushroom_svg(parts, defs, 60, 74)


def stropharia():
    # Wine-red broad caps with lavender gills, creamy scales and a white ring.
    defs = [rad("cap", PINK_D, BERRY_D, WINE_D), rad("cap2", PINK_D, BERRY_D, WINE_D, 0.3, 0.2)]

    def mush(cx, by, w, h, grad, skirt):
        wt, wb = 0.095 * w, 0.12 * w
        st = stem(cx, by - 3, cx - 1, GROUND + 1, wt, wb)
        det = [path(ring(cx, by + 14, wt + 2, 6), PARCH_L, OUTLINE, 3)] if skirt else []
        scales = "".join(f'<circle cx="{f(cx + dx * w)}" cy="{f(by - dy * h)}" r="{f(max(1.8, 0.02 * w))}" '
                         f'fill="{PARCH_L}" opacity="0.9"/>'
                         for dx, dy in ((-0.4, 0.1), (-0.28, 0.03), (0.37, 0.05), (0.3, 0.2), (-0.18, 0.5), (0.12, 0.62)))
        gills = path(rim_band(cx, by, w, 0.08, 0.15, 0.07), LAV_D, OUTLINE, 2.8)
        return [(st, "url(#stem)", LINE, det),
                (broad(cx, by, w, h, 0.13), grad, LINE, [gills, scales, cap_shine(cx, by, w, h)])]

    parts = mush(112, 94, 50, 26, "url(#cap)", False) + mush(60, 72, 92, 42, "url(#cap2)", True)
    parts.append((mound(78, 54), "url(#earth)", 3, [crumbs(78, 54)]))
    return mushroom_svg(parts, defs, 58, 78)


def morels():
    # Three honeycombed spindles of different heights.
    defs = [rad("cap", PARCH_M, PARCH_D, WOOD_L), lin("pit", EARTH, WOOD_D, vertical=True)]

    def morel(cx, top, w, h, stem_top_hw):
        bot = top + h
        hw = w / 2
        cap = P("M", cx, top, "C", cx + hw * 0.44, top + h * 0.01, cx + hw * 0.96, top + h * 0.32,
                cx + hw, top + h * 0.59, "C", cx + hw * 1.04, top + h * 0.83, cx + hw * 0.72, bot,
                cx, bot, "C", cx - hw * 0.72, bot, cx - hw * 1.04, top + h * 0.83, cx - hw, top + h * 0.59,
                "C", cx - hw * 0.96, top + h * 0.32, cx - hw * 0.44, top + h * 0.01, cx, top, "Z")
        pits = []
        rows = 5
        for r in range(rows):
            t = (r + 0.6) / (rows + 0.4)
            y = top + h * t
            half = hw * (0.55 + 0.45 * math.sin(math.pi * min(1, t * 1.1 + 0.05))) * 0.78
            n = 1 + (r > 0) + (r in (2, 3))
            for k in range(n):
                x = cx + (0 if n == 1 else (-half + 2 * half * k / (n - 1)) * 0.8) + (2 if r % 2 else -2)
                pw, ph = w * 0.16, h * 0.075
                pits.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(pw)}" ry="{f(ph)}" '
                            f'transform="rotate({(k * 17 + r * 11) % 24 - 12} {f(x)} {f(y)})" fill="url(#pit)"/>')
        shine = path(P("M", cx - hw * 0.62, top + h * 0.72, "Q", cx - hw * 0.72, top + h * 0.4, cx - hw * 0.3, top + h * 0.12),
                     "none", SHINE, 3, ' opacity="0.6"')
        st = stem(cx, bot - 6, cx, GROUND + 1, stem_top_hw, stem_top_hw * 1.1)
        return [(st, "url(#stem)", LINE, []), (cap, "url(#cap)", LINE, pits + [shine])]

    parts = morel(76, 16, 40, 78, 12) + morel(38, 52, 32, 58, 10) + morel(112, 66, 30, 52, 9)
    parts.append((mound(76, 54), "url(#earth)", 3, [crumbs(76, 54)]))
    return mushroom_svg(parts, defs, 58, 76)


def cobweb():
    # Lavender domes with a cobweb veil of cream threads under the rim.
    defs = [rad("cap", LAV_L, LAV, LAV_D), lin("lstem", PARCH_L, LAV_L)]

    def mush(cx, by, w, h):
        wt, wb = 0.097 * w, 0.16 * w
        st = stem(cx, by - 3, cx, GROUND + 1, wt, wb)
        x0, x1 = cx - w / 2, cx + w / 2
        L = by + 0.3 * w
        web = path(P("M", x0 + 0.05 * w, by + 1, "C", x0 + 0.2 * w, by + 0.08 * w, cx - 0.13 * w, by + 0.14 * w, cx - wt, L,
                     "M", x1 - 0.05 * w, by + 1, "C", x1 - 0.2 * w, by + 0.08 * w, cx + 0.13 * w, by + 0.14 * w, cx + wt, L,
                     "M", x0 + 0.2 * w, by + 0.06 * w, "Q", cx - 0.1 * w, by + 0.16 * w, cx - 0.02 * w, L + 4),
                   "none", PARCH_L, 2.6, ' opacity="0.9"')
        thread = path(P("M", x0 + 0.13 * w, by + 0.03 * w, "Q", cx, by + 0.16 * w, x1 - 0.13 * w, by + 0.03 * w),
                      "none", PARCH_L, 2.2, ' opacity="0.7"')
        ribs = path(P("M", cx - 0.17 * w, by - 0.88 * h, "Q", cx - 0.26 * w, by - 0.6 * h, cx - 0.24 * w, by - 0.3 * h,
                      "M", cx + 0.17 * w, by - 0.88 * h, "Q", cx + 0.25 * w, by - 0.6 * h, cx + 0.23 * w, by - 0.3 * h),
                    "none", LAV_L, 2.4, ' opacity="0.6"')
        return [(st, "url(#lstem)", LINE, [web, thread]),
                (dome(cx, by, w, h, 0.118), "url(#cap)", LINE, [ribs, cap_shine(cx, by, w, h)])]

    parts = mush(106, 90, 56, 30) + mush(58, 66, 84, 45) + mush(26, 116, 32, 19)
    parts.append((mound(70, 56), "url(#earth)", 3, [crumbs(70, 56)]))
    return mushroom_svg(parts, defs, 60, 72, [sparkle(128, 40, 8)])


def matsutake():
    # Stout brown-capped mushrooms among fallen pine needles.
    defs = [rad("cap", WOOD_L, WOOD_M, WOOD_D)]

    def mush(cx, by, w, h):
        wt, wb = 0.165 * w, 0.2 * w
        st = stem(cx, by - 4, cx - 1, GROUND + 1, wt, wb)
        n = int((GROUND - by) / 16)
        scales = " ".join(P("M", cx + (((i * 37) % 11) / 11 - 0.6) * wt * 1.3, by + 14 + i * (GROUND - by - 22) / max(1, n),
                            "q", 4, -4, 9, 0) for i in range(n))
        det = [path(scales, "none", EARTH, 2.8)]
        grain = path(P("M", cx - 0.34 * w, by - 0.2 * h, "Q", cx - 0.27 * w, by - 0.62 * h, cx - 0.07 * w, by - 0.9 * h,
                       "M", cx - 0.14 * w, by - 0.1 * h, "Q", cx - 0.09 * w, by - 0.5 * h, cx + 0.0 * w, by - 0.8 * h,
                       "M", cx + 0.16 * w, by - 0.1 * h, "Q", cx + 0.19 * w, by - 0.5 * h, cx + 0.1 * w, by - 0.8 * h,
                       "M", cx + 0.34 * w, by - 0.2 * h, "Q", cx + 0.28 * w, by - 0.6 * h, cx + 0.13 * w, by - 0.88 * h),
                     "none", WOOD_D, 2.4, ' opacity="0.6"')
        gills = path(rim_band(cx, by, w, 0.1, 0.115, 0.06), STEM, OUTLINE, 2.8)
        return [(st, "url(#stem)", LINE, det),
                (broad(cx, by, w, h, 0.15), "url(#cap)", LINE, [grain, gills, cap_shine(cx, by, w, h)])]

    parts = mush(104, 86, 58, 28) + mush(56, 60, 76, 38)
    pairs = []
    for x, y, ang, L in ((16, 140, -8, 28), (24, 137, -26, 22), (134, 140, 190, 26), (128, 137, 206, 20)):
        for spread in (-7, 7):
            a_ = math.radians(ang + spread)
            pairs += ["M", x, y, "L", x + math.cos(a_) * L, y + math.sin(a_) * L]
    needles = P(*pairs)
    needle_back = f'<path d="{needles}" fill="none" stroke="{OUTLINE}" stroke-width="7.5"/>'
    needle_front = path(needles, "none", CLOAK, 3)
    sheaths = "".join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{WOOD_M}" stroke="{OUTLINE}" stroke-width="2"/>'
                      for x, y in ((16, 140), (24, 137), (134, 140), (128, 137)))
    parts.append((mound(78, 46), "url(#earth)", 3, [crumbs(78, 46), needle_back, needle_front, sheaths]))
    return mushroom_svg(parts, defs, 60, 78)


def hole():
    # The little mushroom house: an orange cap over a cream stem with a door
    # and a round window; a small plain one keeps it company.
    defs = [rad("cap", AUB_L, CAP, AUB), lin("door", WOOD_L, WOOD_M, vertical=True)]

    def house_cap(cx, by, w, h):
        x0, x1 = cx - w / 2, cx + w / 2
        return P("M", x0, by - 0.1 * h, "C", x0 - 0.01 * w, by - 0.7 * h, cx - 0.28 * w, by - h, cx, by - h,
                 "C", cx + 0.28 * w, by - h, x1 + 0.01 * w, by - 0.7 * h, x1, by - 0.1 * h,
                 "C", x1, by + 0.06 * h, x1 - 0.15 * w, by + 0.08 * h, cx, by + 0.08 * h,
                 "C", x0 + 0.15 * w, by + 0.08 * h, x0, by + 0.06 * h, x0, by - 0.1 * h, "Z")

    # the house (main)
    cx, by, w, h = 68, 66, 100, 44
    bulb = P("M", cx - 0.16 * w, by - 6, "C", cx - 0.3 * w, by + 18, cx - 0.34 * w, GROUND - 24, cx - 0.26 * w, GROUND,
             "Q", cx, GROUND + 7, cx + 0.26 * w, GROUND,
             "C", cx + 0.34 * w, GROUND - 24, cx + 0.3 * w, by + 18, cx + 0.16 * w, by - 6, "Z")
    door = P("M", cx - 9, GROUND + 1, "L", cx - 9, GROUND - 22, "Q", cx, GROUND - 35, cx + 9, GROUND - 22,
             "L", cx + 9, GROUND + 1, "Z")
    det = [path(door, "url(#door)", OUTLINE, LINE),
           path(P("M", cx, GROUND - 27, "L", cx, GROUND), "none", WOOD_D, 2.2),
           f'<circle cx="{cx + 5}" cy="{GROUND - 11}" r="2.2" fill="{GOLD}"/>',
           f'<circle cx="{cx + 17}" cy="{by + 24}" r="6" fill="{GLOW_WARM}" stroke="{OUTLINE}" stroke-width="3"/>',
           path(P("M", cx + 11, by + 24, "H", cx + 23, "M", cx + 17, by + 18, "V", by + 30), "none", OUTLINE, 2),
           path(P("M", cx - 0.22 * w, by + 16, "Q", cx - 0.27 * w, by + 36, cx - 0.24 * w, GROUND - 16),
                "none", SHINE, 3.5, ' opacity="0.6"')]
    band = path(P("M", cx - 0.43 * w, by + 0.02 * h, "Q", cx, by + 0.16 * h, cx + 0.43 * w, by + 0.02 * h,
                  "Q", cx + 0.43 * w, by + 0.1 * h, cx, by + 0.18 * h, "Q", cx - 0.43 * w, by + 0.1 * h,
                  cx - 0.43 * w, by + 0.02 * h, "Z"), GOLD_L, OUTLINE, 2.6)
    parts = [(bulb, "url(#stem)", LINE, det),
             (house_cap(cx, by, w, h), "url(#cap)", LINE,
              [band, cap_shine(cx, by, w, h), f'<circle cx="{f(cx - 0.08 * w)}" cy="{f(by - 0.93 * h)}" r="2.6" fill="{SHINE}" opacity="0.7"/>'])]
    # a small plain neighbour
    sx, sb, sw, sh = 124, 112, 34, 20
    parts += [(stem(sx, sb - 3, sx, GROUND + 1, 5.5, 7), "url(#stem)", LINE, []),
              (house_cap(sx, sb, sw, sh), "url(#cap)", LINE, [cap_shine(sx, sb, sw, sh, 3)])]
    parts.append((mound(84, 54, top=7), "url(#earth)", 3, [crumbs(86, 50)]))
    return mushroom_svg(parts, defs, 60, 82)


def marine():
    # One tall sea-blue bell with wave bands and glowing spots (shown as
    # single copies side by side), and a small bud at its foot.
    defs = [rad("cap", SEA_L, SEA, SEA_D), lin("sstem", SEA_L, SEA)]

    def mush(cx, by, w, h, lean):
        wt, wb = 0.095 * w, 0.12 * w
        st = stem(cx + lean * 0.3, by - 3, cx + lean, GROUND + 1, wt, wb)
        waves = []
        for k, (yy, amp, span) in enumerate(((0.14, 0.06, 0.38), (0.5, 0.05, 0.25))):
            y = by - yy * h
            x = cx - span * w
            seg = ["M", x, y]
            steps = 4 if k == 0 else 3
            dx = 2 * span * w / steps
            for i in range(steps):
                seg += ["Q", x + dx * (i + 0.5), y + (amp * w if i % 2 else -amp * w), x + dx * (i + 1), y]
            waves.append(path(P(*seg), "none", SEA_D, 3 if k == 0 else 2.6, ' opacity="0.7"'))
        spots = "".join(
            f'<circle cx="{f(cx + dx * w)}" cy="{f(by - dy * h)}" r="{f(r * w * 1.6)}" fill="{GLOW_MAGIC}" opacity="0.4"/>'
            f'<circle cx="{f(cx + dx * w)}" cy="{f(by - dy * h)}" r="{f(r * w)}" fill="{GLOW_MAGIC}"/>'
            for dx, dy, r in ((-0.16, 0.7, 0.03), (0.12, 0.68, 0.027), (0.28, 0.3, 0.026), (-0.3, 0.3, 0.022), (0, 0.32, 0.026)))
        gills = path(rim_band(cx, by, w, 0.14, 0.1, 0.05), SEA_L, OUTLINE, 2.8)
        shine = path(P("M", cx - 0.37 * w, by - 0.24 * h, "Q", cx - 0.3 * w, by - 0.64 * h, cx - 0.13 * w, by - 0.84 * h),
                     "none", SHINE, max(3, 0.037 * w), ' opacity="0.8"')
        return [(st, "url(#sstem)", LINE, []),
                (cone(cx, by, w, h), "url(#cap)", LINE, waves + [spots, gills, shine])]

    parts = mush(72, 70, 96, 52, 4) + mush(112, 122, 28, 16, 0)
    parts.append((mound(82, 44), "url(#earth)", 3, [crumbs(80, 44)]))
    return mushroom_svg(parts, defs, 50, 80, [sparkle(128, 34, 8), sparkle(22, 104, 6)])


def calyx():
    # Flame-orange cup fungi sitting in a cushion of moss, a dew drop in one.
    defs = [lin("cupo", FLAME_L, AUB_L, vertical=True), lin("cupi", FLAME_D, FLAME, vertical=True),
            rad("cupc", FLAME_L, FLAME, FLAME, 0.5, 0.7), rad("dew", SHINE, SEA_L, SEA, 0.4, 0.3)]

    def cup(cx, cy, w, tilt=0.0, depth=0.75, dew=False):
        rx, ry = w / 2, w * 0.21
        outer = P("M", cx - rx, cy, "C", cx - rx, cy + depth * w * 0.78, cx - rx * 0.4, cy + depth * w * 0.85, cx, cy + depth * w * 0.85,
                  "C", cx + rx * 0.4, cy + depth * w * 0.85, cx + rx, cy + depth * w * 0.78, cx + rx, cy, "Z")

        def wavy(rx_, ry_):
            pts = []
            n = 12
            for i in range(n):
                a = 2 * math.pi * i / n
                k = 1 + (0.06 if i % 2 else -0.03)
                pts.append((cx + math.cos(a) * rx_ * k, cy + math.sin(a) * ry_ * k))
            return smooth_closed(pts)

        mouth = wavy(rx, ry)
        inner = P("M", cx - rx * 0.82, cy + ry * 0.1, "Q", cx, cy - ry * 1.2, cx + rx * 0.82, cy + ry * 0.1,
                  "Q", cx, cy + ry * 0.95, cx - rx * 0.82, cy + ry * 0.1, "Z")
        shine = path(P("M", cx - rx * 0.82, cy + w * 0.16, "Q", cx - rx * 0.7, cy + w * 0.46, cx - rx * 0.2, cy + w * 0.58),
                     "none", SHINE, max(3, w * 0.05), ' opacity="0.6"')
        det = [path(inner, "url(#cupc)", None)]
        if dew:
            dx, dy, r = cx + rx * 0.12, cy + ry * 0.15, w * 0.085
            drop = P("M", dx, dy - r * 2.1, "C", dx + r * 0.5, dy - r * 1.2, dx + r, dy - r * 0.6, dx + r, dy,
                     "A", r, r, 0, 0, 1, dx - r, dy, "C", dx - r, dy - r * 0.6, dx - r * 0.5, dy - r * 1.2, dx, dy - r * 2.1, "Z")
            det.append(path(drop, "url(#dew)", OUTLINE, 2.6))
            det.append(f'<circle cx="{f(dx - r * 0.35)}" cy="{f(dy - r * 0.35)}" r="{f(r * 0.28)}" fill="{SHINE}"/>')
        return [(outer, "url(#cupo)", LINE, [shine]), (mouth, "url(#cupi)", LINE, det)]

    parts = []
    parts += cup(104, 92, 46)
    parts += cup(56, 80, 66, dew=True)
    parts += cup(28, 118, 26)
    parts.append((moss_mound(74, 62, 12), "url(#moss)", 3,
                  [path(P("M", 30, GROUND - 6, "q", 6, -6, 13, -4, "M", 80, GROUND - 10, "q", 8, -5, 15, -3,
                          "M", 112, GROUND - 6, "q", 5, -4, 11, -2), "none", HERB_L, 2.6, ' opacity="0.8"')]))
    return mushroom_svg(parts, defs, 66, 74)


def oyster():
    # Grey fans on a short woody stub, as on the icon (shown as single copies
    # side by side): wavy rims, pale gills fanning out from the stub.
    defs = [rad("cap", OYS_L, OYS, OYS_D, 0.3, 0.3), lin("wood", WOOD_L, WOOD_M), lin("gill", SHINE, OYS_L, vertical=True)]

    def fan(xa, ya, w, h, flip=1):
        """Shelf cap growing from (xa, ya) on the stub, reaching out sideways."""
        def pt(x, y):
            return xa + flip * x * w, ya + y * h
        top = [(0, -0.2), (-0.22, -0.62), (-0.62, -0.78), (-0.92, -0.5),
               (-1.06, -0.32), (-1.04, -0.1), (-0.98, 0.06),
               (-1.04, 0.2), (-0.96, 0.34), (-0.84, 0.4),
               (-0.55, 0.52), (-0.25, 0.4), (0, 0.2)]
        q = [pt(*v) for v in top]
        cap = P("M", *q[0], "C", *q[1], *q[2], *q[3], "C", *q[4], *q[5], *q[6],
                "C", *q[7], *q[8], *q[9], "C", *q[10], *q[11], *q[12], "Z")
        # the underside: a pale crescent of gills between the rim and the stub
        g = [pt(*v) for v in ((-0.98, 0.06), (-0.6, -0.06), (-0.25, -0.02), (0, 0.02))]
        gill = P("M", *g[0], "C", *g[1], *g[2], *g[3], "L", *q[12], "C", *q[11], *q[10], *q[9],
                 "C", *q[8], *q[7], *q[6], "Z")
        rays = " ".join(P("M", *pt(-0.02, 0.12), "L", *pt(x, y)) for x, y in
                        ((-0.3, 0.3), (-0.52, 0.36), (-0.72, 0.3), (-0.88, 0.18)))
        ridge = path(P("M", *pt(-0.85, -0.32), "Q", *pt(-0.5, -0.55), *pt(-0.16, -0.3)), "none", OYS_D, 2.4, ' opacity="0.55"')
        sh = path(P("M", *pt(-0.9, -0.28), "Q", *pt(-0.78, -0.62), *pt(-0.45, -0.7)), "none", SHINE, 3.4, ' opacity="0.75"')
        return (cap, "url(#cap)", LINE,
                [ridge, sh, path(gill, "url(#gill)", OUTLINE, 2.6), path(rays, "none", OYS_D, 2, ' opacity="0.7"')])

    ox = -6  # the whole tuft sits a little left of centre, leaving room for the small fan
    stub = P("M", 90 + ox, GROUND + 1, "C", 92 + ox, 118, 94 + ox, 90, 95 + ox, 66, "Q", 106 + ox, 59, 117 + ox, 66,
             "C", 117 + ox, 92, 120 + ox, 120, 124 + ox, GROUND + 1, "Q", 107 + ox, GROUND + 6, 90 + ox, GROUND + 1, "Z")
    top = P("M", 95 + ox, 66, "Q", 106 + ox, 59, 117 + ox, 66, "Q", 106 + ox, 72, 95 + ox, 66, "Z")
    grain = path(P("M", 102 + ox, 76, "Q", 100 + ox, 100, 103 + ox, 130, "M", 111 + ox, 80, "Q", 110 + ox, 104, 114 + ox, 126),
                 "none", WOOD_D, 2.6)
    parts = [(stub, "url(#wood)", LINE, [grain, path(top, PARCH_D, OUTLINE, 2.6)]),
             fan(115 + ox, 96, 28, 23, flip=-1),
             fan(100 + ox, 116, 80, 40), fan(100 + ox, 80, 62, 32)]
    parts.append((mound(96 + ox, 42), "url(#earth)", 3, [crumbs(90 + ox, 42)]))
    return mushroom_svg(parts, defs, 52, 90 + ox)


def shiitake():
    # A dark auburn cap with pale crackle marks on a leaning cream stem
    # (shown as single copies side by side), and a small bud beside it.
    defs = [rad("cap", CAP, AUB, AUB_D)]

    def mush(cx, by, w, h, xb):
        wt, wb = 0.07 * w, 0.085 * w
        st = stem(cx + 0.06 * w, by - 3, xb, GROUND + 1, wt, wb)
        marks = " ".join(P("M", cx + dx * w - 0.04 * w, by - dy * h + 0.025 * w, "l", 0.04 * w, -0.025 * w,
                           "l", 0.04 * w, 0.025 * w)
                         for dx, dy in (((-0.22, 0.62), (0, 0.82), (0.21, 0.64), (-0.32, 0.25), (-0.1, 0.4), (0.11, 0.37), (0.33, 0.25))
                                        if w > 60 else ((-0.2, 0.55), (0.18, 0.5))))
        gills = path(rim_band(cx, by, w, 0.08, 0.11, 0.05), STEM, OUTLINE, 2.8)
        return [(st, "url(#stem)", LINE, []),
                (dome(cx, by, w, h, 0.105), "url(#cap)", LINE,
                 [path(marks, "none", STEM, max(2.6, 0.022 * w), ' opacity="0.85"'), gills, cap_shine(cx, by, w, h)])]

    parts = mush(114, 120, 30, 16, 116) + mush(68, 66, 104, 50, 80)
    parts.append((mound(90, 44), "url(#earth)", 3, [crumbs(90, 44)]))
    return mushroom_svg(parts, defs, 52, 88)


SPECIES = {"honey": honey, "volnushka": volnushka, "flyagaric": flyagaric, "stropharia": stropharia,
           "morels": morels, "cobweb": cobweb, "matsutake": matsutake, "hole": hole, "marine": marine,
           "calyx": calyx, "oyster": oyster, "shiitake": shiitake}


# --- the mushroom spot ---------------------------------------------------------
PW, PH = 240, 150
PCX, PCY, PRX, PRY = 120, 77, 93, 53


def patch_outline():
    """Soft, slightly lumpy oval of the patch."""
    pts = []
    n = 18
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + 0.025 * math.sin(3 * a + 0.6) + 0.018 * math.sin(5 * a + 2.0)
        pts.append((PCX + math.cos(a) * PRX * k, PCY + math.sin(a) * PRY * k))
    return smooth_closed(pts)


def stump_paths():
    """Silhouette pieces of the mossy stump: bark body with roots, cut top."""
    cx = STUMP_X
    body = P("M", cx - 16, 26, "C", cx - 16, 36, cx - 16, 44, cx - 19, 49, "Q", cx - 23, 54, cx - 29, 57,
             "Q", cx - 18, 61, cx - 9, 57, "Q", cx, 61, cx + 9, 57, "Q", cx + 18, 61, cx + 27, 56,
             "Q", cx + 20, 53, cx + 16, 48, "C", cx + 14, 43, cx + 14, 36, cx + 14, 26, "Z")
    top = P("M", cx - 16, 26, "C", cx - 16, 18, cx + 14, 18, cx + 14, 26,
            "C", cx + 14, 33, cx - 16, 33, cx - 16, 26, "Z")
    return body, top


STUMP_X = 48
STUMP_SHIFT = 'transform="translate(0 4)"'  # the stump sits a little into the patch


def leaf(x, y, L, W, ang, fill, vein):
    """Fallen leaf: a fat pointed oval with a midrib and a little stalk."""
    d = P("M", -L / 2, 0, "C", -L * 0.3, -W * 0.75, L * 0.2, -W * 0.7, L / 2, 0,
          "C", L * 0.2, W * 0.7, -L * 0.3, W * 0.75, -L / 2, 0, "Z")
    v = P("M", -L / 2 - 4, 0.5, "L", -L / 2, 0, "Q", 0, -W * 0.12, L * 0.36, 0)
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({ang})">'
            + path(d, fill, OUTLINE, 3) + path(v, "none", vein, 2.2) + '</g>')


def patch_svg():
    outline = patch_outline()
    body, top = stump_paths()
    defs = [
        blur("ps", 4, "-20%", "140%"), blur("in", 7, "-20%", "140%"),
        f'<clipPath id="clip"><path d="{outline}"/></clipPath>',
        f'<radialGradient id="soil" cx="0.48" cy="0.56" r="0.58"><stop offset="0" stop-color="{EARTH}"/>'
        f'<stop offset="0.65" stop-color="{EARTH}"/><stop offset="1" stop-color="{WOOD_D}"/></radialGradient>',
        lin("moss", HERB, CLOAK, vertical=True),
        lin("bark", WOOD_L, WOOD_D, mid=WOOD_M),
        lin("peb", OYS_L, OYS_D, vertical=True),
    ]
    out = [f'<path d="{outline}" fill="{SHADOW}" opacity="0.28" transform="translate(0 6)" filter="url(#ps)"/>',
           path(outline, "url(#soil)", None)]
    out.append('<g clip-path="url(#clip)">')
    # inner shade near the rim: the spot lies in the shade, a touch lower than the lawn
    out.append(f'<path d="{outline}" fill="none" stroke="{INK}" stroke-width="26" opacity="0.4" filter="url(#in)"/>')
    # crumbs and tiny twigs of forest earth, kept to the rim
    grit = []
    for x, y in ((62, 48), (74, 116), (108, 124), (176, 118), (196, 62), (160, 44), (116, 36), (40, 80), (52, 104),
                 (202, 88), (134, 126), (88, 34)):
        grit.append(P("M", x, y, "l", 3.5, -1))
    out.append(path(" ".join(grit), "none", WOOD_D, 3, ' opacity="0.9"'))
    out.append(path(P("M", 170, 54, "l", 12, 3, "M", 177, 55.5, "l", 3, -4, "M", 60, 118, "l", 11, -4),
                    "none", WOOD_M, 2.6))
    # moss cushions creeping in from the rim
    cushions = []
    for deg, r in ((176, 9), (190, 12), (204, 11), (238, 10), (254, 11), (270, 9), (286, 10), (300, 12),
                   (314, 13), (330, 12), (346, 10), (2, 9), (150, 9), (138, 8), (34, 9), (48, 7), (60, 6)):
        a = math.radians(deg)
        cushions.append((PCX + math.cos(a) * PRX * 0.99, PCY + math.sin(a) * PRY * 0.98, r))
    out.append("".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{CLOAK}" stroke="{CLOAK}" stroke-width="5"/>'
                       for x, y, r in cushions))
    out.append("".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="url(#moss)"/>' for x, y, r in cushions))
    out.append(path(" ".join(P("M", x - r * 0.6, y - r * 0.2, "Q", x - r * 0.45, y - r * 0.65, x - r * 0.05, y - r * 0.72)
                             for x, y, r in cushions), "none", HERB_L, 2.4, ' opacity="0.7"'))
    out.append('</g>')
    out.append(path(outline, "none", OUTLINE, 4.5))

    # fallen leaves on the rim
    out += [leaf(96, 38, 20, 12, -16, GOLD, GOLD_D), leaf(176, 42, 19, 11, 28, AUB_L, AUB),
            leaf(45, 96, 18, 10, 64, GOLD, GOLD_D), leaf(136, 123, 18, 10, -6, AUB_L, AUB),
            leaf(203, 70, 17, 10, 104, BERRY_L, BERRY)]

    # pebbles, front right and one at the back
    for x, y, rx, ry in ((197, 88, 8.5, 6), (190, 101, 5.5, 4), (132, 30, 6, 4.2)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#peb)" stroke="{OUTLINE}" stroke-width="3"/>')
        out.append(path(P("M", x - rx * 0.55, y - ry * 0.2, "Q", x - rx * 0.35, y - ry * 0.65, x, y - ry * 0.7),
                        "none", SHINE, 2.4, ' opacity="0.75"'))

    # the mossy stump at the back left
    cx = STUMP_X
    out.append(f'<g {STUMP_SHIFT}>')
    out.append(f'<ellipse cx="{cx + 2}" cy="58" rx="28" ry="5" fill="{SHADOW}" opacity="0.35" filter="url(#ps)"/>')
    out.append(f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{SIL}"><path d="{body}"/><path d="{top}"/></g>')
    out.append(path(body, "url(#bark)", OUTLINE, LINE))
    out.append(path(P("M", cx - 7, 34, "Q", cx - 8, 44, cx - 11, 54, "M", cx + 5, 35, "Q", cx + 6, 45, cx + 10, 54,
                      "M", cx - 1, 40, "L", cx - 1, 48), "none", WOOD_D, 2.4))
    out.append(path(top, PARCH_D, OUTLINE, LINE))
    out.append(path(P("M", cx - 10, 27, "C", cx - 10, 23, cx + 8, 23, cx + 8, 27,
                      "C", cx + 8, 30.5, cx - 10, 30.5, cx - 10, 27, "Z", "M", cx - 3, 27, "l", 3, 0),
                    "none", WOOD_L, 2.2))
    moss_cap = P("M", cx - 16, 26, "C", cx - 16, 18, cx + 14, 18, cx + 14, 26, "Q", cx + 16, 33, cx + 14, 40,
                 "Q", cx + 11, 41, cx + 10, 33, "Q", cx + 8, 27, cx + 3, 26, "Q", cx - 1, 22.5, cx - 6, 24.5,
                 "Q", cx - 11, 22, cx - 16, 26, "Z")
    out.append(path(moss_cap, "url(#moss)", OUTLINE, 3))
    out.append(path(P("M", cx - 8, 21.5, "Q", cx - 2, 19.5, cx + 4, 20), "none", HERB_L, 2.4, ' opacity="0.8"'))
    out.append(path(P("M", cx - 12, 45, "Q", cx - 16, 52, cx - 24, 56, "Q", cx - 14, 58, cx - 8, 55,
                      "Q", cx - 6, 48, cx - 12, 45, "Z"), "url(#moss)", OUTLINE, 2.6))
    out.append(path(P("M", cx - 12, 38, "Q", cx - 13, 32, cx - 12, 29), "none", SHINE, 3, ' opacity="0.55"'))
    out.append('</g>')
    return svg(PW, PH, defs, out)


def patch_light_svg():
    """Glow ring around the union of the patch and its stump; clear inside."""
    outline = patch_outline()
    body, top = stump_paths()
    sil = f'<path d="{outline}"/><g {STUMP_SHIFT}><path d="{body}"/><path d="{top}"/></g>'
    defs = [blur("gw", 5, "-25%", "150%"), blur("gc", 2.2, "-25%", "150%"), blur("gm", 3, "-25%", "150%"),
            f'<mask id="hole" maskUnits="userSpaceOnUse" x="0" y="0" width="{PW}" height="{PH}">'
            f'<rect width="{PW}" height="{PH}" fill="#ffffff"/>'
            f'<g fill="#000000" filter="url(#gm)">{sil}</g></mask>']
    out = [f'<g mask="url(#hole)" opacity="0.7">'
           f'<g fill="{GLOW_WARM}" stroke="{GLOW_WARM}" stroke-width="16" filter="url(#gw)">{sil}</g>'
           f'<g fill="{HIGHLIGHT}" stroke="{HIGHLIGHT}" stroke-width="9" filter="url(#gc)">{sil}</g>'
           f'</g>']
    return svg(PW, PH, defs, out)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {"mushroom_patch": (patch_svg(), (PW, PH), (0.5, 0.5)),
             "mushroom_patch_light": (patch_light_svg(), (PW, PH), (0.5, 0.5))}
    for sid, fn in SPECIES.items():
        files["shroom_" + sid] = (fn(), (150, 150), (0.5, 1.0))
    for name, (text, _, _) in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(text)
    if "--manifest" in sys.argv:
        for name, (_, (w, h), (px, py)) in files.items():
            print(f'"{name}": {{"file": "Mushrooms/{name}.svg", "size": [{w}, {h}], '
                  f'"pivot": [{px}, {py}], "ppu": 100}},')


if __name__ == "__main__":
    main()
