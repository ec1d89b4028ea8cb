#!/usr/bin/env python3
"""Writes the garden-bed plant sprites: data/Art/Plants/ripe_<id>.svg for the
49 garden plants and the two young-plant stages plant_planted.svg and
plant_watered.svg.

Every ripe plant shares one soil mound, one contact shadow, one outline
weight and one light direction; each plant adds its own stems, leaves and
ingredient parts (the same flowers, berries, pods or bark as its inventory
icon in data/Art/Ingredients/<id>.svg).

How a picture is built: a plant is a list of layers. Each layer is drawn as
a silhouette pass (every shape in it filled and stroked wide in the outline
brown) and then a fill pass (each shape in its own colour with a thin inner
line), so a layer gets one clean 4.5 px outline round all its shapes and
later layers (a flower over its leaves) stand out with their own outline.
Layers marked `front` are drawn after the soil mound, so leaves and trailing
stems can spill over its edge.

Usage: python3 tools/art/ripe_plants.py [--out DIR] [--manifest FILE] [ids...]
Pure Python 3, no dependencies. Colours are all from data/Art/palette.json.
"""
import argparse
import math
import os
import random
import sys

# ---------------------------------------------------------------- palette
O = "#5a3b2a"          # outline_brown
SOFT = "#7d5640"       # outline_soft
INK = "#3f2a1d"        # ink
SHADOW = "#3a2416"     # shadow
SHINE = "#fffbef"
C = {
    "parchment_light": "#fcf3dc", "parchment_mid": "#f3e2ba", "parchment_dark": "#e2c690",
    "parchment_edge": "#c9a46a", "wood_light": "#c98d58", "wood_mid": "#9c6339",
    "wood_dark": "#6e4026", "text_dark": "#4a2f20",
    "gl": "#b5d48a", "g": "#7aa85a", "gd": "#4d7a3a", "gc": "#3f6b45",
    "berry_light": "#e88a7a", "berry": "#c44d4b", "berry_dark": "#8c3039",
    "lav_light": "#cdbfe6", "lav": "#a48fcb", "lav_dark": "#735c9e",
    "mush_brown": "#8a5a3c", "cream": "#f1e3c8",
    "auburn_light": "#d9814a", "auburn": "#a9502e", "auburn_dark": "#73331f",
    "gold_light": "#ffe38f", "gold": "#f2b43f", "gold_dark": "#c7812a", "gold_shadow": "#8f561d",
    "crystal_light": "#cfe2ff",
    "night": "#2f2b52", "night_deep": "#1d1a36",
    "pink_light": "#f4c6c8", "pink": "#dc7f98", "pink_dark": "#a34c6c",
    "blue_light": "#c9d6f4", "blue": "#6f8bd6", "blue_dark": "#3f549e",
    "sea_light": "#d8f0f4", "sea": "#8fc6d8", "sea_dark": "#4f8aa8",
    "bb_bloom": "#a9b2da", "bb": "#5a649f", "bb_dark": "#383f73",
    "oyster_light": "#ddd3c4", "oyster": "#b2a593", "oyster_dark": "#7f7264",
    "flame_light": "#f08a55", "flame": "#dc5f2e", "flame_dark": "#9e3a1e",
    "glow_magic": "#9ff0c8", "white": SHINE, "ink": INK, "outline": O, "soft": SOFT,
}

# Named gradients: vertical ones (light on top) and radial ones (light at the
# upper left), each stop a palette colour. Only those a picture uses are
# written into its <defs>.
GRADS = {
    # greens
    "leaf": ("lin", ["gl", "g"]),
    "leafmid": ("lin", ["g", "gd"]),
    "leafdeep": ("lin", ["g", "gc"]),
    "leafdark": ("lin", ["gd", "gc"]),
    "leafpale": ("lin", ["gl", "gd"]),
    "rleaf": ("rad", ["gl", "g", "gd"]),
    # soil
    "soil": ("lin", ["mush_brown", "text_dark"]),
    "soil_dry": ("lin", ["wood_light", "wood_mid"]),
    "soil_wet": ("lin", ["wood_dark", "text_dark"]),
    "stone": ("lin", ["oyster_light", "oyster_dark"]),
    "snow": ("lin", ["white", "crystal_light"]),
    "bark": ("lin", ["wood_mid", "wood_dark"]),
    "wood": ("lin", ["wood_light", "wood_mid"]),
    "cinnamon": ("lin", ["auburn_light", "auburn"]),
    "cinnamon_in": ("lin", ["wood_light", "auburn_light"]),
    # fruit and petals, radial
    "rberry": ("rad", ["berry_light", "berry", "berry_dark"]),
    "rblue": ("rad", ["bb_bloom", "bb", "bb_dark"]),
    "rnight": ("rad", ["lav_dark", "night", "night_deep"]),
    "rlav": ("rad", ["lav_light", "lav", "lav_dark"]),
    "rpink": ("rad", ["pink_light", "pink", "pink_dark"]),
    "rpetal": ("rad", ["blue_light", "blue", "blue_dark"]),
    "rgold": ("rad", ["gold_light", "gold", "gold_dark"]),
    "rcream": ("rad", ["white", "parchment_light", "parchment_dark"]),
    "rcream2": ("rad", ["white", "cream", "parchment_dark"]),
    "rdrop": ("rad", ["sea_light", "glow_magic", "sea_dark"]),
    "rflame": ("rad", ["flame_light", "flame", "flame_dark"]),
    "rbrown": ("rad", ["wood_light", "wood_mid", "wood_dark"]),
    "rpepper": ("rad", ["wood_mid", "wood_dark", "ink"]),
    "rdisc": ("rad", ["gold", "gold_dark", "gold_shadow"]),
    "rseed": ("rad", ["parchment_light", "parchment_dark", "wood_light"]),
    "rcatkin": ("rad", ["white", "oyster_light", "oyster"]),
    "rtuber": ("rad", ["wood_light", "wood_mid", "wood_dark"]),
    "rturmeric": ("rad", ["gold_light", "gold", "gold_dark"]),
    "rturm_cut": ("rad", ["gold_light", "auburn_light", "flame"]),
    "rfig": ("rad", ["lav", "lav_dark", "night"]),
    "rfigflesh": ("rad", ["pink_light", "pink", "pink_dark"]),
    "rcal": ("rad", ["gold_light", "gold", "auburn_light"]),
    "rorange": ("rad", ["gold", "auburn_light", "auburn"]),
    "rsea": ("rad", ["sea_light", "sea", "sea_dark"]),
    # vertical petals
    "lav": ("lin", ["lav_light", "lav"]),
    "lavdeep": ("lin", ["lav", "lav_dark"]),
    "pink": ("lin", ["pink_light", "pink"]),
    "blue": ("lin", ["blue_light", "blue"]),
    "bluedeep": ("lin", ["blue", "blue_dark"]),
    "gold": ("lin", ["gold_light", "gold"]),
    "golddeep": ("lin", ["gold", "gold_dark"]),
    "cream": ("lin", ["white", "parchment_dark"]),
    "red": ("lin", ["berry_light", "berry"]),
    "sea": ("lin", ["sea_light", "sea"]),
}

SIL = 6.0     # silhouette stroke of a filled shape: 3 px outside its edge
INNER = 3.0   # a filled shape's own line: 1.5 px more, so 4.5 px in all
# a stem or twig gets 4.5 px of outline on each side (Pic.stem's `ol`)


def f(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def col(c):
    """A fill: a palette key, a gradient name (as 'url:NAME'), or a hex."""
    if c is None:
        return "none"
    if c.startswith("#"):
        return c
    if c in C:
        return C[c]
    raise KeyError(c)


# ---------------------------------------------------------------- geometry
def pol(bx, by, ang, along, across=0.0):
    """The point `along` units from (bx, by) in direction ang (degrees, 0 =
    right, -90 = up) and `across` units to its left-hand normal."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    return (bx + along * ux + across * nx, by + along * uy + across * ny)


def P(*pts):
    return " ".join("%s %s" % (f(float(x)), f(float(y))) for x, y in pts)


def leaf_d(bx, by, ang, L, W, kind="lance"):
    """A leaf from its base point, pointing along ang, L long and about W wide."""
    w = W / 2.0
    c = LEAF_KINDS[kind]
    p0 = (bx, by)
    a1 = pol(bx, by, ang, c[0][0] * L, -c[0][1] * w)
    a2 = pol(bx, by, ang, c[1][0] * L, -c[1][1] * w)
    tip = pol(bx, by, ang, L)
    b2 = pol(bx, by, ang, c[1][0] * L, c[1][1] * w)
    b1 = pol(bx, by, ang, c[0][0] * L, c[0][1] * w)
    return "M%s C%s %s %s C%s %s %sZ" % (P(p0), P(a1), P(a2), P(tip), P(b2), P(b1), P(p0))


def heart_d(bx, by, ang, L, W):
    """A heart-shaped leaf; its notch sits at the stalk end (bx, by)."""
    w = W / 2.0
    s = pol(bx, by, ang, 0.1 * L)
    a1 = pol(bx, by, ang, -0.22 * L, -0.9 * w)
    a2 = pol(bx, by, ang, 0.38 * L, -1.3 * w)
    tip = pol(bx, by, ang, L)
    b2 = pol(bx, by, ang, 0.38 * L, 1.3 * w)
    b1 = pol(bx, by, ang, -0.22 * L, 0.9 * w)
    return "M%s C%s %s %s C%s %s %sZ" % (P(s), P(a1), P(a2), P(tip), P(b2), P(b1), P(s))


LEAF_KINDS = {
    "lance": [(0.22, 1.25), (0.62, 0.95)],   # narrow, pointed, widest near a third
    "oval": [(0.05, 1.3), (0.85, 1.25)],     # rounder, blunt tip
    "wide": [(0.12, 1.45), (0.7, 1.2)],      # broad, pointed
    "blade": [(0.3, 0.9), (0.7, 0.6)],       # grass blade
    "strap": [(0.1, 1.05), (0.9, 1.05)],     # long strap with parallel sides
}


def _cub(p0, p1, p2, p3, t):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def toothed_d(bx, by, ang, L, W, teeth=5, depth=0.22, kind="wide"):
    """A serrated leaf (nettle, mastitis): the outline of `kind` with saw
    teeth pushed out along each edge."""
    c = LEAF_KINDS[kind]
    w = W / 2.0
    side = []
    for sgn in (-1, 1):
        q = [(0, 0), (c[0][0] * L, sgn * c[0][1] * w), (c[1][0] * L, sgn * c[1][1] * w), (L, 0)]
        n = teeth * 2
        pts = []
        for i in range(1, n):
            t = i / n
            x, y = _cub(q[0], q[1], q[2], q[3], t)
            if i % 2:        # a tooth: push outward and toward the tip
                y *= 1 + depth
                x += L * 0.03
            else:
                y *= 1 - depth * 0.6
            pts.append(pol(bx, by, ang, x, y))
        side.append(pts)
    tip = pol(bx, by, ang, L)
    pts = [(bx, by)] + side[0] + [tip] + side[1][::-1]
    return "M" + " L".join(P(p) for p in pts) + "Z"


def ell_d(cx, cy, rx, ry, ang=0.0):
    """An ellipse as a path (so it can take any rotation without a transform,
    keeping its gradient vertical)."""
    k = 0.5523
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)

    def tp(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)
    q = [(rx, 0), (0, ry), (-rx, 0), (0, -ry)]
    d = "M%s" % P(tp(*q[0]))
    for i in range(4):
        x1, y1 = q[(i + 1) % 4]
        # control points of a quarter ellipse from q[i] to q[i+1]
        if i == 0:
            cp1, cp2 = (rx, k * ry), (k * rx, ry)
        elif i == 1:
            cp1, cp2 = (-k * rx, ry), (-rx, k * ry)
        elif i == 2:
            cp1, cp2 = (-rx, -k * ry), (-k * rx, -ry)
        else:
            cp1, cp2 = (k * rx, -ry), (rx, -k * ry)
        d += " C%s %s %s" % (P(tp(*cp1)), P(tp(*cp2)), P(tp(x1, y1)))
    return d + "Z"


def star_d(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(P(p) for p in pts) + "Z"


def drop_d(cx, cy, r, ang=-90.0, tail=1.9):
    """A teardrop: round body at (cx, cy), point `tail * r` away along ang."""
    tip = pol(cx, cy, ang, tail * r)
    l = pol(cx, cy, ang, 0.0, -r)
    rr = pol(cx, cy, ang, 0.0, r)
    back = pol(cx, cy, ang, -r)
    c1 = pol(cx, cy, ang, 0.9 * r, -0.75 * r)
    c2 = pol(cx, cy, ang, 0.9 * r, 0.75 * r)
    k = 0.5523 * r
    bl1 = pol(cx, cy, ang, -k, -r)
    bl2 = pol(cx, cy, ang, -r, -k)
    br1 = pol(cx, cy, ang, -r, k)
    br2 = pol(cx, cy, ang, -k, r)
    return "M%s Q%s %s C%s %s %s C%s %s %s Q%s %sZ" % (
        P(tip), P(c1), P(l), P(bl1), P(bl2), P(back), P(br1), P(br2), P(rr), P(c2), P(tip))


def petal_d(cx, cy, ang, r0, r1, w, kind="round"):
    """One petal of a flower centred at (cx, cy): from radius r0 to r1."""
    base = pol(cx, cy, ang, r0)
    return leaf_d(base[0], base[1], ang, r1 - r0, w, {"round": "oval", "point": "lance", "wide": "wide"}[kind])


def quad(p0, c, p1):
    return "M%s Q%s %s" % (P(p0), P(c), P(p1))


def cubic(p0, c1, c2, p1):
    return "M%s C%s %s %s" % (P(p0), P(c1), P(c2), P(p1))


def bez(p0, c, p1, t):
    """A point on a quadratic curve."""
    x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0]
    y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]
    return (x, y)


def bez_ang(p0, c, p1, t):
    dx = 2 * (1 - t) * (c[0] - p0[0]) + 2 * t * (p1[0] - c[0])
    dy = 2 * (1 - t) * (c[1] - p0[1]) + 2 * t * (p1[1] - c[1])
    return math.degrees(math.atan2(dy, dx))


# ---------------------------------------------------------------- drawing
class Pic:
    """One sprite: layers of shapes, each layer outlined as one silhouette."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.layers = []        # (front?, [items])
        self.grads = set()
        self.filters = set()
        self.over = []          # shine strokes and sparkles, drawn last
        self.under = []         # contact shadow
        self.fit = 1.0          # scale of the plant about its root, to keep it inside the canvas
        self.root = (110, 200)
        self.new()

    # layers ---------------------------------------------------------
    def new(self, front=False):
        self.layers.append((front, []))
        return self

    def front(self):
        return self.new(front=True)

    def _items(self):
        return self.layers[-1][1]

    def _fill(self, c):
        if c is None:
            return "none"
        if c in GRADS:
            self.grads.add(c)
            return "url(#%s)" % c
        return col(c)

    # items ----------------------------------------------------------
    def shape(self, d, fill, sw=INNER, sil=True, line=O, op=None):
        """A filled outline path."""
        self._items().append(("shape", d, self._fill(fill), sw, sil, line, op))

    def circle(self, cx, cy, r, fill, sw=INNER, sil=True):
        self.shape(ell_d(cx, cy, r, r), fill, sw, sil)

    def ellipse(self, cx, cy, rx, ry, fill, ang=0.0, sw=INNER, sil=True):
        self.shape(ell_d(cx, cy, rx, ry, ang), fill, sw, sil)

    def stem(self, d, colr, w, sil=True, ol=4.5):
        """A stroked stem, twig or stalk, with `ol` px of outline each side."""
        if colr in GRADS:   # a gradient has no box on a straight stroke: use its first colour
            colr = GRADS[colr][1][0]
        self._items().append(("line", d, self._fill(colr), w, sil, ol, None))

    def detail(self, d, colr, w=2.5, op=None, fill=None):
        """A vein or mark inside a shape: no silhouette."""
        self._items().append(("detail", d, self._fill(colr), w, False, self._fill(fill) if fill else "none", op))

    def dot(self, cx, cy, r, colr, op=None, ry=None):
        self._items().append(("dot", ell_d(cx, cy, r, r if ry is None else ry), self._fill(colr), 0, False, None, op))

    def raw(self, svg):
        self._items().append(("raw", svg, None, 0, False, None, None))

    def shine(self, d, w=3.5, op=0.75):
        self.over.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>' % (d, SHINE, f(w), f(op)))

    def shine_dot(self, cx, cy, r=2.2, op=0.85):
        self.over.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (f(cx), f(cy), f(r), SHINE, f(op)))

    def sparkle(self, cx, cy, r, fill="gold_light"):
        d = "M%s Q%s %s Q%s %s Q%s %s Q%s %sZ" % (
            P((cx, cy - r)), P((cx + r * 0.18, cy - r * 0.18)), P((cx + r, cy)),
            P((cx + r * 0.18, cy + r * 0.18)), P((cx, cy + r)),
            P((cx - r * 0.18, cy + r * 0.18)), P((cx - r, cy)),
            P((cx - r * 0.18, cy - r * 0.18)), P((cx, cy - r)))
        self.over.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, col(fill), SOFT))

    def contact_shadow(self, cx, cy, rx, ry, op=0.3):
        self.filters.add("sh")
        self.under.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="url(#sh)"/>'
                          % (f(cx), f(cy), f(rx), f(ry), SHADOW, f(op)))

    # output ---------------------------------------------------------
    def _layer_svg(self, items):
        out = []
        sil = [it for it in items if it[4]]
        if sil:
            out.append('<g fill="%s" stroke="%s">' % (O, O))
            for kind, d, fill, w, _, ol, _ in sil:
                if kind == "shape":
                    out.append('<path d="%s" stroke-width="%s"/>' % (d, f(SIL + 0.0)))
                else:
                    out.append('<path d="%s" fill="none" stroke-width="%s"/>' % (d, f(float(w + 2 * ol))))
            out.append("</g>")
        for kind, d, fill, w, _, line, op in items:
            o = ' opacity="%s"' % f(op) if op is not None else ""
            if kind == "shape":
                if w:
                    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (d, fill, line, f(float(w)), o))
                else:
                    out.append('<path d="%s" fill="%s"%s/>' % (d, fill, o))
            elif kind == "line":
                out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (d, fill, f(float(w))))
            elif kind == "detail":
                out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (d, line, fill, f(float(w)), o))
            elif kind == "dot":
                out.append('<path d="%s" fill="%s"%s/>' % (d, fill, o))
            elif kind == "raw":
                out.append(d)
        return out

    def svg(self, mound=None):
        defs = []
        if "sh" in self.filters:
            defs.append('<filter id="sh" x="-30%" y="-100%" width="160%" height="300%"><feGaussianBlur stdDeviation="4"/></filter>')
        for g in sorted(self.grads):
            kind, stops = GRADS[g]
            if len(stops) == 2:
                offs = [0, 1]
            else:
                offs = [0, 0.5, 1]
            st = "".join('<stop offset="%s" stop-color="%s"/>' % (f(float(o)), col(s)) for o, s in zip(offs, stops))
            if kind == "lin":
                defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (g, st))
            else:
                defs.append('<radialGradient id="%s" cx="0.38" cy="0.3" r="0.8">%s</radialGradient>' % (g, st))
        body = []
        body.extend(self.under)
        body.append('<g stroke-linecap="round" stroke-linejoin="round">')
        back = [it for fr, it in self.layers if not fr]
        fronts = [it for fr, it in self.layers if fr]
        if self.fit != 1.0:
            rx, ry = self.root
            g = '<g transform="translate(%s %s) scale(%s) translate(%s %s)">' % (
                f(float(rx)), f(float(ry)), ("%.3f" % self.fit).rstrip("0"), f(float(-rx)), f(float(-ry)))
        for items in back:
            if self.fit != 1.0:
                body.append(g)
            body.extend(self._layer_svg(items))
            if self.fit != 1.0:
                body.append("</g>")
        if mound is not None:
            body.extend(self._layer_svg(mound))
        if self.fit != 1.0:
            body.append(g)
        for items in fronts:
            body.extend(self._layer_svg(items))
        body.extend(self.over)
        if self.fit != 1.0:
            body.append("</g>")
        body.append("</g>")
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        return "\n".join([head, "<defs>" + "".join(defs) + "</defs>"] + body + ["</svg>", ""])


# ---------------------------------------------------------------- soil mound
W, H = 220, 240
MX, MTOP, MBOT = 110, 191, 222   # mound centre, top, bottom (the outline reaches 225)
BASE = (110, 200)                # where the main stems leave the soil (hidden)


def mound_items(pic, cx=MX, bottom=MBOT, soil="soil", rim="wood_mid", dark="ink", light="mush_brown",
                crumbs=True):
    """The shared soil mound (120 px wide) as a layer of items for `pic`."""
    save = pic.layers
    pic.layers = [(False, [])]
    top = bottom - 31
    l, r = cx - 60, cx + 60
    d = "M%s C%s %s %s C%s %s %s C%s %s %sZ" % (
        P((l, bottom - 1)), P((l + 1, bottom - 15)), P((cx - 38, top)), P((cx, top)),
        P((cx + 38, top)), P((r - 1, bottom - 15)), P((r, bottom - 1)),
        P((cx + 30, bottom + 4)), P((cx - 30, bottom + 4)), P((l, bottom - 1)))
    pic.shape(d, soil)
    # the lighter, worked top of the mound and its rim in the light
    pic.detail("M%s C%s %s %s C%s %s %s" % (
        P((l + 9, bottom - 12)), P((l + 18, top + 8)), P((cx - 28, top + 3.5)), P((cx, top + 3.5)),
        P((cx + 26, top + 3.5)), P((r - 22, top + 7)), P((r - 12, top + 14))), rim, 3.5, op=0.95)
    if crumbs:
        for (x, y, rx, ry, c, op) in [(-36, 14, 5, 2.6, light, 0.9), (-12, 8, 4, 2.2, light, 0.8), (22, 12, 5, 2.4, light, 0.8),
                                      (40, 19, 3.5, 2, light, 0.7), (-24, 22, 3.5, 1.8, dark, 0.55), (8, 24, 4.5, 2, dark, 0.5),
                                      (34, 9, 3, 1.6, dark, 0.45), (-46, 24, 3, 1.6, dark, 0.4), (-2, 16, 2.6, 1.5, dark, 0.45)]:
            pic.dot(cx + x, top + y, rx, c, op, ry=ry)
    items = pic.layers[0][1]
    pic.layers = save
    return items


def new_ripe():
    p = Pic(W, H)
    p.contact_shadow(MX, MBOT + 1, 66, 7, 0.32)
    return p


def ripe_svg(p):
    return p.svg(mound=mound_items(p))


# ---------------------------------------------------------------- plant parts
def leaves_on(p, p0, c, p1, ts, L, W, fill, kind="lance", spread=55, vein="gd", both=False, flip=False,
              shrink=0.0, vw=2.0):
    """Leaves along the quadratic stem p0-c-p1 at curve positions ts,
    alternating sides (both=True: opposite pairs)."""
    for i, t in enumerate(ts):
        x, y = bez(p0, c, p1, t)
        a = bez_ang(p0, c, p1, t)
        k = 1.0 - shrink * t
        sides = (-1, 1) if both else ((1 if (i % 2) ^ flip else -1),)
        for s in sides:
            la = a + s * spread
            p.shape(leaf_d(x, y, la, L * k, W * k, kind), fill)
            if vein:
                p.detail("M%s L%s" % (P(pol(x, y, la, L * k * 0.15)), P(pol(x, y, la, L * k * 0.75))), vein, vw)


def leaf(p, x, y, ang, L, W, fill="leaf", kind="lance", vein="gd", vw=2.0):
    p.shape(leaf_d(x, y, ang, L, W, kind), fill)
    if vein:
        p.detail("M%s L%s" % (P(pol(x, y, ang, L * 0.15)), P(pol(x, y, ang, L * 0.78))), vein, vw)


def flower(p, cx, cy, r, n, fill, kind="round", rot=-90.0, w=None, r0=0.0, sw=INNER):
    w = w if w is not None else 2.2 * math.pi * r / n * 0.75
    for i in range(n):
        a = rot + i * 360.0 / n
        p.shape(petal_d(cx, cy, a, r0, r, w, kind), fill, sw=sw)


def berry(p, cx, cy, r, fill, shine=True, ry=None, ang=0.0, sw=INNER):
    p.shape(ell_d(cx, cy, r, ry or r, ang), fill, sw=sw)
    if shine:
        p.dot(cx - r * 0.35, cy - (ry or r) * 0.4, max(1.6, r * 0.22), SHINE, 0.85)


def grass(p, base, angs, L, W, fill="leafmid", kind="blade", vein=None):
    for a, l in zip(angs, L if isinstance(L, (list, tuple)) else [L] * len(angs)):
        p.shape(leaf_d(base[0], base[1], a, l, W, kind), fill)
        if vein:
            p.detail("M%s L%s" % (P(pol(base[0], base[1], a, l * 0.3)), P(pol(base[0], base[1], a, l * 0.8))), vein, 2)


def tuft(p, fill="leaf", y=197, spread=30):
    """Two small leaves at the foot of the stems, in front of the mound."""
    p.front()
    leaf(p, MX - 4, y, 180 + 22, spread, 13, fill, "lance")
    leaf(p, MX + 4, y, -22, spread, 13, fill, "lance")


# ---------------------------------------------------------------- the herbs
def periwinkle(p):
    # upright shoots behind
    for (x1, y1, cx, cy) in [(82, 112, 92, 160), (140, 106, 130, 158), (110, 86, 112, 150)]:
        p.stem(quad(BASE, (cx, cy), (x1, y1)), "gd", 5)
        leaves_on(p, BASE, (cx, cy), (x1, y1), [0.4, 0.68, 0.95], 32, 20, "leafdeep", "oval", both=True,
                  spread=62, vein="gc", shrink=0.3)
    # trailing runners over the mound, in front
    p.front()
    for side in (-1, 1):
        p0 = (MX + side * 6, 196)
        c = (MX + side * 62, 180)
        p1 = (MX + side * 84, 214)
        p.stem(quad(p0, c, p1), "gd", 5)
        leaves_on(p, p0, c, p1, [0.3, 0.58, 0.84, 1.0], 24, 16, "leafdeep", "oval", both=True, spread=65,
                  vein="gc", shrink=0.25)
    # the blue pinwheel flowers with their white star eyes
    for (x, y, r) in [(72, 116, 24), (148, 108, 23), (110, 76, 22), (52, 180, 17), (170, 184, 17)]:
        p.new(front=y > 170)
        flower(p, x, y, r, 5, "rpetal", "wide", rot=-60 + (x % 7) * 4, w=r * 1.0, r0=1)
        p.shape(star_d(x, y, r * 0.42, r * 0.2, 5, -90), "parchment_light", sw=2)
        p.dot(x, y, r * 0.13, "gold")
    p.shine("M%s Q%s %s" % (P((96, 70)), P((98, 62)), P((105, 58))), 3)


def lavender(p):
    p.fit = 0.96
    # a grey-green cushion of needle leaves and a fan of tall lilac spikes
    tops = [(36, 50), (58, 30), (84, 18), (112, 14), (140, 18), (164, 30), (186, 50)]
    for tx, ty in tops:
        p.stem(quad(BASE, (MX + (tx - MX) * 0.3, 130), (tx, ty + 50)), "g", 4.5)
    for tx, ty in tops:
        p.new()
        for j in range(5):
            y = ty + j * 11.5
            x = tx + (tx - MX) * 0.012 * j
            p.ellipse(x, y, 9 - j * 0.4, 10.5, "rlav", sw=2.5)
    p.new()
    for i in range(11):
        a = -170 + i * 16
        L = 62 - abs(i - 5) * 5
        leaf(p, MX + (i - 5) * 3, 198, a, L, 11, "leafpale", "blade", vein=None)
    tuft(p, "leafpale", y=196)
    p.shine("M%s Q%s %s" % (P((107, 12)), P((108, 8)), P((112, 7))), 2.6)


def nettle(p):
    p.fit = 0.95
    # upright stems with opposite pairs of saw-toothed dark leaves, a tapering pyramid
    for (x1, y1, cx, k) in [(136, 56, 126, 0.8), (100, 22, 104, 1.0)]:
        p.new()
        p0, c, p1 = BASE, (cx, 120), (x1, y1)
        p.stem(quad(p0, c, p1), "g", 5)
        for i, t in enumerate([0.2, 0.45, 0.68, 0.88]):
            x, y = bez(p0, c, p1, t)
            L = (62 - 40 * t) * k
            for s in (-1, 1):
                a = -90 + s * (74 - 34 * t) + (6 if i % 2 else -6)
                p.shape(toothed_d(x, y, a, L, L * 0.8, teeth=4 + (t < 0.5)), "leafdeep")
                p.detail("M%s L%s" % (P(pol(x, y, a, 3)), P(pol(x, y, a, L * 0.8))), "gl", 2.2)
        p.shape(toothed_d(x1, y1 + 6, -90, 24 * k, 16 * k, teeth=3), "leafdeep")
    tuft(p, "leafdeep")
    p.shine("M%s Q%s %s" % (P((88, 158)), P((78, 153)), P((68, 155))), 3)


def chamomile(p):
    # feathery clump with white daisies on wiry stems
    heads = [(66, 92, 17), (104, 70, 19), (146, 84, 18), (84, 128, 15), (130, 122, 16), (168, 130, 13)]
    for (x, y, r) in heads:
        p.stem(quad(BASE, ((x + MX) / 2, (y + 200) / 2 + 10), (x, y)), "g", 3.5)
    # fine leaf sprigs
    for a in (-150, -125, -100, -80, -55, -30):
        x, y = pol(MX, 196, a, 40)
        p.stem(quad((MX, 198), pol(MX, 198, a + 10, 22), (x, y)), "g", 3)
        for t in (0.4, 0.65, 0.9):
            q = bez((MX, 198), pol(MX, 198, a + 10, 22), (x, y), t)
            for s in (-1, 1):
                e = pol(q[0], q[1], a + s * 55, 10)
                p.stem("M%s L%s" % (P(q), P(e)), "g", 2.5)
    for (x, y, r) in heads:
        p.new()
        flower(p, x, y, r, 13, "rcream", "round", w=r * 0.42, r0=r * 0.25, sw=2.2)
        p.shape(ell_d(x, y - 1.5, r * 0.36, r * 0.33), "rgold", sw=2.5)
    p.shine("M%s Q%s %s" % (P((99, 66)), P((100, 63)), P((103, 62))), 2.5)


def fluffy_d(cx, cy, rx, ry, n=12, amp=0.16, rot=0.0):
    """A scalloped round outline: a fluffy head, a flower cluster, a catkin."""
    pts = []
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = "M%s" % P(pts[0])
    for i in range(n):
        a = math.radians(rot + (i + 0.5) * 360.0 / n)
        cp = (cx + rx * (1 + amp) * math.cos(a) * 1.08, cy + ry * (1 + amp) * math.sin(a) * 1.08)
        d += " Q%s %s" % (P(cp), P(pts[(i + 1) % n]))
    return d + "Z"


def bell_d(cx, by, h, w, lobes=5, stem_w=8):
    """An upright trumpet bell (gentian): narrow foot at (cx, by), mouth of
    pointed lobes `h` above it."""
    top = by - h
    l, r = cx - w / 2.0, cx + w / 2.0
    d = "M%s C%s %s %s" % (P((cx - stem_w / 2.0, by)), P((cx - stem_w / 2.0 - 2, by - h * 0.4)),
                           P((l + 2, by - h * 0.55)), P((l, top + 6)))
    for i in range(lobes):
        x0 = l + i * w / lobes
        tip = (x0 + 0.5 * w / lobes, top - 5)
        notch = (x0 + w / lobes, top + 5)
        d += " Q%s %s" % (P((x0 + 0.1 * w / lobes, top - 2)), P(tip))
        d += " Q%s %s" % (P((x0 + 0.9 * w / lobes, top - 2)), P(notch if i < lobes - 1 else (r, top + 6)))
    d += " C%s %s %sZ" % (P((r - 2, by - h * 0.55)), P((cx + stem_w / 2.0 + 2, by - h * 0.4)), P((cx + stem_w / 2.0, by)))
    return d


def stake(p, x, top, w=9, bottom=204):
    """A wooden garden stake for climbers."""
    p.shape("M%s L%s Q%s %s L%s Z" % (P((x - w / 2.0, bottom)), P((x - w / 2.0, top + 5)), P((x, top - 3)),
                                      P((x + w / 2.0, top + 5)), P((x + w / 2.0, bottom))), "wood")
    p.detail("M%s L%s" % (P((x - 1, top + 14)), P((x - 1, top + 40))), "wood_dark", 1.8, op=0.6)


# ---------------------------------------------------------------- herbs, A
def barosma(p):
    # an upright woody sprig-bush: brown stems, paired small leaves, clusters of
    # cream-and-pink star flowers at the tips
    p0, c, p1 = BASE, (104, 120), (110, 30)
    p.stem(quad(p0, c, p1), "bark", 7)
    branches = []
    for i, t in enumerate([0.28, 0.42, 0.56, 0.7]):
        x, y = bez(p0, c, p1, t)
        s = -1 if i % 2 == 0 else 1
        end = (x + s * (66 - i * 10), y - 48 + i * 4)
        cc = (x + s * 18, y - 8)
        p.stem(quad((x, y), cc, end), "bark", 5)
        branches.append(((x, y), cc, end))
    branches.append((bez(p0, c, p1, 0.55), bez(p0, c, p1, 0.75), p1))
    p.new()
    for b in branches:
        leaves_on(p, b[0], b[1], b[2], [0.2, 0.45, 0.7], 26, 16, "leafmid", "oval", both=True, spread=58,
                  vein="gd", shrink=0.2)
    leaves_on(p, p0, c, p1, [0.18, 0.3], 26, 16, "leafmid", "oval", both=True, spread=60, vein="gd")
    for b in branches:
        x, y = b[2]
        p.new()
        for (dx, dy, r) in [(-9, 2, 11), (9, 0, 11), (0, -10, 12)]:
            p.shape(star_d(x + dx, y + dy, r, r * 0.5, 5, -90 + dx), "rcream", sw=2.4)
            p.shape(star_d(x + dx, y + dy, r * 0.45, r * 0.22, 5, -90 + dx), "pink", sw=1.6)
    p.shine("M%s Q%s %s" % (P((104, 14)), P((106, 11)), P((110, 10))), 2.2)


def whitetail(p):
    p.fit = 0.95
    # a grass clump with three tall stalks, each crowned by a white fluffy head
    heads = [(70, 64, 19, 28), (112, 36, 21, 31), (154, 62, 19, 28)]
    for (x, y, rx, ry) in heads:
        p.stem(quad(BASE, ((x + 2 * MX) / 3, 140), (x, y + ry - 4)), "g", 5)
    grass(p, (MX, 200), [-150, -128, -108, -72, -52, -30], [72, 92, 110, 108, 92, 72], 16, "leaf", "blade", vein="gd")
    for (x, y, rx, ry) in heads:
        p.new()
        p.shape(fluffy_d(x, y, rx, ry, 14, 0.08), "rcream")
        for k in (-0.45, 0, 0.45):
            p.detail("M%s Q%s %s" % (P((x + k * rx, y - ry * 0.55)), P((x + k * rx * 1.25, y)), P((x + k * rx, y + ry * 0.6))),
                     "parchment_edge", 2.2)
    tuft(p, "leaf")
    p.shine("M%s Q%s %s" % (P((97, 26)), P((99, 14)), P((107, 9))), 3)


def boldo(p):
    # a little evergreen tree: brown trunk, crown of big dotted leathery leaves
    p.stem(quad(BASE, (110, 160), (110, 116)), "bark", 11)
    ends = [(70, 86), (150, 82), (108, 56)]
    for e in ends:
        p.stem(quad((110, 120), ((110 + e[0]) / 2, 108), e), "bark", 7)
    p.new()
    spots = []
    for (x, y, a, L) in [(70, 90, -160, 50), (70, 86, -120, 52), (150, 84, -20, 50), (150, 82, -60, 52),
                         (108, 58, -112, 52), (108, 58, -68, 52), (110, 120, -150, 50), (110, 120, -30, 50),
                         (70, 88, 150, 42), (150, 84, 30, 42)]:
        p.shape(leaf_d(x, y, a, L, 30, "wide"), "leafdeep")
        p.detail("M%s L%s" % (P(pol(x, y, a, 6)), P(pol(x, y, a, L * 0.8))), "gc", 2.2)
        for (u, v) in [(0.35, -0.22), (0.55, 0.2), (0.7, -0.16), (0.3, 0.2), (0.5, -0.3)]:
            spots.append(pol(x, y, a, L * u, 30 * v))
    for (x, y) in spots:
        p.dot(x, y, 1.8, "gl", 0.9)
    p.shine("M%s Q%s %s" % (P((84, 18)), P((90, 12)), P((98, 12))), 3)


def buranchik(p):
    # a low rosette of spiky leaves in melting snow, golden stars on short stalks
    flowers = [(50, 104), (78, 74), (110, 60), (142, 74), (170, 102), (94, 108), (128, 106)]
    for (x, y) in flowers:
        p.stem(quad(BASE, ((x + MX) / 2, 150), (x, y)), "gd", 4)
    p.new()
    for i in range(13):
        a = -172 + i * 13.8
        L = 96 - abs(i - 6) * 6
        p.shape(leaf_d(MX, 196, a, L, 14, "blade"), "leafpale")
        p.detail("M%s L%s" % (P(pol(MX, 196, a, 14)), P(pol(MX, 196, a, L * 0.75))), "gd", 1.8)
    for (x, y) in flowers:
        p.new()
        p.shape(star_d(x, y, 16, 7.5, 5, -90), "rgold", sw=2.6)
        p.dot(x, y, 3.6, "gold_dark")
    # snow lying on the mound, as in the icon
    p.front()
    p.shape("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % (
        P((52, 210)), P((52, 194)), P((80, 186)), P((96, 192)), P((110, 184)), P((132, 186)), P((140, 192)),
        P((160, 188)), P((174, 198)), P((168, 210)), P((150, 218)), P((120, 216)), P((110, 214)),
        P((90, 218)), P((60, 218)), P((52, 210))), "snow")
    p.detail("M%s Q%s %s" % (P((64, 202)), P((84, 194)), P((104, 196))), "white", 3, op=0.9)
    tuft(p, "leafpale", y=194)
    p.shine("M%s Q%s %s" % (P((104, 54)), P((107, 50)), P((111, 49))), 2.4)


def valerian(p):
    p.fit = 0.95
    # a tall stem, three domed pink flower clusters, feathery leaves below
    p.stem(quad(BASE, (112, 140), (110, 76)), "g", 6)
    heads = [(70, 50, 30), (112, 30, 34), (154, 54, 30)]
    for (x, y, r) in heads:
        p.stem(quad((110, 90), ((x + 110) / 2, 84), (x, y + r * 0.5)), "g", 4.5)
    for side in (-1, 1):
        for (y0, L) in [(168, 70), (132, 52)]:
            p0 = (110, y0)
            p1 = (110 + side * L, y0 - 10)
            c = (110 + side * L * 0.5, y0 - 16)
            p.stem(quad(p0, c, p1), "g", 3.5)
            leaves_on(p, p0, c, p1, [0.35, 0.6, 0.85], 17, 9, "leaf", "lance", both=True, spread=55, vein=None)
            p.shape(leaf_d(p1[0], p1[1], -90 + side * 80, 16, 9, "lance"), "leaf")
    for (x, y, r) in heads:
        p.new()
        p.shape(fluffy_d(x, y, r, r * 0.82, 11, 0.14), "rpink")
        for (u, v) in [(-0.4, -0.25), (0.05, -0.4), (0.42, -0.12), (-0.15, 0.15), (0.3, 0.35), (-0.5, 0.3), (0.0, 0.55)]:
            p.dot(x + u * r, y + v * r, 3, "pink_dark", 0.8)
            p.dot(x + u * r - 0.8, y + v * r - 0.9, 1.5, "pink_light", 0.9)
    p.shine("M%s Q%s %s" % (P((92, 20)), P((98, 8)), P((108, 6))), 3.2)


def verbena(p):
    # leafy upright stems with opposite leaves, each tipped by a lilac spike
    tips = [(76, 42), (112, 18), (148, 46)]
    for (x, y) in tips:
        p0, c, p1 = BASE, ((x + MX) / 2, 140), (x, y + 56)
        p.stem(quad(p0, c, p1), "gd", 4.5)
        leaves_on(p, p0, c, p1, [0.3, 0.58, 0.86], 40, 13, "leafmid", "lance", both=True, spread=62, vein="gl",
                  shrink=0.35)
    for (x, y) in tips:
        p.new()
        for j in range(7):
            yy = y + 52 - j * 8
            for dx in (-5, 5):
                p.ellipse(x + dx * (1 - j * 0.06), yy, 5.6 - j * 0.25, 5, "rlav", sw=2)
        p.ellipse(x, y - 2, 4.5, 5.5, "rlav", sw=2)
    p.sparkle(170, 24, 9)
    p.shine("M%s Q%s %s" % (P((107, 24)), P((108, 19)), P((111, 16))), 2.2)


def heather(p):
    # a low rounded shrub: a dome of needle leaves bristling with bell-flower spikes
    spikes = [(40, 104, -124), (62, 82, -110), (88, 66, -98), (116, 62, -86), (144, 70, -74), (170, 86, -62),
              (186, 112, -48), (100, 100, -96), (132, 100, -80), (70, 116, -112), (156, 120, -68)]
    for (x, y, a) in spikes:
        p.stem(quad(BASE, ((x + MX) / 2, 170), pol(x, y, a, -30)), "bark", 4)
    p.new()
    for (cx, cy, rx, ry) in [(62, 170, 30, 20), (158, 170, 30, 20), (110, 160, 42, 28), (84, 138, 26, 18), (136, 138, 26, 18)]:
        p.shape(fluffy_d(cx, cy, rx, ry, 13, 0.2), "leafdark")
    for (x, y, a) in spikes:
        p.new()
        base = pol(x, y, a, -34)
        for j in range(8):
            q = pol(base[0], base[1], a, 8 + j * 6.6)
            side = -1 if j % 2 else 1
            q = pol(q[0], q[1], a, 0, side * 4.2)
            p.ellipse(q[0], q[1], 5.4 - j * 0.2, 6.6 - j * 0.2, "rpink" if (j + int(x)) % 3 else "rlav", sw=2)
    p.shine("M%s Q%s %s" % (P((107, 42)), P((108, 38)), P((111, 36))), 2.2)


def mastitis(p):
    # a tall dark-red stem with jagged leaves under a flat umbel of cream florets
    p.stem(quad(BASE, (108, 140), (110, 74)), "berry_dark", 6)
    for (y, L) in [(170, 50), (142, 44), (112, 36)]:
        for s in (-1, 1):
            a = -90 + s * 62
            p.shape(toothed_d(110, y, a, L, L * 0.55, teeth=4, kind="lance"), "leafmid")
            p.detail("M%s L%s" % (P(pol(110, y, a, 3)), P(pol(110, y, a, L * 0.8))), "gl", 2)
    florets = []
    for (y, half, n) in [(22, 30, 4), (36, 52, 7), (52, 66, 8), (66, 72, 9)]:
        for i in range(n):
            x = 110 - half + i * 2 * half / (n - 1)
            florets.append((x, y + abs(x - 110) * 0.12))
    for (x, y) in florets:
        p.stem("M%s L%s" % (P((110, 82)), P((x, y))), "berry_dark", 2.5)
    p.new()
    for (x, y) in florets:
        p.circle(x, y, 8.5, "rcream2", sw=2.5)
        p.dot(x + 0.5, y + 1, 2.6, "gold_dark")
    p.shine("M%s Q%s %s" % (P((77, 19)), P((78, 16)), P((81, 15))), 2)


# ---------------------------------------------------------------- herbs, B
def liverwort(p):
    # a grey stone on the mound capped with a lobed green liverwort sheet,
    # its little gemma cups and dewdrops, as in the icon
    p.shape("M%s C%s %s %s C%s %s %s C%s %s %sZ" % (
        P((46, 204)), P((40, 150)), P((78, 118)), P((112, 118)), P((150, 118)), P((184, 150)), P((176, 204)),
        P((150, 214)), P((72, 214)), P((46, 204))), "stone")
    p.detail("M%s Q%s %s" % (P((70, 196)), P((90, 190)), P((102, 198))), "oyster_dark", 2.4, op=0.7)
    p.detail("M%s Q%s %s" % (P((132, 200)), P((146, 192)), P((158, 198))), "oyster_dark", 2.4, op=0.7)
    p.new()
    # the lobed sheet: a scalloped cap over the top of the stone
    d = "M%s" % P((44, 164))
    lobes = [(44, 164), (50, 140), (68, 122), (92, 110), (118, 108), (144, 114), (164, 128), (178, 146), (180, 166)]
    for i in range(1, len(lobes)):
        x0, y0 = lobes[i - 1]
        x1, y1 = lobes[i]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = (y0 - y1), (x1 - x0)
        k = 0.55
        d += " Q%s %s" % (P((mx + nx * k, my + ny * k)), P((x1, y1)))
    # wavy lower edge back to the start
    d += " Q%s %s Q%s %s Q%s %s Q%s %sZ" % (P((168, 178)), P((150, 166)), P((130, 176)), P((110, 166)),
                                          P((88, 178)), P((70, 166)), P((54, 178)), P((44, 164)))
    p.shape(d, "rleaf")
    for (x0, y0, x1, y1) in [(66, 150, 86, 128), (110, 152, 112, 122), (156, 150, 140, 128)]:
        p.detail("M%s L%s" % (P((x0, y0)), P((x1, y1))), "gd", 2, op=0.7)
    p.new()
    for (x, y) in [(84, 146), (136, 140)]:
        p.ellipse(x, y, 9, 5.5, "leafdark", sw=2.4)
        p.dot(x - 2.5, y, 1.8, "gl")
        p.dot(x + 2.5, y + 0.5, 1.8, "gl")
    for (x, y, r) in [(110, 134, 6.5), (62, 152, 5.5), (160, 152, 5.5)]:
        p.circle(x, y, r, "rsea", sw=2.2)
        p.dot(x - r * 0.35, y - r * 0.35, 1.8, SHINE)
    p.front()
    for (x, y) in [(54, 200), (168, 200)]:
        p.shape(fluffy_d(x, y, 15, 8, 7, 0.3), "rleaf")
    p.shine("M%s Q%s %s" % (P((66, 128)), P((78, 116)), P((94, 112))), 3, 0.7)


def hypoxia(p):
    # a fan of narrow grassy leaves with golden six-pointed star flowers
    fl = [(56, 84, 19), (92, 58, 21), (134, 48, 22), (168, 82, 19), (112, 104, 16)]
    for (x, y, r) in fl:
        p.stem(quad(BASE, ((x + MX) / 2, 150), (x, y)), "g", 3.5)
    grass(p, (MX, 200), [-168, -150, -132, -116, -100, -80, -64, -48, -30, -12],
          [70, 96, 110, 120, 104, 116, 120, 108, 96, 70], 12, "leafmid", "blade", vein=None)
    for (x, y, r) in fl:
        p.new()
        flower(p, x, y, r, 6, "rgold", "point", rot=-90 + x % 20, w=r * 0.62, r0=2)
        for i in range(6):
            a = -90 + x % 20 + i * 60
            p.detail("M%s L%s" % (P(pol(x, y, a, r * 0.3)), P(pol(x, y, a, r * 0.75))), "gold_dark", 1.8)
        p.circle(x, y, r * 0.2, "gold_shadow", sw=2)
    tuft(p, "leafmid")
    p.shine("M%s Q%s %s" % (P((128, 36)), P((130, 30)), P((134, 28))), 2.4)


def gentian(p):
    # a clump of leafy shoots holding up big deep-blue trumpet bells
    bells = [(64, 126, 50, 34), (104, 92, 60, 40), (148, 106, 54, 36), (178, 144, 42, 28)]
    for (x, by, h, w) in bells:
        p0, c, p1 = BASE, ((x + MX) / 2, 176), (x, by + 4)
        p.stem(quad(p0, c, p1), "gd", 5)
        leaves_on(p, p0, c, p1, [0.55, 0.9], 28, 14, "leaf", "lance", both=True, spread=60, vein="gd")
    for (x, by, h, w) in bells:
        p.new()
        p.shape(bell_d(x, by, h, w), "bluedeep")
        p.shape(ell_d(x, by - h + 4, w * 0.36, 5), "blue_dark", sw=2)
        for k in (-0.22, 0.0, 0.22):
            p.detail("M%s Q%s %s" % (P((x + k * w * 0.6, by - 6)), P((x + k * w * 1.15, by - h * 0.55)), P((x + k * w * 1.4, by - h + 10))),
                     "blue_light", 2.2, op=0.8)
    tuft(p, "leaf")
    p.shine("M%s Q%s %s" % (P((98, 74)), P((94, 58)), P((92, 44))), 3)


def elecampane(p):
    # tall stems under big shaggy gold sunflower heads, broad leaves at the foot
    heads = [(84, 52, 36), (150, 80, 30)]
    for (x, y, r) in heads:
        p.stem(quad(BASE, ((x + MX) / 2, 140), (x, y + r * 0.5)), "g", 6)
    for (a, L) in [(-165, 64), (-130, 56), (-50, 56), (-15, 64)]:
        leaf(p, MX, 190, a, L, 26, "leaf", "wide")
    for (y, s) in [(134, -1), (118, 1)]:
        leaf(p, 104 + s * 6, y, -90 + s * 62, 40, 17, "leaf", "lance")
    for (x, y, r) in heads:
        p.new()
        n = 26
        for i in range(n):
            a = -90 + i * 360.0 / n
            p.shape(petal_d(x, y, a, r * 0.35, r * (1.0 if i % 2 else 0.9), 6.5, "point"), "gold", sw=2)
        p.circle(x, y, r * 0.46, "rdisc", sw=3)
        for (u, v) in [(-0.2, -0.15), (0.15, -0.22), (0.22, 0.1), (-0.1, 0.18), (0.02, 0.02)]:
            p.dot(x + u * r, y + v * r, 1.8, "gold_shadow", 0.9)
    p.shine("M%s Q%s %s" % (P((70, 46)), P((72, 40)), P((77, 37))), 2.6)


def loosestrife(p):
    # tall wands: purple spikes thick with star florets, whorled narrow leaves
    sp = [(86, 18, 94), (136, 40, 84)]
    for (x, top, h) in sp:
        p0, c, p1 = BASE, ((x + MX) / 2, 150), (x, top + h)
        p.stem(quad(p0, c, p1), "gd", 5)
        leaves_on(p, p0, c, p1, [0.2, 0.45, 0.7, 0.95], 36, 11, "leaf", "lance", both=True, spread=58, vein="gd",
                  shrink=0.3)
    for (x, top, h) in sp:
        p.new()
        p.shape("M%s C%s %s %s C%s %s %sZ" % (P((x, top + h)), P((x - 19, top + h - 10)), P((x - 13, top + 6)),
                                               P((x, top - 4)), P((x + 13, top + 6)), P((x + 19, top + h - 10)),
                                               P((x, top + h))), "lavdeep")
        rows = 7
        for j in range(rows):
            y = top + 10 + j * (h - 18) / (rows - 1)
            half = 4 + 9 * math.sin(math.pi * (0.25 + 0.6 * j / (rows - 1)))
            for dx in ((-half * 0.55, half * 0.55) if j % 2 else (-half * 0.8, 0, half * 0.8)):
                p.shape(star_d(x + dx, y, 7.5, 3.6, 5, -90 + j * 12), "rlav", sw=1.8)
                p.dot(x + dx, y, 1.6, "pink_dark")
    p.shine("M%s Q%s %s" % (P((76, 44)), P((76, 30)), P((82, 20))), 2.6)


def dioscorea(p):
    # a yam vine twining up a stake with heart leaves; its tuber shows at the soil
    stake(p, 110, 14)
    p.new()
    pts = []
    for i in range(40):
        t = i / 39.0
        y = 196 - t * 168
        x = 110 + 14 * math.sin(t * 3.3 * 2 * math.pi)
        pts.append((x, y))
    p.stem("M" + " L".join(P(q) for q in pts), "g", 4.5)
    p.stem(cubic((110, 28), (126, 16), (132, 28), (124, 32)), "g", 3)
    p.new()
    for (t, s, L) in [(0.12, -1, 48), (0.26, 1, 46), (0.42, -1, 44), (0.56, 1, 40), (0.7, -1, 36), (0.84, 1, 30)]:
        i = int(t * 39)
        x, y = pts[i]
        x = 110 + s * 12
        a = 150 if s < 0 else 30
        p.shape(heart_d(x, y, a, L, L * 0.82), "leaf")
        p.detail("M%s L%s" % (P(pol(x, y, a, 6)), P(pol(x, y, a, L * 0.82))), "gd", 2)
    p.front()
    p.shape("M%s C%s %s %s C%s %s %s C%s %s %sZ" % (P((122, 202)), P((124, 186)), P((150, 184)), P((160, 196)),
                                                     P((168, 206)), P((156, 216)), P((142, 214)), P((128, 214)),
                                                     P((120, 212)), P((122, 202))), "rtuber")
    for (x, y) in [(134, 200), (146, 206), (152, 196)]:
        p.detail("M%s Q%s %s" % (P((x - 3, y)), P((x, y + 3)), P((x + 3, y))), "wood_dark", 1.8)
    p.shine("M%s Q%s %s" % (P((130, 192)), P((136, 188)), P((142, 188))), 2.4)


def oregano(p):
    # a bushy clump, dark red stems, paired leaves, round purple flower heads
    heads = [(58, 66, 16), (88, 44, 17), (124, 38, 18), (158, 56, 16), (180, 92, 14), (40, 100, 14), (108, 76, 14)]
    for (x, y, r) in heads:
        p0, c, p1 = BASE, ((x + MX) / 2, 150), (x, y)
        p.stem(quad(p0, c, p1), "berry_dark", 4)
    p.new()
    for (x, y, r) in heads:
        p0, c, p1 = BASE, ((x + MX) / 2, 150), (x, y)
        leaves_on(p, p0, c, p1, [0.35, 0.55, 0.75], 22, 15, "leafmid", "oval", both=True, spread=64, vein="gd", shrink=0.3)
    for (x, y, r) in heads:
        p.new()
        p.shape(fluffy_d(x, y, r, r, 9, 0.1), "rlav")
        for (u, v) in [(-0.42, -0.3), (0.1, -0.5), (0.5, -0.1), (-0.05, 0.05), (-0.45, 0.3), (0.3, 0.42)]:
            p.circle(x + u * r, y + v * r, 3.6, "pink_light", sw=1.6, sil=False)
    tuft(p, "leafmid")
    p.shine("M%s Q%s %s" % (P((113, 34)), P((115, 28)), P((120, 26))), 2.4)


def goldenrod(p):
    # a tall leafy stem with arching plumes of golden bead-flowers
    p0, c, p1 = BASE, (108, 140), (110, 70)
    p.stem(quad(p0, c, p1), "gd", 6)
    leaves_on(p, p0, c, p1, [0.2, 0.36, 0.52, 0.68, 0.84], 38, 12, "leaf", "lance", both=True, spread=62, vein="gd",
              shrink=0.3)
    plumes = [((110, 76), (108, 40), (112, 10)), ((108, 84), (80, 50), (52, 34)), ((112, 84), (140, 48), (168, 32)),
              ((106, 100), (64, 80), (30, 76)), ((114, 100), (156, 78), (190, 74))]
    for q in plumes:
        p.stem(quad(*q), "gd", 3.5)
    p.new()
    for q in plumes:
        for j in range(8):
            t = 0.3 + j * 0.1
            x, y = bez(q[0], q[1], q[2], min(t, 1.0))
            a = bez_ang(q[0], q[1], q[2], min(t, 1.0))
            r = 6.2 - j * 0.2
            for s in ((-1, 1) if j < 7 else (0,)):
                bx, by = pol(x, y, a, 0, s * 5.5)
                p.circle(bx, by, r, "rgold", sw=2.2)
    p.shine("M%s Q%s %s" % (P((107, 14)), P((108, 10)), P((111, 8))), 2.2)


# ---------------------------------------------------------------- herbs, C
def willow(p):
    p.fit = 0.93
    # a pussy-willow shrub: fanned brown twigs studded with silver catkins
    twigs = [((106, 202), (70, 120), (44, 30)), ((110, 202), (108, 110), (104, 12)), ((114, 202), (150, 120), (176, 28)),
             ((108, 170), (70, 150), (24, 118)), ((112, 166), (150, 146), (198, 116))]
    for q in twigs:
        p.stem(quad(*q), "wood_dark", 6)
    p.new()
    for qi, q in enumerate(twigs):
        leaf(p, q[2][0], q[2][1], bez_ang(q[0], q[1], q[2], 1.0) + 20, 22, 9, "leaf", "lance")
    for qi, q in enumerate(twigs):
        for j, t in enumerate([0.35, 0.52, 0.69, 0.86] if qi < 3 else [0.45, 0.75]):
            x, y = bez(q[0], q[1], q[2], t)
            a = bez_ang(q[0], q[1], q[2], t)
            s = 1 if j % 2 else -1
            dr = a + 32 * s
            c = pol(x, y, dr, 14)
            p.new()
            p.shape(ell_d(c[0], c[1], 13, 8.5, dr), "rcatkin")
            b = pol(x, y, dr, 3.5)
            p.shape(ell_d(b[0], b[1], 4.5, 5, dr), "wood_mid", sw=2)
    p.shine("M%s Q%s %s" % (P((108, 26)), P((110, 20)), P((114, 18))), 2.2, 0.6)


def hyssop(p):
    # upright leafy stems with dense spikes of blue hooded florets
    sp = [(70, 34), (104, 14), (138, 22), (166, 48)]
    for (x, y) in sp:
        p0, c, p1 = BASE, ((x + MX) / 2, 150), (x, y + 70)
        p.stem(quad(p0, c, p1), "g", 4)
        leaves_on(p, p0, c, p1, [0.3, 0.55, 0.8], 30, 9, "leaf", "lance", both=True, spread=58, vein="gd", shrink=0.3)
        p.stem("M%s L%s" % (P((x, y + 72)), P((x, y))), "g", 4)
    for (x, y) in sp:
        p.new()
        for j in range(7):
            yy = y + j * 10
            for s in (-1, 1):
                p.shape(leaf_d(x, yy + 4, -90 + s * 58, 14, 10, "oval"), "rpetal", sw=2.2)
    p.shine("M%s Q%s %s" % (P((99, 18)), P((100, 14)), P((103, 12))), 2.2)


def calendula(p):
    # a leafy bush of pale broad leaves under bright orange pot-marigolds
    fl = [(66, 84, 28), (120, 58, 31), (162, 102, 25), (96, 122, 22)]
    for (x, y, r) in fl:
        p.stem(quad(BASE, ((x + MX) / 2, 160), (x, y)), "g", 5)
    for (x, y, a, L) in [(110, 190, -160, 62), (110, 190, -20, 62), (106, 170, -130, 54), (114, 166, -50, 54),
                         (100, 140, -140, 44), (132, 134, -36, 44)]:
        leaf(p, x, y, a, L, 24, "leaf", "oval")
    for (x, y, r) in fl:
        p.new()
        flower(p, x, y, r, 16, "rcal", "round", w=r * 0.36, r0=r * 0.3, sw=2)
        flower(p, x, y, r * 0.68, 12, "rorange", "round", w=r * 0.34, r0=r * 0.2, rot=-75, sw=2)
        p.circle(x, y, r * 0.27, "auburn_dark", sw=2.5)
        p.dot(x - r * 0.08, y - r * 0.08, r * 0.1, "auburn", 0.9)
    p.shine("M%s Q%s %s" % (P((104, 46)), P((108, 36)), P((116, 32))), 2.6)


def hibiscus(p):
    # a glossy-leaved shrub with big red five-petal flowers and a gold stamen
    for (x1, y1) in [(64, 70), (110, 52), (158, 70)]:
        p.stem(quad(BASE, ((x1 + MX) / 2, 150), (x1, y1)), "bark", 6)
    for (x, y, a, L) in [(110, 180, -165, 56), (110, 180, -15, 56), (92, 130, -150, 50), (128, 130, -30, 50),
                         (80, 100, -120, 44), (140, 100, -60, 44), (110, 110, -95, 44), (54, 126, -170, 40),
                         (166, 126, -10, 40)]:
        leaf(p, x, y, a, L, 26, "leafmid", "wide", vein="gl")
    fl = [(66, 78, 31, -100), (152, 66, 33, -80), (112, 124, 27, -90)]
    for (x, y, r, rot) in fl:
        p.new()
        for i in range(5):
            a = rot + i * 72
            p.shape(petal_d(x, y, a, 0, r, r * 1.05, "wide"), "rberry", sw=2.6)
        for i in range(5):
            a = rot + i * 72 + 2
            p.detail("M%s L%s" % (P(pol(x, y, a, 3)), P(pol(x, y, a, r * 0.6))), "berry_dark", 2, op=0.8)
        p.circle(x, y, 5, "berry_dark", sw=2)
        e = pol(x, y, rot - 50, r * 0.82)
        p.stem("M%s L%s" % (P((x, y)), P(e)), "gold_dark", 3, sil=False)
        for k in range(4):
            q = pol(e[0], e[1], rot - 50 + 90, (k - 1.5) * 4.2)
            p.circle(q[0], q[1], 2.8, "gold", sw=1.5, sil=False)
    p.shine("M%s Q%s %s" % (P((132, 52)), P((136, 42)), P((146, 38))), 3)


def fireweed(p):
    # tall dark-red stems with pink four-petal flowers climbing to budded tips
    for (x, top, k) in [(96, 12, 1.0), (140, 44, 0.85)]:
        p.new()
        p0, c, p1 = BASE, ((x + MX) / 2, 150), (x, top)
        p.stem(quad(p0, c, p1), "berry_dark", 5)
        leaves_on(p, p0, c, p1, [0.18, 0.32, 0.46], 38 * k, 10, "leaf", "lance", both=True, spread=60, vein="gd")
        for j, t in enumerate([0.58, 0.68, 0.77, 0.85]):
            x0, y0 = bez(p0, c, p1, t)
            s = -1 if j % 2 else 1
            fx, fy = x0 + s * 16 * k, y0 + 2
            p.stem("M%s L%s" % (P((x0, y0)), P((fx, fy))), "berry_dark", 2.5, sil=False)
            p.new()
            r = (16 - j * 1.3) * k
            for i in range(4):
                p.shape(petal_d(fx, fy, i * 90 + 10, 0.5, r, r * 0.85, "round"), "rpink", sw=2.2)
            p.circle(fx, fy, 2.8, "parchment_light", sw=1.5)
        p.new()
        for j in range(3):
            t = 0.9 + j * 0.045
            bx, by = bez(p0, c, p1, t)
            s = -1 if j % 2 else 1
            p.ellipse(bx + s * 4.5, by, 4, 7.5 - j, "red", ang=s * 20, sw=2)
    p.shine("M%s Q%s %s" % (P((108, 110)), P((110, 104)), P((115, 102))), 2.2)


def hemanthus(p):
    # two broad leaves fanned on the soil, a stout stalk with a red brush ball
    x, y, r = 112, 68, 36
    p.stem(quad(BASE, (110, 150), (x, y + 10)), "g", 8)
    for (a, L, Wd) in [(-168, 92, 38), (-12, 92, 38), (-120, 60, 26)]:
        leaf(p, MX, 192, a, L, Wd, "leafmid", "strap" if L > 80 else "wide", vein="gl", vw=2.4)
    p.new()
    n = 24
    tips = []
    for i in range(n):
        a = -180 + i * 360.0 / n + 4
        L = r * (1.02 if i % 2 else 0.9)
        tips.append(pol(x, y, a, L))
    p.circle(x, y, r * 0.5, "rberry")
    p.new()
    for i, q in enumerate(tips):
        p.stem("M%s L%s" % (P(pol(x, y, i * 15 - 176, r * 0.3)), P(q)), "berry", 3, ol=2.5)
    for q in tips:
        p.circle(q[0], q[1], 4.2, "gold", sw=2)
    p.circle(x, y, r * 0.3, "rberry", sw=2.5)
    p.front()
    leaf(p, MX - 6, 196, 160, 40, 20, "leafmid", "wide", vein="gl")
    leaf(p, MX + 6, 196, 20, 40, 20, "leafmid", "wide", vein="gl")
    p.shine("M%s Q%s %s" % (P((100, 62)), P((102, 56)), P((108, 53))), 2.6)


def lespedeza(p):
    p.fit = 0.93
    # a wide bush-clover: arching brown stems, three-part leaves, pink pea sprays
    arcs = [((104, 202), (60, 90), (14, 92)), ((108, 202), (80, 60), (60, 30)), ((112, 202), (140, 60), (160, 26)),
            ((116, 202), (162, 90), (206, 90))]
    for q in arcs:
        p.stem(quad(*q), "wood_mid", 5)
    p.new()
    for q in arcs:
        for j, t in enumerate([0.35, 0.55, 0.75]):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            s = 1 if j % 2 else -1
            c = pol(x, y, a + s * 50, 8)
            for da in (-40, 0, 40):
                p.shape(leaf_d(c[0], c[1], a + s * 50 + da, 16, 11, "oval"), "leaf")
    for q in arcs:
        p.new()
        for j, t in enumerate([0.6, 0.7, 0.8, 0.9, 1.0]):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            for s in ((-1, 1) if j == 4 else ((1,) if j % 2 else (-1,))):
                c = pol(x, y, a - s * 55, 10)
                p.ellipse(c[0], c[1], 7.5, 9.5, "rpink", ang=a, sw=2.2)
                p.dot(c[0] + 1, c[1] + 2, 2.6, "lav_dark", 0.9)
    p.shine("M%s Q%s %s" % (P((54, 32)), P((56, 28)), P((60, 27))), 2)


def pancration(p):
    # a sea-lily: long strap leaves and a tall stalk with a white star flower
    p.stem(quad(BASE, (112, 140), (110, 72)), "g", 7)
    for (a, L) in [(-150, 96), (-128, 112), (-56, 116), (-32, 96)]:
        p.shape(leaf_d(MX, 198, a, L, 16, "blade"), "leaf")
        p.detail("M%s L%s" % (P(pol(MX, 198, a, 20)), P(pol(MX, 198, a, L * 0.8))), "gd", 2)
    for (x, y, r, rot) in [(110, 60, 46, -90), (160, 120, 26, -70)]:
        p.new()
        if r < 40:
            p.stem(quad((112, 150), (150, 150), (x, y + 6)), "g", 5)
        for i in range(6):
            a = rot + 30 + i * 60
            p.shape(petal_d(x, y, a, 2, r, r * 0.3, "point"), "rcream", sw=2.4)
            p.detail("M%s L%s" % (P(pol(x, y, a, r * 0.25)), P(pol(x, y, a, r * 0.75))), "gl", 1.8)
        p.shape("M%s Q%s %s Q%s %s Q%s %sZ" % (P((x - r * 0.3, y - r * 0.22)), P((x, y - r * 0.34)), P((x + r * 0.3, y - r * 0.22)),
                                               P((x + r * 0.24, y + r * 0.24)), P((x, y + r * 0.26)),
                                               P((x - r * 0.24, y + r * 0.24)), P((x - r * 0.3, y - r * 0.22))), "rcream2", sw=2.6)
        for k in (-1, 0, 1):
            q = (x + k * r * 0.18, y - r * 0.3 - (0 if k else r * 0.06))
            p.stem("M%s L%s" % (P((x, y)), P(q)), "gl", 2, sil=False)
            p.circle(q[0], q[1], max(2.5, r * 0.07), "gold", sw=1.5, sil=False)
    p.shine("M%s Q%s %s" % (P((80, 54)), P((86, 46)), P((94, 42))), 2.2)


def saxifrage(p):
    # two stones on the mound, a rosette of round leaves between them, and wiry
    # red stalks of small white five-petal flowers
    fl = [(54, 60), (82, 34), (116, 22), (148, 40), (176, 66), (100, 80), (138, 88)]
    for (x, y) in fl:
        p.stem(quad(BASE, ((x + MX) / 2, 130), (x, y)), "pink_dark", 3, ol=3)
    p.new()
    for i, (x, y) in enumerate([(70, 184), (150, 184), (84, 166), (136, 166), (100, 154), (122, 154), (110, 172)]):
        p.circle(x, y, 17, "rleaf", sw=2.6)
        p.detail("M%s Q%s %s" % (P((x - 8, y + 4)), P((x, y - 3)), P((x + 8, y + 4))), "gd", 1.8, op=0.8)
    for (x, y) in fl:
        p.new()
        flower(p, x, y, 13, 5, "rcream", "round", w=10, r0=0.5, sw=2.2)
        p.circle(x, y, 3.2, "pink", sw=1.6)
        for i in range(5):
            a = -90 + i * 72
            p.detail("M%s L%s" % (P(pol(x, y, a, 4)), P(pol(x, y, a, 8))), "pink", 1.8)
    p.front()
    p.shape("M%s L%s L%s L%s L%s Z" % (P((52, 216)), P((54, 198)), P((68, 190)), P((90, 196)), P((92, 216))), "stone")
    p.shape("M%s L%s L%s L%s L%s Z" % (P((130, 216)), P((132, 196)), P((152, 190)), P((168, 200)), P((168, 216))), "stone")
    p.detail("M%s L%s" % (P((60, 204)), P((72, 199))), "white", 2.5, op=0.8)
    p.detail("M%s L%s" % (P((146, 208)), P((158, 205))), "oyster_dark", 2, op=0.7)
    p.shine("M%s Q%s %s" % (P((108, 18)), P((110, 14)), P((114, 13))), 2)


def broom(p):
    # a tall vase of whippy green stems hung with yellow pea flowers
    stems = [((104, 202), (84, 120), (40, 24)), ((108, 202), (100, 110), (84, 10)), ((112, 202), (118, 110), (136, 12)),
             ((116, 202), (140, 120), (182, 30)), ((106, 202), (70, 150), (22, 86)), ((114, 202), (150, 150), (198, 94))]
    for q in stems:
        p.stem(quad(*q), "gd", 4)
        for t in (0.45, 0.65):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            p.stem("M%s L%s" % (P((x, y)), P(pol(x, y, a + 35, 22))), "gd", 3)
    for q in stems:
        p.new()
        for j, t in enumerate([0.5, 0.62, 0.74, 0.86, 0.97]):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            s = 1 if j % 2 else -1
            c = pol(x, y, a + s * 80, 9)
            p.shape(drop_d(c[0], c[1] + 2, 7.5, -90 + s * 30, 1.5), "rgold", sw=2.2)
            p.dot(c[0], c[1] + 3, 2.2, "gold_dark", 0.8)
    p.shine("M%s Q%s %s" % (P((82, 30)), P((84, 26)), P((87, 25))), 2)


# ---------------------------------------------------------------- spices
def turmeric(p):
    # tall broad leaves fanned up from the soil, golden rhizome fingers
    # pushing out of the mound, one broken to show its orange heart
    for (a, L, Wd) in [(-142, 112, 42), (-116, 146, 46), (-90, 172, 48), (-64, 150, 46), (-38, 116, 42)]:
        p.new()
        p.shape(leaf_d(MX, 200, a, L, Wd, "wide"), "leaf")
        p.detail("M%s L%s" % (P(pol(MX, 200, a, 20)), P(pol(MX, 200, a, L * 0.85))), "gd", 2.4)
        for t in (0.4, 0.55, 0.7):
            q = pol(MX, 200, a, L * t)
            for s in (-1, 1):
                p.detail("M%s L%s" % (P(q), P(pol(q[0], q[1], a + s * 40, Wd * 0.32))), "g", 1.8, op=0.9)
    p.new()
    p.stem("M%s L%s" % (P((110, 204)), P((110, 160))), "g", 10)
    p.front()
    p.shape("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % (
        P((66, 204)), P((64, 192)), P((82, 186)), P((98, 192)), P((108, 184)), P((128, 184)), P((136, 194)),
        P((150, 188)), P((170, 192)), P((164, 206)), P((150, 214)), P((100, 214)), P((80, 212)),
        P((70, 211)), P((66, 208)), P((66, 204))), "golddeep")
    for (x, y) in [(82, 202), (104, 200), (128, 204), (150, 200)]:
        p.detail("M%s Q%s %s" % (P((x - 5, y)), P((x, y + 3)), P((x + 5, y))), "gold_shadow", 2)
    # a finger bent up with a fresh orange break, as in the icon
    p.new(front=True)
    p.shape("M%s C%s %s %s C%s %s %s L%s Z" % (P((148, 196)), P((150, 180)), P((160, 170)), P((172, 168)),
                                                P((180, 176)), P((170, 194)), P((162, 200)), P((148, 200))), "golddeep")
    p.shape(ell_d(174, 172, 7, 5, -40), "rturm_cut", sw=2.4)
    p.shine("M%s Q%s %s" % (P((74, 196)), P((78, 190)), P((86, 189))), 2.6)


def coriander(p):
    # rounded lobed leaves at the foot, fine upper leaves and umbels of round
    # ribbed seeds ripening from green to cream
    umb = [(66, 64), (112, 40), (158, 70)]
    for (x, y) in umb:
        p.stem(quad(BASE, ((x + MX) / 2, 130), (x, y + 22)), "g", 4)
        for t in (0.45, 0.7):
            q = bez(BASE, ((x + MX) / 2, 130), (x, y + 22), t)
            for s in (-1, 1):
                e = pol(q[0], q[1], -90 + s * 55, 20)
                p.stem("M%s L%s" % (P(q), P(e)), "g", 2.5, ol=3)
                p.stem("M%s L%s" % (P(pol(q[0], q[1], -90 + s * 55, 11)), P(pol(q[0], q[1], -90 + s * 20, 20))), "g", 2.2, ol=3)
    p.new()
    for (a, L) in [(-170, 44), (-140, 50), (-112, 40), (-68, 40), (-40, 50), (-10, 44)]:
        q = pol(MX, 194, a, L)
        p.stem("M%s L%s" % (P((MX, 194)), P(q)), "g", 3)
        p.shape(fluffy_d(q[0], q[1], 13, 11, 6, 0.4, rot=a), "leaf", sw=2.6)
    for (x, y) in umb:
        p.new()
        seeds = [(0, -2), (-13, 4), (13, 4), (-6, 14), (7, 14), (-20, 16), (20, 16), (0, 24), (-12, 26), (12, 26)]
        for (dx, dy) in seeds:
            p.stem("M%s L%s" % (P((x, y + 22)), P((x + dx, y + dy))), "g", 2, sil=False)
        for i, (dx, dy) in enumerate(sorted(seeds, key=lambda q: q[1])):
            p.circle(x + dx, y + dy, 7.5, "rseed" if i % 3 else "rleaf", sw=2.4)
            p.detail("M%s Q%s %s" % (P((x + dx - 1, y + dy - 6)), P((x + dx + 2.5, y + dy)), P((x + dx - 1, y + dy + 6))),
                     "wood_mid", 1.6, op=0.8)
    p.shine("M%s Q%s %s" % (P((105, 33)), P((106, 30)), P((109, 29))), 2)


def blackPepper(p):
    # a pepper vine climbing a cane tripod: big glossy heart leaves and long
    # hanging spikes of round corns, green like the icon's spike and turning
    # brown-red where they ripen
    p.stem("M%s L%s" % (P((72, 206)), P((112, 22))), "wood_mid", 6)
    p.stem("M%s L%s" % (P((148, 206)), P((108, 22))), "wood_mid", 6)
    p.new()
    vine = [(110, 200), (84, 168), (136, 136), (90, 104), (130, 72), (104, 44), (112, 26)]
    d = "M%s" % P(vine[0])
    for i in range(1, len(vine)):
        mid = ((vine[i - 1][0] + vine[i][0]) / 2, (vine[i - 1][1] + vine[i][1]) / 2)
        d += " Q%s %s" % (P(vine[i - 1]), P(mid))
    p.stem(d, "gd", 4.5)
    for i, (x, y, a, L) in enumerate([(86, 166, 200, 46), (136, 136, -20, 48), (90, 104, 195, 44), (130, 74, -15, 42),
                                      (104, 46, 215, 36), (116, 30, -40, 30)]):
        p.shape(heart_d(x, y, a, L, L * 0.82), "leafmid")
        p.detail("M%s L%s" % (P(pol(x, y, a, 5)), P(pol(x, y, a, L * 0.8))), "gl", 2)
    for (x, y, n) in [(52, 110, 6), (168, 88, 6), (58, 164, 5), (170, 150, 5), (110, 88, 4)]:
        p.new()
        p.stem(quad((x + 8 if x < 110 else x - 8, y - 16), (x, y - 14), (x, y - 4)), "gd", 3)
        for j in range(n):
            for s_ in (-1, 1):
                ripe = j >= n - 2
                p.circle(x + s_ * 5, y + j * 9.5 + (s_ + 1) * 2, 6, "rpepper" if ripe else "rleaf", sw=2.2)
        p.circle(x, y + n * 9.5 + 2, 5.5, "rpepper", sw=2.2)
    p.shine("M%s Q%s %s" % (P((134, 124)), P((140, 120)), P((147, 121))), 2.4)


def thyme(p):
    # a low wide cushion: wiry brown stems under a dome of tiny leaves, pink
    # flower heads dotted over it
    rnd = random.Random(7)
    tips = []
    for i in range(11):
        a = -172 + i * 16.4
        L = 86 - abs(i - 5) * 4.5 + rnd.uniform(-4, 4)
        tips.append((a, L))
        e = pol(MX, 200, a, L)
        p.stem(quad((MX, 200), pol(MX, 200, a - 8, L * 0.5), e), "wood_mid", 3, ol=3.5)
    p.new()
    n = 13
    pts = [(MX + 86 * math.cos(math.radians(180 + i * 180.0 / n)), 198 + 98 * math.sin(math.radians(180 + i * 180.0 / n)))
           for i in range(n + 1)]
    d = "M%s" % P(pts[0])
    for i in range(1, n + 1):
        am = math.radians(180 + (i - 0.5) * 180.0 / n)
        d += " Q%s %s" % (P((MX + 86 * 1.16 * math.cos(am), 198 + 98 * 1.13 * math.sin(am))), P(pts[i]))
    p.shape(d + "Z", "leafmid")
    p.new()
    for (a, L) in tips:
        for t in (0.35, 0.5, 0.66, 0.82, 0.96):
            q = pol(MX, 200, a + rnd.uniform(-3, 3), L * t)
            for s in (-1, 1):
                c = pol(q[0], q[1], a + s * 55, 6)
                p.shape(ell_d(c[0], c[1], 6.4, 4.4, a + s * 55), "leaf", sw=1.8, sil=False, line=C["gc"])
    p.new()
    for (a, L) in tips:
        if int(L) % 3 != 1:
            q = pol(MX, 200, a, L + 5)
            p.circle(q[0], q[1], 5.5, "rpink", sw=2)
    for (x, y) in [(88, 150), (132, 146), (110, 170)]:
        p.circle(x, y, 5, "rpink", sw=2)
    p.shine("M%s Q%s %s" % (P((66, 150)), P((74, 136)), P((86, 128))), 2.4)


def crescent_d(cx, cy, ang, L, T, bend=0.45):
    """A curved seed: a crescent L long and T thick, bowed to its left."""
    a = pol(cx, cy, ang, -L / 2)
    b = pol(cx, cy, ang, L / 2)
    outer = pol(cx, cy, ang, 0, -(L * bend + T))
    inner = pol(cx, cy, ang, 0, -(L * bend - T))
    return "M%s Q%s %s Q%s %sZ" % (P(a), P(outer), P(b), P(inner), P(a))


def caraway(p):
    # slender branched stems with thread leaves, and umbels heavy with ribbed
    # crescent seeds, tan like the icon's
    umb = [(66, 54, 20), (116, 32, 22), (164, 58, 20), (92, 104, 16), (142, 100, 16)]
    for (x, y, r) in umb:
        p.stem(quad(BASE, ((x + MX) / 2, 140), (x, y + r)), "g", 3.5)
    p.new()
    for (a, L) in [(-160, 52), (-135, 60), (-45, 60), (-20, 52)]:
        q0 = (MX, 194)
        e = pol(q0[0], q0[1], a, L)
        p.stem("M%s L%s" % (P(q0), P(e)), "g", 2.5, ol=3)
        for t in (0.35, 0.55, 0.75, 0.95):
            q = pol(q0[0], q0[1], a, L * t)
            for s in (-1, 1):
                p.stem("M%s L%s" % (P(q), P(pol(q[0], q[1], a + s * 50, 12))), "g", 2, ol=2.5)
    for (x, y, r) in umb:
        p.new()
        seeds = [(-r * 0.85, 0.25 * r, -60), (-r * 0.35, -0.2 * r, -25), (r * 0.35, -0.2 * r, 25), (r * 0.85, 0.25 * r, 60),
                 (-r * 0.5, 0.55 * r, -40), (0, 0.3 * r, 0), (r * 0.5, 0.55 * r, 40)]
        for (dx, dy, a) in seeds:
            p.stem("M%s L%s" % (P((x, y + r * 1.1)), P((x + dx, y + dy + 6))), "g", 2, sil=False)
        for (dx, dy, a) in seeds:
            p.shape(crescent_d(x + dx, y + dy, -90 + a, r * 1.0, r * 0.3, 0.2), "wood", sw=2)
            p.detail("M%s L%s" % (P(pol(x + dx, y + dy, -90 + a, -r * 0.3, -r * 0.22)), P(pol(x + dx, y + dy, -90 + a, r * 0.3, -r * 0.22))),
                     "parchment_dark", 1.6, op=0.9)
    p.shine("M%s Q%s %s" % (P((104, 30)), P((106, 26)), P((109, 25))), 1.8)


def cinnamon(p):
    p.fit = 0.95
    # a young cinnamon tree: rust-bark trunk with curls of bark peeling off,
    # glossy leaves, and two rolled quills leaning on the mound
    p.stem(quad(BASE, (112, 150), (110, 92)), "auburn", 13)
    for e in [(66, 60), (154, 56), (112, 34)]:
        p.stem(quad((110, 98), ((110 + e[0]) / 2, 86), e), "auburn", 7)
    p.new()
    for (x, y, a, L) in [(66, 62, -150, 48), (66, 60, -105, 46), (66, 64, 160, 40), (154, 58, -30, 48),
                         (154, 56, -75, 46), (154, 60, 20, 40), (112, 36, -120, 44), (112, 34, -60, 44),
                         (110, 92, -160, 40), (110, 92, -20, 40), (90, 76, -90, 36), (132, 74, -90, 36)]:
        leaf(p, x, y, a, L, 20, "leafmid", "lance", vein="gl")
    # a strip of bark peeling from the trunk and rolling into a quill
    p.new()
    p.stem(cubic((114, 164), (128, 158), (138, 150), (140, 136)), "auburn_light", 8)
    p.circle(140, 134, 7.5, "cinnamon")
    p.detail("M%s Q%s %s Q%s %s" % (P((140, 134)), P((143, 131)), P((144, 135)), P((142, 140)), P((137, 138))), "auburn_dark", 1.8)
    p.detail("M%s L%s" % (P((104, 150)), P((104, 120))), "cinnamon_in", 3, op=0.9)
    # quills tied in a bundle, lying on the mound as in the icon
    p.front()
    for (x0, y0, x1) in [(64, 210, 150), (70, 198, 146), (86, 188, 136)]:
        p.shape("M%s L%s L%s L%s Z" % (P((x0, y0 - 6)), P((x1, y0 - 6)), P((x1, y0 + 6)), P((x0, y0 + 6))), "cinnamon")
        p.shape(ell_d(x1, y0, 4, 6.2), "cinnamon_in", sw=2.2)
        p.detail("M%s Q%s %s" % (P((x1 - 1, y0 - 3)), P((x1 + 2.5, y0)), P((x1 - 1, y0 + 3))), "auburn_dark", 1.5)
        p.detail("M%s L%s" % (P((x0 + 6, y0 - 2.5)), P((x1 - 14, y0 - 2.5))), "auburn_light", 2, op=0.8)
    p.shape("M%s L%s L%s L%s Z" % (P((100, 180)), P((110, 180)), P((112, 217)), P((102, 217))), "parchment_dark", sw=2.2)
    p.shine("M%s Q%s %s" % (P((96, 182)), P((110, 180)), P((126, 181))), 2.4, 0.7)


def carnation(p):
    # a clove tree: brown trunk under a dense round crown, clusters of clove
    # buds (brown stalks with round heads, as in the icon) all over it
    p.stem(quad(BASE, (110, 160), (110, 120)), "bark", 11)
    p.new()
    for (cx, cy, rx, ry) in [(110, 84, 62, 46), (70, 100, 30, 24), (150, 100, 30, 24), (110, 50, 40, 28)]:
        p.shape(fluffy_d(cx, cy, rx, ry, 14, 0.12), "leafdeep")
    p.new()
    for (x, y, a, L) in [(110, 118, -160, 44), (110, 118, -20, 44), (96, 96, -140, 38), (124, 96, -40, 38),
                         (110, 70, -100, 34), (70, 84, -150, 32), (150, 84, -30, 32)]:
        leaf(p, x, y, a, L, 17, "leaf", "lance", vein="gd")
    for (x, y) in [(64, 62), (156, 60), (110, 26), (82, 112), (140, 110), (110, 78)]:
        p.new()
        for (dx, a) in [(-9, -122), (0, -90), (9, -58)]:
            b = (x + dx * 0.25, y + 16)
            h = pol(b[0], b[1], a, 21)
            p.shape("M%s L%s L%s Z" % (P(pol(b[0], b[1], a, 0, -2)), P(pol(h[0], h[1], a, -2, -4.5)),
                                       P(pol(h[0], h[1], a, -2, 4.5))), "bark", sw=2.2)
            p.circle(h[0], h[1], 6.2, "rbrown", sw=2.2)
    p.shine("M%s Q%s %s" % (P((62, 76)), P((66, 60)), P((78, 48))), 3, 0.6)


def basil(p):
    # a lush round bush of big cupped glossy leaves, white flower tips
    stems = [((110, 202), (96, 140), (74, 64)), ((110, 202), (110, 130), (112, 38)), ((110, 202), (126, 140), (150, 62))]
    for q in stems:
        p.stem(quad(*q), "g", 5)
    for q in stems:
        for j, t in enumerate([0.25, 0.5, 0.75]):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            p.new()
            for s in (-1, 1):
                la = a + s * 70
                L = 50 - 12 * t
                p.shape(leaf_d(x, y, la, L, L * 0.72, "wide"), "leaf")
                p.detail("M%s Q%s %s" % (P(pol(x, y, la, 4)), P(pol(x, y, la, L * 0.45, 2)), P(pol(x, y, la, L * 0.85))), "gd", 2.2)
                for u in (0.35, 0.6):
                    c = pol(x, y, la, L * u)
                    p.detail("M%s L%s" % (P(c), P(pol(c[0], c[1], la + 40 * s * -1, L * 0.2))), "gd", 1.6, op=0.8)
    for q in stems:
        p.new()
        x, y = q[2]
        for j in range(4):
            for s in (-1, 1):
                p.shape(leaf_d(x, y + 20 - j * 7, -90 + s * 60, 9 - j, 7, "oval"), "leaf", sw=2)
        for j in range(3):
            p.circle(x, y + 14 - j * 7, 3.6, "rcream", sw=1.8)
    p.shine("M%s Q%s %s" % (P((60, 108)), P((66, 100)), P((74, 98))), 3)


def saffron(p):
    # a low crocus clump: thin grass leaves and lilac cups with red stigmas
    grass(p, (MX, 200), [-164, -146, -128, -110, -98, -82, -70, -52, -34, -16],
          [70, 96, 120, 132, 110, 112, 134, 120, 96, 70], 8, "leafmid", "blade")
    fl = [(66, 126, 24), (112, 100, 28), (158, 126, 24)]
    for (x, y, r) in fl:
        p.stem(quad(BASE, ((x + MX) / 2, 180), (x, y + r)), "gl", 6)
    for (x, y, r) in fl:
        p.new()
        for (a, k) in [(-150, 0.9), (-30, 0.9), (-118, 1.0), (-62, 1.0)]:
            p.shape(petal_d(x, y + r * 0.8, a, 0, r * 1.5 * k, r * 0.7, "round"), "rlav", sw=2.6)
        p.shape(petal_d(x, y + r * 0.8, -90, 0, r * 1.55, r * 0.72, "round"), "rlav", sw=2.6)
        p.detail("M%s L%s" % (P((x, y + r * 0.5)), P((x, y - r * 0.45))), "lav_dark", 2)
        for k in (-1, 0, 1):
            e = pol(x, y + r * 0.2, -90 + k * 32, r * 1.2)
            p.stem("M%s Q%s %s" % (P((x, y + r * 0.3)), P(pol(x, y, -90 + k * 20, r * 0.5)), P(e)), "flame", 4.5, ol=2.5)
            p.circle(e[0], e[1], 3.6, "flame", sw=2)
    tuft(p, "leafmid")
    p.shine("M%s Q%s %s" % (P((98, 96)), P((98, 86)), P((102, 78))), 2.4)


def dill(p):
    p.fit = 0.93
    # a tall feathery stalk crowned by wide umbels of yellow flower clusters
    p.stem(quad(BASE, (108, 130), (110, 62)), "g", 5.5)
    umbels = [(110, 62, 50, 0.0), (58, 98, 28, -1), (164, 104, 28, 1)]
    for (x, y, r, s) in umbels[1:]:
        p.stem(quad((110, 150 if s < 0 else 138), (x + s * -20, y + 30), (x, y)), "g", 4)
    for (y, s, L) in [(170, -1, 56), (152, 1, 56), (124, -1, 46), (104, 1, 42)]:
        e = (110 + s * L, y - 20)
        p.stem(quad((110, y), (110 + s * L * 0.5, y - 4), e), "g", 3, ol=3)
        for t in (0.3, 0.5, 0.7, 0.9):
            q = bez((110, y), (110 + s * L * 0.5, y - 4), e, t)
            for k in (-1, 1):
                p.stem("M%s L%s" % (P(q), P(pol(q[0], q[1], -90 + s * 45 + k * 45, 12))), "g", 2, ol=2.5)
    for (x, y, r, s) in umbels:
        p.new()
        n = 9 if r > 40 else 5
        tips = []
        for i in range(n):
            a = -165 + i * 150.0 / (n - 1)
            tips.append(pol(x, y, a, r))
        for q in tips:
            p.stem("M%s L%s" % (P((x, y)), P(q)), "g", 2.5, ol=2.5)
        for q in tips:
            for (dx, dy) in [(-5, 0), (5, 0), (0, -5), (0, 4)]:
                p.circle(q[0] + dx, q[1] + dy, 4.6, "rgold", sw=1.8)
    p.shine("M%s Q%s %s" % (P((108, 156)), P((107, 136)), P((108, 116))), 2)


# ---------------------------------------------------------------- the berries
def barberry(p):
    p.fit = 0.93
    # a vase of arching thorny branches, hanging clusters of long red berries
    arcs = [((104, 202), (40, 40), (20, 120)), ((116, 202), (178, 36), (200, 116)),
            ((108, 202), (84, 60), (70, 28)), ((112, 202), (140, 56), (150, 24))]
    for p0, c, p1 in arcs:
        p.stem(quad(p0, c, p1), "bark", 7)
        for t in (0.4, 0.6, 0.8):
            x, y = bez(p0, c, p1, t)
            a = bez_ang(p0, c, p1, t)
            p.stem("M%s L%s" % (P((x, y)), P(pol(x, y, a - 75, 10))), "wood_mid", 2.5)
    p.new()
    for p0, c, p1 in arcs:
        for i, t in enumerate((0.45, 0.7, 0.9, 1.0)):
            x, y = bez(p0, c, p1, t)
            a = bez_ang(p0, c, p1, t)
            leaf(p, x, y, a - 55 if i % 2 else a + 55, 22, 12, "leaf", "oval")
    # berry clusters hanging from the arches
    clusters = [(40, 70), (26, 112), (178, 66), (196, 108), (78, 40), (144, 36), (110, 92)]
    for (x, y) in clusters:
        p.new()
        for (dx, dy, a) in [(-8, 12, 20), (8, 14, -20), (-4, 30, 10), (10, 32, -15), (2, 48, 0)]:
            berry(p, x + dx, y + dy, 6.5, "rberry", ry=10.5, ang=a, sw=2.5)
    p.shine("M%s Q%s %s" % (P((70, 48)), P((68, 42)), P((71, 37))), 2.5)


def cowberry(p):
    # a low evergreen dwarf shrub: small dark glossy leaves, heavy clusters of
    # round red berries, each with its dark star at the tip
    rnd = random.Random(3)
    shoots = [(-160, 70), (-138, 84), (-116, 92), (-96, 96), (-78, 96), (-58, 92), (-38, 84), (-18, 70)]
    for (a, L) in shoots:
        p.stem(quad((MX, 200), pol(MX, 200, a + 10, L * 0.5), pol(MX, 200, a, L)), "wood_dark", 4)
    p.new()
    for (a, L) in shoots:
        for t in (0.45, 0.65, 0.85, 1.0):
            q = pol(MX, 200, a, L * t)
            for s in (-1, 1):
                la = a + s * 50 + rnd.uniform(-8, 8)
                p.shape(leaf_d(q[0], q[1], la, 17, 11, "oval"), "leafdeep", sw=2.6)
    for (x, y) in [(56, 128), (86, 104), (120, 100), (152, 116), (70, 160), (112, 136), (160, 156), (40, 172), (184, 176)]:
        p.new()
        for (dx, dy) in [(-8, -6), (8, -6), (0, 6), (-12, 8), (12, 8)]:
            berry(p, x + dx, y + dy, 8, "rberry", sw=2.4)
            p.shape(star_d(x + dx + 1, y + dy + 2.5, 3, 1.4, 5), "berry_dark", sw=0, sil=False)
    p.shine("M%s Q%s %s" % (P((73, 97)), P((74, 93)), P((78, 91))), 2.2)


def ravenEye(p):
    # three herb-Paris stems of different heights, each with its whorl of four
    # broad leaves and one glossy blue-black berry in the middle
    for (x, y, L, k) in [(62, 118, 40, 0.85), (160, 104, 40, 0.9), (110, 58, 46, 1.0)]:
        p.new()
        p.stem(quad(BASE, ((x + MX) / 2, 160), (x, y)), "g", 4.5)
        for a in (-135, -45, 45, 135):
            aa = a + (8 if a < 0 else -8)
            p.shape(leaf_d(x, y, aa, L * k, L * k * 0.7, "wide"), "leafpale")
            p.detail("M%s L%s" % (P(pol(x, y, aa, 6)), P(pol(x, y, aa, L * k * 0.8))), "gd", 2)
            for u in (0.35, 0.6):
                c = pol(x, y, aa, L * k * u)
                for s in (-1, 1):
                    p.detail("M%s L%s" % (P(c), P(pol(c[0], c[1], aa + s * 40, L * k * 0.2))), "gd", 1.5, op=0.7)
        p.stem("M%s L%s" % (P((x, y)), P((x, y - 10))), "g", 3, sil=False)
        berry(p, x, y - 14 * k, 14 * k, "rnight")
        p.dot(x + 6 * k, y - 14 * k + 6 * k, 1.8, "lav_dark", 0.8)
    tuft(p, "leafpale")
    p.shine("M%s Q%s %s" % (P((100, 40)), P((101, 35)), P((105, 33))), 2.4)


def figs(p):
    p.fit = 0.92
    # a small fig tree: grey-brown trunk, big three-lobed leaves and plump
    # purple figs hanging on short green stalks
    p.stem(quad(BASE, (112, 160), (110, 112)), "bark", 11)
    for e in [(62, 70), (160, 64), (108, 36)]:
        p.stem(quad((110, 118), ((110 + e[0]) / 2, 104), e), "bark", 7)
    p.new()
    for (x, y, a, L) in [(62, 72, -140, 46), (160, 66, -40, 46), (108, 38, -95, 44), (110, 116, -165, 44),
                         (110, 116, -15, 44), (86, 92, -110, 38), (136, 90, -70, 38)]:
        for da, k in ((-46, 0.72), (46, 0.72), (0, 1.0)):
            p.shape(leaf_d(x, y, a + da, L * k, L * k * 0.62, "wide"), "leaf", sw=2.6)
        p.detail("M%s L%s" % (P(pol(x, y, a, 4)), P(pol(x, y, a, L * 0.8))), "gd", 2)
    for (x, y, r) in [(48, 104, 15), (84, 122, 14), (136, 118, 15), (174, 96, 14), (110, 80, 13), (66, 60, 12), (152, 46, 12)]:
        p.new()
        p.stem("M%s L%s" % (P((x, y - r * 1.4)), P((x + 2, y - r * 2.1))), "gd", 3.5)
        p.shape(drop_d(x, y, r, -90, 1.75), "rfig")
        p.dot(x - r * 0.4, y - r * 0.15, r * 0.18, SHINE, 0.8)
    p.shine("M%s Q%s %s" % (P((38, 104)), P((38, 96)), P((42, 92))), 2.4)


def blueberry(p):
    # a round bush of small leaves loaded with clusters of dusty blue berries,
    # each with its little star crown
    for a in (-150, -120, -90, -60, -30):
        p.stem(quad((MX, 200), pol(MX, 200, a + 8, 40), pol(MX, 200, a, 96)), "wood_mid", 5)
    p.new()
    rnd = random.Random(11)
    for (cx, cy, rx, ry) in [(110, 110, 76, 62)]:
        for _ in range(26):
            a = rnd.uniform(0, 2 * math.pi)
            rr = math.sqrt(rnd.uniform(0.15, 1.0))
            x, y = cx + rx * rr * math.cos(a), cy + ry * rr * math.sin(a)
            if y > 176:
                continue
            la = math.degrees(a) + rnd.uniform(-30, 30)
            p.shape(leaf_d(x, y, la, 24, 14, "oval"), "leaf", sw=2.6)
    for (x, y) in [(62, 96), (104, 72), (148, 88), (84, 132), (132, 130), (174, 128), (44, 140), (112, 164)]:
        p.new()
        for (dx, dy) in [(-9, -4), (9, -4), (0, 8), (-14, 10), (14, 10)][: 5 if (x + y) % 3 else 3]:
            berry(p, x + dx, y + dy, 9.5, "rblue", sw=2.4, shine=False)
            p.shape(star_d(x + dx + 1, y + dy - 1, 4, 1.8, 5), "bb_dark", sw=0, sil=False)
            p.dot(x + dx - 4.5, y + dy - 4.5, 1.8, SHINE, 0.8)
    p.shine("M%s Q%s %s" % (P((92, 68)), P((94, 62)), P((100, 60))), 2.4)


def dropsy(p):
    # a magical arching shrub: slender stems bowed under clusters of glowing
    # mint teardrop berries, with a sparkle or two
    arcs = [((106, 202), (60, 40), (24, 112)), ((114, 202), (160, 40), (196, 112)), ((110, 202), (104, 70), (88, 26)),
            ((110, 202), (120, 80), (140, 36))]
    for q in arcs:
        p.stem(quad(*q), "gd", 4.5)
    p.new()
    for q in arcs:
        for j, t in enumerate([0.4, 0.62, 0.85]):
            x, y = bez(*q, t)
            a = bez_ang(*q, t)
            leaf(p, x, y, a + (50 if j % 2 else -50), 22, 12, "leaf", "lance")
    for (x, y) in [(46, 80), (24, 116), (174, 80), (196, 116), (88, 32), (140, 42), (110, 104)]:
        p.new()
        for (dx, dy) in [(-9, 14), (9, 16), (0, 32)]:
            p.stem("M%s L%s" % (P((x, y)), P((x + dx * 0.8, y + dy - 10))), "g", 2.5, sil=False)
        for (dx, dy) in [(-9, 14), (9, 16), (0, 32)]:
            p.shape(drop_d(x + dx, y + dy, 9, -90, 1.8), "rdrop", sw=2.4)
            p.dot(x + dx - 3.5, y + dy - 2, 1.8, SHINE, 0.85)
    p.sparkle(36, 44, 9, "parchment_light")
    p.sparkle(186, 50, 7, "parchment_light")
    p.shine("M%s Q%s %s" % (P((104, 120)), P((103, 114)), P((106, 110))), 2)


def honeysuckle(p):
    # an upright shrub: woody stems, paired oval leaves and pairs of long
    # dusky-lilac berries hanging beneath them
    stems = [((106, 202), (84, 120), (58, 26)), ((110, 202), (112, 110), (114, 12)), ((114, 202), (140, 120), (166, 30))]
    for q in stems:
        p.stem(quad(*q), "wood_mid", 5.5)
    p.new()
    for q in stems:
        leaves_on(p, q[0], q[1], q[2], [0.3, 0.5, 0.7, 0.9], 26, 15, "leaf", "oval", both=True, spread=68, vein="gd",
                  shrink=0.2)
    for q in stems:
        for t in (0.42, 0.62, 0.82):
            x, y = bez(*q, t)
            p.new()
            for s in (-1, 1):
                p.stem("M%s L%s" % (P((x, y)), P((x + s * 6, y + 8))), "wood_mid", 2, sil=False)
                p.shape(ell_d(x + s * 7, y + 20, 6.6, 13.5, s * 8), "rlav", sw=2.4)
                p.dot(x + s * 7 - 2.5, y + 14, 1.8, SHINE, 0.85)
    p.shine("M%s Q%s %s" % (P((104, 50)), P((105, 44)), P((108, 41))), 2)


def cranberry(p):
    p.fit = 0.95
    # low trailing vines spreading over the mound, small leaves and fat
    # speckled red berries resting along them
    for side in (-1, 1):
        for (c, e) in [((MX + side * 50, 150), (MX + side * 92, 176)), ((MX + side * 60, 182), (MX + side * 96, 222))]:
            p.stem(quad((MX, 198), c, e), "wood_dark", 4)
    p.stem(quad((MX, 198), (106, 150), (100, 118)), "wood_dark", 4)
    p.stem(quad((MX, 198), (118, 150), (126, 122)), "wood_dark", 4)
    p.new()
    for side in (-1, 1):
        q = ((MX, 198), (MX + side * 50, 150), (MX + side * 92, 176))
        leaves_on(p, q[0], q[1], q[2], [0.2, 0.4, 0.6, 0.8, 1.0], 15, 9, "leafmid", "oval", both=True, spread=60, vein=None)
    for q in [((MX, 198), (106, 150), (100, 118)), ((MX, 198), (118, 150), (126, 122))]:
        leaves_on(p, q[0], q[1], q[2], [0.35, 0.6, 0.85, 1.0], 15, 9, "leafmid", "oval", both=True, spread=60, vein=None)
    for (x, y, r) in [(58, 146, 13), (84, 128, 14), (112, 110, 13), (140, 128, 14), (164, 146, 13), (98, 156, 13),
                      (128, 160, 12)]:
        p.new()
        berry(p, x, y, r, "rberry", shine=False)
        for (u, v) in [(0.2, 0.1), (-0.1, 0.35), (0.35, 0.4), (0.45, -0.1)]:
            p.dot(x + u * r, y + v * r, 1.3, "pink_light", 0.9)
        p.dot(x - r * 0.38, y - r * 0.38, r * 0.18, SHINE, 0.85)
    p.front()
    for side in (-1, 1):
        q = ((MX + side * 6, 198), (MX + side * 60, 182), (MX + side * 96, 222))
        p.stem(quad(*q), "wood_dark", 4)
        leaves_on(p, q[0], q[1], q[2], [0.35, 0.55, 0.75, 0.95], 15, 9, "leafmid", "oval", both=True, spread=60, vein=None)
    for (x, y, r) in [(48, 198, 11), (172, 200, 11)]:
        p.new(front=True)
        berry(p, x, y, r, "rberry")
    p.shine("M%s Q%s %s" % (P((102, 104)), P((104, 99)), P((109, 97))), 2.4)


def nightshade(p):
    # a bushy plant: zig-zag green stems, broad leaves, drooping clusters of
    # glossy black-purple berries and a few lilac star flowers
    stems = [((108, 202), (70, 130), (44, 70)), ((110, 202), (112, 110), (118, 30)), ((112, 202), (150, 130), (176, 66))]
    for q in stems:
        p.stem(quad(*q), "gd", 5)
    p.new()
    for (x, y, a, L) in [(110, 176, -165, 50), (110, 176, -15, 50), (80, 130, -150, 44), (140, 130, -30, 44),
                         (64, 96, -110, 38), (156, 96, -70, 38), (114, 70, -140, 38), (114, 60, -40, 38)]:
        leaf(p, x, y, a, L, 24, "leaf", "wide")
    for (x, y) in [(44, 88), (90, 104), (136, 96), (176, 84), (112, 138)]:
        p.new()
        for (dx, dy) in [(-9, 8), (9, 8), (0, 22), (-13, 24), (13, 24)]:
            p.stem("M%s L%s" % (P((x, y - 6)), P((x + dx * 0.8, y + dy - 6))), "gd", 2, sil=False)
        for (dx, dy) in [(-9, 8), (9, 8), (0, 22), (-13, 24), (13, 24)]:
            berry(p, x + dx, y + dy, 9, "rnight", sw=2.4)
    for (x, y) in [(118, 26), (50, 60), (178, 56)]:
        p.new()
        flower(p, x, y, 12, 5, "lav", "point", w=8, r0=1, sw=2.2)
        p.shape("M%s L%s L%s Z" % (P((x - 4, y + 2)), P((x + 4, y + 2)), P((x, y - 6))), "gold", sw=1.8)
    p.shine("M%s Q%s %s" % (P((34, 92)), P((34, 88)), P((37, 86))), 1.8, 0.5)


ALL = {}


def register():
    g = globals()
    for name in IDS:
        if name in g:
            ALL[name] = g[name]


HERBS = ("periwinkle barosma whitetail boldo buranchik valerian verbena heather mastitis liverwort hypoxia "
         "gentian elecampane loosestrife dioscorea oregano goldenrod willow hyssop calendula hibiscus fireweed "
         "nettle hemanthus lavender lespedeza pancration saxifrage broom chamomile").split()
SPICES = "turmeric coriander blackPepper thyme caraway cinnamon carnation basil saffron dill".split()
BERRIES = "barberry cowberry ravenEye figs blueberry dropsy honeysuckle cranberry nightshade".split()
IDS = HERBS + SPICES + BERRIES


def manifest_line(name, w, h, anchors=None):
    s = '"%s": {"file": "Plants/%s.svg", "size": [%d, %d], "pivot": [0.5, 0.5], "ppu": 100' % (name, name, w, h)
    if anchors:
        s += ', "anchors": {%s}' % ", ".join('"%s": [%s]' % (k, ", ".join(f(float(v)) for v in vs))
                                            for k, vs in anchors.items())
    return " " + s + "}"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap.add_argument("--out", default=os.path.join(root, "data", "Art", "Plants"))
    ap.add_argument("--manifest", default=None, help="also write the sprites.json lines to this file")
    ap.add_argument("ids", nargs="*")
    a = ap.parse_args(argv)
    register()
    os.makedirs(a.out, exist_ok=True)
    want = a.ids or (IDS + ["plant_planted", "plant_watered"])
    lines = []
    for name in want:
        if name in ("plant_planted", "plant_watered"):
            svg, w, h, anchors = STAGES[name]()
        else:
            if name not in ALL:
                print("missing plant: %s" % name, file=sys.stderr)
                continue
            pic = new_ripe()
            ALL[name](pic)
            svg, w, h, anchors = ripe_svg(pic), W, H, {"soil": [MX, MBOT]}
            name = "ripe_" + name
        with open(os.path.join(a.out, name + ".svg"), "w") as fh:
            fh.write(svg)
        lines.append(manifest_line(name, w, h, anchors))
    if a.manifest:
        lines.sort(key=lambda l: l.split('"')[1].lower())   # sprites.json keeps each area sorted by name
        with open(a.manifest, "w") as fh:
            fh.write(",\n".join(lines) + "\n")
    return 0



# ---------------------------------------------------------------- stages
SW = 160                 # stage canvas width
SCX = 80                 # stage mound centre


def seedling(p, bx, by, h, four):
    """A young seedling: a stem `h` tall from (bx, by), two seed leaves, and
    with `four` two true leaves above them."""
    top = (bx + 1, by - h)
    p.stem(quad((bx, by), (bx - 3, by - h * 0.5), top), "g", 4.5)
    if four:
        cot = bez((bx, by), (bx - 3, by - h * 0.5), top, 0.5)
        leaf(p, cot[0], cot[1], -158, 20, 12, "leaf", "oval", vein=None)
        leaf(p, cot[0], cot[1], -22, 20, 12, "leaf", "oval", vein=None)
        p.new()
        leaf(p, top[0], top[1], -128, 26, 17, "leaf", "wide")
        leaf(p, top[0], top[1], -52, 26, 17, "leaf", "wide")
        p.shine("M%s Q%s %s" % (P(pol(top[0], top[1], -128, 8, -4)), P(pol(top[0], top[1], -128, 14, -7)),
                                 P(pol(top[0], top[1], -128, 20, -5))), 2.2, 0.7)
    else:
        leaf(p, top[0], top[1], -150, 20, 13, "leaf", "oval", vein="gd")
        leaf(p, top[0], top[1], -30, 20, 13, "leaf", "oval", vein="gd")
        p.shine("M%s Q%s %s" % (P(pol(top[0], top[1], -150, 6, -3)), P(pol(top[0], top[1], -150, 11, -5)),
                                 P(pol(top[0], top[1], -150, 16, -4))), 2, 0.7)


def stage_planted():
    h = 120
    bottom = h - 17
    p = Pic(SW, h)
    p.contact_shadow(SCX, bottom + 3, 66, 8, 0.3)
    seedling(p, SCX, bottom - 25, 24, four=False)
    m = mound_items(p, cx=SCX, bottom=bottom, soil="soil_dry", rim="parchment_dark", dark="wood_dark",
                    light="parchment_edge")
    return p.svg(mound=m), SW, h, {"soil": [SCX, bottom]}


def stage_watered():
    h = 150
    bottom = h - 17
    p = Pic(SW, h)
    p.contact_shadow(SCX, bottom + 3, 66, 8, 0.32)
    seedling(p, SCX, bottom - 25, 46, four=True)
    m = mound_items(p, cx=SCX, bottom=bottom, soil="soil_wet", rim="mush_brown", dark="ink", light="wood_mid")
    # the puddle on top of the wet mound, catching the light
    p.front()
    top = bottom - 31
    p.shape(ell_d(SCX + 18, top + 12, 20, 5), "sea", sw=2.4, sil=False, op=0.85)
    p.detail("M%s Q%s %s" % (P((SCX + 6, top + 10.5)), P((SCX + 14, top + 8.5)), P((SCX + 24, top + 9.5))), "white", 2.2, op=0.9)
    # two water drops
    p.new(front=True)
    for (x, y, r) in [(SCX - 38, top - 30, 6.5), (SCX + 36, top - 46, 5.5)]:
        p.shape(drop_d(x, y, r, -90, 1.9), "rsea", sw=2.4)
        p.dot(x - r * 0.35, y - r * 0.1, 1.6, SHINE, 0.9)
    return p.svg(mound=m), SW, h, {"soil": [SCX, bottom]}


STAGES = {"plant_planted": stage_planted, "plant_watered": stage_watered}


if __name__ == "__main__":
    sys.exit(main())
