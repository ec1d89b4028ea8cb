#!/usr/bin/env python3
"""Draws the pie game's art into data/Art/Bake/ and writes its sprite entries
to data/Art/Bake/sprites.json:

  bake_circle_<vegetable>   the catch circle of a vegetable: a woven wreath
                            in the vegetable's colour round a soft well
  bake_bar_frame            the progress bar's wooden frame
  bake_bar_fill             the bar's golden filling (filled from the left)
  bake_clock                the clock's plate, an hourglass at its side
  bake_chute                the flour-dusted chute above each circle where
                            the vegetables come from

The falling vegetables are the ingredient pictures of data/Art/Ingredients.

Run: python3 tools/art/bake_art.py
"""
import os

from art_kit import *  # noqa: F401,F403

MANIFEST = {}

# Each vegetable's wreath colours (light, mid, dark), in the game's vegetable order.
VEGETABLES = {
    "carrot": ("#ffc58a", "#f08a3a", "#b0531e"),
    "basil": (HERB_L, HERB, HERB_D),
    "artichoke": ("#cfe0b0", "#8fae6a", "#5a7a3e"),
    "brusselsSprouts": ("#d8eca0", "#9cc454", "#5e8a2a"),
    "cauliflower": ("#fbf6e6", "#e6dcc0", "#a89a78"),
    "paprika": (BERRY_L, BERRY, BERRY_D),
    "pumpkin": (GOLD_L, "#f0a030", "#b0681c"),
    "radish": (PINK_L, PINK, PINK_D),
    "dill": ("#e2f0b8", "#b4cf6e", "#7a9440"),
    "blackPepper": ("#b8aaa0", "#6e5e54", "#3e322c"),
    "saffron": (LAV_L, LAV, LAV_D),
}


def add(name, w, h, text, pivot=(0.5, 0.5), ppu=100, **extra):
    write("Bake", name, text)
    entry = {"file": f"Bake/{name}.svg", "size": [w, h], "pivot": list(pivot), "ppu": ppu}
    entry.update(extra)
    MANIFEST[name] = entry


def circle_art(name, colours):
    light, mid, dark = colours
    S = 220
    c = S / 2
    d = [blur("soft", 5), rad("well", PARCH_L, PARCH_M, PARCH_D, 0.45, 0.4, 0.75),
         lin("ring", light, dark)]
    b = [shadow(c, c + 8, 96, 92, 0.3),
         circle(c, c, 92, "url(#ring)", OUTLINE, 6),
         circle(c, c, 64, "url(#well)", OUTLINE, 5)]
    # the wreath's woven strands
    for k in range(12):
        x0, y0 = polar(c, c, 78, k * 30)
        x1, y1 = polar(c, c, 78, k * 30 + 22)
        xm, ym = polar(c, c, 90, k * 30 + 11)
        b.append(path(P("M", x0, y0, "Q", xm, ym, x1, y1), "none", light, 6, ' opacity="0.85"'))
    for k in range(6):
        x, y = polar(c, c, 78, k * 60 + 15)
        b.append(ellipse(x, y, 9, 6, mid, dark, 2.5))
    b += [path(P("M", c - 50, c - 30, "Q", c - 40, c - 52, c - 14, c - 58), "none", SHINE, 6, ' opacity="0.6"'),
          sparkle(c + 60, c - 64, 10)]
    add("bake_circle_" + name, S, S, svg(S, S, d, b))


def bar_frame():
    W, H = 760, 90
    d = [lin("wood", WOOD_L, WOOD_D)]
    b = [rrect(4, 8, W - 8, H - 16, 36, "url(#wood)", OUTLINE, 6),
         rrect(24, 22, W - 48, H - 44, 22, "#5a3b2a", OUTLINE, 3),
         path(P("M", 40, 16, "H", W - 40), "none", SHINE, 4, ' opacity="0.4"')]
    for x in (60, W - 60):
        b.append(circle(x, H / 2, 7, GOLD, OUTLINE, 2.5))
    add("bake_bar_frame", W, H, svg(W, H, d, b))


def bar_fill():
    W, H = 712, 46
    d = [lin("fill", GOLD_L, GOLD_D)]
    b = [rrect(0, 0, W, H, 22, "url(#fill)"),
         path(P("M", 20, 12, "H", W - 20), "none", SHINE, 6, ' opacity="0.55"')]
    for x in range(40, W, 80):
        b.append(path(P("M", x, 6, "L", x + 24, H - 6), "none", GOLD_S, 3, ' opacity="0.3"'))
    add("bake_bar_fill", W, H, svg(W, H, d, b))


def clock():
    W, H = 340, 140
    d = [lin("plate", PARCH_L, PARCH_D), lin("sand", GOLD_L, GOLD_D)]
    b = [shadow(W / 2, H - 12, 150, 14),
         rrect(10, 10, W - 20, H - 24, 44, "url(#plate)", OUTLINE, 6),
         rrect(24, 22, W - 48, H - 48, 32, "none", PARCH_E, 3),
         # the hourglass on the left
         path(P("M", 44, 32, "H", 92, "L", 72, 66, "L", 92, 100, "H", 44, "L", 64, 66, "Z"), "#fff8e8", OUTLINE, 4),
         path(P("M", 52, 94, "Q", 68, 80, 84, 94, "Z"), "url(#sand)"),
         path(P("M", 58, 40, "H", 78, "L", 68, 52, "Z"), "url(#sand)"),
         path(P("M", 38, 30, "H", 98, "M", 38, 102, "H", 98), "none", WOOD_D, 6)]
    add("bake_clock", W, H, svg(W, H, d, b))


def chute():
    W, H = 200, 120
    d = [lin("wood", WOOD_L, WOOD_D)]
    b = [path(P("M", 10, 10, "H", W - 10, "L", W - 50, H - 14, "H", 50, "Z"), "url(#wood)", OUTLINE, 6),
         path(P("M", 30, 22, "H", W - 30), "none", SHINE, 4, ' opacity="0.4"'),
         ellipse(W / 2, H - 16, 52, 10, "#3a2416", OUTLINE, 4),
         circle(40, 30, 5, "#fffbef", extra=' opacity="0.8"'), circle(150, 44, 4, "#fffbef", extra=' opacity="0.7"'),
         circle(110, 26, 3, "#fffbef", extra=' opacity="0.7"')]
    add("bake_chute", W, H, svg(W, H, d, b))


def main():
    for name, colours in VEGETABLES.items():
        circle_art(name, colours)
    bar_frame()
    bar_fill()
    clock()
    chute()
    write_set_manifest("Bake", MANIFEST)
    return MANIFEST


if __name__ == "__main__":
    main()
