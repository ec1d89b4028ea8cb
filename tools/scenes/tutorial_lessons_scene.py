"""The first day's lesson on the shell's panels (the letters, the big letter
and the recipe book) and the cauldron's step after brewing.

The shell gets a canvas of its own, "LettersLesson" (tagged so, over the
shell's panels), with Duzadez's shade, portrait and speech panel, the exit
to the recipe book and the lesson parts' exits. The parts sit on the panels
they guide, so each opening of a panel is an opening of its part:
  stage 2 and 13  the letters panel: the bundle (and later the send button)
                  pulse, the next stage is stored
  stage 3         the big letter: Duzadez explains it; her last line shows
                  the way to the recipe book
  stage 4         the recipe book: opening the lesson potion's page starts
                  her lines; the book's close button leads home
  stage 14        the big letter: sending the potion ends the lesson's letter
The letter card's `tutor4` and `tutor11` name the big letter's parts.

This module runs before tutorial_scene.py (name order), which adds the
lesson canvases of the places; it only adds to the scenes written before it.
"""
import json
import os

from scene_kit import DATA, binding, button, comp, find, image, obj, rect, text, write
import letters_kit as lk
import tutorial_scene as ts

ROOT = "LettersLesson"
OVERLAY = ROOT + "/Tutorial"
LESSON_POTION = "SerenityPotion"
T4, T5 = "DuzadezTutor4string", "DuzadezTutor5string"


def read(scene):
    with open(os.path.join(DATA, "Scenes", scene + ".json"), encoding="utf-8") as fh:
        return json.load(fh)["roots"]


def node_at(roots, path):
    first, *rest = path.split("/")
    n = next(r for r in roots if r["name"] == first)
    for name in rest:
        n = next(c for c in n.get("children", []) if c["name"] == name)
    return n


def part(name, script, stages, family="", lines=(), wait=(), **fields):
    f = dict(tutorial=OVERLAY, duzadezText=OVERLAY + "/PanelSpeech/Text", Mask=OVERLAY + "/Mask",
             PanelSpeech=OVERLAY + "/PanelSpeech", Duzadez=OVERLAY + "/Duzadez",
             next=OVERLAY + "/PanelSpeech/Next", stages=list(stages), family=family, lines=list(lines),
             waitFor=list(wait), everyOpening=True)
    f.update(fields)
    return obj(name, [comp(script, **f)])


def book_card():
    """The lesson potion's card in the book's grid (its grid path is made at run time)."""
    potions, pies = lk.recipes()
    names = [p["name"] for p in potions] + [p["name"] for p in pies]
    return lk.BOOK + "/Cards/Card%02d" % names.index(LESSON_POTION)


def to_book_button():
    """The letter's way on: the recipe book, shown after Duzadez's last line."""
    card = book_card()
    b = button("ToBook", (1, 0), (220, 220), (-150, 170), "button_round",
               [binding(ROOT + "/ToBook", "Leave", component="LessonExit"),
                binding(lk.BOOK, "Open", component="LoadPotionBook")], sound="",
               children=[obj("Icon", [rect((0.5, 0.5), (160, 160), (0, 8)), image("icon_book")])])
    b["components"].append(comp("LessonExit", stages=[4], close=[lk.CARD + "/Close", lk.PANEL + "/Close"],
                                pulse=[card + "/Body", card + "/Details/Open"]))
    b["active"] = False
    return b


def lesson_root():
    canvas = ts.lesson_canvas()
    canvas["name"] = ROOT
    canvas["tag"] = ROOT
    canvas["components"][0]["sortOrder"] = 20
    canvas["components"].append(comp("TagNotDestroed"))
    tutorial = canvas["children"][0]
    speech = tutorial["children"][3]["children"][0]
    speech["components"][-1]["key"] = T4 + "1"
    nxt = tutorial["children"][3]["children"][1]
    parts = [(lk.CARD_SCREEN + "/LessonLetter", "SceneLoadedTutor4"),
             (lk.BOOK_SCREEN + "/LessonBook", "SceneLoadedTutor5")]
    for i, (path, script) in enumerate(parts):
        nxt["components"].insert(3 + i, binding(path, "Next", component=script, first=(i == 0)))
    # The end of the lesson's letter (the send at stage 14): both panels close.
    answered = obj("Answered", [comp("LessonExit", stages=[15], close=[lk.CARD + "/Close", lk.PANEL + "/Close"])])
    # The book's close button leads home at stage 4.
    closed = obj("BookClosed", [comp("LessonExit", stages=[4], stage=5, hideButtons=[2], pulseBack=True)])
    canvas["children"] += [to_book_button(), answered, closed]
    return canvas


def shell():
    roots = [r for r in read("Shell") if r["name"] != ROOT]
    card = book_card()
    letters = part("LessonLetters", "SceneLoadedTutor3", [2], storeAtStart=3,
                   pulse=[lk.FAN + "/Bundle"])
    again = part("LessonLettersAgain", "SceneLoadedTutor3", [13], storeAtStart=14,
                 pulse=[lk.FAN + "/Bundle", lk.CARD + "/Send"])
    letter = part("LessonLetter", "SceneLoadedTutor4", [3], T4, range(1, 8), storeAtEnd=4,
                  showAtEnd=[ROOT + "/ToBook"], pulse=[ROOT + "/ToBook"],
                  others=[lk.CARD_SCREEN + "/LessonAnswer#SceneLoadedTutor4"])
    answer = part("LessonAnswer", "SceneLoadedTutor4", [14], startOnEnable=False, storeAtEnd=15, hideButtons=[2],
                  pulseBack=True, endTarget=ROOT + "/Answered", endOperation="Leave",
                  others=[lk.CARD_SCREEN + "/LessonLetter#SceneLoadedTutor4"])
    # After her last line the recipe page closes, so the book's own close
    # button (under the page while it is open) is the way home.
    book = part("LessonBook", "SceneLoadedTutor5", [4], T5, range(1, 5), startOnEnable=False,
                pulse=[lk.BOOK + "/Close"], endTarget=lk.PAGE, endOperation="ClosePage")
    node_at(roots, lk.LETTERS)["children"] += [letters, again]
    node_at(roots, lk.CARD_SCREEN)["children"] += [letter, answer]
    node_at(roots, lk.BOOK_SCREEN)["children"].append(book)
    big = next(c for c in node_at(roots, lk.CARD)["components"] if c["type"] == "BigLetter")
    big.update(tutor4=lk.CARD_SCREEN + "/LessonLetter", tutor11=lk.CARD_SCREEN + "/LessonAnswer")
    # Opening the lesson potion's page starts the book's lines.
    node_at(roots, card + "/Details/Open")["components"].append(
        binding(lk.BOOK_SCREEN + "/LessonBook", "NextStep", component="SceneLoadedTutor5"))
    node_at(roots, lk.BOOK + "/Close")["components"].append(
        binding(ROOT + "/BookClosed", "Leave", component="LessonExit"))
    write("Shell", roots + [lesson_root()])


def cauldron():
    """The brewed potion's card at stage 11: the stage moves on to 12 as it appears."""
    roots = read("Cauldron")
    card = node_at(roots, "CauldronCanvas/Success/Card")
    card["children"] = [c for c in card.get("children", []) if c["name"] != "Lesson"]
    card["children"].append(obj("Lesson", [comp("SceneLoadedTutor8", stages=[11], storeAtStart=12,
                                                 everyOpening=True)]))
    write("Cauldron", roots)


def tutorial_lessons_scene():
    shell()
    cauldron()
