#!/usr/bin/env python3
"""Draws the seven pictures of the opening story into data/Art/Story/ and
writes its manifest, data/Art/Story/sprites.json:

  story_slide1 .. story_slide7   960 x 1000, a storybook picture in a
                                 parchment frame, one per slide
  story_backdrop                 1080 x 2160, the paper behind the story
  icon_next_arrow                128 x 128, the arrow of the story's and the
                                 lesson's next buttons
  lesson_glow                    480 x 480, the warm glow round the one place
                                 the lesson lets the player open

Tavelle, Aunt Hestia, Duzadez and the brownie are the cast's own drawings
(tools/art/cast_art.py), placed into small painted scenes.
Run: python3 tools/art/story_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_kit import (ART, BERRY, BERRY_D, BERRY_L, CLOAK, GOLD, GOLD_D, GOLD_L, GLOW_WARM, HERB, HERB_D,  # noqa: E402
                     HERB_L, LAV, LAV_D, LAV_L, NIGHT, OUTLINE, PARCH_D, PARCH_E, PARCH_L, PARCH_M, SEA, SEA_D,
                     SEA_L, SHADOW, SHINE, SKY_DAY, SKY_WARM, WOOD_D, WOOD_L, WOOD_M, P)
from cast_art import HOUSEHOLD, PEOPLE, bust  # noqa: E402
from cast_kit import Canvas, circ, ell, group, pth, sparkle, star_path  # noqa: E402

W, H = 960, 1000
STORY = os.path.join(ART, "Story")
# The picture inside the frame.
X0, Y0, X1, Y1 = 40, 40, 920, 960


def frame(c, sky_top, sky_bottom):
    """The parchment card with its soft shadow, and the sky of the picture."""
    c.clip("pic", f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" rx="56"/>')
    return [
        f'<rect x="22" y="34" width="{W - 36}" height="{H - 40}" rx="70" fill="{c.fade(SHADOW, 0.3)}"/>',
        f'<rect x="14" y="14" width="{W - 28}" height="{H - 28}" rx="72" fill="{c.vgrad(PARCH_L, PARCH_D)}" '
        f'stroke="{OUTLINE}" stroke-width="6"/>',
        f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" rx="56" fill="{c.vgrad(sky_top, sky_bottom)}"/>',
    ]


def finish(c, items):
    c.add(group(items, ' clip-path="url(#pic)"'))
    c.add(f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" rx="56" fill="none" '
          f'stroke="{OUTLINE}" stroke-width="6"/>')
    c.add(f'<rect x="{X0 + 14}" y="{Y0 + 14}" width="{X1 - X0 - 28}" height="{Y1 - Y0 - 28}" rx="44" fill="none" '
          f'stroke="{SHINE}" stroke-width="4" opacity="0.5"/>')


def place(items, x, y, k):
    """A cast drawing (512 x 512 head space) with its head-space centre at x, y."""
    return group(items, f' transform="translate({x - 256 * k:.1f} {y - 256 * k:.1f}) scale({k})"')


def who(c, key, mood="base", x=480, y=560, k=1.0):
    ch = HOUSEHOLD.get(key) or PEOPLE[key]
    return place(bust(c, ch, mood), x, y, k)


def hills(c, y, colour_l, colour_d, amp=40):
    return pth(P("M", 0, y, "C", 240, y - amp, 520, y + amp, 960, y - amp / 2, "L", 960, 1000, "L", 0, 1000, "Z"),
               c.vgrad(colour_l, colour_d))


def fore(c, y, colour_l=HERB, colour_d=HERB_D):
    """A near strip of meadow in front of the figures (their busts end behind it)."""
    return pth(P("M", 0, y + 20, "Q", 300, y - 30, 560, y + 10, "T", 960, y, "L", 960, 1000, "L", 0, 1000, "Z"),
               c.vgrad(colour_l, colour_d), OUTLINE, 5)


def cloud(x, y, s=1.0):
    return group([ell(x, y, 70 * s, 34 * s, SHINE, OUTLINE, 4), ell(x - 50 * s, y + 8 * s, 44 * s, 26 * s, SHINE, None),
                  ell(x + 52 * s, y + 10 * s, 40 * s, 24 * s, SHINE, None)], ' opacity="0.92"')


def tree(c, x, base, s=1.0):
    return group([pth(P("M", x - 14 * s, base, "L", x - 10 * s, base - 120 * s, "L", x + 10 * s, base - 120 * s, "L",
                        x + 14 * s, base, "Z"), WOOD_M, OUTLINE, 4),
                  circ(x, base - 170 * s, 86 * s, c.rgrad(HERB_L, HERB, HERB_D), OUTLINE, 5),
                  circ(x - 30 * s, base - 200 * s, 26 * s, HERB_L, None, 0, ' opacity="0.6"')])


def cottage(c, x, base, s=1.0, lit=True):
    """The crooked little house with its crooked little shop."""
    w, h = 300 * s, 230 * s
    wall = pth(P("M", x - w / 2, base, "L", x - w / 2 + 8 * s, base - h, "L", x + w / 2 - 6 * s, base - h - 10 * s,
                 "L", x + w / 2, base, "Z"), c.vgrad(PARCH_L, PARCH_D), OUTLINE, 6)
    roof = pth(P("M", x - w / 2 - 40 * s, base - h + 10 * s, "Q", x - 20 * s, base - h - 200 * s, x + 30 * s,
                 base - h - 230 * s, "Q", x + 60 * s, base - h - 120 * s, x + w / 2 + 40 * s, base - h - 16 * s, "Z"),
               c.vgrad(BERRY_L, BERRY_D), OUTLINE, 6)
    glow = GLOW_WARM if lit else PARCH_M
    win = [pth(P("M", x - 100 * s, base - 150 * s, "L", x - 30 * s, base - 152 * s, "L", x - 32 * s, base - 86 * s,
                 "L", x - 98 * s, base - 84 * s, "Z"), glow, OUTLINE, 5),
           pth(P("M", x - 66 * s, base - 151 * s, "L", x - 65 * s, base - 85 * s), "none", OUTLINE, 4)]
    door = pth(P("M", x + 40 * s, base, "L", x + 40 * s, base - 120 * s, "Q", x + 80 * s, base - 160 * s, x + 120 * s,
                 base - 122 * s, "L", x + 120 * s, base, "Z"), c.vgrad(WOOD_L, WOOD_D), OUTLINE, 5)
    sign = [pth(P("M", x + 130 * s, base - 190 * s, "L", x + 200 * s, base - 190 * s), "none", OUTLINE, 5),
            ell(x + 180 * s, base - 160 * s, 34 * s, 26 * s, GOLD, OUTLINE, 4),
            circ(x + 180 * s, base - 162 * s, 10 * s, LAV, OUTLINE, 3)]
    chimney = pth(P("M", x + 40 * s, base - h - 150 * s, "L", x + 42 * s, base - h - 220 * s, "L", x + 86 * s,
                    base - h - 214 * s, "L", x + 80 * s, base - h - 110 * s, "Z"), WOOD_M, OUTLINE, 5)
    return group([chimney, wall, roof] + win + [door] + sign)


def bottle(c, x, base, colour, s=1.0):
    return group([pth(P("M", x - 10 * s, base - 70 * s, "L", x - 10 * s, base - 50 * s, "Q", x - 34 * s, base - 36 * s,
                        x - 30 * s, base, "L", x + 30 * s, base, "Q", x + 34 * s, base - 36 * s, x + 10 * s,
                        base - 50 * s, "L", x + 10 * s, base - 70 * s, "Z"), colour, OUTLINE, 4),
                  f'<rect x="{x - 13 * s:.1f}" y="{base - 82 * s:.1f}" width="{26 * s:.1f}" height="{14 * s:.1f}" '
                  f'rx="4" fill="{WOOD_L}" stroke="{OUTLINE}" stroke-width="3"/>',
                  ell(x - 12 * s, base - 28 * s, 6 * s, 10 * s, SHINE, None, 0, ' opacity="0.7"')])


def shelf(c, y, colours):
    items = [f'<rect x="80" y="{y}" width="800" height="22" rx="8" fill="{WOOD_M}" stroke="{OUTLINE}" stroke-width="4"/>']
    for i, col in enumerate(colours):
        items.append(bottle(c, 140 + i * 100, y, col, 0.9 + 0.15 * (i % 2)))
    return group(items)


def sea(c, y):
    return group([pth(P("M", 0, y, "Q", 240, y - 16, 480, y, "T", 960, y, "L", 960, 1000, "L", 0, 1000, "Z"),
                      c.vgrad(SEA_L, SEA_D), OUTLINE, 4),
                  pth(P("M", 120, y + 60, "q", 30, -16, 60, 0, "M", 560, y + 110, "q", 30, -16, 60, 0), "none",
                      SHINE, 5)])


def letter(c, x, y, s=1.0, rot=-8):
    return group([f'<rect x="{-90 * s:.1f}" y="{-60 * s:.1f}" width="{180 * s:.1f}" height="{120 * s:.1f}" rx="10" '
                  f'fill="{PARCH_L}" stroke="{OUTLINE}" stroke-width="5"/>',
                  pth(P("M", -90 * s, -60 * s, "L", 0, 10 * s, "L", 90 * s, -60 * s), "none", OUTLINE, 4),
                  circ(0, 10 * s, 18 * s, BERRY, OUTLINE, 4)],
                 f' transform="translate({x} {y}) rotate({rot})"')


def slide(n, sky, items_fn):
    c = Canvas(W, H)
    c.add(*frame(c, *sky))
    finish(c, items_fn(c))
    with open(os.path.join(STORY, f"story_slide{n}.svg"), "w", encoding="utf-8") as fh:
        fh.write(c.text())


def s1(c):  # the house at the end of the lane, by the old wood
    return [cloud(230, 170), cloud(700, 240, 0.8), hills(c, 620, HERB_L, HERB, 50),
            tree(c, 130, 700, 1.2), tree(c, 840, 690, 1.3), tree(c, 720, 640, 0.8),
            pth(P("M", 330, 1000, "Q", 420, 820, 470, 730, "L", 540, 730, "Q", 600, 820, 760, 1000, "Z"),
                c.vgrad(PARCH_M, PARCH_E), OUTLINE, 4),
            cottage(c, 480, 735, 1.1)]


def s2(c):  # Hestia behind her counter, forty years of potions
    return [f'<rect x="0" y="0" width="960" height="1000" fill="{c.vgrad(PARCH_M, PARCH_D)}"/>',
            shelf(c, 230, [BERRY, LAV, HERB, GOLD, SEA, BERRY_L, LAV_L, HERB_L]),
            who(c, "AuntHestia", "smile", 480, 560, 1.15),
            f'<rect x="40" y="800" width="880" height="200" fill="{c.vgrad(WOOD_L, WOOD_D)}" stroke="{OUTLINE}" '
            f'stroke-width="6"/>',
            bottle(c, 210, 810, GOLD_L, 1.3), bottle(c, 760, 810, LAV, 1.2)]


def s3(c):  # Hestia sets off to see the sea
    return [cloud(200, 150), sea(c, 560), hills(c, 760, HERB_L, HERB_D, 30),
            circ(800, 200, 70, c.rgrad(SHINE, GOLD_L, GOLD), OUTLINE, 5),
            who(c, "AuntHestia", "happy", 380, 560, 1.0),
            who(c, "Duzadez", "base", 760, 700, 0.55), fore(c, 800),
            f'<rect x="560" y="800" width="140" height="110" rx="18" fill="{c.vgrad(BERRY_L, BERRY_D)}" '
            f'stroke="{OUTLINE}" stroke-width="5"/>',
            pth(P("M", 590, 800, "Q", 630, 750, 670, 800), "none", OUTLINE, 6)]


def s4(c):  # the house goes to Tavelle
    return [cloud(720, 160, 0.9), hills(c, 700, HERB_L, HERB, 40), cottage(c, 700, 760, 0.75),
            who(c, "Tavelle", "happy", 330, 600, 1.05), fore(c, 840),
            group([circ(0, 0, 26, GOLD, OUTLINE, 5), pth(P("M", 24, 0, "L", 110, 0, "M", 80, 0, "L", 80, 24, "M",
                                                           100, 0, "L", 100, 20), "none", GOLD_D, 9)],
                  ' transform="translate(560 470) rotate(-20)"'),
            sparkle(620, 420, 22), sparkle(500, 380, 14)]


def s5(c):  # a new hat, a lot of courage
    stars = [group([pth(star_path(x, y, r), GOLD_L, OUTLINE, 4)]) for x, y, r in
             ((150, 180, 34), (820, 160, 28), (760, 420, 22), (190, 470, 24), (480, 120, 20))]
    return [f'<rect x="0" y="0" width="960" height="1000" fill="{c.vgrad(LAV_L, LAV)}"/>'] + stars + [
        who(c, "Tavelle", "bust_happy", 480, 640, 1.3), sparkle(300, 330, 20), sparkle(680, 300, 16)]


def s6(c):  # the raven, the brownie and the first letter on the doormat
    return [f'<rect x="0" y="0" width="960" height="1000" fill="{c.vgrad(PARCH_M, WOOD_L)}"/>',
            shelf(c, 250, [HERB, GOLD, LAV, BERRY, SEA, HERB_L, GOLD_L, BERRY_L]),
            who(c, "Duzadez", "base", 290, 582, 0.85),
            who(c, "Brownie", "base", 700, 600, 0.78),
            f'<rect x="0" y="760" width="960" height="240" fill="{c.vgrad(WOOD_M, WOOD_D)}" stroke="{OUTLINE}" '
            f'stroke-width="5"/>',
            ell(480, 880, 260, 60, c.vgrad(BERRY_L, BERRY), OUTLINE, 5),
            letter(c, 480, 860, 1.0, -6), sparkle(600, 800, 16)]


def s7(c):  # before we begin
    return [f'<rect x="0" y="0" width="960" height="1000" fill="{c.vgrad(NIGHT, LAV_D)}"/>',
            pth(star_path(200, 200, 30), GOLD_L, OUTLINE, 4), pth(star_path(760, 160, 24), GOLD_L, OUTLINE, 4),
            pth(star_path(820, 400, 18), GOLD_L, OUTLINE, 4),
            who(c, "Tavelle", "smile", 340, 600, 0.95), who(c, "Duzadez", "base", 700, 640, 0.75),
            fore(c, 820, LAV, NIGHT),
            sparkle(520, 300, 20), sparkle(180, 460, 14)]


def save(name, c):
    with open(os.path.join(STORY, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(c.text())
    return {"file": f"Story/{name}.svg", "size": [c.w, c.h], "pivot": [0.5, 0.5], "ppu": 100}


def backdrop_paper():
    c = Canvas(1080, 2160)
    c.add(f'<rect x="0" y="0" width="1080" height="2160" fill="{c.vgrad(SKY_WARM, PARCH_M)}"/>',
          circ(540, 900, 900, c.fade(SHINE, 0.55), None),
          pth(P("M", 0, 1900, "Q", 300, 1820, 560, 1880, "T", 1080, 1860, "L", 1080, 2160, "L", 0, 2160, "Z"),
              c.vgrad(HERB_L, HERB), None),
          sparkle(160, 260, 18), sparkle(930, 380, 14), sparkle(880, 1750, 16), sparkle(120, 1640, 12))
    return c


def next_arrow():
    c = Canvas(128, 128)
    c.add(pth(P("M", 30, 52, "L", 70, 52, "L", 70, 30, "L", 106, 64, "L", 70, 98, "L", 70, 76, "L", 30, 76, "Z"),
              c.vgrad(SHINE, PARCH_M), OUTLINE, 6))
    return c


def glow():
    c = Canvas(480, 480)
    c.add(circ(240, 240, 232, c.fade(GLOW_WARM, 0.85), None),
          circ(240, 240, 200, "none", GOLD_L, 10, ' opacity="0.9"'),
          circ(240, 240, 214, "none", GOLD, 4, ' opacity="0.7"'),
          sparkle(90, 110, 20), sparkle(400, 130, 16), sparkle(380, 380, 18))
    return c


def main():
    os.makedirs(STORY, exist_ok=True)
    pictures = [s1, s2, s3, s4, s5, s6, s7]
    skies = [(SKY_DAY, SKY_WARM), (PARCH_M, PARCH_D), (SKY_DAY, SEA_L), (SKY_DAY, SKY_WARM), (LAV_L, LAV),
             (PARCH_M, WOOD_L), (NIGHT, LAV_D)]
    manifest = {}
    for n, (fn, sky) in enumerate(zip(pictures, skies), 1):
        slide(n, sky, fn)
        manifest[f"story_slide{n}"] = {"file": f"Story/story_slide{n}.svg", "size": [W, H], "pivot": [0.5, 0.5],
                                       "ppu": 100}
    manifest["story_backdrop"] = save("story_backdrop", backdrop_paper())
    manifest["icon_next_arrow"] = save("icon_next_arrow", next_arrow())
    manifest["lesson_glow"] = save("lesson_glow", glow())
    lines = [f'  {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(manifest.items())]
    with open(os.path.join(STORY, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
