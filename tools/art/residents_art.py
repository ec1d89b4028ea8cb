#!/usr/bin/env python3
"""Draws the residents of the house as they stand in the room, into
data/Art/Residents/ with its own manifest (data/Art/Residents/sprites.json):

  resident_<Key>      the resident standing (pivot bottom centre), built from
                      the cast's parts so it matches its faces and portrait
  resident_<Key>_1    the second look of a resident whose variant changes
                      ("id" + N + "special"): the Tubers once their broom is
                      paid for, the Quiet Boy once his last gift is unlocked
  resident_bubble     the speech bubble over a resident with something to say
  resident_glow       the soft star that turns behind the bubble
  room_tavelle        Tavelle standing in her room (she floats a little)
  room_sheep          the sheep asleep on the rug, which joins the household
                      later in the story

The residents are the keys of data/Content/residents.json; their parts are
the household table of tools/art/cast_art.py.
Run: python3 tools/art/residents_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_kit import ART, GOLD, GOLD_D, GOLD_L, OUTLINE, P, PARCH_D, PARCH_L, PARCH_M, SHADOW, SHINE  # noqa: E402
from cast_art import HOUSEHOLD, TUBER_MOODS  # noqa: E402
from cast_kit import FH, FW, Canvas, circ, ell, figure, group, pth, sparkle, tubers  # noqa: E402

AREA = "Residents"
OUT = os.path.join(ART, AREA)
MANIFEST = {}
# Room pixels per unit: a standing resident is about 300 room pixels tall,
# as tall as an armchair.
PPU = 200
# The residents with a second look, and what changes in it.
VARIANTS = {"MysteriousBoy": dict(mood_base="happy", acc=("compass", "lantern")), "TalkingTubers": "magic"}


def add(name, c, pivot=(0.5, 1.0), ppu=PPU):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(c.text())
    MANIFEST[name] = {"file": f"{AREA}/{name}.svg", "size": [c.w, c.h], "pivot": list(pivot), "ppu": ppu}


def basket(magic=False):
    """The Tubers in their basket, with a shadow under it."""
    c = Canvas(512, 580)
    moods = TUBER_MOODS["Transformation"] if magic else TUBER_MOODS["Base"]
    c.add(ell(256, 552, 200, 20, c.fade(SHADOW, 0.55), None))
    c.add(group(tubers(c, moods, magic=magic), ' transform="translate(0 20)"'))
    return c


def standing(ch):
    c = Canvas(FW, FH)
    c.add(*figure(c, dict(ch)))
    return c


def bubble():
    c = Canvas(180, 160)
    body = P("M", 30, 20, "L", 150, 20, "Q", 170, 20, 170, 40, "L", 170, 96, "Q", 170, 116, 150, 116, "L", 86, 116,
             "L", 56, 148, "L", 62, 116, "L", 30, 116, "Q", 10, 116, 10, 96, "L", 10, 40, "Q", 10, 20, 30, 20, "Z")
    c.add(pth(body, c.vgrad(PARCH_L, PARCH_M), OUTLINE, 6))
    c.add(pth(P("M", 26, 36, "Q", 26, 30, 34, 30, "L", 120, 30), "none", SHINE, 6, ' stroke-linecap="round" opacity="0.8"'))
    for x in (58, 90, 122):
        c.add(circ(x, 70, 11, c.vgrad(GOLD_L, GOLD_D), OUTLINE, 3.5))
    return c


def glow():
    c = Canvas(240, 240)
    c.add(circ(120, 120, 110, c.rgrad(GOLD_L, GOLD, PARCH_D, 0.5, 0.5, 0.5), None, 0, ' opacity="0.35"'))
    for i in range(8):
        c.add(group([pth(P("M", 120, 18, "L", 132, 120, "L", 108, 120, "Z"), GOLD_L, None, 0, ' opacity="0.55"')],
                    f' transform="rotate({i * 45} 120 120)"'))
    c.add(sparkle(120, 120, 30, SHINE))
    return c


def sheep():
    """A woolly sheep curled up asleep: a cloud of fleece, a dark face with
    closed eyes, folded legs and a soft shadow."""
    c = Canvas(360, 240)
    wool, wool_d = c.vgrad(SHINE, PARCH_M), PARCH_D
    c.add(ell(180, 222, 150, 16, c.fade(SHADOW, 0.5), None))
    for x, y in ((150, 206), (250, 206)):
        c.add(ell(x, y, 26, 14, "#5a4a52", OUTLINE, 4))
    puffs = [(90, 150, 52), (140, 110, 58), (205, 100, 60), (262, 130, 54), (270, 178, 44), (200, 180, 62),
             (120, 185, 48)]
    for x, y, r in puffs:
        c.add(circ(x, y, r, wool, OUTLINE, 5))
    for x, y, r in puffs:
        c.add(circ(x, y, r - 5, wool, None, 0))
    for x, y in ((130, 130), (200, 140), (240, 170), (160, 175)):
        c.add(pth(P("M", x - 16, y, "Q", x, y - 14, x + 16, y), "none", wool_d, 4, ' stroke-linecap="round"'))
    # the head rests on the fleece, at the left
    c.add(ell(70, 132, 30, 14, "#6e5a62", OUTLINE, 4, ' transform="rotate(-25 70 132)"'))
    c.add(ell(66, 168, 44, 38, c.vgrad("#7c6670", "#4e3e46"), OUTLINE, 5))
    c.add(circ(78, 130, 22, wool, OUTLINE, 4))
    for x in (52, 82):
        c.add(pth(P("M", x - 9, 166, "Q", x, 174, x + 9, 166), "none", SHINE, 4, ' stroke-linecap="round"'))
    c.add(ell(48, 184, 7, 4, c.fade("#ff9aa8", 0.8), None))
    c.add(ell(88, 184, 7, 4, c.fade("#ff9aa8", 0.8), None))
    c.add(sparkle(300, 60, 14, GOLD_L))
    return c


def main():
    with open(os.path.join(ART, "..", "Content", "residents.json"), encoding="utf-8") as fh:
        residents = json.load(fh)["residents"]
    for key in residents:
        if key == "TalkingTubers":
            add("resident_" + key, basket())
            add("resident_" + key + "_1", basket(magic=True))
            continue
        ch = HOUSEHOLD[key]
        add("resident_" + key, standing(ch))
        if key in VARIANTS:
            add("resident_" + key + "_1", standing(dict(ch, **VARIANTS[key])))
    add("room_tavelle", standing(HOUSEHOLD["Tavelle"]))
    add("room_sheep", sheep(), ppu=130)
    add("resident_bubble", bubble(), pivot=(0.5, 1.0), ppu=100)
    add("resident_glow", glow(), pivot=(0.5, 0.5), ppu=100)
    with open(os.path.join(OUT, "sprites.json"), "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in sorted(MANIFEST.items()))
                 + "\n}\n")
    return MANIFEST


if __name__ == "__main__":
    main()
