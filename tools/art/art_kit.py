"""Small SVG helpers and the palette shared by the station art generators
(drying_art.py, grinder_art.py). Colours are the names of data/Art/palette.json."""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "data", "Art")

OUTLINE = "#5a3b2a"
SOFT = "#7d5640"
INK = "#3f2a1d"
SHADOW = "#3a2416"
SHINE = "#fffbef"
PARCH_L, PARCH_M, PARCH_D, PARCH_E = "#fcf3dc", "#f3e2ba", "#e2c690", "#c9a46a"
WOOD_L, WOOD_M, WOOD_D = "#c98d58", "#9c6339", "#6e4026"
HERB_L, HERB, HERB_D, CLOAK = "#b5d48a", "#7aa85a", "#4d7a3a", "#3f6b45"
BERRY_L, BERRY, BERRY_D = "#e88a7a", "#c44d4b", "#8c3039"
LAV_L, LAV, LAV_D = "#cdbfe6", "#a48fcb", "#735c9e"
CAP, EARTH, STEM = "#b8663f", "#8a5a3c", "#f1e3c8"
GOLD_L, GOLD, GOLD_D, GOLD_S = "#ffe38f", "#f2b43f", "#c7812a", "#8f561d"
SKY_DAY, SKY_WARM, NIGHT, NIGHT_DEEP = "#c4e4ec", "#f8e2b0", "#2f2b52", "#1d1a36"
GLOW_WARM = "#ffd27a"
PINK_L, PINK, PINK_D = "#f4c6c8", "#dc7f98", "#a34c6c"
BLUE_L, BLUE, BLUE_D = "#c9d6f4", "#6f8bd6", "#3f549e"
SEA_L, SEA, SEA_D = "#d8f0f4", "#8fc6d8", "#4f8aa8"
FLAME_L, FLAME, FLAME_D = "#f08a55", "#dc5f2e", "#9e3a1e"
OYS_L, OYS, OYS_D = "#ddd3c4", "#b2a593", "#7f7264"


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def P(*items):
    return " ".join(i if isinstance(i, str) else f(i) for i in items)


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{"".join(defs)}</defs>\n'
            f'<g stroke-linecap="round" stroke-linejoin="round">\n'
            + "\n".join(body) + "\n</g></svg>\n")


def lin(id_, c0, c1, vertical=True, mid=None):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    stops = f'<stop offset="0" stop-color="{c0}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{c1}"/>'
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{stops}</linearGradient>'


def rad(id_, c0, c1, c2, cx=0.38, cy=0.3, r=0.8):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{c0}"/><stop offset="0.55" stop-color="{c1}"/>'
            f'<stop offset="1" stop-color="{c2}"/></radialGradient>')


def blur(id_, sd, pad="-40%", size="180%"):
    return (f'<filter id="{id_}" x="{pad}" y="{pad}" width="{size}" height="{size}">'
            f'<feGaussianBlur stdDeviation="{sd}"/></filter>')


def path(d, fill="none", stroke=OUTLINE, sw=4.5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=4.5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def circle(cx, cy, r, fill, stroke=None, sw=4.5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>'


def rrect(x, y, w, h, r, fill, stroke=None, sw=4.5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{s}{extra}/>')


def sparkle(x, y, r, fill=SHINE):
    k = r * 0.22
    d = P("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r,
          "Q", x - k, y + k, x - r, y, "Q", x - k, y - k, x, y - r, "Z")
    return path(d, fill, SOFT, 2.2, ' stroke-opacity="0.7"')


def shadow(cx, cy, rx, ry, opacity=0.26):
    return ellipse(cx, cy, rx, ry, SHADOW, extra=f' opacity="{opacity}" filter="url(#soft)"')


def smooth(pts, closed=True):
    """Catmull-Rom curve through pts, as cubic Bezier path data."""
    n = len(pts)
    out = ["M", pts[0][0], pts[0][1]]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[i - 1] if (closed or i > 0) else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += ["C", c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]]
    if closed:
        out.append("Z")
    return P(*out)


def write(area, name, text):
    folder = os.path.join(ART, area)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(text)
    return name


def write_set_manifest(area, manifest):
    """Writes an art set's own data/Art/<area>/sprites.json: one entry per line,
    sorted by sprite name, so a change shows as a line in a diff."""
    with open(os.path.join(ART, area, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n")
        items = sorted(manifest.items())
        for i, (k, v) in enumerate(items):
            fh.write(json.dumps(k) + ": " + json.dumps(v) + ("," if i + 1 < len(items) else "") + "\n")
        fh.write("}\n")


def hexmix(a, b, t):
    """Blend two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)
