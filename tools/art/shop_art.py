#!/usr/bin/env python3
"""Draws the shop's own art into data/Art/Shop/ and its manifest
data/Art/Shop/sprites.json:

  shop_counter        the counter across the bottom of the shop, with the
                      glass-fronted potion case in its front
  shop_recipe_book    the open recipe book lying on the counter
  shop_album          the visitors' album on the counter
  shop_bell           the little brass bell of the shell's visitor button
  shop_face_ring      the gold ring round a visitor's face on the bell
  shop_recipe_card    a recipe card of the shop (9-sliced)
  shop_album_card     a card of the visitors' album (9-sliced)
  shop_album_veil     the veil over a card whose visitor has not come yet
  icon_padlock        the padlock on that veil and on locked buttons
  gift_parcel         a wrapped furnishing for the interior store
  gift_flowers        a basket of flowers (garden gifts)
  gift_chicks         a nest with chicks (living gifts)
  gift_kettle         a copper kettle (kitchen gifts)

Run: python3 tools/art/shop_art.py
"""
import json
import os

from art_kit import *  # noqa: F401,F403

MANIFEST = {}


def add(name, w, h, body, defs=(), pivot=(0.5, 0.5), border=None):
    write("Shop", name, svg(w, h, [blur("soft", 5), blur("wide", 9)] + list(defs), body))
    entry = {"file": "Shop/%s.svg" % name, "size": [w, h], "pivot": list(pivot), "ppu": 100}
    if border:
        entry["border"] = list(border)
    MANIFEST[name] = entry


def counter():
    W, H = 1080, 560
    d = [lin("top", WOOD_L, WOOD_M), lin("front", WOOD_M, WOOD_D), lin("glass", "#e6f1ee", "#b9d3cf"),
         lin("board", WOOD_L, WOOD_D)]
    b = [
        # the body of the counter: a thick top, the front panel and the case
        rrect(-10, 60, W + 20, H, 0, "url(#front)", OUTLINE, 4.5),
        rrect(-10, 0, W + 20, 74, 18, "url(#top)", OUTLINE, 5),
        path(P("M", 30, 16, "Q", 300, 8, 620, 12), "none", SHINE, 6, ' opacity="0.5"'),
        rrect(-10, 60, W + 20, 18, 0, SHADOW, extra=' opacity="0.25"'),
        # the glass case: a frame, four boards, a sheen on the glass
        rrect(60, 104, 960, 440, 26, hexmix(WOOD_D, OUTLINE, 0.3), OUTLINE, 4.5),
        rrect(80, 122, 920, 404, 18, "url(#glass)", SOFT, 3, ' fill-opacity="0.55"'),
    ]
    for k, y in enumerate((222, 322, 422, 522)):
        b.append(rrect(80, y - 10, 920, 16, 6, "url(#board)", OUTLINE, 3))
    b += [path(P("M", 120, 140, "L", 220, 500), "none", SHINE, 10, ' opacity="0.25"'),
          path(P("M", 170, 140, "L", 240, 300), "none", SHINE, 5, ' opacity="0.3"'),
          # brass corner studs and a little carved leaf in the middle of the top rail
          circle(60, 104, 9, GOLD, OUTLINE, 3), circle(1020, 104, 9, GOLD, OUTLINE, 3),
          path(P("M", 520, 92, "q", 20, -14, 40, 0, "q", -20, 14, -40, 0, "Z"), HERB, OUTLINE, 2.5)]
    add("shop_counter", W, H, b, d, pivot=(0.5, 0.0))


def recipe_book():
    W, H = 240, 190
    d = [lin("page", PARCH_L, PARCH_D), lin("cover", BERRY, BERRY_D)]
    b = [ellipse(120, 172, 104, 14, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
         path(P("M", 14, 58, "Q", 120, 36, 226, 58, "L", 226, 164, "Q", 120, 146, 14, 164, "Z"), "url(#cover)",
              OUTLINE, 5),
         path(P("M", 24, 46, "Q", 72, 30, 118, 52, "L", 118, 152, "Q", 72, 132, 24, 150, "Z"), "url(#page)",
              OUTLINE, 4),
         path(P("M", 122, 52, "Q", 168, 30, 216, 46, "L", 216, 150, "Q", 168, 132, 122, 152, "Z"), "url(#page)",
              OUTLINE, 4)]
    for k in range(4):
        y = 70 + 18 * k
        b.append(path(P("M", 38, y, "Q", 70, y - 8, 104, y + 2), "none", SOFT, 3, ' opacity="0.6"'))
    # a little potion drawn on the right page and the ribbon bookmark
    b += [circle(168, 100, 20, HERB_L, OUTLINE, 3), rrect(162, 66, 12, 16, 3, PARCH_M, OUTLINE, 2.5),
          path(P("M", 152, 98, "q", 16, -10, 32, 0), "none", SHINE, 3, ' opacity="0.8"'),
          path(P("M", 120, 150, "L", 114, 182, "L", 122, 174, "L", 130, 182, "L", 124, 150), GOLD, OUTLINE, 2.5),
          sparkle(206, 36, 10, GOLD_L)]
    add("shop_recipe_book", W, H, b, d)


def album():
    W, H = 240, 190
    d = [lin("cover", LAV, LAV_D), rad("photo", PARCH_L, PARCH_M, PARCH_D)]
    b = [ellipse(120, 172, 100, 14, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
         rrect(22, 28, 196, 140, 18, LAV_D, OUTLINE, 5),
         rrect(30, 20, 192, 138, 18, "url(#cover)", OUTLINE, 5),
         rrect(30, 20, 26, 138, 10, hexmix(LAV_D, OUTLINE, 0.3), OUTLINE, 3.5),
         rrect(88, 42, 100, 86, 12, GOLD_D, OUTLINE, 3.5),
         rrect(96, 50, 84, 70, 8, "url(#photo)", OUTLINE, 2.5),
         # a tiny face in the cover's picture
         circle(138, 84, 18, "#f4cfae", OUTLINE, 2.5), circle(132, 82, 2.5, INK), circle(145, 82, 2.5, INK),
         path(P("M", 131, 90, "q", 7, 6, 14, 0), "none", OUTLINE, 2.5),
         path(P("M", 119, 76, "q", 19, -20, 38, 0), CAP, OUTLINE, 2.5),
         path(P("M", 70, 30, "Q", 120, 24, 170, 28), "none", SHINE, 4, ' opacity="0.5"'),
         sparkle(204, 40, 10, GOLD_L)]
    add("shop_album", W, H, b, d)


def bell():
    W = 128
    d = [rad("brass", GOLD_L, GOLD, GOLD_D)]
    b = [ellipse(64, 116, 40, 7, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         path(P("M", 64, 14, "C", 34, 14, 30, 44, 28, 70, "C", 26, 88, 16, 92, 14, 100, "L", 114, 100,
                "C", 112, 92, 102, 88, 100, 70, "C", 98, 44, 94, 14, 64, 14, "Z"), "url(#brass)", OUTLINE, 5),
         circle(64, 106, 10, GOLD_D, OUTLINE, 4),
         circle(64, 12, 7, GOLD, OUTLINE, 3.5),
         path(P("M", 44, 34, "Q", 38, 50, 38, 70), "none", SHINE, 6, ' opacity="0.7"'),
         sparkle(104, 28, 9, GOLD_L)]
    add("shop_bell", W, W, b, d)


def face_ring():
    W = 140
    d = [rad("ring", GOLD_L, GOLD, GOLD_D)]
    b = [circle(70, 74, 60, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         circle(70, 70, 60, "none", OUTLINE, 20), circle(70, 70, 60, "none", "url(#ring)", 12),
         path(P("M", 28, 46, "A", 50, 50, 0, 0, 1, 56, 18), "none", SHINE, 4, ' opacity="0.7"')]
    add("shop_face_ring", W, W, b, d)


def paper_card(name, W, H, corner, border):
    d = [lin("paper", PARCH_L, PARCH_M)]
    b = [rrect(12, 18, W - 24, H - 26, 40, SHADOW, extra=' opacity="0.26" filter="url(#soft)"'),
         rrect(10, 8, W - 20, H - 26, 40, "url(#paper)", OUTLINE, 5),
         rrect(28, 26, W - 56, H - 62, 26, "none", PARCH_E, 3),
         path(P("M", 44, 40, "Q", 120, 30, 200, 34), "none", SHINE, 5, ' opacity="0.6"')]
    # sprigs in two corners, inside the sliced borders
    for (x, y, s) in ((corner, corner, 1), (W - corner, H - 18 - corner, -1)):
        b += [path(P("M", x - 22 * s, y + 14 * s, "Q", x, y, x + 22 * s, y - 14 * s), "none", HERB_D, 3),
              ellipse(x - 8 * s, y + 2 * s, 9, 5, HERB, OUTLINE, 2, ' transform="rotate(-30 %s %s)"' % (f(x), f(y))),
              circle(x + 16 * s, y - 6 * s, 6, BERRY, OUTLINE, 2)]
    add(name, W, H, b, d, border=border)


def veil():
    W, H = 820, 1120
    b = [rrect(10, 8, W - 20, H - 26, 40, "#2f2b52", extra=' opacity="0.94"'),
         rrect(28, 26, W - 56, H - 62, 26, "none", LAV_L, 3, ' opacity="0.6"')]
    add("shop_album_veil", W, H, b, border=(80, 80, 80, 80))


def padlock():
    W = 128
    d = [rad("lockbody", GOLD_L, GOLD, GOLD_D)]
    b = [ellipse(64, 116, 40, 7, SHADOW, extra=' opacity="0.25" filter="url(#soft)"'),
         path(P("M", 40, 58, "V", 40, "A", 24, 24, 0, 0, 1, 88, 40, "V", 58), "none", OUTLINE, 16),
         path(P("M", 40, 58, "V", 40, "A", 24, 24, 0, 0, 1, 88, 40, "V", 58), "none", "#b2a593", 8),
         rrect(24, 54, 80, 58, 14, "url(#lockbody)", OUTLINE, 5),
         circle(64, 78, 8, GOLD_S), rrect(60, 80, 8, 16, 3, GOLD_S),
         path(P("M", 34, 64, "Q", 34, 60, 40, 60), "none", SHINE, 4, ' opacity="0.7"')]
    add("icon_padlock", W, W, b, d)


def gift_parcel():
    W = 256
    d = [lin("box", LAV_L, LAV), lin("lid", LAV_L, LAV_D)]
    b = [ellipse(128, 232, 96, 14, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
         rrect(42, 104, 172, 124, 14, "url(#box)", OUTLINE, 5),
         rrect(32, 80, 192, 44, 12, "url(#lid)", OUTLINE, 5),
         rrect(114, 80, 28, 148, 4, BERRY, OUTLINE, 3.5),
         path(P("M", 128, 80, "C", 96, 40, 60, 56, 84, 80, "Z"), BERRY, OUTLINE, 4),
         path(P("M", 128, 80, "C", 160, 40, 196, 56, 172, 80, "Z"), BERRY, OUTLINE, 4),
         circle(128, 80, 10, BERRY_D, OUTLINE, 3),
         path(P("M", 52, 92, "Q", 80, 88, 104, 90), "none", SHINE, 5, ' opacity="0.6"'),
         sparkle(214, 60, 14, GOLD_L), sparkle(40, 150, 9, GOLD_L)]
    add("gift_parcel", W, W, b, d)


def basket(defs):
    return [ellipse(128, 232, 100, 14, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
            path(P("M", 44, 130, "A", 84, 70, 0, 0, 1, 212, 130), "none", OUTLINE, 18),
            path(P("M", 44, 130, "A", 84, 70, 0, 0, 1, 212, 130), "none", WOOD_L, 9)], \
        [path(P("M", 30, 128, "L", 226, 128, "L", 204, 222, "L", 52, 222, "Z"), "url(#wicker)", OUTLINE, 5),
         path(P("M", 40, 160, "H", 216, "M", 46, 192, "H", 210), "none", WOOD_D, 3, ' opacity="0.6"'),
         path(P("M", 90, 132, "L", 84, 220, "M", 128, 132, "V", 220, "M", 166, 132, "L", 172, 220), "none", WOOD_D,
              3, ' opacity="0.5"')]


def gift_flowers():
    W = 256
    d = [lin("wicker", WOOD_L, WOOD_M)]
    back, front = basket(d)
    flowers = []
    for (x, y, c) in ((76, 112, BERRY_L), (112, 92, GOLD_L), (150, 100, LAV), (186, 116, BERRY_L), (130, 122, LAV_L)):
        flowers += [path(P("M", x, y + 10, "Q", x - 4, y + 24, x, y + 30), "none", HERB_D, 3)]
        for k in range(5):
            px, py = polar(x, y, 11, k * 72 - 90)
            flowers.append(circle(px, py, 9, c, OUTLINE, 2.5))
        flowers.append(circle(x, y, 6, GOLD, OUTLINE, 2))
    leaves = [ellipse(60, 128, 18, 8, HERB, OUTLINE, 2.5, ' transform="rotate(-25 60 128)"'),
              ellipse(198, 128, 18, 8, HERB, OUTLINE, 2.5, ' transform="rotate(25 198 128)"')]
    add("gift_flowers", W, W, back + leaves + flowers + front + [sparkle(222, 64, 12, GOLD_L)], d)


def gift_chicks():
    W = 256
    d = [lin("wicker", WOOD_L, WOOD_M), rad("chick", GOLD_L, GOLD_L, GOLD)]
    back, front = basket(d)
    chicks = []
    for (x, y) in ((92, 118), (164, 112)):
        chicks += [circle(x, y, 30, "url(#chick)", OUTLINE, 4),
                   circle(x - 9, y - 6, 4, INK), circle(x + 9, y - 6, 4, INK),
                   circle(x - 8, y - 8, 1.5, SHINE), circle(x + 10, y - 8, 1.5, SHINE),
                   path(P("M", x - 7, y + 4, "L", x, y + 12, "L", x + 7, y + 4, "Z"), GOLD_D, OUTLINE, 2.5),
                   path(P("M", x - 2, y - 29, "q", 2, -12, 10, -6), "none", OUTLINE, 3),
                   ellipse(x - 18, y + 8, 6, 4, BERRY_L, extra=' opacity="0.6"'),
                   ellipse(x + 18, y + 8, 6, 4, BERRY_L, extra=' opacity="0.6"')]
    add("gift_chicks", W, W, back + chicks + front + [sparkle(222, 60, 12, GOLD_L)], d)


def gift_kettle():
    W = 256
    d = [rad("copper", "#f0b07a", CAP, "#7e3f22")]
    b = [ellipse(128, 232, 96, 14, SHADOW, extra=' opacity="0.28" filter="url(#soft)"'),
         path(P("M", 70, 120, "C", 40, 100, 24, 80, 20, 70), "none", OUTLINE, 20),
         path(P("M", 70, 120, "C", 40, 100, 24, 80, 20, 70), "none", CAP, 11),
         path(P("M", 86, 92, "C", 86, 40, 170, 40, 170, 92), "none", OUTLINE, 16),
         path(P("M", 86, 92, "C", 86, 40, 170, 40, 170, 92), "none", WOOD_D, 8),
         path(P("M", 60, 214, "C", 40, 150, 70, 96, 128, 96, "C", 186, 96, 216, 150, 196, 214, "Z"), "url(#copper)",
              OUTLINE, 5),
         rrect(56, 206, 144, 18, 9, "#7e3f22", OUTLINE, 4),
         ellipse(128, 98, 40, 10, "#d9834e", OUTLINE, 4), circle(128, 86, 9, WOOD_M, OUTLINE, 3),
         path(P("M", 84, 130, "Q", 72, 154, 76, 184), "none", SHINE, 7, ' opacity="0.6"'),
         path(P("M", 18, 56, "q", -12, -16, 4, -30, "q", 14, -12, 2, -28), "none", LAV_L, 6, ' opacity="0.8"'),
         sparkle(214, 88, 12, GOLD_L)]
    add("gift_kettle", W, W, b, d)


def main():
    counter()
    recipe_book()
    album()
    bell()
    face_ring()
    paper_card("shop_recipe_card", 920, 340, 50, (80, 80, 80, 80))
    paper_card("shop_album_card", 820, 1120, 60, (90, 90, 90, 90))
    veil()
    padlock()
    gift_parcel()
    gift_flowers()
    gift_chicks()
    gift_kettle()
    path_ = os.path.join(ART, "Shop", "sprites.json")
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in sorted(MANIFEST.items()))
                 + "\n}\n")
    return MANIFEST


if __name__ == "__main__":
    main()
