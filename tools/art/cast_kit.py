"""Drawing parts for the cast (tools/art/cast_art.py): one hand for every
character. A character is a table of parts (species, skin, hair, hat,
clothes, accessories); a mood is a set of eyes, brows, mouth and an optional
gesture. Every part is drawn in the same 512 x 512 head space (head centre
about 256, 236), so a portrait, a mood face and the head of a standing
figure are the same drawing, and every character shares the ink line, the
light from the upper left and the palette of data/Art/palette.json.

Soft shading comes from gradients only (no blur filters): the game turns
every SVG into a texture when it starts, and a cast of two hundred sprites
must stay quick to rasterize."""
import math

from art_kit import (BERRY, BERRY_D, BERRY_L, BLUE, BLUE_D, BLUE_L, CAP, CLOAK, EARTH, FLAME, FLAME_D,
                     FLAME_L, GLOW_WARM, GOLD, GOLD_D, GOLD_L, GOLD_S, HERB, HERB_D, HERB_L, INK, LAV, LAV_D,
                     LAV_L, OUTLINE, OYS, OYS_D, OYS_L, PARCH_D, PARCH_E, PARCH_L, PARCH_M, PINK, PINK_D,
                     PINK_L, SEA, SEA_D, SEA_L, SHADOW, SHINE, SKY_DAY, SKY_WARM, SOFT, STEM, WOOD_D, WOOD_L,
                     WOOD_M, NIGHT, P, f, hexmix, smooth)

SKIN_L, SKIN, SKIN_S = "#fbe3cc", "#f3cba8", "#e0a883"
TAN_L, TAN, TAN_S = "#efc49c", "#d9a57c", "#b9835e"
DEEP_L, DEEP, DEEP_S = "#c48d64", "#a8744f", "#86573a"
AUB_L, AUB, AUB_D = "#d9814a", "#a9502e", "#73331f"
BLUEBERRY_L, BLUEBERRY, BLUEBERRY_D = "#a9b2da", "#5a649f", "#383f73"
WINE = "#5e2230"
GLOW_MAGIC = "#9ff0c8"

SKINS = {"light": (SKIN_L, SKIN, SKIN_S), "tan": (TAN_L, TAN, TAN_S), "deep": (DEEP_L, DEEP, DEEP_S),
         "pale": (SHINE, SEA_L, SEA)}
HAIRS = {
    "auburn": (AUB_L, AUB, AUB_D), "brown": (WOOD_L, WOOD_M, WOOD_D), "dark": (WOOD_M, WOOD_D, INK),
    "blond": (GOLD_L, GOLD, GOLD_D), "grey": (PARCH_L, OYS_L, OYS), "white": (PARCH_L, STEM, OYS_L),
    "ginger": (FLAME_L, CAP, AUB_D), "sea": (SEA_L, SEA, SEA_D), "wine": (PINK_D, WINE, INK), "black": (BLUEBERRY_D, "#2f2a3a", INK),
}
# The colours of clothes and hats, by name: (light, mid, dark).
CLOTH = {
    "green": (HERB_L, HERB, HERB_D), "cloak": (HERB, CLOAK, "#2f5236"), "red": (BERRY_L, BERRY, BERRY_D),
    "lavender": (LAV_L, LAV, LAV_D), "plum": ("#7d68a3", "#5d4a7e", "#45375f"), "blue": (BLUE_L, BLUE, BLUE_D),
    "navy": (BLUEBERRY_L, BLUEBERRY, BLUEBERRY_D), "sea": (SEA_L, SEA, SEA_D), "gold": (GOLD_L, GOLD, GOLD_D),
    "brown": (WOOD_L, WOOD_M, WOOD_D), "earth": (CAP, EARTH, WOOD_D), "cream": (PARCH_L, STEM, PARCH_E),
    "paper": (PARCH_L, PARCH_M, PARCH_D), "steel": (PARCH_L, OYS_L, OYS_D), "grey": (OYS_L, OYS, OYS_D),
    "pink": (PINK_L, PINK, PINK_D), "wine": (PINK_D, WINE, "#3e1620"), "flame": (FLAME_L, FLAME, FLAME_D),
    "night": (BLUEBERRY, NIGHT, "#1d1a36"), "leather": (WOOD_M, WOOD_D, "#4a2a18"),
}

CX = 256
HY = 236  # head centre
EY = 250  # eye line


class Canvas:
    """Collects the defs (each id once) and the drawing of one SVG."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []

    def d(self, id_, text):
        self.defs.setdefault(id_, text)
        return f"url(#{id_})"

    def add(self, *items):
        self.body.extend(i for i in items if i)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{"".join(self.defs.values())}</defs>\n'
                f'<g stroke-linecap="round" stroke-linejoin="round">\n' + "\n".join(self.body) + "\n</g></svg>\n")

    # gradients -----------------------------------------------------------------
    def vgrad(self, c0, c1, x2=0, y2=1):
        id_ = "v" + c0[1:] + c1[1:] + (f"{x2}{y2}" if (x2, y2) != (0, 1) else "")
        return self.d(id_, f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                           f'<stop offset="0" stop-color="{c0}"/><stop offset="1" stop-color="{c1}"/>'
                           f'</linearGradient>')

    def rgrad(self, c0, c1, c2, cx=0.38, cy=0.3, r=0.8):
        id_ = "r" + c0[1:] + c1[1:] + c2[1:] + f"{int(cx * 100)}{int(cy * 100)}{int(r * 100)}"
        return self.d(id_, f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
                           f'<stop offset="0" stop-color="{c0}"/><stop offset="0.55" stop-color="{c1}"/>'
                           f'<stop offset="1" stop-color="{c2}"/></radialGradient>')

    def fade(self, c, op=0.6):
        """A radial gradient from colour c to nothing: blush, glow, soft shadow."""
        id_ = "f" + c[1:] + str(int(op * 100))
        return self.d(id_, f'<radialGradient id="{id_}" cx="0.5" cy="0.5" r="0.5">'
                           f'<stop offset="0" stop-color="{c}" stop-opacity="{op}"/>'
                           f'<stop offset="0.6" stop-color="{c}" stop-opacity="{op * 0.55:.2f}"/>'
                           f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')

    def clip(self, id_, shape):
        return self.d(id_, f'<clipPath id="{id_}">{shape}</clipPath>')


# primitives ------------------------------------------------------------------------
def pth(d, fill="none", stroke=OUTLINE, sw=5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def ell(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def circ(cx, cy, r, fill, stroke=OUTLINE, sw=5, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>'


def line(pts, stroke=OUTLINE, sw=4, extra=""):
    return pth(smooth(pts, closed=False), "none", stroke, sw, extra)


def group(items, extra=""):
    return f"<g{extra}>" + "".join(i for i in items if i) + "</g>"


def mirror(items):
    """The same shapes mirrored about the head's centre line."""
    return group(items, f' transform="translate({2 * CX} 0) scale(-1 1)"')


def blob(cx, cy, rx, ry, squash=0.0, n=12, wobble=0.0, seed=0):
    """A closed soft shape through n points of an ellipse; squash narrows the
    lower half (a chin), wobble makes it lumpy (a potato, a cloud)."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = 1 - squash * max(0.0, math.sin(t))
        w = 1 + wobble * math.sin(3.1 * i + seed)
        pts.append((cx + rx * math.cos(t) * k * w, cy + ry * math.sin(t) * w))
    return smooth(pts)


def star_path(cx, cy, r, inner=0.45, points=5, rot=-90, round_=0.18):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180 * i / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out = ["M"]
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        if i % 2 == 0:  # round each outer tip a little
            px, py = pts[i - 1]
            nx, ny = pts[(i + 1) % n]
            a = (x + (px - x) * round_, y + (py - y) * round_)
            b = (x + (nx - x) * round_, y + (ny - y) * round_)
            out += ([] if i == 0 else ["L"]) + [a[0], a[1], "Q", x, y, b[0], b[1]]
        else:
            out += ["L", x, y]
    return P(*out, "Z")


def sparkle(x, y, r, fill=SHINE):
    k = r * 0.22
    d = P("M", x, y - r, "Q", x + k, y - k, x + r, y, "Q", x + k, y + k, x, y + r,
          "Q", x - k, y + k, x - r, y, "Q", x - k, y - k, x, y - r, "Z")
    return pth(d, fill, SOFT, 2.5)


def shine(pts, sw=6, op=0.7):
    return line(pts, SHINE, sw, f' opacity="{op}"')


# expressions -----------------------------------------------------------------------
class Layout:
    """Where a face's features sit: eye centres at cx +- dx on line ey, eye size
    s (1 = a human's), brows by, mouth my with half width mw."""

    def __init__(self, cx=CX, ey=EY, dx=42, s=1.0, by=None, my=None, mw=24, nose=True, lid=SKIN,
                 iris=(HERB_L, HERB, HERB_D), lashes=False, blush=True, tone=OUTLINE):
        self.cx, self.ey, self.dx, self.s = cx, ey, dx, s
        self.by = by if by is not None else ey - 40 * s
        self.my = my if my is not None else ey + 58
        self.mw, self.nose, self.lid, self.iris = mw, nose, lid, iris
        self.lashes, self.blush, self.tone = lashes, blush, tone
        self.mouth = True


# eyes, brows, mouth and gesture of each kind of mood
EXPR = {
    "base": ("open", "soft", "smile", None),
    "smile": ("calm", "soft", "smile_wide", None),
    "happy": ("happy", "raised", "grin", "sparkles"),
    "joy": ("happy", "raised", "grin", "joy"),
    "sad": ("down", "sad", "frown", "tear"),
    "fright": ("wide", "high", "shout", "hands_up"),
    "question": ("side", "quizzical", "pout", "hand_cheek"),
    "frown": ("narrow", "angry", "frown", None),
    "dissatisfied": ("half", "flat_angry", "wavy", "arms"),
    "exclaim": ("wide", "raised", "shout", "finger_up"),
    "astonish": ("wide", "high", "o", None),
    "thought": ("up", "quizzical", "side", "hand_chin"),
    "inspire": ("starry", "raised", "grin", "bulb"),
    "wiz": ("focus", "focus", "smirk", "spark"),
    "proud": ("calm", "proud", "smirk", "sparkles"),
    "bewilder": ("dots", "quizzical", "wavy", "swirl"),
    "anxious": ("wide", "sad", "wavy", "sweat"),
    "angry": ("narrow", "angry", "teeth", "steam"),
    "talk": ("open", "raised", "talk", None),
    "transform": ("wide", "high", "o", "magic"),
    # resting faces that give a character its temper
    "anxious_base": ("open", "sad", "smile", None),
    "nervous": ("open", "sad", "wavy", "sweat"),
    "grumpy": ("half", "flat_angry", "frown", None),
    "calm_base": ("calm", "soft", "smile", None),
    "happy_soft": ("happy", "soft", "smile_wide", None),
    "mischief": ("open", "proud", "smirk", None),
    "proud_base": ("half", "proud", "smirk", None),
    "grumpy_cute": ("open", "flat_angry", "pout", None),
    "bust_happy": ("open", "raised", "grin", None),
}

MOOD_KIND = {
    "Base": "base", "Smile": "smile", "Happy": "happy", "HappyKroha": "joy", "Sadness": "sad",
    "Fright": "fright", "Questioning": "question", "Frowning": "frown", "Dissatisfied": "dissatisfied",
    "Exclamation": "exclaim", "Astonishment": "astonish", "Thoughtfulness": "thought",
    "Inspiration": "inspire", "Wiz": "wiz", "Narcissism": "proud", "Bewilderment": "bewilder",
    "FunnyAnxiety": "anxious", "Angry": "angry", "Middle": "talk", "Right": "talk", "Left": "talk",
    "Transformation": "transform",
}


def eye(c, L, x, side, kind):
    """One eye at (x, L.ey); side is -1 for the left one (the viewer's), +1 for the right."""
    s, y = L.s, L.ey
    rx, ry = 19 * s, 23 * s
    out = []
    if kind in ("happy", "calm"):
        # closed eyes: happy arcs bow up, calm arcs bow down
        k = -1 if kind == "happy" else 1
        out.append(line([(x - rx, y + 2 * s), (x, y + k * 14 * s), (x + rx, y + 2 * s)], L.tone, 6 * s))
        if L.lashes or kind == "calm":
            out.append(line([(x + side * rx, y + 2 * s), (x + side * (rx + 8 * s), y - 5 * s)], L.tone, 4 * s))
        return out
    if kind == "wide":
        rx, ry = 22 * s, 27 * s
    white = ell(x, y, rx, ry, "#fffbef", L.tone, 3.5 * s)
    out.append(white)
    ix, iy, ir = x, y + 3 * s, 14 * s
    if kind == "side":
        ix += 8 * s
    elif kind == "up":
        ix += 5 * s
        iy -= 8 * s
    elif kind == "down":
        iy += 6 * s
    elif kind == "wide":
        ir = 11 * s
    elif kind == "dots":
        ir = 7 * s
    irisf = c.rgrad(L.iris[0], L.iris[1], L.iris[2], 0.45, 0.35, 0.7)
    out.append(f'<clipPath id="e{side + 1}{int(x)}"><ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}"/>'
               '</clipPath>')
    inner = [circ(ix, iy, ir, irisf, None), circ(ix + 0.5 * s, iy + 1 * s, ir * 0.52, INK, None)]
    if kind == "starry":
        inner.append(pth(star_path(ix + 4 * s, iy - 4 * s, 9 * s, 0.45), SHINE, None))
    else:
        inner += [circ(ix + 5 * s, iy - 5 * s, 4.6 * s, SHINE, None), circ(ix - 4 * s, iy + 5 * s, 2.2 * s, SHINE, None)]
    # lids: a heavy line along the top, lowered for the sleepy, sad and focused kinds
    lid_drop = {"half": 0.45, "down": 0.32, "narrow": 0.5, "focus": 0.35}.get(kind, 0)
    if lid_drop:
        top = y - ry + 2 * ry * lid_drop
        tilt = {"down": 6 * s, "narrow": -7 * s, "focus": -5 * s}.get(kind, 0) * -side
        inner.append(pth(P("M", x - rx - 4, y - ry - 4, "L", x + rx + 4, y - ry - 4, "L", x + rx + 4,
                           top - tilt, "L", x - rx - 4, top + tilt, "Z"), L.lid, None))
        if kind == "narrow":
            inner.append(pth(P("M", x - rx - 4, y + ry + 4, "L", x + rx + 4, y + ry + 4, "L", x + rx + 4,
                               y + ry * 0.55, "L", x - rx - 4, y + ry * 0.55, "Z"), L.lid, None))
    out.append(group(inner, f' clip-path="url(#e{side + 1}{int(x)})"'))
    out.append(ell(x, y, rx, ry, "none", L.tone, 3.5 * s))
    if lid_drop:
        top = y - ry + 2 * ry * lid_drop
        tilt = {"down": 6 * s, "narrow": -7 * s, "focus": -5 * s}.get(kind, 0) * -side
        out.append(line([(x - rx - 2, top + tilt), (x + rx + 2, top - tilt)], L.tone, 6 * s))
    else:
        out.append(pth(P("M", x - rx - 2 * s, y - 3 * s, "Q", x - rx * 0.6, y - ry - 3 * s, x, y - ry - 2 * s,
                         "Q", x + rx * 0.7, y - ry - 2 * s, x + rx + 2 * s, y - 6 * s), "none", L.tone, 6.5 * s))
    if L.lashes:
        ox = x + side * rx
        out.append(line([(ox, y - 8 * s), (ox + side * 9 * s, y - 14 * s)], L.tone, 4 * s))
        out.append(line([(ox - side * 3 * s, y - 15 * s), (ox + side * 5 * s, y - 23 * s)], L.tone, 4 * s))
    return out


def brow(L, x, side, kind, colour):
    s, y = L.s, L.by
    w = 22 * s
    inner, outer = x - side * w, x + side * w  # inner end is towards the nose
    shapes = {
        "soft": (0, -6, 0), "raised": (-12, -18, -10), "high": (-22, -30, -18), "sad": (-12, -8, 6),
        "angry": (12, -4, -8), "flat_angry": (6, -2, -2), "focus": (9, -2, -6), "proud": (-8, -20, -4),
        "quizzical": ((-20, -26, -12) if side > 0 else (2, -3, 2)),
    }
    a, m, b = shapes[kind]
    pts = [(inner, y + a * s), (x, y + m * s), (outer, y + b * s)]
    return [line(pts, colour, 9 * s)]


def mouth(c, L, kind, fill_tongue=BERRY_L):
    x, y, w = L.cx, L.my, L.mw
    t = L.tone
    inside = hexmix(BERRY_D, WINE, 0.4)
    if kind == "smile":
        return [line([(x - w, y - 3), (x, y + 9), (x + w, y - 3)], t, 5)]
    if kind == "smile_wide":
        return [line([(x - w * 1.25, y - 6), (x, y + 12), (x + w * 1.25, y - 6)], t, 5.5)]
    if kind in ("grin", "talk", "shout"):
        hw = w * (1.2 if kind == "grin" else 0.9)
        depth = {"grin": 26, "talk": 20, "shout": 34}[kind]
        top = y - (4 if kind == "grin" else 6)
        d = P("M", x - hw, top, "Q", x, top + 6, x + hw, top, "Q", x + hw * 0.7, top + depth, x, top + depth,
              "Q", x - hw * 0.7, top + depth, x - hw, top, "Z")
        clip_id = f"m{kind}{int(y)}"
        c.clip(clip_id, f'<path d="{d}"/>')
        return [pth(d, inside, None),
                group([ell(x, top + depth + 2, hw * 0.6, depth * 0.45, fill_tongue, None),
                       pth(P("M", x - hw, top - 2, "Q", x, top + 12, x + hw, top - 2, "Z"), SHINE, None)
                       if kind == "grin" else ""], f' clip-path="url(#{clip_id})"'),
                pth(d, "none", t, 5)]
    if kind == "o":
        return [ell(x, y + 6, 11, 15, inside, t, 5), ell(x, y + 14, 6, 5, fill_tongue, None)]
    if kind == "pout":
        return [ell(x + 6, y + 4, 7, 6, inside, t, 4.5)]
    if kind == "frown":
        return [line([(x - w * 0.9, y + 10), (x, y), (x + w * 0.9, y + 10)], t, 5)]
    if kind == "side":
        return [line([(x - w * 0.4, y + 5), (x + w * 0.5, y + 2), (x + w, y - 4)], t, 5)]
    if kind == "smirk":
        return [line([(x - w * 0.8, y + 4), (x + w * 0.2, y + 6), (x + w, y - 6)], t, 5.5)]
    if kind == "wavy":
        return [line([(x - w, y + 4), (x - w / 2, y - 1), (x, y + 4), (x + w / 2, y - 1), (x + w, y + 4)], t, 5)]
    if kind == "teeth":
        d = P("M", x - w, y - 4, "Q", x, y - 8, x + w, y - 4, "L", x + w * 0.9, y + 10, "Q", x, y + 6,
              x - w * 0.9, y + 10, "Z")
        return [pth(d, SHINE, t, 5), line([(x - w * 0.9, y + 3), (x + w * 0.9, y + 3)], SOFT, 3),
                line([(x, y - 6), (x, y + 8)], SOFT, 3)]
    return [line([(x - w * 0.6, y + 2), (x + w * 0.6, y + 2)], t, 5)]


def blush(c, L, strong=False):
    if not L.blush:
        return []
    fill = c.fade(BERRY_L, 0.85 if strong else 0.55)
    return [ell(L.cx - L.dx - 18 * L.s, L.ey + 40 * L.s, 28 * L.s, 17 * L.s, fill, None),
            ell(L.cx + L.dx + 18 * L.s, L.ey + 40 * L.s, 28 * L.s, 17 * L.s, fill, None)]


def nose(L):
    if not L.nose:
        return []
    x, y = L.cx, L.ey + 30
    return [pth(P("M", x + 2, y - 8, "Q", x + 12, y + 4, x - 2, y + 7), "none", SOFT, 4.5)]


def features(c, L, mood, brow_colour):
    """Brows, eyes, nose, mouth and blush of a face in the given mood kind."""
    eyes, brows, mth, _ = EXPR[mood]
    out = blush(c, L, strong=mood in ("happy", "joy", "angry", "proud"))
    for side in (-1, 1):
        out += eye(c, L, L.cx + side * L.dx, side, eyes)
    for side in (-1, 1):
        out += brow(L, L.cx + side * L.dx, side, brows, brow_colour)
    out += nose(L)
    if L.mouth:
        out += mouth(c, L, mth)
    return out


def hand(c, x, y, skin, r=26, rot=0, fingers=True):
    """A mitten-like hand: palm, thumb and finger lines, turned by rot degrees."""
    items = [ell(x, y, r, r * 1.1, c.vgrad(skin[0], skin[1]), OUTLINE, 4.5),
             ell(x - r * 0.85, y + r * 0.1, r * 0.38, r * 0.55, skin[1], OUTLINE, 4)]
    if fingers:
        items += [line([(x - r * 0.3, y - r * 1.0), (x - r * 0.3, y - r * 0.35)], SOFT, 3),
                  line([(x + r * 0.25, y - r * 1.0), (x + r * 0.25, y - r * 0.35)], SOFT, 3)]
    return group(items, f' transform="rotate({rot} {f(x)} {f(y)})"')


def gesture(c, L, mood, skin, sleeve):
    """The props and hands that make a mood read at a glance."""
    g = EXPR[mood][3]
    s, x, y = L.s, L.cx, L.ey
    out = []
    if g == "tear":
        tx, ty = x - L.dx - 4 * s, y + 30 * s
        out.append(pth(P("M", tx, ty, "Q", tx - 10, ty + 18, tx, ty + 24, "Q", tx + 10, ty + 18, tx, ty, "Z"),
                       SEA_L, SEA_D, 3))
    elif g == "joy":
        for side in (-1, 1):
            tx, ty = x + side * (L.dx + 20 * s), y + 12 * s
            out.append(pth(P("M", tx, ty, "Q", tx - 8, ty + 14, tx, ty + 19, "Q", tx + 8, ty + 14, tx, ty, "Z"),
                           SEA_L, SEA_D, 3))
        out += [sparkle(x - 150, y - 110, 18, GOLD_L), sparkle(x + 152, y - 96, 14, GOLD_L),
                sparkle(x + 170, y - 30, 10)]
    elif g == "sparkles":
        out += [sparkle(x - 150, y - 100, 16, GOLD_L), sparkle(x + 150, y - 110, 20, GOLD_L),
                sparkle(x + 172, y - 50, 10)]
    elif g == "sweat":
        tx, ty = x + L.dx + 72 * s, y - 30 * s
        out.append(pth(P("M", tx, ty, "Q", tx - 12, ty + 22, tx, ty + 28, "Q", tx + 12, ty + 22, tx, ty, "Z"),
                       SEA_L, SEA_D, 3.5))
    elif g == "swirl":
        # a little whirl of confusion above the head, and a drop of sweat
        for (sx, sy, r) in ((x - 172, y - 40, 24), (x + 176, y - 76, 19)):
            pts = [(sx + r * t / 12 * math.cos(t * 0.9), sy + r * t / 12 * math.sin(t * 0.9)) for t in range(1, 13)]
            out.append(line(pts, LAV_D, 5))
        tx, ty = x + L.dx + 72 * s, y - 30 * s
        out.append(pth(P("M", tx, ty, "Q", tx - 12, ty + 22, tx, ty + 28, "Q", tx + 12, ty + 22, tx, ty, "Z"),
                       SEA_L, SEA_D, 3.5))
    elif g == "steam":
        for side in (-1, 1):
            sx = x + side * 150
            out.append(pth(blob(sx, y - 120, 22, 16, wobble=0.12, seed=side), OYS_L, SOFT, 3.5))
            out.append(pth(blob(sx + side * 24, y - 150, 14, 11, wobble=0.1, seed=2), OYS_L, SOFT, 3))
    elif g == "hands_up":
        for side in (-1, 1):
            hx = x + side * 150
            out.append(pth(P("M", hx - side * 40, 512, "Q", hx - side * 30, 400, hx, 330), "none", OUTLINE, 46))
            out.append(pth(P("M", hx - side * 40, 512, "Q", hx - side * 30, 400, hx, 330), "none", sleeve[1], 36))
            out.append(hand(c, hx, 318, skin, 28, side * 12))
        for side in (-1, 1):
            out.append(line([(x + side * 190, y - 60), (x + side * 215, y - 80)], SOFT, 5))
            out.append(line([(x + side * 200, y - 30), (x + side * 228, y - 36)], SOFT, 5))
    elif g == "hand_chin":
        out.append(pth(P("M", x + 40, 512, "Q", x + 60, 420, x + 26, L.my + 44), "none", OUTLINE, 46))
        out.append(pth(P("M", x + 40, 512, "Q", x + 60, 420, x + 26, L.my + 44), "none", sleeve[1], 36))
        out.append(hand(c, x + 24, L.my + 34, skin, 24, -20))
    elif g == "hand_cheek":
        out.append(pth(P("M", x + 150, 512, "Q", x + 150, 440, x + L.dx + 56, L.my + 10), "none", OUTLINE, 44))
        out.append(pth(P("M", x + 150, 512, "Q", x + 150, 440, x + L.dx + 56, L.my + 10), "none", sleeve[1], 34))
        out.append(hand(c, x + L.dx + 50, L.my, skin, 22, -35))
    elif g in ("finger_up", "bulb", "spark"):
        hx, hy = x + 158, y + 60
        out.append(pth(P("M", x + 120, 512, "Q", hx + 20, 420, hx, hy + 30), "none", OUTLINE, 46))
        out.append(pth(P("M", x + 120, 512, "Q", hx + 20, 420, hx, hy + 30), "none", sleeve[1], 36))
        out.append(ell(hx, hy, 24, 26, c.vgrad(skin[0], skin[1]), OUTLINE, 4.5))
        out.append(rrect_finger(hx - 2, hy - 62, skin))
        if g == "bulb":
            out.append(circ(hx, hy - 96, 30, c.fade(GLOW_WARM, 0.9), None))
            out += [sparkle(hx, hy - 96, 22, GOLD_L), sparkle(hx - 40, hy - 130, 10, GOLD_L)]
        elif g == "spark":
            out.append(circ(hx, hy - 96, 46, c.fade(GLOW_MAGIC, 0.95), None))
            out += [pth(star_path(hx, hy - 96, 26, 0.42), GOLD_L, GOLD_D, 3.5),
                    sparkle(hx - 44, hy - 140, 12), sparkle(hx + 36, hy - 136, 9, GOLD_L),
                    line([(hx - 20, hy - 64), (hx - 52, hy - 50)], GLOW_MAGIC, 5)]
    elif g == "arms":
        # crossed arms across the chest
        for side in (-1, 1):
            out.append(pth(P("M", x + side * 170, 520, "Q", x + side * 120, 440, x - side * 70, 470),
                           "none", OUTLINE, 50))
            out.append(pth(P("M", x + side * 170, 520, "Q", x + side * 120, 440, x - side * 70, 470),
                           "none", sleeve[1], 40))
    elif g == "magic":
        out.append(circ(x, y, 220, c.fade(GLOW_MAGIC, 0.45), None))
        out += [sparkle(x - 160, y - 100, 20, GOLD_L), sparkle(x + 150, y - 120, 16),
                sparkle(x + 170, y + 60, 12, GOLD_L), sparkle(x - 170, y + 50, 12)]
    return out


def rrect_finger(x, y, skin):
    return (f'<rect x="{f(x - 10)}" y="{f(y)}" width="20" height="50" rx="10" fill="{skin[0]}" '
            f'stroke="{OUTLINE}" stroke-width="4"/>')


# people ------------------------------------------------------------------------------
def face_shape(cx=CX, cy=HY, rx=92, ry=104, squash=0.14):
    return blob(cx, cy, rx, ry, squash=squash, n=16)


def hair_back(c, style, hair, cx=CX):
    hl, hm, hd = hair
    g = c.vgrad(hm, hd)
    if style in ("bob", "pigtails", "bun_low"):
        return [pth(P("M", cx - 112, 300, "C", cx - 132, 130, cx + 132, 130, cx + 112, 300, "Q", cx + 118, 342, cx + 84,
                      344, "L", cx - 84, 344, "Q", cx - 118, 342, cx - 112, 300, "Z"), g)]
    if style == "long":
        return [pth(P("M", cx - 114, 260, "C", cx - 130, 110, cx + 130, 110, cx + 114, 260, "Q", cx + 120, 360, cx + 150,
                      430, "Q", cx + 100, 452, cx + 70, 420, "L", cx - 70, 420, "Q", cx - 100, 452, cx - 150, 430,
                      "Q", cx - 120, 360, cx - 114, 260, "Z"), g),
                line([(cx - 124, 330), (cx - 136, 410)], hl, 4, ' opacity="0.7"'),
                line([(cx + 122, 330), (cx + 132, 400)], hd, 3.5)]
    if style == "wavy":
        pts = [(cx - 110, 250), (cx - 122, 320), (cx - 108, 370), (cx - 136, 420), (cx - 60, 410), (cx, 400),
               (cx + 60, 410), (cx + 136, 420), (cx + 108, 370), (cx + 122, 320), (cx + 110, 250), (cx + 80, 150),
               (cx, 124), (cx - 80, 150)]
        return [pth(smooth(pts), g)]
    if style == "curly":
        out = []
        for i in range(13):
            a = math.radians(160 + 220 * i / 12)
            x, y = cx + 104 * math.cos(a), HY - 4 + 100 * math.sin(a)
            out.append(circ(x, y, 34, g, OUTLINE, 5))
        return out
    return []


def hair_front(c, style, fringe, hair, cx=CX):
    hl, hm, hd = hair
    g = c.vgrad(hl, hm)
    out = []
    if style == "bald":
        # a few soft curls above each ear
        for side in (-1, 1):
            for (ox, oy, r) in ((86, -44, 15), (98, -22, 17), (100, 2, 15)):
                out.append(circ(cx + side * ox, HY + oy, r, g, OUTLINE, 4))
        return out
    if style == "curly":
        for i in range(9):
            a = math.radians(200 + 140 * i / 8)
            x, y = cx + 84 * math.cos(a), HY - 10 + 88 * math.sin(a)
            out.append(circ(x, y, 26, g, OUTLINE, 4.5))
        return out
    top = HY - 118
    outer = P("M", cx - 104, EY - 4, "C", cx - 128, top - 52, cx + 128, top - 52, cx + 104, EY - 4)
    if fringe == "fringe":
        edge = P("Q", cx + 96, HY - 40, cx + 66, HY - 48, "Q", cx + 44, HY - 30, cx + 22, HY - 52,
                 "Q", cx, HY - 32, cx - 24, HY - 54, "Q", cx - 48, HY - 30, cx - 70, HY - 50,
                 "Q", cx - 96, HY - 40, cx - 104, EY - 4, "Z")
    elif fringe == "part":
        edge = P("Q", cx + 100, HY - 58, cx + 60, HY - 70, "Q", cx - 10, HY - 74, cx - 40, HY - 36,
                 "Q", cx - 70, HY - 10, cx - 100, EY - 4, "Z")
    elif fringe == "back":
        edge = P("Q", cx + 90, HY - 70, cx + 40, HY - 84, "Q", cx, HY - 90, cx - 40, HY - 84,
                 "Q", cx - 90, HY - 70, cx - 104, EY - 4, "Z")
    else:  # "middle": parted in the middle, curtains to the sides
        edge = P("Q", cx + 96, HY - 50, cx + 50, HY - 66, "Q", cx + 14, HY - 76, cx, HY - 88,
                 "Q", cx - 14, HY - 76, cx - 50, HY - 66, "Q", cx - 96, HY - 50, cx - 104, EY - 4, "Z")
    out.append(pth(outer + " " + edge, g))
    out.append(shine([(cx - 70, HY - 84), (cx - 40, HY - 104), (cx - 6, HY - 110)], 6, 0.55))
    if style == "bun":
        out.insert(0, circ(cx, HY - 122, 40, g))
        out.insert(1, line([(cx - 20, HY - 136), (cx + 8, HY - 150)], hl, 4, ' opacity="0.8"'))
    if style == "pigtails":
        for side in (-1, 1):
            x = cx + side * 128
            out.append(pth(blob(x, HY + 60, 34, 58, wobble=0.08, seed=side), c.vgrad(hm, hd)))
            out.append(circ(cx + side * 108, HY + 8, 12, BERRY, OUTLINE, 4))
    return out


def ears(c, skin, cx=CX, y=EY + 8, style="round"):
    out = []
    for side in (-1, 1):
        x = cx + side * 90
        if style == "pointed":
            out.append(pth(P("M", x - side * 4, y - 16, "L", x + side * 48, y - 44, "L", x + side * 8, y + 20, "Z"),
                           c.vgrad(skin[0], skin[1]), OUTLINE, 4.5))
            continue
        if style == "fins":
            out.append(pth(P("M", x - side * 4, y - 20, "Q", x + side * 40, y - 50, x + side * 56, y - 30, "Q", x + side * 40,
                             y, x + side * 50, y + 24, "Q", x + side * 20, y + 30, x - side * 4, y + 18, "Z"),
                           c.vgrad(SEA_L, SEA), OUTLINE, 4.5))
            out.append(line([(x + side * 8, y - 10), (x + side * 40, y - 30)], SEA_D, 3))
            continue
        out.append(ell(x, y, 16, 22, c.vgrad(skin[0], skin[1]), OUTLINE, 4.5))
        out.append(line([(x + side * 2, y - 10), (x - side * 4, y), (x + side * 2, y + 10)], skin[2], 3.5))
    return out


def body(c, kind, cloth, skin, cx=CX, accent=None, trim=None):
    """Neck, shoulders and the clothes of a bust (runs off the bottom)."""
    cl, cm, cd = CLOTH[cloth]
    out = [pth(P("M", cx - 34, 300, "L", cx - 34, 380, "L", cx + 34, 380, "L", cx + 34, 300, "Z"),
               c.vgrad(skin[2], skin[1]), OUTLINE, 4.5)]
    sh = P("M", cx - 210, 540, "C", cx - 200, 420, cx - 150, 376, cx - 70, 364, "L", cx + 70, 364, "C", cx + 150, 376,
           cx + 200, 420, cx + 210, 540, "Z")
    fill = c.vgrad(cl, cm) if kind != "armour" else c.rgrad(PARCH_L, OYS_L, OYS, 0.35, 0.2, 0.9)
    out.append(pth(sh, fill))
    t = trim or cd
    if kind == "coat":
        out += [pth(P("M", cx - 70, 364, "L", cx - 20, 470, "L", cx - 96, 420, "L", cx - 110, 372, "Z"), cd, OUTLINE, 4),
                pth(P("M", cx + 70, 364, "L", cx + 20, 470, "L", cx + 96, 420, "L", cx + 110, 372, "Z"), cd, OUTLINE, 4),
                pth(P("M", cx - 40, 366, "L", cx, 430, "L", cx + 40, 366, "Z"), accent or STEM, OUTLINE, 4),
                circ(cx, 486, 7, GOLD, OUTLINE, 3), circ(cx, 516, 7, GOLD, OUTLINE, 3)]
    elif kind == "dress":
        out += [pth(P("M", cx - 66, 366, "Q", cx, 430, cx + 66, 366), accent or STEM, OUTLINE, 4.5),
                line([(cx - 150, 420), (cx - 120, 460)], cd, 3.5)]
    elif kind == "collar":
        out += [pth(P("M", cx - 36, 366, "L", cx - 76, 410, "Q", cx - 60, 364, cx - 36, 366, "Z"), accent or STEM,
                    OUTLINE, 4),
                pth(P("M", cx + 36, 366, "L", cx + 76, 410, "Q", cx + 60, 364, cx + 36, 366, "Z"), accent or STEM,
                    OUTLINE, 4),
                pth(P("M", cx - 38, 364, "Q", cx, 396, cx + 38, 364), "none", OUTLINE, 4.5)]
    elif kind == "sweater":
        out += [pth(P("M", cx - 50, 360, "Q", cx, 392, cx + 50, 360, "L", cx + 44, 384, "Q", cx, 412, cx - 44, 384, "Z"),
                    cd, OUTLINE, 4)]
        for i in range(-3, 4):
            out.append(line([(cx + i * 44, 440), (cx + i * 46, 540)], cd, 3, ' opacity="0.6"'))
    elif kind == "overalls":
        out += [pth(P("M", cx - 76, 440, "L", cx + 76, 440, "L", cx + 86, 540, "L", cx - 86, 540, "Z"),
                    c.vgrad(BLUE_L, BLUE), OUTLINE, 4.5),
                line([(cx - 66, 444), (cx - 96, 370)], BLUE_D, 12), line([(cx + 66, 444), (cx + 96, 370)], BLUE_D, 12),
                circ(cx - 62, 452, 7, GOLD, OUTLINE, 3), circ(cx + 62, 452, 7, GOLD, OUTLINE, 3)]
        for x in range(-150, 160, 50):
            out.append(line([(cx + x, 380), (cx + x * 1.1, 540)], cd, 3, ' opacity="0.45"'))
    elif kind == "apron":
        out += [pth(P("M", cx - 60, 400, "L", cx + 60, 400, "L", cx + 80, 540, "L", cx - 80, 540, "Z"),
                    c.vgrad(accent or PARCH_L, PARCH_M), OUTLINE, 4.5),
                line([(cx - 58, 404), (cx - 44, 366)], OUTLINE, 4), line([(cx + 58, 404), (cx + 44, 366)], OUTLINE, 4),
                pth(P("M", cx - 40, 366, "Q", cx, 392, cx + 40, 366), "none", OUTLINE, 4)]
    elif kind == "armour":
        out += [pth(P("M", cx - 150, 392, "Q", cx - 200, 410, cx - 206, 480, "Q", cx - 160, 440, cx - 110, 440,
                      "Q", cx - 100, 404, cx - 150, 392, "Z"), c.vgrad(PARCH_L, OYS_L), OUTLINE, 4.5),
                pth(P("M", cx + 150, 392, "Q", cx + 200, 410, cx + 206, 480, "Q", cx + 160, 440, cx + 110, 440,
                      "Q", cx + 100, 404, cx + 150, 392, "Z"), c.vgrad(OYS_L, OYS), OUTLINE, 4.5),
                pth(P("M", cx - 60, 366, "Q", cx, 390, cx + 60, 366, "L", cx + 56, 392, "Q", cx, 414, cx - 56, 392, "Z"),
                    OYS, OUTLINE, 4),
                line([(cx, 420), (cx, 540)], OYS_D, 3.5), shine([(cx - 140, 470), (cx - 120, 430)], 7, 0.8)]
    elif kind == "shawl":
        out += [pth(P("M", cx - 190, 430, "Q", cx - 150, 370, cx - 60, 364, "Q", cx, 430, cx + 60, 364,
                      "Q", cx + 150, 370, cx + 190, 430, "Q", cx + 60, 500, cx, 540, "Q", cx - 60, 500, cx - 190, 430, "Z"),
                    c.vgrad(accent or LAV_L, hexmix(accent or LAV_L, cd, 0.4)), OUTLINE, 4.5)]
        for i in range(6):
            out.append(circ(cx - 100 + i * 40, 452 + (abs(i - 2.5) * -14), 5, t, None))
    elif kind == "cloak":
        # an open collar over the blouse, closed by a gold leaf clasp, gold stitching along the hem
        out += [pth(P("M", cx - 44, 364, "L", cx, 436, "L", cx + 44, 364, "Z"), accent or STEM, OUTLINE, 4),
                pth(P("M", cx - 44, 364, "Q", cx - 100, 380, cx - 120, 410, "Q", cx - 70, 420, cx, 436, "Z"), cd, OUTLINE, 4),
                pth(P("M", cx + 44, 364, "Q", cx + 100, 380, cx + 120, 410, "Q", cx + 70, 420, cx, 436, "Z"), cd, OUTLINE, 4),
                line([(cx, 440), (cx, 540)], cd, 4),
                pth(P("M", cx - 190, 500, "Q", cx - 170, 420, cx - 124, 398), "none", GOLD_D, 3.5, ' stroke-dasharray="10 9"'),
                pth(P("M", cx + 190, 500, "Q", cx + 170, 420, cx + 124, 398), "none", GOLD_D, 3.5, ' stroke-dasharray="10 9"'),
                pth(P("M", cx - 22, 440, "Q", cx - 6, 418, cx + 22, 426, "Q", cx + 10, 452, cx - 22, 440, "Z"),
                    c.vgrad(GOLD_L, GOLD_D), OUTLINE, 3.5),
                line([(cx - 18, 440), (cx + 14, 430)], GOLD_S, 2.5)]
    elif kind == "uniform":
        out += [pth(P("M", cx - 44, 362, "L", cx, 400, "L", cx + 44, 362, "L", cx + 48, 384, "L", cx, 420, "L", cx - 48, 384,
                      "Z"), cd, OUTLINE, 4),
                circ(cx, 448, 7, GOLD, OUTLINE, 3), circ(cx, 482, 7, GOLD, OUTLINE, 3), circ(cx, 516, 7, GOLD, OUTLINE, 3),
                pth(star_path(cx - 96, 440, 20, 0.5), GOLD_L, GOLD_D, 3.5)]
    out.append(shine([(cx - 170, 470), (cx - 150, 420), (cx - 110, 394)], 6, 0.5))
    return out


def hat(c, kind, colour, cx=CX, accent=None):
    """A hat on the head of a bust (head top about HY - 104)."""
    hl, hm, hd = CLOTH[colour]
    top = HY - 104
    g = c.vgrad(hl, hm)
    out = []
    if kind == "witch":
        out += [pth(P("M", cx - 80, top + 44, "Q", cx - 40, top - 70, cx + 10, top - 150, "Q", cx + 40, top - 170,
                      cx + 96, top - 140, "Q", cx + 52, top - 130, cx + 36, top - 80, "Q", cx + 60, top, cx + 84, top + 44,
                      "Z"), c.vgrad(hl, hd, 1, 0)),
                pth(P("M", cx - 74, top + 20, "Q", cx, top + 4, cx + 78, top + 20, "L", cx + 82, top + 42, "Q", cx,
                      top + 26, cx - 78, top + 42, "Z"), accent or GOLD_D, OUTLINE, 4),
                ell(cx, top + 48, 168, 32, c.vgrad(hl, hd)),
                shine([(cx - 40, top - 20), (cx - 8, top - 100)], 6, 0.5)]
    elif kind == "top":
        out += [ell(cx, top + 40, 140, 26, c.vgrad(hm, hd)),
                pth(P("M", cx - 86, top + 36, "L", cx - 80, top - 110, "Q", cx, top - 124, cx + 80, top - 110, "L", cx + 86,
                      top + 36, "Q", cx, top + 50, cx - 86, top + 36, "Z"), g),
                pth(P("M", cx - 84, top + 2, "Q", cx, top + 14, cx + 84, top + 2, "L", cx + 85, top + 24, "Q", cx, top + 36,
                      cx - 85, top + 24, "Z"), accent or BERRY, OUTLINE, 4),
                ell(cx, top - 112, 80, 14, hm, OUTLINE, 4.5), shine([(cx - 62, top - 20), (cx - 60, top - 90)], 7, 0.45)]
    elif kind == "straw":
        out += [ell(cx, top + 52, 180, 38, c.vgrad(GOLD_L, GOLD_D), OUTLINE, 5),
                pth(P("M", cx - 96, top + 50, "Q", cx - 96, top - 58, cx, top - 60, "Q", cx + 96, top - 58, cx + 96, top + 50,
                      "Q", cx, top + 66, cx - 96, top + 50, "Z"), c.vgrad(GOLD_L, GOLD)),
                pth(P("M", cx - 96, top + 22, "Q", cx, top + 38, cx + 96, top + 22, "L", cx + 96, top + 46, "Q", cx, top + 62,
                      cx - 96, top + 46, "Z"), accent or BERRY, OUTLINE, 4)]
        for i in range(-3, 4):
            out.append(line([(cx + i * 40, top + 70), (cx + i * 44, top + 84)], GOLD_D, 3))
    elif kind == "souwester":
        # a round crown and a wide brim that slopes down over the ears
        out += [pth(P("M", cx - 160, top + 100, "Q", cx - 140, top + 20, cx, top + 22, "Q", cx + 140, top + 20, cx + 160,
                      top + 100, "Q", cx + 110, top + 74, cx, top + 66, "Q", cx - 110, top + 74, cx - 160, top + 100, "Z"),
                    c.vgrad(GOLD, GOLD_D)),
                pth(P("M", cx - 98, top + 40, "Q", cx - 104, top - 64, cx, top - 66, "Q", cx + 104, top - 64, cx + 98, top + 40,
                      "Q", cx, top + 52, cx - 98, top + 40, "Z"), c.vgrad(GOLD_L, GOLD)),
                line([(cx - 96, top + 36), (cx, top + 48), (cx + 96, top + 36)], GOLD_D, 3.5),
                line([(cx, top - 64), (cx, top + 44)], GOLD_D, 3, ' opacity="0.7"'),
                shine([(cx - 70, top + 10), (cx - 50, top - 40)], 6, 0.6)]
    elif kind == "beret":
        out += [pth(blob(cx - 14, top - 4, 124, 48, wobble=0.02), g),
                pth(P("M", cx - 110, top + 24, "Q", cx, top + 48, cx + 100, top + 22), "none", hd, 10),
                circ(cx - 10, top - 52, 8, hm, OUTLINE, 4)]
    elif kind == "feather":
        out += [pth(P("M", cx + 40, top - 10, "Q", cx + 140, top - 110, cx + 190, top - 120, "Q", cx + 150, top - 60,
                      cx + 70, top + 10, "Z"), c.vgrad(accent or BERRY_L, BERRY), OUTLINE, 4),
                line([(cx + 60, top), (cx + 170, top - 108)], BERRY_D, 3),
                pth(blob(cx, top + 2, 118, 46, wobble=0.03), g),
                pth(P("M", cx - 108, top + 24, "Q", cx, top + 50, cx + 108, top + 24), "none", hd, 9)]
    elif kind == "captain":
        out += [pth(P("M", cx - 104, top + 40, "Q", cx - 110, top - 40, cx, top - 44, "Q", cx + 110, top - 40, cx + 104,
                      top + 40, "Z"), g),
                pth(P("M", cx - 100, top + 36, "Q", cx, top + 50, cx + 100, top + 36, "Q", cx + 90, top + 70, cx, top + 74,
                      "Q", cx - 90, top + 70, cx - 100, top + 36, "Z"), c.vgrad(WOOD_M, WOOD_D), OUTLINE, 4.5),
                line([(cx - 100, top + 30), (cx + 100, top + 30)], GOLD, 5)]
        for side in (-1, 1):  # goggles on the cap
            out.append(circ(cx + side * 34, top - 8, 26, c.rgrad(SHINE, SEA_L, SEA, 0.35, 0.3, 0.8), OUTLINE, 5))
            out.append(circ(cx + side * 34, top - 8, 26, "none", GOLD_D, 3))
        out.append(line([(cx - 8, top - 8), (cx + 8, top - 8)], OUTLINE, 6))
    elif kind == "hood":
        out += [pth(P("M", cx - 130, 380, "Q", cx - 150, top - 60, cx, top - 70, "Q", cx + 150, top - 60, cx + 130, 380,
                      "L", cx + 100, 380, "Q", cx + 110, top + 10, cx, top + 4, "Q", cx - 110, top + 10, cx - 100, 380, "Z"),
                    c.vgrad(hm, hd)),
                line([(cx - 112, top + 40), (cx - 60, top - 10)], hl, 5, ' opacity="0.7"')]
    elif kind == "crown":
        pts = [(cx - 70, top + 6), (cx - 80, top - 50), (cx - 40, top - 20), (cx, top - 70), (cx + 40, top - 20),
               (cx + 80, top - 50), (cx + 70, top + 6)]
        out += [pth("M " + " L ".join(f"{f(x)} {f(y)}" for x, y in pts) + f" Q {cx} {top + 20} {cx - 70} {top + 6} Z",
                    c.vgrad(GOLD_L, GOLD_D)),
                circ(cx, top - 6, 10, BERRY, OUTLINE, 3.5), circ(cx - 80, top - 52, 7, GOLD_L, OUTLINE, 3),
                circ(cx, top - 72, 8, GOLD_L, OUTLINE, 3), circ(cx + 80, top - 52, 7, GOLD_L, OUTLINE, 3)]
    elif kind == "bobby":
        out += [pth(P("M", cx - 98, top + 50, "Q", cx - 104, top - 110, cx, top - 120, "Q", cx + 104, top - 110, cx + 98,
                      top + 50, "Q", cx, top + 66, cx - 98, top + 50, "Z"), c.vgrad(hl, hd, 1, 0)),
                circ(cx, top - 126, 14, hm, OUTLINE, 4),
                pth(star_path(cx, top - 10, 30, 0.5), c.vgrad(GOLD_L, GOLD_D), OUTLINE, 4),
                pth(P("M", cx - 100, top + 44, "Q", cx, top + 62, cx + 100, top + 44), "none", hd, 10)]
    elif kind == "bandana":
        out += [pth(P("M", cx - 100, top + 54, "Q", cx - 100, top - 30, cx, top - 34, "Q", cx + 100, top - 30, cx + 100,
                      top + 54, "Q", cx, top + 36, cx - 100, top + 54, "Z"), g),
                pth(P("M", cx + 96, top + 30, "L", cx + 140, top + 10, "L", cx + 136, top + 60, "Z"), hm, OUTLINE, 4)]
        for x in (-50, 0, 50):
            out.append(circ(cx + x, top + 4, 7, STEM, None))
    elif kind == "fancy":
        out += [pth(P("M", cx + 30, top - 30, "Q", cx + 120, top - 160, cx + 200, top - 150, "Q", cx + 140, top - 100,
                      cx + 80, top - 10, "Z"), c.vgrad(LAV_L, LAV), OUTLINE, 4),
                pth(P("M", cx + 10, top - 30, "Q", cx + 40, top - 170, cx + 110, top - 190, "Q", cx + 80, top - 120,
                      cx + 60, top - 20, "Z"), c.vgrad(PINK_L, PINK), OUTLINE, 4),
                ell(cx + 10, top + 34, 190, 40, c.vgrad(hm, hd)),
                pth(P("M", cx - 80, top + 30, "Q", cx - 70, top - 50, cx + 10, top - 54, "Q", cx + 90, top - 50, cx + 100,
                      top + 30, "Z"), g),
                pth(P("M", cx - 80, top + 10, "Q", cx + 10, top + 24, cx + 100, top + 10, "L", cx + 100, top + 30, "Q",
                      cx + 10, top + 44, cx - 80, top + 30, "Z"), accent or GOLD, OUTLINE, 4),
                circ(cx + 86, top + 20, 13, PINK_L, OUTLINE, 3.5)]
    elif kind == "floppy":
        out += [pth(P("M", cx - 108, top + 52, "Q", cx - 120, top - 60, cx + 10, top - 56, "Q", cx + 150, top - 50,
                      cx + 150, top + 20, "Q", cx + 120, top + 40, cx + 108, top + 52, "Q", cx, top + 40, cx - 108,
                      top + 52, "Z"), g),
                pth(P("M", cx - 108, top + 50, "Q", cx, top + 34, cx + 108, top + 50), "none", hd, 9)]
    elif kind == "helmet":
        outer = P("M", cx - 112, EY + 70, "Q", cx - 128, top - 40, cx, top - 50, "Q", cx + 128, top - 40, cx + 112,
                  EY + 70, "L", cx + 84, EY + 74, "L", cx + 84, EY - 50, "Q", cx, EY - 74, cx - 84, EY - 50, "L", cx - 84,
                  EY + 74, "Z")
        out += [pth(P("M", cx - 10, top - 40, "Q", cx - 10, top - 120, cx + 70, top - 130, "Q", cx + 150, top - 128,
                      cx + 170, top - 60, "Q", cx + 120, top - 100, cx + 60, top - 60, "Q", cx + 60, top - 30, cx + 40,
                      top - 30, "Z"), c.vgrad(BERRY_L, BERRY), OUTLINE, 4.5),
                line([(cx + 10, top - 60), (cx + 60, top - 108), (cx + 130, top - 106)], BERRY_D, 3),
                pth(outer, c.rgrad(PARCH_L, OYS_L, OYS, 0.35, 0.25, 0.9)),
                pth(P("M", cx - 96, EY - 64, "Q", cx, EY - 100, cx + 96, EY - 64, "L", cx + 90, EY - 90, "Q", cx, EY - 128,
                      cx - 90, EY - 90, "Z"), c.vgrad(OYS_L, OYS), OUTLINE, 4.5),
                line([(cx - 60, EY - 108), (cx + 60, EY - 108)], OYS_D, 3),
                line([(cx, top - 48), (cx, EY - 122)], OYS_D, 3.5), shine([(cx - 90, HY - 20), (cx - 70, top)], 7, 0.8)]
    elif kind == "deerstalker":
        out += [pth(P("M", cx - 104, top + 46, "Q", cx - 110, top - 54, cx, top - 58, "Q", cx + 110, top - 54, cx + 104,
                      top + 46, "Q", cx, top + 30, cx - 104, top + 46, "Z"), g)]
        for x in range(-80, 100, 32):
            out.append(line([(cx + x, top - 40), (cx + x * 1.1, top + 40)], hd, 3, ' opacity="0.55"'))
        for y in (-20, 10):
            out.append(line([(cx - 100, top + y), (cx + 100, top + y)], hd, 3, ' opacity="0.55"'))
        out += [pth(P("M", cx - 90, top + 36, "Q", cx - 150, top + 50, cx - 160, top + 70, "Q", cx - 110, top + 70, cx - 70,
                      top + 46, "Z"), c.vgrad(hm, hd), OUTLINE, 4),
                pth(P("M", cx + 90, top + 36, "Q", cx + 150, top + 50, cx + 160, top + 70, "Q", cx + 110, top + 70, cx + 70,
                      top + 46, "Z"), c.vgrad(hm, hd), OUTLINE, 4),
                pth(P("M", cx - 30, top - 54, "Q", cx, top - 80, cx + 30, top - 54), "none", hd, 8)]
    elif kind == "kerchief":
        out += [pth(P("M", cx - 112, top + 80, "Q", cx - 124, top - 30, cx, top - 34, "Q", cx + 124, top - 30, cx + 112,
                      top + 80, "Q", cx + 90, top + 24, cx, top + 20, "Q", cx - 90, top + 24, cx - 112, top + 80, "Z"), g),
                pth(P("M", cx + 100, top + 30, "Q", cx + 150, top + 10, cx + 160, top + 40, "Q", cx + 140, top + 60, cx + 104,
                      top + 50, "Z"), hm, OUTLINE, 4),
                pth(P("M", cx + 104, top + 46, "L", cx + 150, top + 90, "L", cx + 118, top + 96, "Z"), hm, OUTLINE, 4)]
        for (x, y) in ((-60, -4), (0, -14), (60, -4), (-30, 10), (34, 10)):
            out.append(circ(cx + x, top + y, 6, accent or SHINE, None, extra=' opacity="0.9"'))
    elif kind == "cap":
        out += [pth(P("M", cx - 100, top + 50, "Q", cx - 110, top - 46, cx, top - 50, "Q", cx + 110, top - 46, cx + 100,
                      top + 50, "Q", cx, top + 36, cx - 100, top + 50, "Z"), g),
                pth(P("M", cx - 40, top + 42, "Q", cx + 60, top + 30, cx + 150, top + 56, "Q", cx + 100, top + 76, cx - 30,
                      top + 62, "Z"), c.vgrad(hm, hd), OUTLINE, 4.5),
                circ(cx, top - 48, 9, hd, OUTLINE, 3.5), line([(cx - 60, top - 20), (cx - 30, top - 38)], SHINE, 5, ' opacity="0.5"')]
    elif kind == "star":
        out += hat(c, "witch", colour, cx, accent or GOLD)
        for (x, y, r) in ((-30, -30, 14), (20, -90, 11), (-50, 20, 9), (40, -10, 10)):
            out.append(pth(star_path(cx + x, top + y, r, 0.45), GOLD_L, GOLD_D, 2.5))
    elif kind == "veil":
        out += [pth(P("M", cx - 150, top + 60, "Q", cx - 130, top + 230, cx - 100, top + 300, "L", cx + 100, top + 300, "Q",
                      cx + 130, top + 230, cx + 150, top + 60, "Z"), "#fffbef", SOFT, 3, ' fill-opacity="0.25"'),
                line([(cx - 130, top + 150), (cx + 130, top + 150)], SOFT, 2, ' opacity="0.5"'),
                line([(cx - 120, top + 230), (cx + 120, top + 230)], SOFT, 2, ' opacity="0.5"')]
        out += hat(c, "straw", colour, cx, accent)
    elif kind == "bluebell":
        out += [pth(P("M", cx - 110, top + 50, "Q", cx - 90, top - 70, cx, top - 80, "Q", cx + 90, top - 70, cx + 110,
                      top + 50, "Q", cx + 80, top + 24, cx + 55, top + 56, "Q", cx + 30, top + 26, cx, top + 58, "Q", cx - 30,
                      top + 26, cx - 55, top + 56, "Q", cx - 80, top + 24, cx - 110, top + 50, "Z"), g),
                line([(cx, top - 78), (cx + 10, top - 120), (cx + 40, top - 136)], HERB_D, 6),
                ell(cx + 50, top - 134, 20, 10, HERB, OUTLINE, 3.5)]
    elif kind == "gnome":
        out += [pth(P("M", cx - 110, top + 56, "Q", cx - 80, top - 80, cx + 30, top - 190, "Q", cx + 54, top - 90,
                      cx + 110, top + 56, "Q", cx, top + 30, cx - 110, top + 56, "Z"), c.vgrad(hl, hd, 1, 0)),
                shine([(cx - 60, top - 10), (cx - 10, top - 110)], 6, 0.5)]
    return out


def glasses(cx=CX, y=EY, dx=42, up=False, shape="round"):
    y = y - 84 if up else y
    r = 30
    out = []
    for side in (-1, 1):
        x = cx + side * dx
        if shape == "cat":
            d = P("M", x - 30, y - 14, "Q", x - side * 0, y - 26, x + side * 34, y - 24, "Q", x + side * 30, y + 20, x,
                  y + 22, "Q", x - side * 32, y + 18, x - side * 30, y - 14, "Z") if side > 0 else \
                P("M", x + 30, y - 14, "Q", x, y - 26, x - 34, y - 24, "Q", x - 30, y + 20, x, y + 22, "Q", x + 32, y + 18,
                  x + 30, y - 14, "Z")
            out.append(pth(d, "#fffbef", OUTLINE, 5, ' fill-opacity="0.25"'))
        else:
            out.append(circ(x, y, r, "#fffbef", OUTLINE, 5, ' fill-opacity="0.25"'))
        out.append(line([(x - side * 12, y - 16), (x - side * 2, y - 22)], SHINE, 4, ' opacity="0.9"'))
    out.append(line([(cx - dx + r, y - 2), (cx, y - 8), (cx + dx - r, y - 2)], OUTLINE, 5))
    return out


def moustache(c, colour, cx=CX, y=EY + 46, style="walrus"):
    hl, hm, hd = colour
    if style == "curl":
        d = P("M", cx, y - 4, "Q", cx - 30, y - 16, cx - 52, y - 2, "Q", cx - 70, y + 8, cx - 66, y - 12, "Q", cx - 54,
              y + 16, cx, y + 6, "Q", cx + 54, y + 16, cx + 66, y - 12, "Q", cx + 70, y + 8, cx + 52, y - 2, "Q", cx + 30,
              y - 16, cx, y - 4, "Z")
    else:
        d = P("M", cx, y - 8, "Q", cx - 40, y - 18, cx - 56, y + 10, "Q", cx - 40, y + 22, cx - 20, y + 12, "Q", cx,
              y + 6, cx + 20, y + 12, "Q", cx + 40, y + 22, cx + 56, y + 10, "Q", cx + 40, y - 18, cx, y - 8, "Z")
    return [pth(d, c.vgrad(hl, hm), OUTLINE, 4.5)]


def beard(c, colour, cx=CX, size=1.0, style="full"):
    hl, hm, hd = colour
    y0 = HY + 30
    if style == "goatee":
        return [pth(P("M", cx - 24, HY + 92, "Q", cx, HY + 86, cx + 24, HY + 92, "Q", cx + 14, HY + 134, cx, HY + 140, "Q",
                      cx - 14, HY + 134, cx - 24, HY + 92, "Z"), c.vgrad(hm, hd), OUTLINE, 4)]
    if style == "stubble":
        dots = []
        for i in range(16):
            a = math.radians(20 + 140 * i / 15)
            for rr in (70, 84):
                dots.append(circ(cx + rr * math.cos(a), HY + 20 + rr * 0.95 * math.sin(a), 2.6, hd, None,
                                 extra=' opacity="0.55"'))
        return dots
    low = HY + 104 + 90 * size
    d = P("M", cx - 92, y0, "Q", cx - 96, HY + 120, cx - 60, low - 30, "Q", cx - 30, low, cx, low + 6, "Q", cx + 30, low,
          cx + 60, low - 30, "Q", cx + 96, HY + 120, cx + 92, y0, "Q", cx + 70, HY + 90, cx + 40, HY + 80, "Q", cx,
          HY + 94, cx - 40, HY + 80, "Q", cx - 70, HY + 90, cx - 92, y0, "Z")
    return [pth(d, c.vgrad(hl, hm)),
            line([(cx - 40, HY + 120), (cx - 30, low - 20)], hd, 3.5), line([(cx + 36, HY + 124), (cx + 24, low - 16)], hd, 3.5),
            line([(cx, HY + 130), (cx, low - 6)], hd, 3.5)]


def freckles(cx=CX, y=EY + 34, dx=42):
    out = []
    for side in (-1, 1):
        for i, (ox, oy) in enumerate(((-10, 0), (6, -6), (10, 8), (-2, 10))):
            out.append(circ(cx + side * (dx + 10) + ox, y + oy, 3, AUB_D, None, extra=' opacity="0.55"'))
    return out


def backdrop(c, colour, cx=256, cy=252, r=230):
    """The soft round backdrop of a portrait, with its soft contact shadow."""
    light = hexmix(colour, "#fffbef", 0.55)
    out = [circ(cx, cy + 10, r + 10, c.fade(SHADOW, 0.35), None),
           circ(cx, cy, r, c.rgrad(light, colour, hexmix(colour, PARCH_E, 0.35), 0.4, 0.3, 0.85), OUTLINE, 5),
           circ(cx, cy, r - 16, "none", hexmix(colour, "#fffbef", 0.7), 4, ' opacity="0.8"')]
    c.clip("disc", f'<circle cx="{cx}" cy="{cy}" r="{r - 2.5}"/>')
    return out


def cat_head(c, x, y, s, fur, mood="calm"):
    """A small cat's head (Mrs. Marrow's Biscuit), eyes by mood."""
    fl, fm, fd = fur
    items = [pth(P("M", -50, -20, "L", -44, -74, "L", -12, -44, "Z"), fm, OUTLINE, 5),
             pth(P("M", 50, -20, "L", 44, -74, "L", 12, -44, "Z"), fm, OUTLINE, 5),
             pth(P("M", -42, -30, "L", -40, -60, "L", -22, -44, "Z"), BERRY_L, None),
             pth(P("M", 42, -30, "L", 40, -60, "L", 22, -44, "Z"), BERRY_L, None),
             pth(blob(0, 0, 62, 52, squash=0.1), c.rgrad(fl, fm, fd, 0.38, 0.3, 0.9)),
             line([(-14, -46), (-10, -30)], fd, 5), line([(0, -50), (0, -32)], fd, 5), line([(14, -46), (10, -30)], fd, 5),
             pth(P("M", -7, 8, "L", 7, 8, "L", 0, 16, "Z"), BERRY, OUTLINE, 3),
             line([(-12, 24), (0, 18), (12, 24)], OUTLINE, 3.5),
             line([(-30, 14), (-64, 8)], SOFT, 2.5), line([(30, 14), (64, 8)], SOFT, 2.5)]
    if mood == "calm":
        items += [line([(-34, -6), (-20, 2), (-8, -6)], OUTLINE, 5), line([(8, -6), (20, 2), (34, -6)], OUTLINE, 5)]
    else:
        items += [ell(-22, -6, 10, 13, GOLD_L, OUTLINE, 3.5), ell(22, -6, 10, 13, GOLD_L, OUTLINE, 3.5),
                  ell(-22, -4, 3.5, 9, INK, None), ell(22, -4, 3.5, 9, INK, None)]
    return group(items, f' transform="translate({f(x)} {f(y)}) scale({s})"')


HEAD_PROPS = {"pebbles", "starfish", "monocle", "glasses", "goggles", "crown", "antennae", "kerchief", "bees", "straw",
              "freckles", "flour", "soot", "mole", "catglasses", "earrings", "glasses_up", "quill", "sprig"}


def person(c, ch, mood="base", cx=CX, head_only=False):
    """Every layer of a human (or human-like) bust in one mood, back to front;
    head_only leaves out the body, what it wears and holds, and the gesture."""
    skin = SKINS[ch.get("skin", "light")]
    hair = HAIRS[ch.get("hair", "brown")]
    style, fringe = ch.get("style", "short"), ch.get("fringe", "fringe")
    iris = CLOTH[ch.get("eyes", "green")]
    L = Layout(cx=cx, iris=iris, lid=skin[1], lashes=ch.get("lashes", False),
               by=ch.get("by"), mw=ch.get("mw", 24))
    acc = set(ch.get("acc", ()))
    if head_only:
        acc &= HEAD_PROPS
    out = []
    out += back_props(c, ch, cx, acc)
    if ch.get("hat") == "hood":
        hl, hm, hd = CLOTH[ch.get("hat_colour", "grey")]
        out.append(pth(P("M", cx - 150, 420, "Q", cx - 160, HY - 170, cx, HY - 176, "Q", cx + 160, HY - 170, cx + 150, 420,
                         "Z"), c.vgrad(hm, hd)))
    out += hair_back(c, style, hair, cx)
    if not head_only:
        out += body(c, ch.get("clothes", "dress"), ch.get("cloth", "green"), skin, cx, ch.get("accent"), ch.get("trim"))
    if "chain" in acc:
        out += [pth(P("M", cx - 110, 372, "Q", cx, 470, cx + 110, 372), "none", GOLD_D, 9),
                pth(P("M", cx - 110, 372, "Q", cx, 470, cx + 110, 372), "none", GOLD, 5),
                circ(cx, 440, 24, c.rgrad(GOLD_L, GOLD, GOLD_D), OUTLINE, 4.5), sparkle(cx + 8, 432, 8)]
    if "sash" in acc:
        out.append(pth(P("M", cx - 160, 400, "L", cx - 120, 384, "L", cx + 170, 540, "L", cx + 110, 540, "Z"),
                       c.vgrad(BERRY_L, BERRY), OUTLINE, 4))
    if "pearls" in acc:
        for i in range(9):
            a = math.radians(20 + 140 * i / 8)
            out.append(circ(cx + 52 * math.cos(a), 372 + 30 * math.sin(a), 8, c.rgrad(SHINE, PARCH_L, OYS_L), OUTLINE, 2.5))
    if "scarf" in acc:
        out += [pth(P("M", cx - 80, 350, "Q", cx, 396, cx + 80, 350, "L", cx + 86, 384, "Q", cx, 430, cx - 86, 384, "Z"),
                    c.vgrad(BERRY_L, BERRY), OUTLINE, 4.5),
                pth(P("M", cx + 50, 390, "Q", cx + 120, 420, cx + 190, 400, "L", cx + 180, 440, "Q", cx + 110, 450, cx + 40,
                      414, "Z"), c.vgrad(BERRY_L, BERRY), OUTLINE, 4.5)]
    if "bowtie" in acc:
        out += [pth(P("M", cx, 372, "L", cx - 34, 356, "L", cx - 34, 392, "Z"), BERRY, OUTLINE, 4),
                pth(P("M", cx, 372, "L", cx + 34, 356, "L", cx + 34, 392, "Z"), BERRY, OUTLINE, 4), circ(cx, 373, 8, BERRY_D,
                                                                                                      OUTLINE, 3)]
    if "lute" in acc:
        out += [pth(P("M", cx + 120, 540, "L", cx + 206, 330, "L", cx + 226, 338, "L", cx + 150, 540, "Z"),
                    c.vgrad(WOOD_L, WOOD_M), OUTLINE, 4.5),
                pth(P("M", cx + 196, 336, "L", cx + 214, 290, "L", cx + 240, 300, "L", cx + 230, 344, "Z"), WOOD_D, OUTLINE, 4)]
    out += ears(c, skin, cx, style=ch.get("ears", "round"))
    fs = face_shape(cx)
    out.append(pth(fs, c.rgrad(skin[0], skin[1], skin[2], 0.38, 0.3, 0.85)))
    if "freckles" in acc:
        out += freckles(cx)
    if "flour" in acc:
        out += [circ(cx - 60, HY - 30, 16, SHINE, None, extra=' opacity="0.75"'),
                circ(cx + 58, EY + 44, 12, SHINE, None, extra=' opacity="0.7"'),
                circ(cx + 30, HY - 40, 7, SHINE, None, extra=' opacity="0.7"')]
    if "soot" in acc:
        out += [ell(cx + 58, EY + 44, 16, 9, INK, None, extra=' opacity="0.25"'),
                ell(cx - 40, HY - 40, 10, 6, INK, None, extra=' opacity="0.2"')]
    brow_c = HAIRS[ch.get("brow", ch.get("hair", "brown"))][2]
    kind = ch.get("mood_base", "base") if mood == "base" else mood
    out += features(c, L, kind, brow_c)
    if "mole" in acc:
        out.append(circ(cx + 52, EY + 64, 4, INK, None))
    if ch.get("beard"):
        out += beard(c, HAIRS[ch.get("beard_colour", ch.get("hair", "brown"))], cx, ch.get("beard_size", 1.0),
                     ch["beard"])
    if ch.get("beard") in ("full",):
        out += mouth(c, L, EXPR[kind][2])  # the mouth shows in front of the beard
    if ch.get("moustache"):
        out += moustache(c, HAIRS[ch.get("beard_colour", ch.get("hair", "brown"))], cx, style=ch["moustache"])
    if "glasses" in acc:
        out += glasses(cx)
    if "catglasses" in acc:
        out += glasses(cx, shape="cat")
    if "earrings" in acc:
        out += [circ(cx - 92, EY + 40, 9, GOLD, OUTLINE, 3), circ(cx + 92, EY + 40, 9, GOLD, OUTLINE, 3)]
    out += hair_front(c, style, fringe, hair, cx)
    if "glasses_up" in acc:
        out += glasses(cx, up=True)
    if "quill" in acc:
        out += [pth(P("M", cx + 96, EY + 10, "Q", cx + 150, HY - 90, cx + 180, HY - 130, "Q", cx + 150, HY - 60, cx + 104,
                      EY + 20, "Z"), c.vgrad(PARCH_L, STEM), OUTLINE, 4), line([(cx + 100, EY + 14), (cx + 172, HY - 120)],
                                                                              PARCH_E, 3)]
    if ch.get("hat"):
        out += hat(c, ch["hat"], ch.get("hat_colour", "plum"), cx, ch.get("hat_accent"))
    if "goggles" in acc:
        for side in (-1, 1):
            out.append(circ(cx + side * 30, HY - 116, 22, c.rgrad(SHINE, SEA_L, SEA), OUTLINE, 5))
        out.append(line([(cx - 8, HY - 116), (cx + 8, HY - 116)], OUTLINE, 6))
    if "sprig" in acc:
        sx, sy = cx + 90, HY - 100
        out += [line([(sx - 4, sy + 14), (sx - 16, sy - 30)], LAV_D, 4),
                circ(sx - 16, sy - 32, 6, LAV, OUTLINE, 2.5), circ(sx - 12, sy - 20, 6, LAV, OUTLINE, 2.5),
                ell(sx, sy, 10, 22, HERB, OUTLINE, 3.5, f' transform="rotate(30 {f(sx)} {f(sy)})"'),
                ell(sx + 20, sy + 2, 9, 19, HERB_D, OUTLINE, 3.5, f' transform="rotate(70 {f(sx + 20)} {f(sy + 2)})"'),
                circ(sx + 10, sy + 14, 9, BERRY, OUTLINE, 3), circ(sx - 6, sy + 20, 8, BERRY, OUTLINE, 3)]
    if "cat" in acc:
        out.append(cat_head(c, cx + 128, 424, 0.9, (FLAME_L, "#d98a4e", CAP)))
    if "needles" in acc:
        out += [line([(cx - 170, 540), (cx - 110, 420)], WOOD_L, 7), line([(cx - 120, 540), (cx - 150, 420)], WOOD_L, 7),
                pth(blob(cx - 140, 500, 50, 36, wobble=0.06), c.vgrad(PINK_L, PINK), OUTLINE, 4.5)]
    if "fan" in acc:
        pts = [(cx - 150 + 70 * math.cos(math.radians(a)), 470 - 70 * math.sin(math.radians(a))) for a in range(30, 151, 24)]
        out.append(pth(P("M", cx - 150, 500, *sum((["L", x, y] for x, y in pts), []), "Z"), c.vgrad(LAV_L, LAV), OUTLINE, 4))
        for x, y in pts:
            out.append(line([(cx - 150, 500), (x, y)], LAV_D, 2.5))
    if "pipe" in acc:
        out += [line([(cx + 20, EY + 66), (cx + 70, EY + 84)], WOOD_D, 9),
                pth(P("M", cx + 64, EY + 70, "L", cx + 96, EY + 70, "L", cx + 92, EY + 106, "Q", cx + 80, EY + 112, cx + 68,
                      EY + 104, "Z"), WOOD_M, OUTLINE, 4)]
    out += props(c, ch, L, cx, acc - {"glasses", "goggles"})
    if not head_only:
        out += gesture(c, L, kind, skin, CLOTH[ch.get("cloth", "green")])
    return out


# creatures -----------------------------------------------------------------------------
def _ear(c, x, y, w, h, rot, fur, inner=BERRY_L, tuft=False):
    d = P("M", x - w, y, "Q", x - w * 0.6, y - h * 0.8, x, y - h, "Q", x + w * 0.6, y - h * 0.8, x + w, y, "Z")
    items = [pth(d, c.vgrad(fur[0], fur[1])),
             pth(P("M", x - w * 0.5, y - 4, "Q", x - w * 0.3, y - h * 0.6, x, y - h * 0.75, "Q", x + w * 0.3, y - h * 0.6,
                   x + w * 0.5, y - 4, "Z"), inner, None)]
    if tuft:
        items.append(pth(P("M", x - 10, y - h + 6, "Q", x - 4, y - h - 34, x + 14, y - h - 30, "Q", x + 4, y - h - 14, x + 10,
                           y - h + 8, "Z"), fur[2], OUTLINE, 3.5))
    return group(items, f' transform="rotate({rot} {f(x)} {f(y)})"')


def species_head(c, sp, ch, cx=CX):
    """The head of a non-human character: (behind, head, front, layout). The
    layout puts the shared eyes, brows and mouth on that head."""
    fur = CLOTH.get(ch.get("fur", "brown"), CLOTH["brown"])
    fl, fm, fd = fur
    iris = CLOTH[ch.get("eyes", "brown")]
    behind, head, front = [], [], []
    L = Layout(cx=cx, iris=iris, lid=fm, lashes=ch.get("lashes", False), mw=ch.get("mw", 22))
    body_fill = c.rgrad(fl, fm, fd, 0.38, 0.3, 0.9)
    if sp == "bird":
        crest = ch.get("crest", "tuft")
        if crest == "plume":
            behind.append(pth(P("M", cx + 40, HY - 80, "Q", cx + 160, HY - 140, cx + 230, HY - 100, "Q", cx + 150, HY - 110,
                                cx + 70, HY - 50, "Z"), INK, OUTLINE, 3.5))
        head.append(pth(blob(cx, HY, 98, 102, squash=0.08, n=14), body_fill))
        if crest == "red":
            head.append(pth(P("M", cx - 80, HY - 50, "Q", cx - 70, HY - 110, cx, HY - 104, "Q", cx + 60, HY - 112, cx + 96,
                              HY - 150, "Q", cx + 100, HY - 90, cx + 82, HY - 50, "Q", cx, HY - 76, cx - 80, HY - 50, "Z"),
                            c.vgrad(BERRY_L, BERRY)))
        elif crest == "tuft":
            head.append(pth(P("M", cx - 20, HY - 98, "Q", cx - 30, HY - 150, cx + 4, HY - 156, "Q", cx, HY - 130, cx + 20,
                              HY - 150, "Q", cx + 30, HY - 120, cx + 24, HY - 98, "Z"), fm, OUTLINE, 4))
        if ch.get("cheeks"):
            for side in (-1, 1):
                head.append(ell(cx + side * 58, EY + 36, 34, 28, c.vgrad(SHINE, PARCH_L), None))
        beak = ch.get("beak", "short")
        bl = {"short": 58, "long": 150, "pointed": 96}[beak]
        bw = {"short": 34, "long": 20, "pointed": 24}[beak]
        by = EY + 22
        bcol = CLOTH[ch.get("beak_colour", "gold")]
        L.my = by + bl + 18
        L.mw = 18
        L.mouth = False
        L.nose = False
        L.blush = True
        ch["_beak"] = (by, bl, bw, bcol)
    elif sp in ("squirrel", "fox", "cat"):
        ears = {"squirrel": (30, 70, 26), "fox": (42, 96, 30), "cat": (36, 70, 26)}[sp]
        w, h, rot = ears
        for side in (-1, 1):
            behind.append(_ear(c, cx + side * 66, HY - 62, w, h, side * rot, fur, tuft=(sp == "squirrel")))
        if sp == "fox":
            shape = P("M", cx - 118, HY + 10, "Q", cx - 120, HY - 96, cx, HY - 100, "Q", cx + 120, HY - 96, cx + 118, HY + 10,
                      "Q", cx + 130, HY + 60, cx + 90, HY + 80, "Q", cx + 40, HY + 110, cx, HY + 118, "Q", cx - 40, HY + 110,
                      cx - 90, HY + 80, "Q", cx - 130, HY + 60, cx - 118, HY + 10, "Z")
        else:
            shape = blob(cx, HY, 100, 98, squash=0.1, n=14)
        head.append(pth(shape, body_fill))
        # the light muzzle and cheeks
        head.append(pth(P("M", cx - 86, EY + 20, "Q", cx - 60, EY - 6, cx, EY + 20, "Q", cx + 60, EY - 6, cx + 86, EY + 20,
                          "Q", cx + 70, EY + 96, cx, EY + 100, "Q", cx - 70, EY + 96, cx - 86, EY + 20, "Z"),
                        c.vgrad(SHINE, PARCH_M), None))
        front.append(pth(P("M", cx - 14, EY + 32, "Q", cx, EY + 26, cx + 14, EY + 32, "Q", cx + 8, EY + 46, cx, EY + 48,
                           "Q", cx - 8, EY + 46, cx - 14, EY + 32, "Z"), INK if sp == "fox" else BERRY, OUTLINE, 3))
        if sp == "cat":
            for side in (-1, 1):
                front += [line([(cx + side * 40, EY + 50), (cx + side * 96, EY + 40)], SOFT, 2.5),
                          line([(cx + side * 40, EY + 58), (cx + side * 96, EY + 62)], SOFT, 2.5)]
        L.nose = False
        L.my = EY + 62
        L.mw = 20
        L.lid = fl if sp != "fox" else fm
    elif sp == "plain":
        head.append(pth(blob(cx, HY, 96, 104, squash=0.12, n=16), body_fill))
        L.lid = fm
    elif sp == "hedgehog":
        spikes = []
        for i in range(17):
            a = math.radians(150 + 240 * i / 16)
            spikes += [(cx + 130 * math.cos(a), HY - 6 + 122 * math.sin(a)),
                       (cx + 104 * math.cos(a + 0.12), HY - 6 + 96 * math.sin(a + 0.12))]
        behind.append(pth("M " + " L ".join(f"{f(x)} {f(y)}" for x, y in spikes) + " Z", c.vgrad(WOOD_M, WOOD_D)))
        head.append(pth(blob(cx, HY + 6, 92, 96, squash=0.2, n=14), c.rgrad(PARCH_L, TAN, TAN_S, 0.38, 0.3, 0.9)))
        front.append(ell(cx, EY + 38, 16, 12, INK, OUTLINE, 3))
        front.append(circ(cx - 5, EY + 34, 4, SHINE, None))
        L.nose = False
        L.my = EY + 62
        L.lid = TAN
        L.dx = 38
    elif sp == "toad":
        for side in (-1, 1):
            behind.append(circ(cx + side * 56, EY - 40, 40, body_fill))
        head.append(pth(blob(cx, HY + 20, 134, 90, squash=0.05, n=16), body_fill))
        for (x, y, r) in ((-90, HY + 10, 9), (84, HY + 30, 7), (-60, HY + 70, 6), (100, HY + 76, 8)):
            head.append(circ(cx + x, y, r, fd, None, extra=' opacity="0.45"'))
        L.ey = EY - 40
        L.dx = 56
        L.by = EY - 92
        L.my = EY + 40
        L.mw = 70
        L.nose = False
        L.lid = fm
        front += [circ(cx - 12, EY + 8, 4, fd, None), circ(cx + 12, EY + 8, 4, fd, None)]
    elif sp == "mushroom":
        head.append(pth(blob(cx, HY + 20, 84, 88, squash=0.12, n=14), c.rgrad(SHINE, STEM, PARCH_D, 0.38, 0.3, 0.9)))
        cap = CLOTH[ch.get("cap", "red")]
        front.append(pth(P("M", cx - 170, HY - 10, "Q", cx - 170, HY - 176, cx, HY - 182, "Q", cx + 170, HY - 176, cx + 170,
                           HY - 10, "Q", cx, HY - 36, cx - 170, HY - 10, "Z"), c.rgrad(cap[0], cap[1], cap[2], 0.35, 0.25, 0.9)))
        for (x, y, r) in ((-100, -60, 20), (-30, -120, 24), (60, -96, 18), (120, -40, 16), (-130, -20, 12), (10, -50, 14)):
            front.append(ell(cx + x, HY + y, r, r * 0.8, SHINE, SOFT, 2.5))
        front.append(pth(P("M", cx - 160, HY - 16, "Q", cx, HY - 40, cx + 160, HY - 16), "none", cap[2], 4))
        L.ey = EY + 20
        L.by = EY - 16
        L.my = EY + 74
        L.lid = STEM
        L.dx = 38
    elif sp == "potato":
        head.append(pth(blob(cx, HY + 30, 116, 118, squash=0.0, n=14, wobble=0.035, seed=1.3),
                        c.rgrad(GOLD_L, "#d9a86a", WOOD_M, 0.38, 0.3, 0.9)))
        for (x, y, r) in ((-70, -30, 8), (60, -50, 6), (80, 60, 7), (-50, 80, 6)):
            head.append(circ(cx + x, HY + 30 + y, r, WOOD_M, None, extra=' opacity="0.55"'))
        L.ey = EY + 20
        L.by = EY - 18
        L.my = EY + 80
        L.lid = "#d9a86a"
    elif sp == "star":
        behind.append(circ(cx, HY + 10, 230, c.fade(GLOW_WARM, 0.9), None))
        head.append(pth(star_path(cx, HY + 26, 196, 0.56, 5, -90, 0.3), c.rgrad(SHINE, GOLD_L, GOLD, 0.4, 0.35, 0.8)))
        head.append(pth(star_path(cx, HY + 26, 176, 0.56, 5, -90, 0.3), "none", "#fffbef", 4, ' opacity="0.7"'))
        L.ey = EY + 14
        L.by = EY - 24
        L.my = EY + 70
        L.dx = 40
        L.lid = GOLD_L
        L.iris = CLOTH["blue"]
    elif sp == "imp":
        for side in (-1, 1):
            behind.append(pth(P("M", cx + side * 50, HY - 80, "Q", cx + side * 70, HY - 150, cx + side * 92, HY - 160,
                                "Q", cx + side * 86, HY - 110, cx + side * 84, HY - 70, "Z"), c.vgrad(BERRY_L, BERRY_D)))
            behind.append(pth(P("M", cx + side * 90, HY, "L", cx + side * 150, HY - 40, "L", cx + side * 100, HY + 40, "Z"),
                              fm, OUTLINE, 4.5))
        pts = []
        for i in range(22):
            a = 2 * math.pi * i / 22
            r = 104 if i % 2 == 0 else 92
            pts.append((cx + r * math.cos(a), HY + 10 + r * 0.98 * math.sin(a)))
        head.append(pth(smooth(pts), body_fill))
        L.lid = fm
        L.nose = False
        L.my = EY + 56
        L.tone = OUTLINE
    elif sp == "ghost":
        head.append(pth(P("M", cx - 120, 540, "L", cx - 120, HY, "Q", cx - 120, HY - 120, cx, HY - 124, "Q", cx + 120,
                          HY - 120, cx + 120, HY, "L", cx + 120, 540, "Z"), c.rgrad(SHINE, "#f6f1fb", LAV_L, 0.38, 0.3, 0.9)))
        L.nose = False
        L.lid = "#f6f1fb"
        L.iris = CLOTH["night"]
        L.my = EY + 54
    elif sp == "beetle":
        for side in (-1, 1):
            behind.append(line([(cx + side * 40, HY - 80), (cx + side * 70, HY - 160), (cx + side * 120, HY - 176)],
                               OUTLINE, 9))
            behind.append(line([(cx + side * 40, HY - 80), (cx + side * 70, HY - 160), (cx + side * 120, HY - 176)],
                               fm, 4))
            behind.append(circ(cx + side * 122, HY - 178, 12, fm, OUTLINE, 4))
        head.append(pth(blob(cx, HY + 10, 112, 98, squash=0.1, n=14), body_fill))
        head.append(shine([(cx - 70, HY - 50), (cx - 30, HY - 80)], 8, 0.6))
        for side in (-1, 1):
            front.append(pth(P("M", cx + side * 30, EY + 76, "Q", cx + side * 50, EY + 110, cx + side * 14, EY + 120,
                               "Q", cx + side * 30, EY + 100, cx + side * 16, EY + 86, "Z"), fd, OUTLINE, 4))
        L.lid = fm
        L.nose = False
        L.iris = CLOTH["gold"]
        L.my = EY + 60
    elif sp == "spider":
        for side in (-1, 1):
            for k in range(4):
                y0 = HY + 10 + k * 34
                behind.append(line([(cx + side * 80, y0), (cx + side * (170 + k * 6), y0 - 70 + k * 20),
                                    (cx + side * (220 + k * 4), y0 + 40 + k * 26)], OUTLINE, 14))
                behind.append(line([(cx + side * 80, y0), (cx + side * (170 + k * 6), y0 - 70 + k * 20),
                                    (cx + side * (220 + k * 4), y0 + 40 + k * 26)], fm, 7))
        head.append(pth(blob(cx, HY + 14, 114, 110, squash=0.05, n=16, wobble=0.03), body_fill))
        for side in (-1, 1):
            front += [circ(cx + side * 22, EY - 58, 9, INK, OUTLINE, 2.5), circ(cx + side * 52, EY - 50, 7, INK, OUTLINE, 2.5)]
        L.lid = fm
        L.nose = False
        L.iris = CLOTH["lavender"]
        L.by = EY - 30
    elif sp == "pumpkin":
        for side in (-1, 0, 1):
            head.append(ell(cx + side * 70, HY + 30, 86 - abs(side) * 10, 118, c.rgrad(FLAME_L, "#e9863f", FLAME, 0.4, 0.3, 0.9)))
        head.append(ell(cx, HY + 30, 70, 122, c.rgrad(FLAME_L, "#e9863f", FLAME, 0.4, 0.3, 0.9)))
        behind.append(pth(P("M", cx - 10, HY - 84, "Q", cx - 16, HY - 130, cx + 14, HY - 150, "L", cx + 24, HY - 136, "Q",
                            cx + 6, HY - 120, cx + 14, HY - 84, "Z"), HERB_D, OUTLINE, 4.5))
        behind.append(pth(P("M", cx + 14, HY - 110, "Q", cx + 70, HY - 150, cx + 110, HY - 120, "Q", cx + 70, HY - 90, cx + 14,
                            HY - 110, "Z"), c.vgrad(HERB_L, HERB), OUTLINE, 4))
        L.ey = EY + 20
        L.by = EY - 20
        L.my = EY + 82
        L.lid = "#e9863f"
        L.nose = False
        L.dx = 46
    return behind, head, front, L


def creature(c, ch, mood="base", cx=CX, head_only=False):
    """Every layer of a non-human bust in one mood, back to front."""
    sp = ch["species"]
    kind = ch.get("mood_base", "base") if mood == "base" else mood
    acc = set(ch.get("acc", ()))
    if head_only:
        acc &= HEAD_PROPS
    out = []
    out += back_props(c, ch, cx, acc)
    if sp in ("ghost", "star", "pumpkin", "potato"):
        behind, head, front, L = species_head(c, sp, ch, cx)
        out += behind
        if ch.get("clothes") and not head_only:
            out += body(c, ch["clothes"], ch.get("cloth", "green"), CLOTH[ch.get("fur", "brown")], cx, ch.get("accent"))
    else:
        behind, head, front, L = species_head(c, sp, ch, cx)
        out += behind
        if sp != "spider" and not head_only:
            out += body(c, ch.get("clothes", "dress"), ch.get("cloth", "green"),
                        CLOTH.get(ch.get("neck", ch.get("fur", "brown")), CLOTH["brown"]), cx, ch.get("accent"))
    out += head
    brow_c = CLOTH[ch.get("brow", ch.get("fur", "brown"))][2]
    out += features(c, L, kind, brow_c)
    out += front
    if "_beak" in ch:
        by, bl, bw, bcol = ch["_beak"]
        open_ = EXPR[kind][2] in ("grin", "shout", "o", "talk")
        if open_:
            out.append(pth(P("M", cx - bw * 0.8, by + 16, "L", cx, by + bl * 0.85 + 16, "L", cx + bw * 0.8, by + 16, "Z"),
                           c.vgrad(bcol[1], bcol[2]), OUTLINE, 4.5))
            out.append(pth(P("M", cx - bw * 0.6, by + 14, "L", cx, by + bl * 0.6 + 10, "L", cx + bw * 0.6, by + 14, "Z"),
                           hexmix(BERRY_D, WINE, 0.4), None))
        out.append(pth(P("M", cx - bw, by, "Q", cx, by - 12, cx + bw, by, "L", cx + 2, by + bl, "Z") if not open_ else
                       P("M", cx - bw, by - 6, "Q", cx, by - 18, cx + bw, by - 6, "L", cx + 2, by + bl * 0.7, "Z"),
                       c.vgrad(bcol[0], bcol[1])))
        out.append(line([(cx - bw * 0.5, by + 2), (cx - 4, by + bl * 0.55)], SHINE, 4, ' opacity="0.7"'))
        del ch["_beak"]
    if ch.get("hat"):
        out += hat(c, ch["hat"], ch.get("hat_colour", "plum"), cx, ch.get("hat_accent"))
    out += props(c, ch, L, cx, acc)
    if head_only:
        return out
    out += gesture(c, L, kind, CLOTH[ch.get("hand", ch.get("fur", "brown"))], CLOTH[ch.get("cloth", "green")])
    return out


def props(c, ch, L, cx, acc):
    """Things a character wears or carries in front of the bust."""
    out = []
    if "pebbles" in acc:
        for (x, y, r) in ((-40, 372, 9), (30, 392, 8), (-10, 420, 10), (46, 350, 7), (-56, 340, 7)):
            out.append(ell(cx + x, y, r * 1.2, r, c.vgrad(OYS_L, OYS), OUTLINE, 3))
    if "tape" in acc:
        out += [pth(P("M", cx - 60, 352, "Q", cx - 90, 440, cx - 70, 540), "none", OUTLINE, 20),
                pth(P("M", cx - 60, 352, "Q", cx - 90, 440, cx - 70, 540), "none", GOLD_L, 12),
                pth(P("M", cx + 60, 352, "Q", cx + 80, 440, cx + 60, 540), "none", OUTLINE, 20),
                pth(P("M", cx + 60, 352, "Q", cx + 80, 440, cx + 60, 540), "none", GOLD_L, 12)]
        for i in range(5):
            out.append(line([(cx - 84 + i * 2, 400 + i * 28), (cx - 74 + i * 2, 400 + i * 28)], SOFT, 2.5))
        out += [circ(cx + 150, 470, 30, c.rgrad(BERRY_L, BERRY, BERRY_D), OUTLINE, 4.5),
                line([(cx + 140, 450), (cx + 130, 424)], OYS_D, 3), circ(cx + 130, 422, 5, GOLD, OUTLINE, 2),
                line([(cx + 160, 452), (cx + 176, 430)], OYS_D, 3), circ(cx + 177, 428, 5, LAV, OUTLINE, 2)]
    if "starfish" in acc:
        out.append(pth(star_path(cx - 96, HY - 60, 26, 0.45, 5, -70, 0.3), c.vgrad(FLAME_L, FLAME), OUTLINE, 4))
        out.append(circ(cx + 100, HY - 30, 12, c.rgrad(SHINE, PINK_L, PINK), OUTLINE, 3.5))
    if "net" in acc:
        out += [line([(cx + 150, 540), (cx + 190, 250)], WOOD_M, 10),
                ell(cx + 196, 190, 50, 62, "#fffbef", OUTLINE, 5, ' fill-opacity="0.3"'),
                line([(cx + 160, 170), (cx + 232, 210)], SOFT, 2), line([(cx + 170, 140), (cx + 226, 240)], SOFT, 2)]
    if "jar" in acc:
        out += [pth(P("M", cx - 190, 430, "L", cx - 110, 430, "L", cx - 104, 540, "L", cx - 196, 540, "Z"),
                    c.vgrad("#fffbef", SEA_L), OUTLINE, 4.5, ' fill-opacity="0.8"'),
                rrect_lid(cx - 196, 416, 92, 20), ell(cx - 150, 480, 18, 14, c.rgrad(BERRY_L, BERRY, BERRY_D), OUTLINE, 3),
                circ(cx - 156, 476, 4, INK, None), circ(cx - 144, 484, 4, INK, None)]
    if "lantern" in acc:
        out += [line([(cx - 150, 380), (cx - 150, 410)], OUTLINE, 5),
                pth(P("M", cx - 186, 420, "L", cx - 114, 420, "L", cx - 124, 510, "L", cx - 176, 510, "Z"),
                    c.rgrad(GOLD_L, GLOW_WARM, GOLD), OUTLINE, 5),
                ell(cx - 150, 416, 40, 12, GOLD_D, OUTLINE, 4), ell(cx - 150, 514, 30, 10, GOLD_D, OUTLINE, 4),
                circ(cx - 150, 466, 70, c.fade(GLOW_WARM, 0.6), None)]
    if "telescope" in acc:
        out += [pth(P("M", cx - 180, 530, "L", cx - 110, 400, "L", cx - 76, 418, "L", cx - 140, 550, "Z"),
                    c.vgrad(GOLD_L, GOLD_D), OUTLINE, 4.5),
                line([(cx - 136, 476), (cx - 102, 494)], GOLD_S, 4), ell(cx - 93, 409, 22, 12, SEA_L, OUTLINE, 4,
                                                                          f' transform="rotate(30 {cx - 93} 409)"')]
    if "pumpkin" in acc:
        px = cx - 120
        out += [ell(px, 480, 60, 46, c.rgrad(FLAME_L, "#e9863f", FLAME), OUTLINE, 4.5),
                line([(px, 436), (px, 524)], FLAME_D, 3), line([(px - 30, 442), (px - 36, 520)], FLAME_D, 3),
                line([(px + 30, 442), (px + 36, 520)], FLAME_D, 3),
                pth(P("M", px - 6, 436, "Q", px - 8, 416, px + 6, 410, "L", px + 10, 436, "Z"), HERB_D, OUTLINE, 3.5)]
    if "straw" in acc:
        out.append(line([(cx + 18, L.my + 4), (cx + 90, L.my - 20)], GOLD, 6))
    if "loaf" in acc:
        out += [ell(cx + 150, 480, 64, 36, c.rgrad(GOLD_L, GOLD, GOLD_D), OUTLINE, 4.5),
                line([(cx + 120, 466), (cx + 130, 490)], GOLD_S, 3.5), line([(cx + 146, 460), (cx + 156, 488)], GOLD_S, 3.5),
                line([(cx + 172, 462), (cx + 182, 488)], GOLD_S, 3.5)]
    if "compass" in acc:
        out += [circ(cx, 470, 30, c.rgrad(GOLD_L, GOLD, GOLD_D), OUTLINE, 4.5), circ(cx, 470, 20, PARCH_L, OUTLINE, 3),
                pth(P("M", cx, 454, "L", cx + 6, 470, "L", cx, 486, "L", cx - 6, 470, "Z"), BERRY, OUTLINE, 2)]
    if "wrench" in acc:
        out += [line([(cx + 140, 530), (cx + 190, 400)], OYS_D, 18), line([(cx + 140, 530), (cx + 190, 400)], OYS_L, 10),
                pth(P("M", cx + 170, 400, "Q", cx + 190, 350, cx + 220, 380, "L", cx + 200, 396, "L", cx + 206, 412, "Q",
                      cx + 196, 420, cx + 170, 400, "Z"), OYS_L, OUTLINE, 4.5)]
    if "duster" in acc:
        out += [line([(cx + 150, 540), (cx + 180, 420)], WOOD_M, 10),
                pth(blob(cx + 190, 380, 40, 46, wobble=0.15, seed=2), c.vgrad(PINK_L, PINK)),
                line([(cx + 176, 360), (cx + 196, 404)], PINK_D, 3)]
    if "babies" in acc:
        for (x, y, r) in ((cx - 170, 480, 30), (cx + 170, 470, 26), (cx + 120, 520, 22)):
            out += [circ(x, y, r, c.rgrad(LAV_L, LAV, LAV_D), OUTLINE, 4), circ(x - r * 0.35, y - 2, r * 0.26, SHINE, OUTLINE, 2.5),
                    circ(x + r * 0.35, y - 2, r * 0.26, SHINE, OUTLINE, 2.5), circ(x - r * 0.32, y, r * 0.12, INK, None),
                    circ(x + r * 0.38, y, r * 0.12, INK, None)]
    if "bow" in acc:
        out += [pth(P("M", cx, 352, "L", cx - 40, 334, "L", cx - 40, 372, "Z"), BERRY, OUTLINE, 4),
                pth(P("M", cx, 352, "L", cx + 40, 334, "L", cx + 40, 372, "Z"), BERRY, OUTLINE, 4),
                circ(cx, 353, 9, BERRY_D, OUTLINE, 3)]
    if "kerchief" in acc:
        kc = CLOTH[ch.get("kerchief", "red")]
        out.append(pth(P("M", cx - 130, HY + 40, "Q", cx - 140, HY - 130, cx, HY - 132, "Q", cx + 140, HY - 130, cx + 130,
                         HY + 40, "Q", cx + 110, HY - 60, cx, HY - 70, "Q", cx - 110, HY - 60, cx - 130, HY + 40, "Z"),
                       c.vgrad(kc[0], kc[1])))
        for (x, y) in ((-60, -96), (10, -108), (70, -90)):
            out.append(circ(cx + x, HY + y, 8, SHINE, None, extra=' opacity="0.85"'))
        out.append(pth(P("M", cx + 120, HY + 20, "L", cx + 170, HY + 60, "L", cx + 120, HY + 70, "Z"), kc[1], OUTLINE, 4))
    if "antennae" in acc:
        for side in (-1, 1):
            out.append(line([(cx + side * 40, HY - 96), (cx + side * 60, HY - 160)], OUTLINE, 9))
            out.append(line([(cx + side * 40, HY - 96), (cx + side * 60, HY - 160)], CLOTH[ch.get("fur")][1], 4))
            out.append(circ(cx + side * 62, HY - 166, 12, CLOTH[ch.get("fur")][0], OUTLINE, 4))
    if "monocle" in acc:
        out += [circ(cx + L.dx, L.ey, 30, "#fffbef", GOLD_D, 5, ' fill-opacity="0.2"'),
                line([(cx + L.dx + 24, L.ey + 18), (cx + L.dx + 40, L.ey + 120)], GOLD_D, 3)]
    if "glasses" in acc:
        out += glasses(cx, L.ey, L.dx)
    if "crown" in acc:
        out += hat(c, "crown", "gold", cx)
    if "goggles" in acc:
        for side in (-1, 1):
            out.append(circ(cx + side * 34, HY - 70, 24, c.rgrad(SHINE, SEA_L, SEA), OUTLINE, 5))
        out.append(line([(cx - 120, HY - 60), (cx - 58, HY - 70)], WOOD_D, 8))
        out.append(line([(cx + 58, HY - 70), (cx + 120, HY - 60)], WOOD_D, 8))
    if "shawl" in acc:
        sc = CLOTH[ch.get("shawl", "lavender")]
        out.append(pth(P("M", cx - 150, 400, "Q", cx, 330, cx + 150, 400, "Q", cx + 100, 480, cx, 520, "Q", cx - 100, 480,
                         cx - 150, 400, "Z"), c.vgrad(sc[0], sc[1])))
        for i in range(5):
            out.append(circ(cx - 80 + i * 40, 420 + abs(i - 2) * -8, 5, sc[2], None))
    if "bees" in acc:
        for (x, y) in ((cx - 170, 150), (cx + 180, 190), (cx + 150, 100)):
            out += [ell(x, y - 10, 10, 8, "#fffbef", SOFT, 2.5, ' fill-opacity="0.8"'),
                    ell(x, y + 4, 14, 11, GOLD, OUTLINE, 3), line([(x - 3, y - 5), (x - 3, y + 13)], INK, 3)]
    if "magnifier" in acc:
        out += [line([(cx - 100, 530), (cx - 126, 470)], WOOD_D, 14),
                circ(cx - 136, 436, 38, c.rgrad(SHINE, SEA_L, SEA), OUTLINE, 6), circ(cx - 136, 436, 38, "none", GOLD_D, 3),
                line([(cx - 150, 420), (cx - 140, 412)], SHINE, 5)]
    if "ball" in acc:
        out += [ell(cx - 116, 506, 44, 14, GOLD_D, OUTLINE, 4), circ(cx - 116, 462, 42, c.rgrad(SHINE, LAV_L, LAV), OUTLINE, 5),
                sparkle(cx - 126, 452, 12)]
    if "brush" in acc:
        out += [line([(cx + 130, 520), (cx + 200, 380)], WOOD_M, 10), pth(P("M", cx + 194, 392, "Q", cx + 200, 350, cx + 224,
                                                                             340, "Q", cx + 222, 372, cx + 206, 398, "Z"),
                                                                        BERRY, OUTLINE, 4)]
    if "bag" in acc:
        out += [line([(cx - 110, 372), (cx + 120, 540)], WOOD_D, 12),
                pth(P("M", cx - 186, 400, "L", cx - 108, 392, "L", cx - 126, 356, "L", cx - 178, 362, "Z"), PARCH_L, OUTLINE, 4),
                line([(cx - 178, 364), (cx - 150, 382), (cx - 126, 358)], PARCH_E, 3),
                pth(P("M", cx - 206, 400, "L", cx - 90, 400, "L", cx - 96, 500, "L", cx - 200, 500, "Z"), c.vgrad(WOOD_L, WOOD_M),
                    OUTLINE, 4.5),
                pth(P("M", cx - 206, 400, "L", cx - 90, 400, "L", cx - 110, 444, "L", cx - 186, 444, "Z"), WOOD_M, OUTLINE, 4),
                circ(cx - 148, 440, 7, GOLD, OUTLINE, 3)]
    return out


def back_props(c, ch, cx, acc):
    """Things behind a character's body: a tail, a shell, wings, a pack."""
    out = []
    if "tail" in acc:
        fur = CLOTH[ch.get("fur", "brown")]
        out.append(pth(P("M", cx + 90, 540, "Q", cx + 220, 470, cx + 170, 300, "Q", cx + 140, 170, cx + 210, 110,
                         "Q", cx + 270, 170, cx + 250, 300, "Q", cx + 250, 470, cx + 160, 540, "Z"),
                       c.vgrad(fur[0], fur[2])))
    if "shell" in acc:
        sc = CLOTH[ch.get("shell", "earth")]
        out.append(circ(cx + 150, 330, 150, c.rgrad(sc[0], sc[1], sc[2], 0.35, 0.3, 0.9)))
        spiral = [(cx + 150 + r * math.cos(a), 330 + r * math.sin(a))
                  for r, a in ((i * 6.5, i * 0.5) for i in range(4, 22))]
        out.append(line(spiral, sc[2], 6))
    if "wings" in acc:
        for side in (-1, 1):
            out.append(pth(P("M", cx + side * 60, 380, "Q", cx + side * 240, 150, cx + side * 250, 300, "Q", cx + side * 240,
                             400, cx + side * 70, 420, "Z"), c.vgrad("#fffbef", SEA_L), SEA_D, 4, ' fill-opacity="0.8"'))
    if "pack" in acc:
        out += [pth(P("M", cx - 200, 540, "L", cx - 210, 300, "Q", cx - 206, 260, cx - 160, 262, "L", cx + 150, 262,
                      "Q", cx + 200, 262, cx + 204, 300, "L", cx + 210, 540, "Z"), c.vgrad(WOOD_L, WOOD_M)),
                line([(cx - 204, 330), (cx + 206, 330)], WOOD_D, 4), line([(cx - 206, 400), (cx + 208, 400)], WOOD_D, 4),
                ell(cx - 170, 250, 30, 22, c.vgrad(GOLD_L, GOLD_D)), circ(cx + 168, 240, 28, c.vgrad(SEA_L, SEA)),
                pth(P("M", cx + 120, 262, "L", cx + 130, 200, "L", cx + 150, 200, "L", cx + 160, 262, "Z"), BERRY, OUTLINE, 4),
                line([(cx - 130, 262), (cx - 110, 150)], WOOD_D, 8), ell(cx - 108, 140, 26, 16, CAP, OUTLINE, 4)]
    return out


def rrect_lid(x, y, w, h):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="6" fill="{WOOD_M}" '
            f'stroke="{OUTLINE}" stroke-width="4"/>')


# standing figures --------------------------------------------------------------------------
FW, FH = 420, 720
GROUND = 700
WHOLE = ("potato", "pumpkin", "ghost", "star")  # the head is the whole body


def _limb(pts, colour, w):
    return [line(pts, OUTLINE, w + 10), line(pts, colour, w)]


def figure(c, ch):
    """A visitor standing in the shop: the portrait's head on a small body."""
    sp = ch.get("species", "human")
    acc = set(ch.get("acc", ()))
    cl, cm, cd = CLOTH[ch.get("cloth", "green")]
    skin = SKINS[ch["skin"]] if sp == "human" else CLOTH[ch.get("hand", ch.get("neck", ch.get("fur", "brown")))]
    x = FW / 2
    out = [ell(x, GROUND, 120, 18, c.fade(SHADOW, 0.55), None)]
    k, hy = 0.72, 200
    if sp in WHOLE:
        k, hy = 0.95, 560
    head = creature(c, dict(ch), head_only=True, cx=CX) if sp != "human" else person(c, ch, head_only=True)
    # behind the body: tails, shells, wings
    if "tail" in acc:
        out.append(pth(P("M", x + 40, 560, "Q", x + 200, 520, x + 170, 360, "Q", x + 150, 260, x + 196, 200,
                         "Q", x + 230, 260, x + 214, 380, "Q", x + 220, 560, x + 60, 600, "Z"),
                       c.vgrad(CLOTH[ch["fur"]][0], CLOTH[ch["fur"]][2])))
    if "wings" in acc:
        for side in (-1, 1):
            out.append(pth(P("M", x + side * 20, 330, "Q", x + side * 190, 170, x + side * 190, 300, "Q", x + side * 180,
                             400, x + side * 30, 400, "Z"), c.vgrad("#fffbef", SEA_L), SEA_D, 4, ' fill-opacity="0.8"'))
    if "shell" in acc:
        sc = CLOTH[ch.get("shell", "earth")]
        out.append(circ(x + 60, 470, 130, c.rgrad(sc[0], sc[1], sc[2], 0.35, 0.3, 0.9)))
        spiral = [(x + 60 + r * math.cos(a), 470 + r * math.sin(a)) for r, a in ((i * 5.6, i * 0.5) for i in range(4, 22))]
        out.append(line(spiral, sc[2], 6))
    if "pack" in acc:
        out += [pth(P("M", x - 110, 540, "L", x - 116, 300, "Q", x - 110, 270, x - 80, 270, "L", x + 80, 270, "Q", x + 110,
                      270, x + 116, 300, "L", x + 110, 540, "Z"), c.vgrad(WOOD_L, WOOD_M)),
                ell(x - 90, 262, 26, 18, c.vgrad(GOLD_L, GOLD_D)), circ(x + 86, 254, 22, c.vgrad(SEA_L, SEA))]
    if sp in WHOLE:
        feet = CLOTH[ch.get("hand", "gold")] if sp != "ghost" else None
        if feet:
            for side in (-1, 1):
                out.append(ell(x + side * 50, GROUND - 14, 34, 18, c.vgrad(feet[1], feet[2])))
        out.append(group(head, f' transform="translate({f(x - k * CX)} {f(hy - k * HY - 40)}) scale({k})"'))
        if sp != "ghost":
            for side in (-1, 1):
                out += _limb([(x + side * 100, 560), (x + side * 136, 600), (x + side * 144, 636)], feet[1], 22)
                out.append(circ(x + side * 144, 642, 17, c.vgrad(feet[0], feet[1]), OUTLINE, 4.5))
        return out
    legs = {"bird": "bird", "toad": "toad", "plain": "snail"}.get(sp, "legs")
    if ch.get("ears") == "fins":
        legs = "tail"
    skirt = ch.get("clothes", "dress") in ("dress", "apron", "shawl", "cloak") and legs == "legs"
    leg_c = CLOTH[ch.get("legs", "brown" if not skirt else "cream")]
    shoe = CLOTH[ch.get("shoes", "leather")]
    if legs in ("legs", "toad"):
        lc = leg_c if legs == "legs" else CLOTH[ch["fur"]]
        for side in (-1, 1):
            out += _limb([(x + side * 34, 520), (x + side * 38, 610), (x + side * 40, 672)], lc[1], 34)
            out.append(ell(x + side * 46, 682, 36 if legs == "legs" else 46, 20, c.vgrad(shoe[0], shoe[1])
                           if legs == "legs" else c.vgrad(lc[0], lc[1])))
    elif legs == "bird":
        for side in (-1, 1):
            out += _limb([(x + side * 30, 520), (x + side * 32, 660)], GOLD_D, 10)
            for toe in (-1, 0, 1):
                out += _limb([(x + side * 32, 664), (x + side * 32 + toe * 26, 690)], GOLD_D, 8)
    elif legs == "snail":
        out.append(pth(P("M", x - 110, 690, "Q", x - 140, 640, x - 60, 600, "L", x + 120, 600, "Q", x + 200, 640, x + 190,
                         690, "Z"), c.vgrad(CLOTH[ch["fur"]][1], CLOTH[ch["fur"]][2])))
    elif legs == "tail":
        out.append(pth(P("M", x - 70, 500, "Q", x - 90, 620, x - 10, 670, "Q", x + 60, 690, x + 110, 650, "Q", x + 150,
                         620, x + 170, 640, "Q", x + 160, 690, x + 120, 700, "Q", x + 160, 710, x + 180, 690, "Q", x + 200,
                         650, x + 170, 620, "Q", x + 140, 600, x + 100, 620, "Q", x + 40, 640, x + 30, 560, "L", x + 70, 500,
                         "Z"), c.vgrad(SEA_L, SEA_D)))
        for i in range(4):
            out.append(line([(x - 40 + i * 20, 560 + i * 24), (x - 10 + i * 20, 570 + i * 24)], SEA_D, 3))
    # the body: a dress to the knees or a jacket over trousers
    top, waist = 262, 520
    if skirt:
        d = P("M", x - 64, top, "Q", x - 80, 380, x - 100, waist, "Q", x - 140, 580, x - 130, 620, "Q", x, 644, x + 130,
              620, "Q", x + 140, 580, x + 100, waist, "Q", x + 80, 380, x + 64, top, "Q", x, top - 14, x - 64, top, "Z")
    else:
        d = P("M", x - 64, top, "Q", x - 86, 380, x - 84, 540, "Q", x, 556, x + 84, 540, "Q", x + 86, 380, x + 64, top, "Q",
              x, top - 14, x - 64, top, "Z")
    out.append(pth(d, c.vgrad(cl, cm)))
    kind = ch.get("clothes", "dress")
    if kind in ("apron", "overalls"):
        ac = PARCH_L if kind == "apron" else BLUE_L
        out.append(pth(P("M", x - 48, 360, "L", x + 48, 360, "L", x + 70, 600 if skirt else 540, "Q", x, 612 if skirt
                         else 552, x - 70, 600 if skirt else 540, "Z"), c.vgrad(ac, PARCH_M if kind == "apron" else BLUE),
                       OUTLINE, 4.5))
    elif kind in ("coat", "uniform", "cloak"):
        out += [line([(x, top + 6), (x, 540)], cd, 4)] + [circ(x + 12, y, 6, GOLD, OUTLINE, 3) for y in (330, 390, 450)]
    elif kind == "sweater":
        out.append(pth(P("M", x - 84, 500, "Q", x, 516, x + 84, 500), "none", cd, 8))
    elif kind == "shawl":
        out.append(pth(P("M", x - 80, 270, "Q", x, 330, x + 80, 270, "Q", x + 60, 380, x, 400, "Q", x - 60, 380, x - 80, 270,
                         "Z"), c.vgrad(ch.get("accent", LAV_L), cm), OUTLINE, 4))
    if not skirt:
        out.append(line([(x - 82, 500), (x + 82, 500)], CLOTH["leather"][1], 12))
        out.append(rrect_lid(x - 14, 492, 28, 18).replace(WOOD_M, GOLD))
    out.append(shine([(x - 56, 300), (x - 66, 380)], 6, 0.5))
    # arms and hands
    sleeve = cm if kind != "overalls" else CLOTH[ch.get("cloth", "green")][1]
    for side in (-1, 1):
        out += _limb([(x + side * 62, top + 20), (x + side * 96, 380), (x + side * 92, 470)], sleeve, 34)
        out.append(circ(x + side * 92, 482, 22, c.vgrad(skin[0], skin[1]), OUTLINE, 4.5))
    items = [i for i in ch.get("acc", ()) if i in HELD]
    for i, item in enumerate(items[:2]):
        side = 1 if i == 0 else -1
        out += held(c, item, x + side * 92, 482)
    out.append(group(head, f' transform="translate({f(x - k * CX)} {f(hy - k * HY)}) scale({k})"'))
    return out


def tubers(c, moods, magic=False):
    """The Tubers: three potatoes in a wicker basket, each in its own mood
    (left, middle, right as the viewer sees them)."""
    out = []
    if magic:
        out.append(circ(CX, 300, 230, c.fade(GLOW_MAGIC, 0.5), None))
    spots = ((-122, 330, 0.64), (0, 290, 0.72), (122, 330, 0.64))
    ch = dict(species="potato", eyes="brown")
    for (dx, y, k), mood in zip(spots, moods):
        head = creature(c, dict(ch), mood, head_only=True)
        tilt = ""
        if mood == "talk":  # the one who speaks pops up and leans in
            y -= 22
            tilt = f" rotate({-8 if dx > 0 else 8} {CX} {HY + 30})"
        out.append(group(head, f' transform="translate({f(CX + dx - k * CX)} {f(y - k * (HY + 30))}) scale({k}){tilt}"'))
    out += [pth(P("M", 50, 410, "Q", 256, 440, 462, 410, "L", 420, 540, "L", 92, 540, "Z"), c.vgrad(GOLD, GOLD_D)),
            ell(256, 412, 208, 26, c.vgrad(GOLD_L, GOLD), OUTLINE, 5)]
    for i in range(1, 8):
        out.append(line([(50 + i * 51, 424), (84 + i * 43, 540)], GOLD_S, 3.5, ' opacity="0.7"'))
    for y in (466, 506):
        out.append(line([(76, y), (256, y + 14), (436, y)], GOLD_S, 3.5, ' opacity="0.7"'))
    if magic:
        out += [sparkle(90, 150, 20, GOLD_L), sparkle(420, 130, 16), sparkle(440, 260, 12, GOLD_L), sparkle(70, 280, 12)]
    return out


# houses and islands -------------------------------------------------------------------------
HW, HH = 360, 360
IW, IH = 520, 300


def emblem(c, kind, x, y, r=22):
    """A sign's picture: what the owner is known for (no letters)."""
    if kind == "fish":
        return [pth(P("M", x - r, y, "Q", x - r * 0.2, y - r * 0.8, x + r * 0.6, y, "L", x + r, y - r * 0.5, "L", x + r,
                      y + r * 0.5, "L", x + r * 0.6, y, "Q", x - r * 0.2, y + r * 0.8, x - r, y, "Z"), SEA, OUTLINE, 3.5),
                circ(x - r * 0.5, y - 2, 3, INK, None)]
    if kind == "cup":
        return [pth(P("M", x - r * 0.8, y - r * 0.5, "L", x + r * 0.6, y - r * 0.5, "Q", x + r * 0.6, y + r * 0.8, x - r * 0.1,
                      y + r * 0.8, "Q", x - r * 0.8, y + r * 0.8, x - r * 0.8, y - r * 0.5, "Z"), PARCH_L, OUTLINE, 3.5),
                pth(P("M", x + r * 0.6, y - r * 0.2, "Q", x + r * 1.1, y - r * 0.1, x + r * 0.5, y + r * 0.4), "none", OUTLINE, 3.5),
                line([(x - r * 0.3, y - r * 0.8), (x - r * 0.1, y - r * 1.2)], SOFT, 3)]
    if kind == "book":
        return [pth(P("M", x, y - r * 0.5, "Q", x - r * 0.5, y - r * 0.8, x - r, y - r * 0.6, "L", x - r, y + r * 0.6, "Q",
                      x - r * 0.5, y + r * 0.4, x, y + r * 0.7, "Q", x + r * 0.5, y + r * 0.4, x + r, y + r * 0.6, "L", x + r,
                      y - r * 0.6, "Q", x + r * 0.5, y - r * 0.8, x, y - r * 0.5, "Z"), PARCH_L, OUTLINE, 3.5),
                line([(x, y - r * 0.5), (x, y + r * 0.7)], OUTLINE, 3)]
    if kind == "wheat":
        out = [line([(x, y + r), (x, y - r)], GOLD_D, 4)]
        for i in range(3):
            for side in (-1, 1):
                out.append(ell(x + side * 6, y - r * 0.6 + i * 12, 5, 9, GOLD, OUTLINE, 2.5,
                               f' transform="rotate({side * 30} {f(x + side * 6)} {f(y - r * 0.6 + i * 12)})"'))
        return out
    if kind == "anvil":
        return [pth(P("M", x - r, y - r * 0.4, "L", x + r * 0.7, y - r * 0.4, "Q", x + r * 1.1, y - r * 0.4, x + r * 1.1,
                      y - r * 0.1, "L", x + r * 0.4, y, "L", x + r * 0.4, y + r * 0.4, "L", x + r * 0.7, y + r * 0.7, "L",
                      x - r * 0.6, y + r * 0.7, "L", x - r * 0.3, y + r * 0.4, "L", x - r * 0.3, y, "Q", x - r, y - r * 0.1, x - r,
                      y - r * 0.4, "Z"), OYS, OUTLINE, 3.5)]
    if kind == "star":
        return [pth(star_path(x, y, r, 0.5), GOLD, OUTLINE, 3.5)]
    if kind == "bell":
        return [pth(P("M", x - r * 0.8, y + r * 0.5, "Q", x - r * 0.6, y - r * 0.9, x, y - r * 0.9, "Q", x + r * 0.6, y - r * 0.9,
                      x + r * 0.8, y + r * 0.5, "Z"), GOLD, OUTLINE, 3.5), circ(x, y + r * 0.6, r * 0.2, GOLD_D, OUTLINE, 3)]
    if kind == "note":
        return [ell(x - r * 0.5, y + r * 0.5, r * 0.35, r * 0.28, LAV_D, OUTLINE, 3),
                ell(x + r * 0.5, y + r * 0.3, r * 0.35, r * 0.28, LAV_D, OUTLINE, 3),
                pth(P("M", x - r * 0.2, y + r * 0.5, "L", x - r * 0.2, y - r * 0.7, "L", x + r * 0.8, y - r * 0.9, "L", x + r * 0.8,
                      y + r * 0.3), "none", OUTLINE, 4)]
    if kind == "yarn":
        return [circ(x, y, r * 0.8, PINK, OUTLINE, 3.5), line([(x - r * 0.6, y - r * 0.3), (x + r * 0.5, y + r * 0.5)], PINK_D, 3),
                line([(x - r * 0.5, y + r * 0.3), (x + r * 0.4, y - r * 0.6)], PINK_D, 3),
                line([(x + r * 0.2, y + r * 0.8), (x + r * 1.0, y + r * 1.0)], PINK_D, 3)]
    if kind == "paw":
        return [ell(x, y + r * 0.3, r * 0.5, r * 0.4, CAP, None)] + \
               [circ(x + dx * r, y + dy * r, r * 0.2, CAP, None) for dx, dy in ((-0.5, -0.3), (-0.18, -0.6), (0.18, -0.6),
                                                                                (0.5, -0.3))]
    if kind == "flag":
        return [line([(x - r * 0.6, y + r), (x - r * 0.6, y - r)], WOOD_D, 4),
                pth(P("M", x - r * 0.6, y - r, "Q", x, y - r * 1.2, x + r * 0.8, y - r * 0.6, "Q", x, y - r * 0.2, x - r * 0.6,
                      y - r * 0.3, "Z"), BERRY, OUTLINE, 3)]
    if kind == "shield":
        return [pth(P("M", x - r * 0.8, y - r * 0.8, "L", x + r * 0.8, y - r * 0.8, "Q", x + r * 0.8, y + r * 0.5, x, y + r,
                      "Q", x - r * 0.8, y + r * 0.5, x - r * 0.8, y - r * 0.8, "Z"), BLUE, OUTLINE, 3.5),
                line([(x, y - r * 0.6), (x, y + r * 0.6)], GOLD, 4), line([(x - r * 0.5, y - r * 0.2), (x + r * 0.5, y - r * 0.2)],
                                                                        GOLD, 4)]
    if kind == "feather":
        return [pth(P("M", x - r * 0.8, y + r, "Q", x - r * 0.4, y - r * 0.4, x + r * 0.8, y - r, "Q", x + r * 0.4, y + r * 0.2,
                      x - r * 0.8, y + r, "Z"), LAV, OUTLINE, 3), line([(x - r * 0.8, y + r), (x + r * 0.5, y - r * 0.6)],
                                                                  LAV_D, 2.5)]
    if kind == "sprig":
        return [line([(x, y + r), (x, y - r)], HERB_D, 4), ell(x - 8, y - 4, 6, 11, HERB, OUTLINE, 2.5),
                ell(x + 8, y + 6, 6, 11, HERB, OUTLINE, 2.5), circ(x, y - r, 6, LAV, OUTLINE, 2.5)]
    if kind == "pumpkin":
        return [ell(x, y + 4, r * 0.9, r * 0.7, "#e9863f", OUTLINE, 3.5), line([(x, y - r * 0.5), (x + 4, y - r * 0.9)], HERB_D, 4)]
    if kind == "kite":
        return [pth(P("M", x, y - r, "L", x + r * 0.7, y, "L", x, y + r * 0.8, "L", x - r * 0.7, y, "Z"), BERRY_L, OUTLINE, 3.5),
                line([(x, y + r * 0.8), (x - r * 0.3, y + r * 1.2), (x + r * 0.2, y + r * 1.5)], OUTLINE, 2.5)]
    return []


def house(c, h, x=HW / 2, base=340):
    """A pie customer's house from the side, bottom centre at (x, base)."""
    wall = CLOTH[h.get("wall", "paper")]
    roof = CLOTH[h.get("roof", "red")]
    kind = h.get("kind", "cottage")
    w = h.get("w", 200)
    top = base - h.get("hwall", 140)
    out = [ell(x, base + 6, w * 0.62, 12, c.fade(SHADOW, 0.6), None)]
    wallf = c.vgrad(wall[0], wall[1])
    rooff = c.vgrad(roof[0], roof[2])
    left, right = x - w / 2, x + w / 2
    if h.get("chimney"):
        out += [pth(P("M", right - 56, top - 40, "L", right - 56, top - 100, "L", right - 26, top - 100, "L", right - 26,
                      top - 20, "Z"), c.vgrad(BERRY_L, BERRY_D)),
                ell(right - 41, top - 100, 18, 6, BERRY_D, OUTLINE, 3.5)]
        if h["chimney"] == "fire":
            out.append(pth(blob(right - 36, top - 130, 16, 20, wobble=0.1, seed=3), c.vgrad(GLOW_WARM, FLAME), OUTLINE, 3.5))
        else:
            out += [circ(right - 34, top - 126, 12, OYS_L, SOFT, 3, ' opacity="0.8"'),
                    circ(right - 20, top - 150, 9, OYS_L, SOFT, 3, ' opacity="0.6"')]
    if kind in ("cottage", "cafe", "school", "forge", "shack", "manor"):
        if kind == "shack":
            for px in (left + 20, right - 20):
                out.append(pth(P("M", px - 6, base - 30, "L", px - 6, base, "L", px + 6, base, "L", px + 6, base - 30, "Z"),
                               WOOD_D, OUTLINE, 3.5))
            base -= 30
            top -= 30
        out.append(pth(P("M", left, base, "L", left, top, "L", right, top, "L", right, base, "Z"), wallf))
        if h.get("timber"):
            out += [line([(left + 4, top + 8), (right - 4, top + 8)], WOOD_D, 6),
                    line([(left + w * 0.33, top + 8), (left + w * 0.33, base)], WOOD_D, 6),
                    line([(left + w * 0.66, top + 8), (left + w * 0.66, base)], WOOD_D, 6),
                    line([(left + 8, top + 14), (left + w * 0.33, base - 10)], WOOD_D, 5)]
        # roof: a pitched roof with an overhang, or a thatch
        peak = top - h.get("roof_h", 90)
        if h.get("roof_kind") == "thatch":
            out.append(pth(P("M", left - 20, top + 10, "Q", left + 10, peak, x, peak - 6, "Q", right - 10, peak, right + 20, top
                             + 10, "Q", x, top - 6, left - 20, top + 10, "Z"), c.vgrad(GOLD_L, GOLD_D)))
            for i in range(5):
                out.append(line([(left + 10 + i * w / 4, top - 2), (left + 20 + i * w / 5, peak + 30)], GOLD_S, 3,
                                ' opacity="0.6"'))
        elif h.get("roof_kind") == "mansard":
            out.append(pth(P("M", left - 14, top + 6, "L", left + 20, peak, "L", right - 20, peak, "L", right + 14, top + 6,
                             "Z"), rooff))
            for i in range(3):
                wx = left + 40 + i * (w - 80) / 2
                out += [pth(P("M", wx - 14, top - 10, "L", wx - 14, top - 40, "Q", wx, top - 56, wx + 14, top - 40, "L", wx + 14,
                              top - 10, "Z"), c.vgrad(GLOW_WARM, GOLD), OUTLINE, 3.5)]
        else:
            out.append(pth(P("M", left - 22, top + 8, "L", x, peak, "L", right + 22, top + 8, "Q", x, top - 2, left - 22,
                             top + 8, "Z"), rooff))
            for i in range(1, 4):
                yy = peak + (top - peak) * i / 4
                half = (w / 2 + 22) * i / 4
                out.append(line([(x - half, yy + 4), (x + half, yy + 4)], roof[2], 3, ' opacity="0.6"'))
            out.append(shine([(x - 20, peak + 20), (left + 10, top - 6)], 5, 0.5))
        if kind == "cafe":
            aw = c.vgrad(BERRY_L, BERRY)
            out.append(pth(P("M", left - 10, top + 40, "L", right + 10, top + 40, "L", right + 20, top + 70, "L", left - 20,
                             top + 70, "Z"), aw))
            for i in range(6):
                out.append(pth(P("M", left - 20 + i * (w + 40) / 6, top + 70, "Q", left - 20 + (i + 0.5) * (w + 40) / 6, top + 88,
                                 left - 20 + (i + 1) * (w + 40) / 6, top + 70), SHINE if i % 2 else BERRY, OUTLINE, 3))
        if kind == "school":
            out += [pth(P("M", x - 22, peak + 10, "L", x - 22, peak - 30, "L", x + 22, peak - 30, "L", x + 22, peak + 10, "Z"),
                        wallf),
                    pth(P("M", x - 30, peak - 28, "L", x, peak - 56, "L", x + 30, peak - 28, "Z"), rooff),
                    *emblem(c, "bell", x, peak - 10, 14)]
    elif kind in ("tower", "mill", "lighthouse", "castle"):
        tw = w * 0.62
        tl, tr = x - tw / 2, x + tw / 2
        out.append(pth(P("M", tl - 10, base, "L", tl, top - 60, "L", tr, top - 60, "L", tr + 10, base, "Z"), wallf))
        for yy in (top, top + 50, base - 30):
            out.append(line([(tl - 2, yy), (tr + 2, yy)], wall[2], 3, ' opacity="0.5"'))
        if kind == "castle":
            for i in range(4):
                bx = tl - 6 + i * (tw + 12) / 3.5
                out.append(pth(P("M", bx, top - 60, "L", bx, top - 84, "L", bx + 20, top - 84, "L", bx + 20, top - 60, "Z"),
                               wallf))
            out += emblem(c, "flag", x + 10, top - 120, 26)
        else:
            out.append(pth(P("M", tl - 24, top - 54, "L", x, top - 160, "L", tr + 24, top - 54, "Q", x, top - 66, tl - 24,
                             top - 54, "Z"), rooff))
        if kind == "mill":
            hub = (x, top - 40)
            for ang in (20, 110, 200, 290):
                a = math.radians(ang)
                ex, ey = hub[0] + 150 * math.cos(a), hub[1] + 150 * math.sin(a)
                px, py = -math.sin(a) * 22, math.cos(a) * 22
                out.append(pth(P("M", hub[0] + 20 * math.cos(a), hub[1] + 20 * math.sin(a), "L", ex, ey, "L", ex + px, ey + py,
                                 "L", hub[0] + 30 * math.cos(a) + px, hub[1] + 30 * math.sin(a) + py, "Z"),
                               c.vgrad(PARCH_L, PARCH_D), OUTLINE, 3.5))
            out.append(circ(hub[0], hub[1], 12, WOOD_M, OUTLINE, 4))
    elif kind == "hut":
        out += [pth(P("M", left, base, "Q", left - 10, top + 20, x, top - 20, "Q", right + 10, top + 20, right, base, "Z"), wallf),
                pth(P("M", left - 24, top + 50, "Q", left, top - 90, x, top - 100, "Q", right, top - 90, right + 24, top + 50, "Q",
                      x, top + 20, left - 24, top + 50, "Z"), c.vgrad(GOLD_L, GOLD_D))]
    # door and windows
    dx = x + h.get("door_at", -0.22) * w
    dw = 44
    out += [pth(P("M", dx - dw / 2, base, "L", dx - dw / 2, base - 60, "Q", dx, base - 90, dx + dw / 2, base - 60, "L", dx + dw / 2,
                  base, "Z"), c.vgrad(*CLOTH[h.get("door", "brown")][:2])),
            circ(dx + 12, base - 34, 4, GOLD, OUTLINE, 2)]
    wins = h.get("windows", [(0.22, 0.45)])
    for (wx, wy) in wins:
        cx_, cy_ = x + wx * w, base - wy * (base - top)
        out += [pth(P("M", cx_ - 22, cy_ + 20, "L", cx_ - 22, cy_ - 10, "Q", cx_, cy_ - 34, cx_ + 22, cy_ - 10, "L", cx_ + 22,
                      cy_ + 20, "Z"), c.rgrad(SHINE, GLOW_WARM, GOLD, 0.4, 0.3, 0.9), OUTLINE, 4),
                line([(cx_, cy_ - 20), (cx_, cy_ + 20)], WOOD_D, 3.5), line([(cx_ - 22, cy_ + 2), (cx_ + 22, cy_ + 2)], WOOD_D, 3.5),
                line([(cx_ - 26, cy_ + 22), (cx_ + 26, cy_ + 22)], WOOD_M, 6)]
    if h.get("sign"):
        sx, sy = x + h.get("sign_at", (0.0, 0.8))[0] * w, base - h.get("sign_at", (0.0, 0.8))[1] * (base - top)
        out += [ell(sx, sy, 30, 26, c.vgrad(WOOD_L, WOOD_M), OUTLINE, 4), *emblem(c, h["sign"], sx, sy, 18)]
    for (px, kind2) in h.get("props", ()):
        out += prop(c, kind2, x + px * (HW / 2 - 46), base)
    return out


def prop(c, kind, x, base):
    """Small things by a house: a bush, a fence, a barrel, a pumpkin, a boat."""
    if kind == "bush":
        return [pth(blob(x, base - 24, 34, 26, wobble=0.1, seed=x), c.vgrad(HERB_L, HERB_D)),
                circ(x - 10, base - 34, 5, BERRY, None), circ(x + 12, base - 26, 5, BERRY, None)]
    if kind == "fence":
        out = [line([(x - 40, base - 24), (x + 40, base - 24)], WOOD_M, 6)]
        for i in range(4):
            out.append(pth(P("M", x - 36 + i * 24, base, "L", x - 36 + i * 24, base - 40, "L", x - 30 + i * 24, base - 46, "L",
                             x - 24 + i * 24, base - 40, "L", x - 24 + i * 24, base, "Z"), WOOD_L, OUTLINE, 3))
        return out
    if kind == "barrel":
        return [pth(P("M", x - 20, base, "Q", x - 28, base - 26, x - 20, base - 52, "L", x + 20, base - 52, "Q", x + 28, base - 26,
                      x + 20, base, "Z"), c.vgrad(WOOD_L, WOOD_M)), line([(x - 24, base - 16), (x + 24, base - 16)], OYS_D, 4),
                line([(x - 24, base - 38), (x + 24, base - 38)], OYS_D, 4)]
    if kind == "pumpkin":
        return [ell(x, base - 20, 30, 22, c.vgrad("#f3a25e", FLAME)), line([(x, base - 40), (x + 4, base - 52)], HERB_D, 5)]
    if kind == "flowers":
        out = []
        for i, col in enumerate((BERRY_L, LAV, GOLD_L, PINK)):
            fx = x - 30 + i * 20
            out += [line([(fx, base), (fx, base - 26)], HERB_D, 3.5), circ(fx, base - 30, 8, col, OUTLINE, 3)]
        return out
    if kind == "boat":
        return [pth(P("M", x - 50, base - 30, "L", x + 50, base - 30, "Q", x + 40, base, x, base, "Q", x - 40, base, x - 50,
                      base - 30, "Z"), c.vgrad(SEA, SEA_D)), line([(x - 46, base - 22), (x + 46, base - 22)], SHINE, 3)]
    if kind == "anvil":
        return [pth(P("M", x - 14, base, "L", x - 10, base - 20, "L", x + 10, base - 20, "L", x + 14, base, "Z"), WOOD_M, OUTLINE,
                    3), *emblem(c, "anvil", x, base - 32, 20)]
    if kind == "tree":
        return [pth(P("M", x - 8, base, "L", x - 6, base - 70, "L", x + 6, base - 70, "L", x + 8, base, "Z"), WOOD_M, OUTLINE, 3.5),
                pth(blob(x, base - 100, 44, 50, wobble=0.08, seed=x), c.rgrad(HERB_L, HERB, HERB_D))]
    if kind == "hay":
        return [pth(P("M", x - 34, base, "Q", x - 36, base - 50, x, base - 54, "Q", x + 36, base - 50, x + 34, base, "Z"),
                    c.vgrad(GOLD_L, GOLD_D))]
    return []


def island(c, h, seed=0):
    """The pie customer's floating island with the house on it."""
    x, top = IW / 2, 190
    out = [ell(x - 170, 90, 60, 20, SHINE, None, ' opacity="0.7"'), ell(x + 190, 60, 50, 16, SHINE, None, ' opacity="0.6"')]
    rock = P("M", x - 230, top, "Q", x - 220, top + 50, x - 150, top + 60, "L", x - 100, top + 96, "L", x - 40, top + 90, "L", x,
             top + 108, "L", x + 40, top + 84, "L", x + 110, top + 90, "Q", x + 200, top + 56, x + 230, top, "Z")
    out.append(pth(rock, c.vgrad(EARTH, WOOD_D)))
    for (a, b) in ((-160, 40), (-60, 70), (50, 56), (150, 40)):
        out.append(line([(x + a, top + 16), (x + a + 20, top + b)], WOOD_D, 3.5, ' opacity="0.7"'))
    out.append(pth(P("M", x - 238, top, "Q", x - 236, top - 34, x - 150, top - 40, "L", x + 150, top - 40, "Q", x + 236, top - 34,
                     x + 238, top, "Q", x + 200, top + 22, x + 120, top + 14, "Q", x, top + 26, x - 120, top + 14, "Q", x - 200,
                     top + 22, x - 238, top, "Z"), c.vgrad(HERB_L, HERB)))
    out.append(shine([(x - 200, top - 22), (x - 100, top - 32)], 6, 0.6))
    if h.get("pond"):
        out.append(ell(x + 150, top - 14, 46, 12, c.vgrad(SEA_L, SEA), OUTLINE, 3.5))
    k = 0.56
    hx, hy = x - 30, top - 22
    inner = house(c, h, HW / 2, 340)
    out.append(group(inner, f' transform="translate({f(hx - k * HW / 2)} {f(hy - k * 346)}) scale({k})"'))
    for (px, kind) in h.get("island_props", (( -0.72, "tree"), (0.62, "bush"))):
        out.append(group(prop(c, kind, 0, 0), f' transform="translate({f(x + px * 260)} {f(top - 18)}) scale(0.8)"'))
    # a small loose rock floating below, somewhere different for each island
    rx, ry = x + (-168, 160, -150, 176)[seed % 4], top + (74, 80, 86, 70)[seed % 4]
    out.append(pth(P("M", rx - 22, ry, "Q", rx, ry - 8, rx + 22, ry, "L", rx + 6, ry + 30, "L", rx - 6, ry + 26, "Z"),
                   c.vgrad(EARTH, WOOD_D), OUTLINE, 4))
    out.append(pth(P("M", rx - 22, ry, "Q", rx, ry - 10, rx + 22, ry, "Q", rx, ry + 8, rx - 22, ry, "Z"), HERB, OUTLINE, 3))
    side = 1 if seed % 2 else -1
    out += [pth(blob(x + side * 200, top + 40, 50, 18, wobble=0.08, seed=1), "#fffbef", SOFT, 3, ' opacity="0.9"'),
            pth(blob(x - side * 214, top + 24, 36, 13, wobble=0.08, seed=2), "#fffbef", SOFT, 3, ' opacity="0.9"')]
    return out


def held(c, item, x, y):
    """What a standing visitor carries in the hand at (x, y)."""
    if item == "bag":
        return [line([(x - 150, 270), (x - 10, y - 20)], WOOD_D, 9),
                pth(P("M", x - 40, y - 30, "L", x + 40, y - 30, "L", x + 36, y + 40, "L", x - 36, y + 40, "Z"),
                    c.vgrad(WOOD_L, WOOD_M), OUTLINE, 4.5),
                pth(P("M", x - 28, y - 30, "L", x - 20, y - 52, "L", x + 26, y - 48, "L", x + 28, y - 30, "Z"), PARCH_L, OUTLINE, 3.5),
                pth(P("M", x - 40, y - 30, "L", x + 40, y - 30, "L", x + 30, y, "L", x - 30, y, "Z"), WOOD_M, OUTLINE, 4)]
    if item == "lantern":
        return [line([(x, y + 10), (x, y + 34)], OUTLINE, 4), circ(x, y + 70, 56, c.fade(GLOW_WARM, 0.6), None),
                pth(P("M", x - 24, y + 40, "L", x + 24, y + 40, "L", x + 18, y + 100, "L", x - 18, y + 100, "Z"),
                    c.rgrad(GOLD_L, GLOW_WARM, GOLD), OUTLINE, 4.5),
                ell(x, y + 38, 28, 8, GOLD_D, OUTLINE, 3.5), ell(x, y + 102, 22, 7, GOLD_D, OUTLINE, 3.5)]
    if item == "net":
        return [line([(x, y + 60), (x + 20, y - 230)], WOOD_M, 9), ell(x + 24, y - 280, 40, 50, "#fffbef", OUTLINE, 4.5,
                                                                        ' fill-opacity="0.3"'),
                line([(x - 6, y - 300), (x + 54, y - 264)], SOFT, 2), line([(x + 4, y - 324), (x + 50, y - 240)], SOFT, 2)]
    if item == "telescope":
        return [pth(P("M", x - 30, y + 20, "L", x + 50, y - 90, "L", x + 74, y - 74, "L", x, y + 36, "Z"),
                    c.vgrad(GOLD_L, GOLD_D), OUTLINE, 4.5), ell(x + 62, y - 82, 16, 9, SEA_L, OUTLINE, 3.5)]
    if item == "loaf":
        return [ell(x - 10, y - 6, 48, 26, c.rgrad(GOLD_L, GOLD, GOLD_D), OUTLINE, 4.5),
                line([(x - 30, y - 18), (x - 24, y)], GOLD_S, 3), line([(x - 8, y - 22), (x - 2, y - 2)], GOLD_S, 3),
                line([(x + 14, y - 18), (x + 20, y)], GOLD_S, 3)]
    if item == "pumpkin":
        return [ell(x + 10, y + 150, 54, 40, c.rgrad(FLAME_L, "#e9863f", FLAME), OUTLINE, 4.5),
                line([(x + 10, y + 112), (x + 10, y + 188)], FLAME_D, 3),
                pth(P("M", x + 4, y + 112, "Q", x + 2, y + 94, x + 16, y + 88, "L", x + 20, y + 112, "Z"), HERB_D, OUTLINE, 3.5)]
    if item == "brush":
        return [line([(x - 6, y + 30), (x + 30, y - 70)], WOOD_M, 9),
                pth(P("M", x + 24, y - 60, "Q", x + 30, y - 100, x + 52, y - 108, "Q", x + 50, y - 76, x + 36, y - 56, "Z"), BERRY,
                    OUTLINE, 4)]
    if item == "magnifier":
        return [line([(x, y + 10), (x + 20, y - 50)], WOOD_D, 11), circ(x + 30, y - 84, 32, c.rgrad(SHINE, SEA_L, SEA), OUTLINE, 5.5),
                circ(x + 30, y - 84, 32, "none", GOLD_D, 3)]
    if item == "ball":
        return [ell(x, y - 4, 34, 11, GOLD_D, OUTLINE, 4), circ(x, y - 40, 34, c.rgrad(SHINE, LAV_L, LAV), OUTLINE, 4.5),
                sparkle(x - 8, y - 48, 10)]
    if item == "jar":
        return [pth(P("M", x - 30, y - 40, "L", x + 30, y - 40, "L", x + 34, y + 40, "L", x - 34, y + 40, "Z"),
                    c.vgrad("#fffbef", SEA_L), OUTLINE, 4.5, ' fill-opacity="0.85"'),
                rrect_lid(x - 34, y - 54, 68, 16), ell(x, y, 14, 11, c.rgrad(BERRY_L, BERRY, BERRY_D), OUTLINE, 3)]
    if item == "tape":
        return [pth(P("M", x - 60, 262, "Q", x - 40, 340, x - 30, 380), "none", OUTLINE, 16),
                pth(P("M", x - 60, 262, "Q", x - 40, 340, x - 30, 380), "none", GOLD_L, 9),
                circ(x, y - 4, 22, c.rgrad(BERRY_L, BERRY, BERRY_D), OUTLINE, 4), line([(x - 6, y - 14), (x - 12, y - 34)], OYS_D, 3)]
    return []


HELD = ("bag", "lantern", "net", "telescope", "loaf", "pumpkin", "brush", "magnifier", "ball", "jar", "tape")
