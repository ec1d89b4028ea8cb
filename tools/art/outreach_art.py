#!/usr/bin/env python3
"""Draws the art of the rewarded-video clip and the review panel into
data/Art/Outreach/, with the set's manifest data/Art/Outreach/sprites.json:
the clip's gilded screen frame, its countdown badge and progress bar, the
review panel's star, the round icons of the link buttons (video page,
picture page, community page, chat page, news page, mail, support heart,
the other game, rating, the supporters' scroll, the privacy policy) and
the consent's tick box.

The clip itself shows the game's own pictures (the garden, the cauldron, the
shop and the cast's portraits) inside the frame.

Run after changing it:
    python3 tools/art/outreach_art.py
"""
import json
import os

from art_kit import (ART, BERRY, BERRY_D, BERRY_L, BLUE, BLUE_D, BLUE_L, GOLD, GOLD_D, GOLD_L, GOLD_S, HERB,
                     HERB_D, HERB_L, LAV, LAV_D, LAV_L, NIGHT, NIGHT_DEEP, OUTLINE, PARCH_L, PARCH_M, PINK,
                     PINK_D, PINK_L, SHADOW, SHINE, P, blur, circle, lin, path, rad, rrect, sparkle, svg)

AREA = "Outreach"
MANIFEST = {}


def add(name, w, h, body, defs=(), pivot=(0.5, 0.5), border=None):
    folder = os.path.join(ART, AREA)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(svg(w, h, list(defs), list(body)))
    entry = {"file": AREA + "/" + name + ".svg", "size": [w, h], "pivot": list(pivot), "ppu": 100}
    if border:
        entry["border"] = list(border)
    MANIFEST[name] = entry


SOFT_BLUR = blur("soft", 5)


def shine(d, op=0.75, sw=6):
    return path(d, "none", SHINE, sw, f' opacity="{op}"')


def screen_frame():
    """A gilded picture frame with an open window; the clip's pictures show through it."""
    w, h, b = 1000, 760, 56
    defs = [lin("gold", GOLD_L, GOLD_D), lin("goldIn", GOLD_D, GOLD_L), SOFT_BLUR]
    outer = P("M", 10, 24, "Q", 10, 10, 24, 10, "L", w - 24, 10, "Q", w - 10, 10, w - 10, 24,
              "L", w - 10, h - 24, "Q", w - 10, h - 10, w - 24, h - 10, "L", 24, h - 10, "Q", 10, h - 10, 10, h - 24, "Z")
    inner = P("M", b, b, "L", b, h - b, "L", w - b, h - b, "L", w - b, b, "Z")
    body = [
        path(outer + " " + inner, SHADOW, "none", 0, ' fill-rule="evenodd" opacity="0.3" filter="url(#soft)" transform="translate(0 8)"'),
        path(outer + " " + inner, "url(#gold)", OUTLINE, 6, ' fill-rule="evenodd"'),
        rrect(b - 12, b - 12, w - 2 * b + 24, h - 2 * b + 24, 10, "none", GOLD_S, 5),
        rrect(b, b, w - 2 * b, h - 2 * b, 4, "none", OUTLINE, 6),
        shine(P("M", 30, h - 40, "L", 30, 40, "Q", 30, 30, 40, 30, "L", w - 60, 30), 0.7, 5),
    ]
    # corner rosettes
    for cx, cy in ((28, 28), (w - 28, 28), (28, h - 28), (w - 28, h - 28)):
        body += [circle(cx, cy, 22, "url(#goldIn)", OUTLINE, 4), circle(cx, cy, 8, GOLD_L, OUTLINE, 3)]
    # a little film strip of holes along the top and bottom borders
    for k in range(9):
        x = 120 + k * 95
        body += [rrect(x, 18, 34, 18, 5, GOLD_S, OUTLINE, 2.5), rrect(x, h - 36, 34, 18, 5, GOLD_S, OUTLINE, 2.5)]
    add("ad_screen_frame", w, h, body, defs)


def badge():
    defs = [rad("night", LAV, NIGHT, NIGHT_DEEP), lin("ring", GOLD_L, GOLD_D)]
    body = [circle(80, 84, 70, SHADOW, extra=' opacity="0.3"'),
            circle(80, 80, 70, "url(#ring)", OUTLINE, 5),
            circle(80, 80, 56, "url(#night)", OUTLINE, 4),
            shine(P("M", 40, 62, "Q", 52, 36, 80, 30), 0.6, 5),
            sparkle(118, 40, 9)]
    add("ad_badge", 160, 160, body, defs)


def progress():
    defs = [lin("track", NIGHT_DEEP, NIGHT), lin("fill", GOLD_L, GOLD_D)]
    add("ad_progress_track", 800, 40,
        [rrect(3, 3, 794, 34, 17, "url(#track)", OUTLINE, 4)], defs, border=(20, 20, 20, 20))
    add("ad_progress_fill", 800, 40,
        [rrect(3, 3, 794, 34, 17, "url(#fill)", OUTLINE, 4), shine(P("M", 20, 12, "L", 780, 12), 0.6, 4)],
        defs, pivot=(0, 0.5), border=(20, 20, 20, 20))


def star_points(cx, cy, r1, r2, n=5):
    import math
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def review_star():
    defs = [rad("star", GOLD_L, GOLD, GOLD_D)]
    d = star_points(64, 66, 58, 25)
    add("review_star", 128, 128, [path(d, SHADOW, "none", 0, ' opacity="0.3" transform="translate(0 5)"'),
                                  path(d, "url(#star)", OUTLINE, 5),
                                  sparkle(48, 46, 8)], defs)


def icon(name, c0, c1, c2, glyph):
    defs = [rad("disc", c0, c1, c2)]
    body = [circle(64, 68, 56, SHADOW, extra=' opacity="0.3"'),
            circle(64, 64, 56, "url(#disc)", OUTLINE, 5),
            shine(P("M", 28, 50, "Q", 38, 22, 66, 18), 0.55, 5)] + glyph
    add(name, 128, 128, body, defs)


def link_icons():
    # a play triangle: the video page
    icon("link_video", BERRY_L, BERRY, BERRY_D,
         [path(P("M", 50, 40, "L", 92, 64, "L", 50, 88, "Z"), SHINE, OUTLINE, 4)])
    # a little camera: the picture page
    icon("link_pictures", PINK_L, PINK, PINK_D,
         [rrect(32, 38, 64, 52, 16, "none", SHINE, 7), circle(64, 64, 13, "none", SHINE, 7), circle(84, 48, 4, SHINE)])
    # three friends: the community page
    icon("link_community", BLUE_L, BLUE, BLUE_D,
         [circle(64, 50, 12, SHINE, OUTLINE, 3), circle(40, 58, 9, SHINE, OUTLINE, 3), circle(88, 58, 9, SHINE, OUTLINE, 3),
          path(P("M", 42, 92, "Q", 64, 58, 86, 92, "Z"), SHINE, OUTLINE, 3)])
    # a news sheet: the news page
    icon("link_news", LAV_L, LAV, LAV_D,
         [rrect(38, 34, 52, 62, 8, PARCH_L, OUTLINE, 4)] +
         [path(P("M", 46, y, "L", 82, y), "none", LAV_D, 5) for y in (50, 62, 74, 86)])
    # an envelope: mail
    icon("link_mail", HERB_L, HERB, HERB_D,
         [rrect(32, 42, 64, 46, 8, PARCH_M, OUTLINE, 4), path(P("M", 34, 46, "L", 64, 70, "L", 94, 46), "none", OUTLINE, 4)])
    # a heart: the support page
    heart = P("M", 64, 94, "C", 20, 66, 30, 30, 64, 48, "C", 98, 30, 108, 66, 64, 94, "Z")
    icon("link_support", GOLD_L, GOLD, GOLD_D, [path(heart, BERRY, OUTLINE, 4), sparkle(52, 52, 6)])


def more_icons():
    # a little potion bottle: the maker's other game
    icon("link_game", HERB_L, HERB, HERB_D,
         [rrect(56, 30, 16, 16, 4, PARCH_M, OUTLINE, 4),
          path(P("M", 56, 46, "L", 72, 46, "L", 72, 56, "Q", 94, 66, 90, 84, "Q", 86, 98, 64, 98,
                 "Q", 42, 98, 38, 84, "Q", 34, 66, 56, 56, "Z"), BERRY_L, OUTLINE, 4),
          path(P("M", 42, 80, "Q", 64, 72, 86, 80), "none", BERRY_D, 4), sparkle(54, 70, 5)])
    # a star: rate the game
    icon("link_rate", GOLD_L, GOLD, GOLD_D,
         [path(star_points(64, 66, 34, 15), SHINE, OUTLINE, 4)])
    # a speech bubble: the chat page
    icon("link_chat", BLUE_L, BLUE, BLUE_D,
         [path(P("M", 34, 44, "Q", 34, 32, 48, 32, "L", 82, 32, "Q", 96, 32, 96, 44, "L", 96, 68, "Q", 96, 80, 82, 80,
                 "L", 58, 80, "L", 42, 96, "L", 44, 80, "Q", 34, 80, 34, 68, "Z"), SHINE, OUTLINE, 4)] +
         [circle(x, 56, 5, BLUE_D) for x in (50, 65, 80)])
    # a rolled scroll of names: the supporters
    icon("link_scroll", LAV_L, LAV, LAV_D,
         [rrect(38, 32, 52, 64, 6, PARCH_L, OUTLINE, 4), circle(38, 36, 7, PARCH_M, OUTLINE, 4),
          circle(90, 92, 7, PARCH_M, OUTLINE, 4)] +
         [path(P("M", 48, y, "L", 80, y), "none", LAV_D, 4) for y in (50, 62, 74)])
    # a shield with a tick: the privacy policy
    icon("link_privacy", HERB_L, HERB, HERB_D,
         [path(P("M", 64, 30, "L", 92, 40, "Q", 92, 80, 64, 98, "Q", 36, 80, 36, 40, "Z"), PARCH_L, OUTLINE, 4),
          path(P("M", 50, 64, "L", 61, 76, "L", 80, 52), "none", HERB_D, 7)])


def check_box():
    """The consent's tick box and the tick drawn into it."""
    add("check_box", 128, 128, [rrect(12, 16, 104, 104, 22, SHADOW, "none", 0, ' opacity="0.3"'),
                                rrect(12, 10, 104, 104, 22, PARCH_L, OUTLINE, 6),
                                rrect(24, 22, 80, 80, 14, "none", GOLD_D, 3, ' opacity="0.6"')])
    add("check_tick", 128, 128, [path(P("M", 26, 66, "L", 54, 94, "L", 106, 26), "none", OUTLINE, 22),
                                 path(P("M", 26, 66, "L", 54, 94, "L", 106, 26), "none", HERB, 12),
                                 sparkle(98, 30, 7)])


def main():
    screen_frame()
    more_icons()
    check_box()
    badge()
    progress()
    review_star()
    link_icons()
    with open(os.path.join(ART, AREA, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(f'  "{k}": {json.dumps(v)}' for k, v in sorted(MANIFEST.items())) + "\n}\n")


if __name__ == "__main__":
    main()
