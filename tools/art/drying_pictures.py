"""The pictures the player paints over at the drying rack, and their check
points. Each picture is a list of strokes in a 128 x 128 space (the canvas
in texels, y downward as in the SVG); drying_art.py draws them and
tools/scenes/drying_scene.py places the check points from the same strokes,
so a picture and its points always agree.

A stroke is (points, closed, checked, tint): `checked` strokes carry the
check points; the others are small details (eyes, veins) that need no paint.
"""
import math

SIZE = 128
POINTS_PER_PICTURE = 12


def _catmull(pts, closed, steps=10):
    n = len(pts)
    out = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[i - 1] if (closed or i > 0) else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t +
                                    (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    out.append(pts[0] if closed else pts[-1])
    return out


def _circle(cx, cy, r, a0=0, a1=360, n=28):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _ellipse_along(x0, y0, x1, y1, w, n=16):
    """A closed leaf-like ellipse from (x0, y0) to (x1, y1) of half width w."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    L = math.hypot(x1 - x0, y1 - y0) / 2
    ux, uy = (x1 - x0) / (2 * L), (y1 - y0) / (2 * L)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s = math.cos(a) * L, math.sin(a) * w
        pts.append((mx + c * ux - s * uy, my + c * uy + s * ux))
    return pts


def moon():
    # Outer arc from the upper tip round the left side to the lower tip, then
    # back along a flatter inner arc through (40, 64).
    outer = [(60 + 44 * math.cos(math.radians(a)), 64 + 44 * math.sin(math.radians(a)))
             for a in [300 - i * 240 / 30 for i in range(31)]]
    cx, r = 78.3, 38.3
    a_low = math.degrees(math.atan2(outer[-1][1] - 64, outer[-1][0] - cx))  # lower tip, below the centre
    a_up = math.degrees(math.atan2(outer[0][1] - 64, outer[0][0] - cx)) + 360  # upper tip
    inner = [(cx + r * math.cos(math.radians(a_low + (a_up - a_low) * i / 24)),
              64 + r * math.sin(math.radians(a_low + (a_up - a_low) * i / 24))) for i in range(1, 24)]
    spark = _catmull([(98, 34), (101, 42), (109, 44), (101, 47), (98, 55), (95, 47), (87, 44), (95, 42)], True, 3)
    return [(outer + inner, True, True, "gold"), (spark, True, False, "gold")]


def star():
    pts = []
    for i in range(10):
        r = 54 if i % 2 == 0 else 23
        a = math.radians(-90 + 36 * i)
        pts.append((64 + r * math.cos(a), 70 + r * math.sin(a)))
    return [(pts, True, True, "gold")]


def leaf():
    base, tip = (30, 100), (104, 24)
    L = math.hypot(tip[0] - base[0], tip[1] - base[1])
    ux, uy = (tip[0] - base[0]) / L, (tip[1] - base[1]) / L
    side = []
    for sign in (1, -1):
        row = []
        for i in range(17):
            s = i / 16
            w = 26 * math.sin(math.pi * s) ** 0.85 * (1 - 0.25 * s)
            row.append((base[0] + ux * L * s - uy * w * sign, base[1] + uy * L * s + ux * w * sign))
        side.append(row)
    outline = side[0] + side[1][::-1][1:-1]
    rib = [(18, 112), base, (base[0] + ux * L * 0.5, base[1] + uy * L * 0.5), (tip[0] - ux * 8, tip[1] - uy * 8)]
    veins = []
    for s in (0.3, 0.5, 0.7):
        px, py = base[0] + ux * L * s, base[1] + uy * L * s
        for sign in (1, -1):
            veins.append(([(px, py), (px + ux * 10 - uy * 14 * sign, py + uy * 10 + ux * 14 * sign)], False, False, "green"))
    return [(outline, True, True, "green"), (rib, False, True, "green")] + veins


def mushroom():
    cap = _catmull([(20, 66), (30, 36), (64, 20), (98, 36), (108, 66), (64, 74)], True, 6)
    stem = _catmull([(50, 72), (46, 96), (44, 110), (64, 114), (84, 110), (82, 96), (78, 72)], False, 5)
    spots = [(_circle(48, 44, 6, n=10), True, False, "cream"), (_circle(74, 38, 7, n=10), True, False, "cream"),
             (_circle(86, 56, 5, n=10), True, False, "cream")]
    return [(cap, True, True, "berry"), (stem, False, True, "cream")] + spots


def cat():
    body = _catmull([(38, 48), (36, 30), (38, 10), (52, 22), (62, 22), (74, 10), (76, 30), (74, 48), (70, 58),
                     (84, 76), (88, 98), (80, 114), (56, 116), (32, 114), (24, 98), (28, 76), (42, 58)], True, 5)
    tail = _catmull([(82, 110), (100, 106), (110, 92), (106, 78), (98, 74)], False, 6)
    eyes = [(_circle(48, 36, 3, n=8), True, False, "ink"), (_circle(64, 36, 3, n=8), True, False, "ink")]
    nose = [([(54, 44), (58, 47), (62, 44)], False, False, "ink")]
    return [(body, True, True, "amber"), (tail, False, True, "amber")] + eyes + nose


def flower():
    rosette = [(64 + (27 + 11 * math.cos(8 * a)) * math.cos(a), 50 + (27 + 11 * math.cos(8 * a)) * math.sin(a))
               for a in [2 * math.pi * i / 64 for i in range(64)]]
    centre = _circle(64, 50, 11, n=16)
    stem = _catmull([(64, 88), (62, 104), (58, 122)], False, 6)
    leaf_ = _ellipse_along(61, 108, 86, 98, 6, 14)
    return [(rosette, True, True, "cream"), (centre, True, True, "gold"), (stem, False, True, "green"),
            (leaf_, True, False, "green")]


def bottle():
    body = [(54, 20), (54, 50)]
    body += [(64 + 34 * math.cos(math.radians(a)), 82 + 34 * math.sin(math.radians(a)))
             for a in [235 - i * (235 - (-55)) / 30 for i in range(31)]]
    body += [(74, 50), (74, 20)]
    cork = _catmull([(52, 20), (52, 10), (76, 10), (76, 20)], True, 3)
    liquid = [(36, 84), (50, 78), (64, 84), (78, 90), (92, 84)]
    bubbles = [(_circle(56, 96, 4, n=8), True, False, "magic"), (_circle(72, 104, 3, n=8), True, False, "magic")]
    return [(body, True, True, "lavender"), (cork, True, False, "wood"), (liquid, False, False, "lavender")] + bubbles


def acorn():
    cap = _catmull([(26, 58), (36, 34), (64, 24), (92, 34), (102, 58), (64, 64)], True, 6)
    nut = _catmull([(36, 62), (40, 88), (64, 114), (88, 88), (92, 62)], False, 6)
    stalk = [(64, 24), (66, 16), (72, 10)]
    hatch = [([(40, 48), (88, 48)], False, False, "wood")]
    return [(cap, True, True, "wood"), (nut, False, True, "amber"), (stalk, False, False, "wood")] + hatch


def lavender_bundle():
    strokes = []
    tops = [(36, 22), (64, 14), (92, 22)]
    for (tx, ty) in tops:
        strokes.append(([(64, 116), (64 + (tx - 64) * 0.45, 80), (tx, ty + 26)], False, True, "green"))
        strokes.append((_ellipse_along(tx + (64 - tx) * 0.08, ty + 30, tx, ty - 2, 7, 14), True, True, "lavender"))
    bow = _catmull([(64, 88), (48, 80), (46, 94), (64, 90), (82, 94), (80, 80)], True, 4)
    strokes.append((bow, True, False, "berry"))
    return strokes


def herb_bundle():
    fan = []
    for i in range(9):
        a = math.radians(200 + 140 * i / 8)
        r = 46 if i % 2 == 0 else 38
        fan.append((64 + r * math.cos(a) * 1.05, 66 + r * math.sin(a)))
    outline = _catmull([(58, 84)] + fan + [(70, 84)], True, 5)
    stems = [([(60, 86), (56, 118)], False, True, "green"), ([(68, 86), (72, 118)], False, True, "green")]
    tie = [([(52, 86), (76, 86)], False, False, "berry")]
    veins = [([(64, 82), (64 + 30 * math.cos(math.radians(a)), 66 + 30 * math.sin(math.radians(a)))], False, False,
              "green") for a in (215, 250, 290, 325)]
    return [(outline, True, True, "green")] + stems + tie + veins


PICTURES = {
    "lavender_bundle": lavender_bundle,
    "herb_bundle": herb_bundle,
    "moon": moon,
    "cat": cat,
    "leaf": leaf,
    "star": star,
    "mushroom": mushroom,
    "flower": flower,
    "bottle": bottle,
    "acorn": acorn,
}


def strokes(name):
    return PICTURES[name]()


def _length(pts, closed):
    seq = pts + [pts[0]] if closed else pts
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(seq, seq[1:]))


def _sample(pts, closed, count):
    seq = pts + [pts[0]] if closed else pts
    total = _length(pts, closed)
    out = []
    for k in range(count):
        target = total * (k + 0.5) / count
        acc = 0.0
        for a, b in zip(seq, seq[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            if acc + seg >= target and seg > 0:
                t = (target - acc) / seg
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            acc += seg
    return out


def check_points(name, count=POINTS_PER_PICTURE):
    """The check points in canvas texels from the bottom-left (y upward),
    spread along the checked strokes by their length, stroke by stroke."""
    checked = [(p, c) for p, c, chk, _t in strokes(name) if chk]
    lengths = [_length(p, c) for p, c in checked]
    total = sum(lengths)
    shares = [max(1, round(count * l / total)) for l in lengths]
    while sum(shares) > count:
        shares[shares.index(max(shares))] -= 1
    while sum(shares) < count:
        shares[lengths.index(max(lengths))] += 1
    pts = []
    for (p, c), n in zip(checked, shares):
        pts += _sample(p, c, n)
    return [(round(x, 1), round(SIZE - y, 1)) for x, y in pts]
