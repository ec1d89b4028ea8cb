#!/usr/bin/env python3
"""Draws the whole cast into data/Art/Cast/ and writes its manifest,
data/Art/Cast/sprites.json:

  Portraits/portrait_<Key>  512 x 512 head and shoulders on a round backdrop
                            (letter writers, shop visitors, residents,
                            Brownie, Duzadez, Tavelle)
  Figures/figure_<Key>      420 x 720 standing figure of each shop visitor
  Faces/face_<Mood>         512 x 512 bust in each mood of the residents' table
  Houses/house_<Key>        360 x 360 pie customer's house, seen from the side
  Islands/island_<Key>      520 x 300 the floating island the house stands on

Each character is one line of the tables below: the parts it is built from.
Run: python3 tools/art/cast_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art_kit import ART  # noqa: E402
from cast_kit import (FH, FW, HH, HW, IH, IW, MOOD_KIND, Canvas, backdrop, creature, figure, group, house, island,
                      person, tubers)  # noqa: E402

CAST = os.path.join(ART, "Cast")
MANIFEST = {}

# The letter writers: people of Mossbury and beyond. Keys are the portrait
# names of data/Content/cast.json.
PEOPLE = {
    "AuntHestia": dict(bg="#cdbfe6", skin="light", hair="white", style="bun", fringe="back", eyes="lavender",
                       hat="witch", hat_colour="wine", hat_accent="#c7812a", clothes="shawl", cloth="lavender",
                       accent="#a48fcb", acc=("glasses", "goggles", "earrings"), mw=26),
    "WidowMarrow": dict(bg="#f4c6c8", skin="light", hair="grey", style="bun", fringe="middle", eyes="blue",
                        clothes="dress", cloth="navy", accent="#fcf3dc", acc=("cat",), mood_base="anxious_base",
                        brow="brown"),
    "MayorPlumley": dict(bg="#ffe38f", skin="light", hair="brown", style="bald", eyes="brown", hat="top",
                         hat_colour="night", hat_accent="#c44d4b", clothes="coat", cloth="wine", moustache="curl",
                         acc=("chain",), mw=22),
    "SirReginald": dict(bg="#c4e4ec", skin="light", hair="blond", style="short", eyes="blue", hat="helmet",
                        clothes="armour", cloth="steel", mood_base="nervous", moustache="curl", beard_colour="blond"),
    "OldFinnegan": dict(bg="#d8f0f4", skin="tan", hair="white", style="bald", eyes="sea", hat="souwester",
                        clothes="sweater", cloth="sea", beard="full", beard_size=0.8, acc=("pipe",)),
    "MadameCroquette": dict(bg="#e88a7a", skin="light", hair="black", style="bob", fringe="fringe", eyes="brown",
                            hat="beret", hat_colour="red", clothes="apron", cloth="red", accent="#fcf3dc",
                            acc=("mole", "earrings"), lashes=True),
    "ProfessorQuill": dict(bg="#f3e2ba", skin="light", hair="white", style="bald", eyes="brown", clothes="coat",
                           cloth="brown", accent="#f1e3c8", moustache="walrus", acc=("glasses_up", "quill", "bowtie")),
    "FarmerBristle": dict(bg="#b5d48a", skin="tan", hair="grey", style="short", fringe="part", eyes="brown",
                          hat="straw", clothes="overalls", cloth="red", beard="stubble", moustache="walrus",
                          mood_base="grumpy"),
    "CaptainGale": dict(bg="#c4e4ec", skin="tan", hair="blond", style="short", fringe="part", eyes="blue",
                        hat="captain", hat_colour="navy", clothes="coat", cloth="navy", accent="#fcf3dc",
                        acc=("scarf",)),
    "HermitMorwen": dict(bg="#b5d48a", skin="light", hair="grey", style="long", fringe="middle", eyes="green",
                         hat="hood", hat_colour="cloak", clothes="cloak", cloth="cloak", accent="#b2a593",
                         mood_base="calm_base", acc=("sprig",)),
    "PrincessAmbrosia": dict(bg="#f4c6c8", skin="light", hair="blond", style="wavy", fringe="middle", eyes="blue",
                             hat="crown", clothes="dress", cloth="pink", accent="#fcf3dc", lashes=True,
                             acc=("pearls",)),
    "ConstableBramble": dict(bg="#c9d6f4", skin="light", hair="brown", style="short", eyes="brown", hat="bobby",
                             hat_colour="navy", clothes="uniform", cloth="navy", moustache="walrus"),
    "MissTansy": dict(bg="#ddd3c4", skin="light", hair="auburn", style="bun", fringe="part", eyes="green",
                      clothes="collar", cloth="green", accent="#fcf3dc", acc=("catglasses", "freckles"), lashes=True),
    "BardLyle": dict(bg="#cdbfe6", skin="tan", hair="brown", style="curly", eyes="brown", hat="feather",
                     hat_colour="green", clothes="collar", cloth="lavender", accent="#f1e3c8", beard="goatee",
                     acc=("lute",)),
    "GrannyOakes": dict(bg="#f8e2b0", skin="light", hair="white", style="curly", eyes="blue", clothes="shawl",
                        cloth="pink", accent="#f4c6c8", acc=("glasses", "needles"), mood_base="smile"),
    "SmithHarrow": dict(bg="#f08a55", skin="deep", hair="dark", style="bald", eyes="brown", hat="bandana",
                        hat_colour="red", clothes="apron", cloth="grey", accent="#9c6339", beard="full",
                        beard_size=1.1, acc=("soot",)),
    "LadyVelour": dict(bg="#cdbfe6", skin="light", hair="wine", style="long", fringe="part", eyes="lavender",
                       hat="fancy", hat_colour="wine", clothes="dress", cloth="wine", accent="#f4c6c8", lashes=True,
                       acc=("pearls", "fan", "mole")),
    "MillerDusty": dict(bg="#f8e2b0", skin="light", hair="white", style="short", fringe="fringe", eyes="brown",
                        brow="white", hat="floppy", hat_colour="cream", clothes="apron", cloth="brown",
                        accent="#fcf3dc", acc=("flour",), mood_base="happy_soft"),
}

# The shop visitors: people and the valley's odder folk. A table with a
# "species" is drawn by cast_kit.creature, the others by cast_kit.person.
VISITORS = {
    "Tuk-tuk": dict(bg="#c4e4ec", species="bird", fur="brown", crest="red", cheeks=True, beak="pointed",
                    beak_colour="grey", eyes="brown", clothes="uniform", cloth="navy", neck="brown", acc=("bag",)),
    "Mel": dict(bg="#f8e2b0", skin="light", hair="brown", style="bob", fringe="fringe", eyes="brown", hat="kerchief",
                hat_colour="red", clothes="apron", cloth="pink", accent="#fcf3dc", acc=("flour", "loaf", "freckles"),
                lashes=True),
    "PumpkinTom": dict(bg="#b5d48a", skin="tan", hair="ginger", style="short", fringe="fringe", eyes="green",
                       hat="cap", hat_colour="green", clothes="overalls", cloth="gold", acc=("pumpkin", "freckles",
                                                                                            "straw")),
    "Pollok": dict(bg="#f3e2ba", skin="tan", hair="dark", style="short", fringe="part", eyes="brown", hat="feather",
                   hat_colour="brown", hat_accent="#ffe38f", clothes="coat", cloth="earth", accent="#f1e3c8",
                   moustache="curl", acc=("pack", "earrings")),
    "Krasnulya": dict(bg="#b5d48a", species="squirrel", fur="flame", eyes="brown", clothes="dress", cloth="green",
                      accent="#fcf3dc", lashes=True, acc=("tail", "shawl"), shawl="lavender"),
    "Safo": dict(bg="#d8f0f4", species="bird", fur="grey", crest="plume", beak="long", beak_colour="gold",
                 eyes="gold", clothes="shawl", cloth="sea", accent="#d8f0f4", lashes=True, mood_base="calm_base"),
    "Mira": dict(bg="#b5d48a", species="hedgehog", fur="brown", eyes="brown", hat="straw", clothes="apron",
                 cloth="green", accent="#f1e3c8", lashes=True, neck="cream"),
    "Martina": dict(bg="#f4c6c8", skin="light", hair="dark", style="bun", fringe="middle", eyes="brown",
                    clothes="dress", cloth="lavender", accent="#fcf3dc", lashes=True, acc=("tape", "earrings")),
    "Gribochkin": dict(bg="#c4e4ec", species="mushroom", cap="red", fur="cream", eyes="brown", clothes="coat",
                       cloth="green", neck="cream", acc=("monocle", "bow"), mood_base="proud_base"),
    "Kartulya": dict(bg="#cdbfe6", species="potato", fur="gold", eyes="brown", clothes="shawl", cloth="earth",
                     accent="#e88a7a", acc=("kerchief",), kerchief="green", mood_base="smile", hand="gold"),
    "AstrologLilly": dict(bg="#a9b2da", skin="light", hair="black", style="long", fringe="fringe", eyes="lavender",
                          hat="star", hat_colour="navy", clothes="cloak", cloth="navy", accent="#ffe38f", lashes=True,
                          acc=("telescope",)),
    "Amona": dict(bg="#ddd3c4", species="plain", fur="paper", eyes="lavender", clothes="shawl", cloth="lavender",
                  accent="#cdbfe6", lashes=True, acc=("shell", "antennae", "ball"), shell="earth",
                  mood_base="calm_base"),
    "Kalisa": dict(bg="#c9d6f4", species="fox", fur="flame", eyes="gold", hat="deerstalker", hat_colour="brown",
                   clothes="coat", cloth="earth", accent="#f1e3c8", lashes=True, acc=("magnifier",),
                   mood_base="mischief"),
    "MrToad": dict(bg="#d8f0f4", species="toad", fur="green", eyes="gold", hat="top", hat_colour="night",
                   hat_accent="#f2b43f", clothes="coat", cloth="gold", accent="#fcf3dc", acc=(), mood_base="proud_base"),
    "Meri": dict(bg="#d8f0f4", skin="light", hair="sea", style="long", fringe="middle", eyes="sea", ears="fins",
                 clothes="dress", cloth="sea", accent="#d8f0f4", lashes=True, acc=("starfish",)),
    "Olli": dict(bg="#b5d48a", skin="deep", hair="dark", style="curly", eyes="brown", clothes="sweater",
                 cloth="gold", acc=("glasses", "net", "jar")),
    "FairyUna": dict(bg="#c9d6f4", skin="light", hair="blond", style="bob", fringe="fringe", eyes="blue",
                     ears="pointed", hat="bluebell", hat_colour="blue", clothes="dress", cloth="green",
                     accent="#b5d48a", lashes=True, acc=("wings",), mood_base="grumpy_cute"),
    "Pero": dict(bg="#ffe38f", species="bird", fur="night", crest="tuft", beak="short", beak_colour="grey",
                 eyes="gold", hat="beret", hat_colour="red", clothes="collar", cloth="sea", accent="#fcf3dc",
                 neck="night", acc=("brush",), mood_base="mischief"),
    "Melisa": dict(bg="#ffe38f", skin="tan", hair="blond", style="long", fringe="part", eyes="brown", hat="veil",
                   hat_colour="gold", clothes="dress", cloth="gold", accent="#fcf3dc", lashes=True, acc=("bees",)),
    "GnomeNori": dict(bg="#ddd3c4", skin="light", hair="grey", style="bald", eyes="blue", hat="gnome",
                      hat_colour="earth", clothes="sweater", cloth="brown", beard="full", beard_size=1.2,
                      acc=("lantern", "pebbles")),
}

# Tavelle, the household and the guide, keyed by the speaker's name in the
# mood names of data/Content/residents.json (TavelleHappy, BukSadness...).
HOUSEHOLD = {
    "Tavelle": dict(bg="#b5d48a", skin="light", hair="auburn", style="bob", fringe="fringe", eyes="green",
                    hat="witch", hat_colour="plum", hat_accent="#c7812a", clothes="cloak", cloth="cloak",
                    accent="#fcf3dc", lashes=True, acc=("freckles", "sprig")),
    "Buk": dict(bg="#b5d48a", species="beetle", fur="plum", eyes="gold", clothes="sweater", cloth="earth",
                neck="plum", hand="plum"),
    "Ghost": dict(bg="#a9b2da", species="ghost", fur="paper", eyes="night", hand="paper"),
    "Magictoad": dict(bg="#cdbfe6", species="toad", fur="green", eyes="gold", clothes="cloak", cloth="red",
                      accent="#fcf3dc", acc=("crown",), hand="green"),
    "Annoyedjacques": dict(bg="#c4e4ec", species="cat", fur="grey", eyes="green", clothes="collar", cloth="navy",
                           accent="#fcf3dc", acc=("duster",), mood_base="proud_base", hand="grey"),
    "Capella": dict(bg="#a9b2da", species="star", fur="gold", eyes="blue", lashes=True, hand="gold"),
    "Wizard": dict(bg="#a9b2da", skin="light", hair="white", style="long", fringe="back", eyes="blue", hat="star",
                   hat_colour="navy", clothes="cloak", cloth="navy", accent="#f1e3c8", beard="full", beard_size=1.3,
                   moustache="walrus"),
    "Spiders": dict(bg="#cdbfe6", species="spider", fur="plum", cloth="plum", eyes="lavender",
                    acc=("shawl", "glasses", "babies"), shawl="paper", lashes=True, hand="plum"),
    "Rarashek": dict(bg="#f8e2b0", species="imp", fur="grey", eyes="gold", clothes="apron", cloth="leather",
                     accent="#e2c690", acc=("goggles", "wrench"), hand="grey"),
    "Brownie": dict(bg="#e2c690", skin="tan", hair="dark", style="curly", eyes="gold", ears="pointed",
                    clothes="sweater", cloth="earth", beard="full", beard_size=0.9, beard_colour="grey",
                    brow="dark", acc=("soot",)),
    "Wigt": dict(bg="#a9b2da", skin="pale", hair="white", style="long", fringe="middle", eyes="sea", hat="hood",
                 hat_colour="grey", clothes="cloak", cloth="grey", accent="#d8f0f4", acc=("lantern",),
                 mood_base="calm_base"),
    "Tomte": dict(bg="#d8f0f4", skin="light", hair="white", style="bald", eyes="blue", hat="gnome", hat_colour="red",
                  clothes="sweater", cloth="grey", beard="full", beard_size=1.0),
    "Pumpkin": dict(bg="#b5d48a", species="pumpkin", eyes="brown", hand="green"),
    "TalkingTubers": dict(bg="#b5d48a"),
    "MysteriousBoy": dict(bg="#c9d6f4", skin="light", hair="dark", style="short", fringe="fringe", eyes="blue",
                          clothes="cloak", cloth="grey", accent="#f1e3c8", acc=("compass",)),
    "Duzadez": dict(bg="#cdbfe6", species="bird", fur="night", crest="tuft", beak="pointed", beak_colour="grey",
                    eyes="gold", clothes="coat", cloth="wine", accent="#fcf3dc", neck="night", acc=("glasses",),
                    hand="night"),
}
TUBER_MOODS = {"Base": ("base", "base", "base"), "Middle": ("base", "talk", "base"),
               "Left": ("talk", "base", "base"), "Right": ("base", "base", "talk"),
               "Transformation": ("transform", "transform", "transform")}

# The pie customers' houses, seen from the side in the flight, and what
# stands around them on their islands.
HOUSES = {
    "WidowMarrow": dict(wall="paper", roof="lavender", windows=[(0.22, 0.5)], chimney="smoke", sign="paw",
                        sign_at=(0.22, 0.95), props=((0.75, "flowers"),), island_props=((-0.72, "bush"), (0.7, "flowers"))),
    "MayorPlumley": dict(wall="cream", roof="red", w=230, hwall=150, windows=[(0.0, 0.5), (0.3, 0.5)], sign="flag",
                         sign_at=(-0.3, 0.8), door_at=-0.3, roof_kind="mansard", door="red"),
    "SirReginald": dict(kind="castle", wall="steel", roof="blue", w=220, hwall=170, door_at=0.0,
                        windows=[(0.0, 0.75)], sign="shield", sign_at=(0.0, 0.4)),
    "OldFinnegan": dict(kind="shack", wall="sea", roof="navy", windows=[(0.24, 0.5)], props=((0.85, "boat"),),
                        sign="fish", sign_at=(0.24, 0.95), island_props=((-0.72, "barrel"),), pond=True),
    "PipAndPoppy": dict(wall="gold", roof="green", windows=[(0.22, 0.45), (0.22, 0.8)], hwall=150, sign="kite",
                        sign_at=(-0.22, 0.95), props=((0.8, "fence"),)),
    "MadameCroquette": dict(kind="cafe", wall="pink", roof="wine", windows=[(0.24, 0.4)], sign="cup",
                            sign_at=(0.0, 0.95), chimney="smoke"),
    "ProfessorQuill": dict(wall="paper", roof="brown", windows=[(0.22, 0.45), (0.22, 0.85)], hwall=160, timber=True,
                           sign="book", sign_at=(-0.22, 1.0), island_props=((-0.72, "tree"), (0.66, "barrel"))),
    "FarmerBristle": dict(wall="red", roof="brown", w=220, windows=[(0.24, 0.5)], roof_kind="thatch",
                          sign="pumpkin", sign_at=(-0.2, 0.95), props=((0.85, "hay"),),
                          island_props=((-0.72, "pumpkin"), (0.7, "fence"))),
    "MissTansy": dict(kind="school", wall="cream", roof="green", w=230, windows=[(0.0, 0.5), (0.28, 0.5)], door_at=-0.28,
                      props=((0.85, "tree"),)),
    "GrannyOakes": dict(wall="pink", roof="earth", windows=[(0.22, 0.5)], roof_kind="thatch", chimney="smoke",
                        sign="yarn", sign_at=(0.22, 0.95), island_props=((-0.72, "flowers"), (0.7, "bush"))),
    "SmithHarrow": dict(kind="forge", wall="grey", roof="earth", w=220, windows=[(0.26, 0.5)], chimney="fire",
                        sign="anvil", sign_at=(-0.22, 0.95), props=((0.85, "anvil"),), door="leather"),
    "ConstableBramble": dict(wall="navy", roof="night", windows=[(0.22, 0.5)], sign="star", sign_at=(-0.22, 0.95),
                             door="navy"),
    "MillerDusty": dict(kind="mill", wall="paper", roof="red", w=200, hwall=130, door_at=0.0, windows=[(0.0, 0.8)],
                        island_props=((-0.72, "hay"), (0.7, "fence"))),
    "HermitMorwen": dict(kind="hut", wall="earth", roof="gold", w=170, hwall=110, door_at=0.0, windows=[],
                         sign="sprig", sign_at=(0.3, 0.5), island_props=((-0.72, "tree"),)),
    "BardLyle": dict(kind="tower", wall="lavender", roof="plum", w=180, hwall=150, door_at=0.0, windows=[(0.0, 0.75)],
                     sign="note", sign_at=(0.0, 1.15), props=((0.8, "bush"),)),
    "LadyVelour": dict(kind="manor", wall="lavender", roof="wine", w=240, hwall=160, roof_kind="mansard",
                       windows=[(-0.3, 0.5), (0.3, 0.5)], door_at=0.0, sign="feather", sign_at=(0.0, 0.85),
                       props=((-0.75, "bush"), (0.75, "bush"))),
}

TWINS = ("PipAndPoppy", dict(bg="#b5d48a"),
         dict(skin="light", hair="ginger", style="short", fringe="fringe", eyes="green", hat="beret",
              hat_colour="green", clothes="sweater", cloth="gold", acc=("freckles",), mood_base="mischief"),
         dict(skin="light", hair="ginger", style="pigtails", fringe="fringe", eyes="green", clothes="dress",
              cloth="blue", accent="#fcf3dc", acc=("freckles",), lashes=True, mood_base="mischief"))


def add(area, name, canvas, pivot=(0.5, 0.5)):
    folder = os.path.join(CAST, area)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as fh:
        fh.write(canvas.text())
    MANIFEST[name] = {"file": f"Cast/{area}/{name}.svg", "size": [canvas.w, canvas.h], "pivot": list(pivot),
                      "ppu": 100}


def speaker_and_mood(mood_name):
    """Split a mood name into its speaker and mood: TavelleWiz -> (Tavelle, Wiz)."""
    for key in sorted(HOUSEHOLD, key=len, reverse=True):
        if mood_name.startswith(key):
            return key, mood_name[len(key):]
    raise SystemExit(f"cast_art: no character drawn for the mood {mood_name}")


def face(mood_name):
    key, mood = speaker_and_mood(mood_name)
    ch = HOUSEHOLD[key]
    c = Canvas(512, 512)
    c.add(*backdrop(c, ch["bg"]))
    if key == "TalkingTubers":
        inner = tubers(c, TUBER_MOODS[mood], magic=(mood == "Transformation"))
    else:
        inner = bust(c, ch, MOOD_KIND[mood])
    c.add(group(inner, ' clip-path="url(#disc)"'))
    return c


TALL_HATS = {"witch": 0.86, "star": 0.86, "gnome": 0.84, "top": 0.92, "bobby": 0.94}


def bust(c, ch, mood="base"):
    """The character's bust; one with a tall hat is drawn a little smaller
    (about the bottom centre) so that the hat stays inside the backdrop."""
    items = creature(c, dict(ch), mood) if "species" in ch else person(c, ch, mood)
    k = TALL_HATS.get(ch.get("hat"), 1.0)
    if k == 1.0:
        return items
    return [group(items, f' transform="translate({256 * (1 - k):.1f} {512 * (1 - k):.1f}) scale({k})"')]


def portrait_of_person(key, ch):
    c = Canvas(512, 512)
    c.add(*backdrop(c, ch["bg"]))
    c.add(group(bust(c, ch), ' clip-path="url(#disc)"'))
    add("Portraits", "portrait_" + key, c)


def portrait_of_twins():
    key, bg, a, b = TWINS
    c = Canvas(512, 512)
    c.add(*backdrop(c, bg["bg"]))
    inner = [group(person(c, a), ' transform="translate(-8 70) scale(0.72)"'),
             group(person(c, b), ' transform="translate(150 86) scale(0.72)"')]
    c.add(group(inner, ' clip-path="url(#disc)"'))
    add("Portraits", "portrait_" + key, c)


def household():
    with open(os.path.join(ART, "..", "Content", "residents.json"), encoding="utf-8") as fh:
        residents = json.load(fh)
    for entry in residents["moods"]:
        add("Faces", "face_" + entry["mood"], face(entry["mood"]))
    portraits = list(residents["residents"]) + ["Brownie", "Duzadez", "Tavelle"]
    for key in portraits:
        add("Portraits", "portrait_" + key, face(key + "Base"))


def tavelle_busts():
    """Tavelle's three older busts (600 x 700, pivot bottom centre, listed in
    the main manifest) are drawn from the same parts, so she looks the same
    on the review panel as in her conversations. The face sits on the
    manifest's "face" anchor (300, 430); the cloak runs off the bottom."""
    ch = HOUSEHOLD["Tavelle"]
    for name, mood in (("tavelle_bust", "bust_happy"), ("tavelle_bust_calm", "smile"),
                       ("tavelle_bust_surprised", "astonish")):
        c = Canvas(600, 700)
        k = 1.12
        c.add(group(person(c, ch, mood), f' transform="translate({300 - 256 * k:.1f} {430 - 236 * k:.1f}) scale({k})"'))
        with open(os.path.join(ART, "Characters", name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(c.text())


def write_manifest():
    path = os.path.join(CAST, "sprites.json")
    lines = [f'  {json.dumps(k)}: {json.dumps(v)}' for k, v in sorted(MANIFEST.items())]
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("{\n" + ",\n".join(lines) + "\n}\n")


def main():
    for key, ch in PEOPLE.items():
        portrait_of_person(key, ch)
    portrait_of_twins()
    for key, ch in VISITORS.items():
        portrait_of_person(key, ch)
        c = Canvas(FW, FH)
        c.add(*figure(c, dict(ch)))
        add("Figures", "figure_" + key, c, pivot=(0.5, 1.0))
    household()
    tavelle_busts()
    for n, (key, h) in enumerate(HOUSES.items()):
        c = Canvas(HW, HH)
        c.add(*house(c, h))
        add("Houses", "house_" + key, c, pivot=(0.5, 1.0))
        c = Canvas(IW, IH)
        c.add(*island(c, h, seed=n))
        add("Islands", "island_" + key, c)
    write_manifest()


if __name__ == "__main__":
    main()
