#!/usr/bin/env python3
"""Draws the double boiler's art into data/Art/Boiler/ and its backdrop into
data/Art/Backgrounds/, and writes the set's manifest data/Art/Boiler/sprites.json:

  bg_boiler                 the still room: plastered wall, herb shelf, worktop
  boiler_stove              the brick stove with its fire box
  boiler_logs               the logs in the fire box
  boiler_flame_1..4         the flame frames (white-hot core, warm rim)
  boiler_glass_back, boiler_glass_front   the glass boiler: its back wall, and
                            its front with the copper base and collar
  boiler_water              the water in the boiler (pivot on its surface)
  boiler_bubble             a bubble rising in it
  boiler_pipework           the copper dome, the pipe and the coil (the worm)
  boiler_tank_back, boiler_tank_front     the cooling tank the coil winds through
  boiler_glow               one glowing slice of the coil (a pulse)
  boiler_halo               the soft warm glow of the still while it boils
  boiler_jar_back, boiler_jar_front       the receiver jar
  boiler_liquid             the distillate in it (white, tinted by the game;
                            pivot on its surface)
  boiler_surface            the distillate's surface
  boiler_stand              the wooden stand the jar sits in
  boiler_drop               a drop of distillate (white, tinted)
  boiler_spiral_1..4        the swirl at the coil's outlet (white, tinted)
  boiler_splash_1..4        a splash in the receiver (white, tinted)
  boiler_tap_hint           the arrow that points at the fire

The still's geometry (where the coil runs, where the slices sit) is defined
here once; tools/scenes/boiler_scene.py places the objects from it.

Run: python3 tools/art/boiler_art.py
"""
import math
import os

from art_kit import *  # noqa: F401,F403

MANIFEST = {}
COPPER_L, COPPER, COPPER_D = "#e8a36a", "#c2703f", "#8a4a2a"
GLASS = SEA_L
WATER_L, WATER, WATER_D = "#e4f4f6", "#a9d6e2", "#6fa9c0"

# ---------------------------------------------------------------- geometry (world units)

BOILER_X = -3.3            # the glass boiler's axis
BOILER_INNER = 2.4         # inner width of the glass
BOILER_BOTTOM, BOILER_TOP = -3.7, -0.15
WATER_START = -0.8         # the water's surface at the start of a visit
STOVE_TOP, FLOOR = -3.7, -7.6
FLAME_FOOT = -6.25         # the fire box's floor, where the flames stand
TANK_X, TANK_W = 3.2, 2.6
TANK_BOTTOM, TANK_TOP = -2.95, 1.75
HELIX_R, HELIX_TOP, HELIX_PITCH, TURNS = 0.88, 1.15, 1.1, 3
OUTLET = (3.27, -3.28)     # the spout's lip; drops start just below it
JAR_X, JAR_INNER = 3.2, 1.5
JAR_BOTTOM, JAR_RIM = -7.2, -5.75
RECEIVER_START = -7.15     # the distillate's surface at the start of a visit
PIPEWORK = (-4.75, -3.45, 4.75, 3.35)   # the pipework sprite's world rectangle
PIPE_SLICES = 9            # slices along the pipe before the coil
COIL_SLICES = 8 * TURNS    # eight per turn


def _pipe_points(steps):
    """The pipe from the dome's neck to the tank's lid, `steps` points."""
    path = [(BOILER_X, 1.15), (BOILER_X, 2.3), (BOILER_X + 0.55, 2.85), (TANK_X - 0.55, 2.85),
            (TANK_X, 2.3), (TANK_X, HELIX_TOP - 0.26)]
    lengths = [math.dist(a, b) for a, b in zip(path, path[1:])]
    total = sum(lengths)
    out = []
    for k in range(steps):
        d = total * k / (steps - 1)
        for (a, b), l in zip(zip(path, path[1:]), lengths):
            if d <= l or (a, b) == (path[-2], path[-1]):
                t = min(1.0, d / l)
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            d -= l
    return out


def helix_point(u):
    """The coil at u turns from its top (u in 0..TURNS): front halves are low."""
    a = math.radians(-90 + 360 * u)
    return (TANK_X + HELIX_R * math.cos(a), HELIX_TOP - u * HELIX_PITCH + 0.26 * math.sin(a) - 0.26 * 0)


def coil_slices():
    """World points of the coil's slices, from the first after the dome to the outlet."""
    pts = _pipe_points(PIPE_SLICES + 1)[:PIPE_SLICES]
    pts += [helix_point(k / 8) for k in range(COIL_SLICES)]
    pts.append((OUTLET[0], OUTLET[1] + 0.35))
    return [(round(x, 3), round(y, 3)) for x, y in pts]


def halo_points():
    """Where the still's warm glow gathers: the start set climbs the boiler,
    the loop goes round the coil, the stop set sinks back."""
    start = [(BOILER_X, -2.6), (BOILER_X, -1.2), (BOILER_X, 0.5)]
    loop = [(TANK_X, 0.6), (TANK_X, -0.5), (TANK_X, -1.6), (TANK_X - 0.1, 2.6)]
    stop = [(BOILER_X, 0.5), (BOILER_X, -1.2), (BOILER_X, -2.6)]
    return start, loop, stop


def add(area, name, w, h, pivot=(0.5, 0.5), text=None):
    write(area, name, text)
    MANIFEST[name] = {"file": f"{area}/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}


def defs_base():
    return [blur("soft", 5), blur("wide", 10)]


# ---------------------------------------------------------------- the stove and the fire

def stove():
    W, H = 420, 420
    d = defs_base() + [lin("brick", "#c98060", "#9c5a43"), lin("top", WOOD_L, WOOD_M),
                       '<radialGradient id="box" cx="0.5" cy="0.75" r="0.7"><stop offset="0" stop-color="#6e2f1e"/>'
                       '<stop offset="1" stop-color="#2f1a14"/></radialGradient>']
    b = [rrect(16, 24, 388, 390, 30, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         rrect(14, 14, 392, 392, 30, "url(#brick)", OUTLINE, 5)]
    # the bricks
    for row in range(9):
        y = 60 + row * 40
        b.append(path(P("M", 18, y, "H", 402), "none", "#7e4634", 3, ' opacity="0.55"'))
        off = 0 if row % 2 else 40
        for x in range(34 + off, 400, 80):
            b.append(path(P("M", x, y - 40, "V", y), "none", "#7e4634", 3, ' opacity="0.45"'))
    # the top plate the boiler stands on
    b += [rrect(4, 4, 412, 48, 18, "url(#top)", OUTLINE, 5),
          path(P("M", 30, 16, "Q", 200, 8, 380, 14), "none", SHINE, 5, ' opacity="0.5"')]
    # the fire box: an arched opening with a stone rim
    arch = P("M", 95, 330, "V", 170, "Q", 95, 95, 210, 95, "Q", 325, 95, 325, 170, "V", 330, "Z")
    b += [path(arch, "#b9a58c", OUTLINE, 16), path(arch, "url(#box)", OUTLINE, 5),
          path(P("M", 115, 320, "V", 175, "Q", 118, 118, 190, 110), "none", "#8f4a32", 5, ' opacity="0.7"'),
          rrect(80, 322, 260, 34, 12, "#8a7a66", OUTLINE, 5),
          path(P("M", 36, 70, "Q", 40, 200, 34, 300), "none", SHINE, 6, ' opacity="0.3"')]
    add("Boiler", "boiler_stove", W, H, (0.5, 0.0), svg(W, H, d, b))


def logs():
    W, H = 240, 90
    d = [lin("log", WOOD_M, WOOD_D)]
    b = [shadow(120, 80, 104, 8),
         rrect(14, 40, 212, 38, 19, "url(#log)", OUTLINE, 4.5),
         rrect(40, 16, 160, 34, 17, "url(#log)", OUTLINE, 4.5),
         ellipse(30, 59, 13, 17, WOOD_L, OUTLINE, 3.5), circle(30, 59, 5, WOOD_M),
         ellipse(56, 33, 12, 15, WOOD_L, OUTLINE, 3.5), circle(56, 33, 4, WOOD_M),
         path(P("M", 90, 52, "q", 30, -6, 60, 0, "M", 110, 26, "q", 26, -5, 50, 0), "none", WOOD_D, 2.5),
         circle(150, 60, 6, GLOW_WARM, extra=' opacity="0.8"'), circle(96, 66, 4, GOLD, extra=' opacity="0.8"')]
    add("Boiler", "boiler_logs", W, H, (0.5, 1.0), svg(W, H, d, b))


def flames():
    W, H = 200, 230

    def tongue(cx, tip_x, tip_y, half, foot=222):
        """A flame tongue: a teardrop standing on `foot` with its tip at (tip_x, tip_y)."""
        k = foot - tip_y
        return P("M", tip_x, tip_y, "C", tip_x + half * 0.3, tip_y + k * 0.25, cx + half, tip_y + k * 0.45,
                 cx + half, tip_y + k * 0.7, "C", cx + half, foot - 6, cx + half * 0.5, foot, cx, foot,
                 "C", cx - half * 0.5, foot, cx - half, foot - 6, cx - half, tip_y + k * 0.7,
                 "C", cx - half, tip_y + k * 0.45, tip_x - half * 0.3, tip_y + k * 0.25, tip_x, tip_y, "Z")

    for k in range(4):
        d = [lin("outer", GOLD_L, FLAME, mid=GOLD), lin("inner", SHINE, GOLD_L), blur("glow", 9)]
        sway = [0, 12, -10, 6][k]
        b = [ellipse(100, 190, 90, 42, GLOW_WARM, extra=' opacity="0.45" filter="url(#glow)"'),
             path(tongue(56, 44 - sway / 2, 96 + 8 * (k % 2), 30), GOLD, FLAME_D, 3.5),
             path(tongue(146, 156 - sway / 2, 104 - 8 * (k % 2), 28), GOLD, FLAME_D, 3.5),
             path(tongue(100, 100 + sway, 12 + 6 * (k % 2), 74), "url(#outer)", FLAME_D, 4),
             path(tongue(100, 100 + sway * 0.6, 84 + 4 * k, 44), "url(#inner)"),
             path(tongue(100, 100 + sway * 0.3, 150 + 3 * k, 20), SHINE, extra=' opacity="0.9"'),
             path(P("M", 74, 130, "Q", 70, 100, 84 + sway * 0.4, 74), "none", SHINE, 5, ' opacity="0.55"')]
        add("Boiler", "boiler_flame_%d" % (k + 1), W, H, (0.5, 1.0), svg(W, H, d, b))


# ---------------------------------------------------------------- the glass boiler

def px(v):
    return v * 100


def glass():
    inner = px(BOILER_INNER)
    W = int(inner + 60)
    H = int(px(BOILER_TOP - BOILER_BOTTOM) + 40)
    x0, x1 = 30, 30 + inner
    d = defs_base() + [lin("back", hexmix(GLASS, PARCH_L, 0.3), hexmix(GLASS, SEA, 0.35)),
                       lin("copper", COPPER_L, COPPER_D), lin("collar", COPPER_L, COPPER)]
    back = [rrect(x0, 30, inner, H - 60, 24, "url(#back)", extra=' opacity="0.85"'),
            path(P("M", x0 + 40, 60, "V", H - 80), "none", hexmix(GLASS, SEA, 0.6), 4, ' opacity="0.5"')]
    add("Boiler", "boiler_glass_back", W, H, (0.5, 0.0), svg(W, H, d, back))
    base_h, collar_h = 44, 34
    front = [
        # the glass walls, seen as two soft bands, and the shine
        rrect(x0 - 8, 20, 20, H - 40, 10, GLASS, OUTLINE, 4.5, ' fill-opacity="0.55"'),
        rrect(x1 - 12, 20, 20, H - 40, 10, GLASS, OUTLINE, 4.5, ' fill-opacity="0.55"'),
        path(P("M", x0 + 26, 70, "Q", x0 + 18, H / 2, x0 + 26, H - 90), "none", SHINE, 9, ' opacity="0.6"'),
        path(P("M", x0 + 48, 80, "V", 150), "none", SHINE, 5, ' opacity="0.45"'),
        path(P("M", x1 - 34, H - 200, "V", H - 110), "none", SHINE, 4, ' opacity="0.35"'),
        # the copper base and the collar
        rrect(x0 - 22, H - base_h - 6, inner + 44, base_h, 16, "url(#copper)", OUTLINE, 5),
        path(P("M", x0, H - base_h + 8, "H", x1), "none", COPPER_L, 4, ' opacity="0.7"'),
        rrect(x0 - 18, 4, inner + 36, collar_h, 14, "url(#collar)", OUTLINE, 5),
        path(P("M", x0 + 6, 14, "H", x0 + inner / 2), "none", SHINE, 4, ' opacity="0.55"'),
        circle(x0 - 4, H - base_h / 2 - 6, 5, GOLD, OUTLINE, 2.5), circle(x1 + 4, H - base_h / 2 - 6, 5, GOLD, OUTLINE, 2.5),
    ]
    add("Boiler", "boiler_glass_front", W, H, (0.5, 0.0), svg(W, H, d, front))


def water():
    W = int(px(BOILER_INNER))
    H = 300
    d = [lin("w", hexmix(WATER_L, WATER, 0.3), WATER_D)]
    wave = P("M", 0, 14, "Q", W * 0.25, 2, W * 0.5, 14, "Q", W * 0.75, 26, W, 14, "V", H, "H", 0, "Z")
    b = [path(wave, "url(#w)", extra=' opacity="0.82"'),
         path(P("M", 6, 14, "Q", W * 0.25, 2, W * 0.5, 14, "Q", W * 0.75, 26, W - 6, 14), "none", WATER_L, 6),
         path(P("M", 30, 40, "Q", 80, 34, 120, 42), "none", SHINE, 4, ' opacity="0.5"')]
    add("Boiler", "boiler_water", W, H, (0.5, 14 / H), svg(W, H, d, b))
    B = 40
    bubble = [circle(20, 20, 14, WATER_L, SEA_D, 3, ' fill-opacity="0.5"'),
              path(P("M", 12, 16, "A", 9, 9, 0, 0, 1, 20, 10), "none", SHINE, 3.5)]
    add("Boiler", "boiler_bubble", B, B, text=svg(B, B, [], bubble))


# ---------------------------------------------------------------- pipework and the cooling tank

def to_px(x, y):
    return (x - PIPEWORK[0]) * 100, (PIPEWORK[3] - y) * 100


def pipework():
    W = int(round((PIPEWORK[2] - PIPEWORK[0]) * 100))
    H = int(round((PIPEWORK[3] - PIPEWORK[1]) * 100))
    d = defs_base() + [rad("dome", COPPER_L, COPPER, COPPER_D)]
    b = []
    # the dome on the boiler's collar, with its neck
    bx, by = to_px(BOILER_X, BOILER_TOP)
    dome = P("M", bx - 125, by, "C", bx - 125, by - 80, bx - 70, by - 120, bx - 24, by - 126,
             "V", by - 130, "H", bx + 24, "V", by - 126, "C", bx + 70, by - 120, bx + 125, by - 80, bx + 125, by, "Z")
    b += [path(dome, "url(#dome)", OUTLINE, 5),
          path(P("M", bx - 92, by - 40, "Q", bx - 80, by - 90, bx - 40, by - 108), "none", SHINE, 7, ' opacity="0.6"'),
          rrect(bx - 34, by - 150, 68, 34, 10, COPPER, OUTLINE, 4.5)]
    for k in (-90, -45, 0, 45, 90):
        rx, ry = bx + k, by - 14
        b.append(circle(rx, ry, 4.5, COPPER_D))
    # the pipe: a copper tube, outline under fill
    pipe = _pipe_points(40)
    pd = P("M", *[c for p in pipe for c in to_px(*p)])
    b += [path(pd, "none", OUTLINE, 28), path(pd, "none", COPPER, 18),
          path(pd, "none", COPPER_L, 5, ' opacity="0.7" transform="translate(-3,-4)"')]
    # the coil: back halves first (behind the tank's water), then the front halves
    samples = [helix_point(k / 48) for k in range(48 * TURNS + 1)]
    backs, fronts = [], []
    for k in range(len(samples) - 1):
        u = k / 48
        a = math.radians(-90 + 360 * u)
        (fronts if math.sin(a) < 0 else backs).append((samples[k], samples[k + 1]))
    def segs(pairs):
        out = []
        for p, q in pairs:
            out += ["M", *to_px(*p), "L", *to_px(*q)]
        return P(*out)
    back_d, front_d = segs(backs), segs(fronts)
    b += [path(back_d, "none", hexmix(OUTLINE, SEA, 0.3), 22), path(back_d, "none", hexmix(COPPER_D, SEA, 0.25), 13)]
    b += [path(front_d, "none", OUTLINE, 24), path(front_d, "none", COPPER, 15),
          path(front_d, "none", COPPER_L, 4, ' opacity="0.75" transform="translate(-2,-4)"')]
    # the outlet pipe down through the tank's floor to the spout
    end = samples[-1]
    ox, oy = to_px(*OUTLET)
    ex, ey = to_px(*end)
    od = P("M", ex, ey, "Q", ex, ey + 40, ox, ey + 50, "L", ox, oy - 10)
    b += [path(od, "none", OUTLINE, 24), path(od, "none", COPPER, 15),
          rrect(ox - 18, oy - 24, 36, 24, 8, COPPER_D, OUTLINE, 4)]
    add("Boiler", "boiler_pipework", W, H, (0.0, 0.0), svg(W, H, d, b))


def tank():
    W, H = int(px(TANK_W) + 40), int(px(TANK_TOP - TANK_BOTTOM) + 40)
    d = defs_base() + [lin("tw", hexmix(SEA_L, PARCH_L, 0.2), hexmix(SEA, SEA_D, 0.2)),
                       lin("band", WOOD_L, WOOD_M)]
    back = [rrect(24, 28, W - 48, H - 56, 26, SHADOW, extra=' opacity="0.2" filter="url(#soft)"'),
            rrect(20, 20, W - 40, H - 40, 26, "url(#tw)", OUTLINE, 4.5, ' fill-opacity="0.75"'),
            path(P("M", 30, 70, "Q", W / 2, 56, W - 30, 70), "none", SEA_L, 6, ' opacity="0.8"')]
    add("Boiler", "boiler_tank_back", W, H, (0.5, 0.0), svg(W, H, d, back))
    front = [rrect(20, 20, W - 40, H - 40, 26, SEA_L, OUTLINE, 5, ' fill-opacity="0.18"'),
             path(P("M", 44, 90, "Q", 38, H / 2, 44, H - 110), "none", SHINE, 9, ' opacity="0.55"'),
             path(P("M", 64, 100, "V", 170), "none", SHINE, 5, ' opacity="0.4"'),
             # the wooden bands and the lid the pipe enters through
             rrect(8, 6, W - 16, 40, 16, "url(#band)", OUTLINE, 5),
             rrect(8, H - 50, W - 16, 42, 16, "url(#band)", OUTLINE, 5),
             rrect(8, H / 2 - 14, W - 16, 28, 12, "url(#band)", OUTLINE, 4.5, ' opacity="0.95"'),
             circle(30, 26, 5, GOLD, OUTLINE, 2.5), circle(W - 30, 26, 5, GOLD, OUTLINE, 2.5),
             circle(30, H - 29, 5, GOLD, OUTLINE, 2.5), circle(W - 30, H - 29, 5, GOLD, OUTLINE, 2.5)]
    add("Boiler", "boiler_tank_front", W, H, (0.5, 0.0), svg(W, H, d, front))


def glows():
    G = 90
    d = ['<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbef"/>'
         '<stop offset="0.35" stop-color="#ffe38f"/><stop offset="0.7" stop-color="#f2b43f" stop-opacity="0.55"/>'
         '<stop offset="1" stop-color="#f08a55" stop-opacity="0"/></radialGradient>']
    add("Boiler", "boiler_glow", G, G, text=svg(G, G, d, [circle(45, 45, 45, "url(#g)")]))
    R = 320
    d = ['<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd27a" stop-opacity="0.55"/>'
         '<stop offset="0.6" stop-color="#f2b43f" stop-opacity="0.22"/>'
         '<stop offset="1" stop-color="#f08a55" stop-opacity="0"/></radialGradient>']
    add("Boiler", "boiler_halo", R, R, text=svg(R, R, d, [circle(160, 160, 160, "url(#h)")]))


# ---------------------------------------------------------------- the receiver

def jar():
    inner = px(JAR_INNER)
    W, H = int(inner + 70), int(px(JAR_RIM - JAR_BOTTOM) + 40)
    x0, x1 = 35, 35 + inner
    d = defs_base() + [lin("jb", hexmix(GLASS, PARCH_L, 0.4), hexmix(GLASS, SEA, 0.3))]
    back = [rrect(x0, 30, inner, H - 50, 20, "url(#jb)", extra=' opacity="0.8"')]
    add("Boiler", "boiler_jar_back", W, H, (0.5, 1.0), svg(W, H, d, back))
    front = [rrect(x0 - 8, 26, 18, H - 40, 9, GLASS, OUTLINE, 4.5, ' fill-opacity="0.5"'),
             rrect(x1 - 10, 26, 18, H - 40, 9, GLASS, OUTLINE, 4.5, ' fill-opacity="0.5"'),
             rrect(x0 - 20, 8, inner + 40, 28, 13, GLASS, OUTLINE, 4.5, ' fill-opacity="0.75"'),
             path(P("M", x0 + 22, 60, "Q", x0 + 16, H / 2, x0 + 22, H - 40), "none", SHINE, 8, ' opacity="0.6"'),
             path(P("M", x1 - 28, 70, "V", 110), "none", SHINE, 4, ' opacity="0.45"'),
             sparkle(x1 - 6, 40, 12)]
    add("Boiler", "boiler_jar_front", W, H, (0.5, 1.0), svg(W, H, d, front))
    LW, LH = int(inner), 100
    ld = [lin("l", "#ffffff", "#e6e0d6")]
    liquid = [path(P("M", 0, 10, "Q", LW / 2, 20, LW, 10, "V", LH, "H", 0, "Z"), "url(#l)", extra=' opacity="0.9"'),
              path(P("M", 20, 36, "Q", 50, 32, 80, 38), "none", "#ffffff", 4, ' opacity="0.7"')]
    add("Boiler", "boiler_liquid", LW, LH, (0.5, 10 / LH), svg(LW, LH, ld, liquid))
    SW, SH = int(inner), 30
    surf = [ellipse(SW / 2, 15, SW / 2 - 4, 10, "#ffffff", hexmix(SOFT, "#ffffff", 0.5), 3, ' fill-opacity="0.85"'),
            path(P("M", 24, 12, "Q", 50, 8, 76, 11), "none", "#ffffff", 4)]
    add("Boiler", "boiler_surface", SW, SH, text=svg(SW, SH, [], surf))
    TW, TH = int(inner + 130), 110
    sd = [lin("st", WOOD_L, WOOD_M)]
    stand = [shadow(TW / 2, TH - 8, TW / 2 - 20, 8),
             rrect(8, 10, TW - 16, TH - 26, 22, "url(#st)", OUTLINE, 5),
             path(P("M", 30, 24, "Q", TW / 2, 16, TW - 30, 24), "none", SHINE, 5, ' opacity="0.5"'),
             path(P("M", 40, 60, "q", 40, 8, 80, 0, "M", TW - 130, 66, "q", 40, 8, 80, 0), "none", WOOD_D, 2.5,
                  ' opacity="0.6"')]
    add("Boiler", "boiler_stand", TW, TH, (0.5, 0.0), svg(TW, TH, sd, stand))


def drops():
    W, H = 36, 48
    drop = [path(P("M", 18, 4, "C", 24, 16, 32, 24, 32, 32, "A", 14, 14, 0, 0, 1, 4, 32, "C", 4, 24, 12, 16, 18, 4, "Z"),
                 "#ffffff", hexmix(SOFT, "#ffffff", 0.4), 3),
            path(P("M", 11, 30, "Q", 11, 24, 15, 20), "none", SHINE, 3)]
    add("Boiler", "boiler_drop", W, H, text=svg(W, H, [], drop))
    SW, SH = 120, 90
    for k in range(4):
        r = 8 + 7 * k
        tail = 30 + 14 * k
        sp = [path(P("M", 60, 8, "Q", 60, 8 + tail * 0.5, 60 - r * 0.2, 8 + tail), "none", hexmix(SOFT, "#ffffff", 0.4), 11),
              path(P("M", 60, 8, "Q", 60, 8 + tail * 0.5, 60 - r * 0.2, 8 + tail), "none", "#ffffff", 6),
              ellipse(60, 12 + tail, r * 1.3, r * 0.55, "#ffffff", hexmix(SOFT, "#ffffff", 0.4), 3, ' fill-opacity="0.9"')]
        add("Boiler", "boiler_spiral_%d" % (k + 1), SW, SH, (0.5, 0.0), svg(SW, SH, [], sp))
    PW, PH = 160, 160
    for k in range(4):
        h = [34, 58, 44, 22][k]
        spread = [20, 44, 62, 74][k]
        crown = []
        for s in (-1, 1):
            for j in range(2):
                x = 80 + s * (spread - j * 18)
                crown.append(path(P("M", 80 + s * 10, 150, "Q", x, 150 - h * (1.1 - 0.3 * j), x + s * 6, 150 - h * (1.2 - 0.4 * j)),
                                  "none", "#ffffff", 7 - 2 * j, ' opacity="%.2f"' % (0.95 - 0.25 * k)))
                crown.append(circle(x + s * 8, 150 - h * (1.3 - 0.4 * j), 5 - j, "#ffffff",
                                    extra=' opacity="%.2f"' % (0.95 - 0.2 * k)))
        crown.append(ellipse(80, 150, 30 + 10 * k, 7, "#ffffff", extra=' opacity="%.2f"' % (0.8 - 0.15 * k)))
        add("Boiler", "boiler_splash_%d" % (k + 1), PW, PH, text=svg(PW, PH, [], crown))


def tap_hint():
    W, H = 200, 140
    d = [lin("a", PARCH_L, PARCH_M)]
    arrow = P("M", 20, 70, "L", 86, 16, "V", 46, "H", 170, "Q", 184, 46, 184, 60, "V", 80, "Q", 184, 94, 170, 94,
              "H", 86, "V", 124, "Z")
    b = [path(arrow, SHADOW, extra=' opacity="0.25" transform="translate(0,6)"'),
         path(arrow, "url(#a)", OUTLINE, 5), path(P("M", 92, 56, "H", 168), "none", SHINE, 5, ' opacity="0.7"'),
         sparkle(150, 26, 12, GOLD_L)]
    add("Boiler", "boiler_tap_hint", W, H, text=svg(W, H, d, b))


# ---------------------------------------------------------------- the backdrop

def backdrop():
    W, H = 1080, 2160
    floor_y = 1080 - FLOOR * 100
    d = [blur("soft", 6), blur("wide", 14), lin("wall", PARCH_L, PARCH_M), lin("shelf", WOOD_L, WOOD_M),
         lin("top", WOOD_L, WOOD_M), lin("front", WOOD_M, WOOD_D),
         '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.55" stop-color="#1d1a36" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#1d1a36" stop-opacity="0.55"/></radialGradient>',
         '<g id="bunch"><path d="M0 0 V30" stroke="#7d5640" stroke-width="3"/>'
         '<path d="M0 28 C-26 44 -30 90 -6 120 C-2 96 2 96 6 120 C30 90 26 44 0 28 Z" stroke="#5a3b2a" stroke-width="4"/>'
         '<path d="M-10 40 Q-4 26 8 34" stroke="#c98d58" stroke-width="6" fill="none"/></g>']
    b = [rrect(0, 0, W, H, 0, "url(#wall)")]
    # a tiled splashback above the worktop
    for y in range(1540, int(floor_y), 100):
        b.append(path(P("M", 0, y, "H", W), "none", PARCH_E, 3, ' opacity="0.55"'))
        off = 50 if (y // 100) % 2 else 0
        for x in range(off, W + 100, 100):
            b.append(path(P("M", x, y, "V", min(y + 100, floor_y)), "none", PARCH_E, 3, ' opacity="0.55"'))
    for x, y, c in ((480, 1590, LAV_L), (620, 1690, HERB_L), (560, 1790, BERRY_L)):
        b.append(circle(x, y, 18, c, extra=' opacity="0.5"'))
    # the beam under the title with herb bunches at its ends, clear of the hint line
    b += [rrect(-20, 400, 1120, 44, 14, "url(#shelf)", OUTLINE, 5)]
    for x, c in ((62, HERB), (1018, GOLD_D)):
        b.append(f'<use href="#bunch" x="{x}" y="440" fill="{hexmix(c, PARCH_L, 0.15)}"/>')
    b += [ellipse(540, 1100, 470, 560, "#2a1a10", extra=' opacity="0.14" filter="url(#wide)"'),
          # the worktop
          rrect(-20, floor_y - 10, 1120, 70, 20, "url(#top)", OUTLINE, 5),
          rrect(-20, floor_y + 56, 1120, H - floor_y, 0, "url(#front)"),
          path(P("M", 40, floor_y + 4, "Q", 400, floor_y - 4, 760, floor_y + 2), "none", SHINE, 5, ' opacity="0.45"'),
          path(P("M", 0, floor_y + 200, "H", 1080, "M", 0, floor_y + 330, "H", 1080), "none", WOOD_D, 3, ' opacity="0.5"'),
          rrect(0, 0, W, H, 0, "url(#vig)")]
    add("Backgrounds", "bg_boiler", W, H, text=svg(W, H, d, b))


def main():
    stove()
    logs()
    flames()
    glass()
    water()
    pipework()
    tank()
    glows()
    jar()
    drops()
    tap_hint()
    backdrop()
    write_set_manifest("Boiler", MANIFEST)
    return MANIFEST


if __name__ == "__main__":
    main()
