"""The opening story (data/Scenes/OpeningStory.json) and the first day's
lesson in the scenes it guides.

The story is a strip of seven slides (a picture from tools/art/story_art.py
and a text each) that TutorMove moves slide by slide; the last slide asks
for the player's age. The lesson adds to each guided scene a "Lesson"
canvas (a shade that keeps the scene from reacting while Duzadez speaks,
her portrait, the speech panel and its next button) and one object per
part of the lesson, a LessonScript under its scene's script name, saying
at which stages it acts, which lines Duzadez reads and which stage it
stores. The panorama gets SceneLoadedTutor1 and a glow round each door the
lesson opens.

This module runs after every other scene module (build_scenes.py runs them
in name order) and adds its objects to the scenes they wrote.
"""
import json
import os

from scene_kit import DATA, PPU, SPRITES, binding, button, comp, image, obj, rect, registry, text, write

SLIDES = 7
SLIDE_STEP = 2400  # the strip moves up by one slide height
CANVAS = dict(referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)


# ---------------------------------------------------------------- the opening story

def next_button(name, anchor, pos, target, operation, component):
    return button(name, anchor, (180, 180), pos, "button_round", [binding(target, operation, component=component)],
                  sound="", tag="StoryButton",
                  children=[obj("Arrow", [rect((0.5, 0.5), (120, 120), (4, 6)), image("icon_next_arrow")])])


def story_text(key, pos, size=(920, 520)):
    return obj("Text", [rect((0.5, 0.5), size, pos),
                        text("", 54, bestFit=True, minSize=28, maxSize=54, wrap=True),
                        comp("LocalizedText", key=key)])


def age_button(i):
    return button("Age%d" % i, (0.5, 0.5), (270, 130), (-290 + (i - 1) * 290, -150), "button_primary",
                  [binding("Story", "SetAge", i, component="FirstTutorial"),
                   binding("Story", "Next", component="TutorMove")], tag="StoryButton",
                  children=[obj("Label", [rect((0.5, 0.5), (240, 100), (0, 6)),
                                          text("", 40, color="#fff4dcff", bestFit=True, minSize=24, maxSize=40,
                                               wrap=False),
                                          comp("LocalizedText", key="OpeningStoryAge%d" % i)])])


def slide(n):
    """One slide: its picture, and its text on a parchment page; the last
    slide's page also holds the age buttons, which end the story."""
    if n == SLIDES:
        page = [story_text("OpeningStory%d" % n, (0, 110), (820, 260))] + [age_button(i) for i in (1, 2, 3)]
    else:
        page = [story_text("OpeningStory%d" % n, (0, 0), (820, 480))]
    children = [obj("Picture", [rect((0.5, 0.5), (900, 938), (0, 430)), image("story_slide%d" % n)]),
                obj("Page", [rect((0.5, 0.5), (1000, 600), (0, -420)), image("panel_parchment")], page)]
    return obj("Slide%d" % n, [rect((0.5, 0.5), (1080, 2160), (0, -(n - 1) * SLIDE_STEP))], children)


def opening_story():
    strip = obj("Strip", [rect((0.5, 0.5), (1080, 2160), (0, 0))], [slide(n) for n in range(1, SLIDES + 1)])
    story = obj("Story", [rect(stretch=True), comp("FirstTutorial"),
                          comp("TutorMove", pos=[[0, i * SLIDE_STEP, 0] for i in range(SLIDES)], rTransform="Story/Back/Strip",
                               gn="Story/Next", obj1="Story/Back", obj2="", back="Story/Back", notOff=True)], [
        obj("Back", [rect(stretch=True), image("story_backdrop", color="#ffffffff")], [strip]),
        next_button("Next", (1, 0), (-150, 150), "Story", "Next", "TutorMove"),
    ])
    canvas = obj("StoryCanvas", [comp("Canvas", sortOrder=5, **CANVAS)], [story])
    # The paths of the story's fields start at its canvas.
    fix_paths(story, "Story", "StoryCanvas/Story")
    write("OpeningStory", [registry(), obj("Scene", [comp("CameraAdjuster")]), pulse_manager(), canvas])


def pulse_manager():
    return obj("PulseManager", [comp("StaticScalePulseManager", pulseSpeed=0.75, scaleMultiplier=1.12)])


def fix_paths(node, old, new):
    """Rewrites the references that start with `old` so they start with `new`."""
    for c in node.get("components", []):
        for k, v in list(c.items()):
            if isinstance(v, str) and (v == old or v.startswith(old + "/")):
                c[k] = new + v[len(old):]
    for ch in node.get("children", []):
        fix_paths(ch, old, new)


# ---------------------------------------------------------------- the lesson's panel

OVERLAY = "Lesson/Tutorial"
# The garden's objects whose actions move the garden lesson on.
GARDEN_STEPS = ("BuyBed", "PlantInGarden", "CardInSelectorGarden", "PlentGarden", "GetToInventar")
# The speech panel's height while the garden lesson waits for the player:
# at the top, clear of the beds and the seed selector.
GARDEN_WAIT_PANEL_Y = 1700


def help_button(tutor):
    """The help button Duzadez asks for; its press lets the lesson go on."""
    b = button("Help", (1, 1), (160, 160), (-110, -330), "button_round",
               [binding("Lesson/Help", "OpenTutor", component="TuterButton")], sound="",
               children=[obj("Mark", [rect((0.5, 0.5), (120, 120), (0, 6)),
                                      text("?", 84, color="#fff4dcff", wrap=False, outlineWidth=4,
                                           outlineColor="#5a3b2aff")])])
    b["components"].append(comp("TuterButton", **{tutor[0]: "Lessons/%s#%s" % tutor[1]}))
    b["active"] = False
    return b


def lesson_canvas(helper=None):
    panel = obj("PanelSpeech", [rect((0.5, 0), (1020, 560), (0, 420)), image("panel_parchment")], [
        obj("Text", [rect((0.5, 0.5), (800, 420), (60, 10)),
                     text("", 46, bestFit=True, minSize=24, maxSize=46, wrap=True, align="middle-left"),
                     comp("LocalizedText", key="")]),
        button("Next", (1, 0), (150, 150), (-70, 60), "button_round", [], sound="",
               children=[obj("Arrow", [rect((0.5, 0.5), (104, 104), (4, 6)), image("icon_next_arrow")])]),
    ])
    tutorial = obj("Tutorial", [rect(stretch=True)], [
        # The shade takes every touch while Duzadez speaks.
        obj("Shade", [rect(stretch=True), image("transition_cover", color="#1d1a3699", raycastTarget=True)]),
        obj("Mask", [rect((0.5, 0.5), (10, 10), (0, -20000))]),
        obj("Duzadez", [rect((0, 0), (340, 340), (190, 1000)), image("portrait_Duzadez")]),
        panel,
    ], active=False)
    return obj("Lesson", [comp("Canvas", sortOrder=5, **CANVAS)], [tutorial] + ([helper] if helper else []))


def part(name, script, stages, family="", lines=(), store_start=-1, store_end=-1, on_enable=True, back=False,
         then=None, pulse=(), show=(), **extra):
    fields = dict(tutorial=OVERLAY, duzadezText=OVERLAY + "/PanelSpeech/Text", Mask=OVERLAY + "/Mask",
                  PanelSpeech=OVERLAY + "/PanelSpeech", Duzadez=OVERLAY + "/Duzadez",
                  next=OVERLAY + "/PanelSpeech/Next", stages=list(stages), family=family, lines=list(lines),
                  storeAtStart=store_start, storeAtEnd=store_end, startOnEnable=on_enable, pulseBack=back,
                  pulse=list(pulse), showAtEnd=list(show))
    fields.update(extra)
    if then:
        fields["then"] = "Lessons/%s#%s" % then
    return obj(name, [comp(script, **fields)])


def add_lesson(scene, parts, refs=None, helper=None, lessons=()):
    """Adds the lesson canvas and the parts to a written scene; `refs` maps a
    component type to {field: part name} (the game objects that call a
    part's next step)."""
    path = os.path.join(DATA, "Scenes", scene + ".json")
    with open(path, encoding="utf-8") as fh:
        roots = json.load(fh)["roots"]
    roots = [r for r in roots if r["name"] not in ("Lesson", "Lessons", "PulseManager")]
    canvas = lesson_canvas(helper)
    # The speech text starts with the scene's first line (a part with no
    # lines shows none, but the label still names a text of the game).
    first = next((p["components"][0] for p in parts if p["components"][0]["lines"]), None)
    speech = canvas["children"][0]["children"][3]["children"][0]
    speech["components"][-1]["key"] = (first["family"] + str(first["lines"][0])) if first else "DuzadezTutor7string1"
    # The next button of the panel calls whichever part is running.
    nxt = canvas["children"][0]["children"][3]["children"][1]
    for i, p in enumerate(parts):
        b = binding("Lessons/" + p["name"], "Next", component=p["components"][0]["type"], first=(i == 0))
        nxt["components"].insert(3 + i, b)
    for type_, fields in (refs or {}).items():
        for r in roots:
            set_refs(r, type_, fields)
    write(scene, roots + [pulse_manager(), obj("Lessons", list(lessons), children=parts), canvas])


def set_refs(node, type_, fields):
    for c in node.get("components", []):
        if c["type"] == type_:
            for k, v in fields.items():
                c[k] = "Lessons/" + v
    for ch in node.get("children", []):
        set_refs(ch, type_, fields)


# ---------------------------------------------------------------- the panorama

def panorama():
    path = os.path.join(DATA, "Scenes", "MainPerspective.json")
    with open(path, encoding="utf-8") as fh:
        roots = json.load(fh)["roots"]
    roots = [r for r in roots if r["name"] not in ("Lesson", "Lessons", "PulseManager")]
    pano = next(r for r in roots if r["name"] == "Panorama")
    house = next(c for c in pano["children"] if c["name"] == "House")
    house["children"] = [c for c in house["children"] if c["name"] != "Lights"]
    info = SPRITES["bg_home_panorama"]
    W, H = info["size"]
    doors = ["Home", "Garden", "Kitchen", "Shop"]
    region_of = {"Home": "HomeRoom", "Garden": "Garden", "Kitchen": "Kitchen", "Shop": "Shop", "Bed": "Bed"}
    glow = SPRITES["lesson_glow"]["size"][0]
    lights = []
    for name in doors + ["Bed"]:
        x, y, w, h = info["regions"][region_of[name]]
        cx, cy = (x + w / 2 - W / 2) / PPU, (H / 2 - y - h / 2) / PPU
        s = max(w, h) * 1.15 / glow
        lights.append(obj(name, [comp("SpriteRenderer", sprite="lesson_glow", sortingLayer="Background",
                                      orderInLayer=5)], position=[cx, cy, -0.5], scale=[s, s, 1], active=False))
    house["children"].append(obj("Lights", children=lights))
    write("MainPerspective", roots)
    base = "Panorama/House/"
    doors_all = [c["name"] for c in house["children"] if c.get("tag") == "Collider"]
    # The second day's delivery lesson: Duzadez's four lines, whose end
    # calls CollidersOn; the flight's door shows once it is done.
    delivery = part("Delivery", "LessonScript", [], "DuzadezDeliveryLesson", range(1, 5), on_enable=False)
    delivery["components"][0].update(endTarget="Lessons", endOperation="CollidersOn")
    add_lesson("MainPerspective", [delivery], lessons=[
        comp("SceneLoadedTutor1", picture=base + "Picture", doors=[base + d for d in doors],
             lights=[base + "Lights/" + d for d in doors], bed=base + "Lights/Bed"),
        comp("DuzadezDeliveryTutorial", _coliders=["Panorama"] + [base + d for d in doors_all], _1="Lessons/Delivery",
             _delivery=base + "Delivery"),
    ])


# ---------------------------------------------------------------- the first day

def tutorial_scene():
    opening_story()
    panorama()
    t6, t7, t11 = "DuzadezTutor6string", "DuzadezTutor7string", "DuzadezTutor11string"
    # The home: Duzadez welcomes Tavelle, then the home character's
    # conversation opens; its end points at the letters (stage 1). In the
    # evening (stage 15) the conversation opens again and its end leads to
    # the bed (stage 16, which the panorama lights).
    talk = dict(endTarget="Canvas/StoreButton", endOperation="OpenHomeCharacter")
    add_lesson("Home", [
        part("Welcome", "SceneLoadedTutor2", [1], "LessonHomeWelcome", [1], **talk),
        part("Talk", "SceneLoadedTutor2", [1], on_enable=False, store_end=2, showButtons=[2],
             others=["Lessons/Evening#SceneLoadedTutor2"]),
        part("Evening", "SceneLoadedTutor2", [15], on_enable=False, store_end=16, back=True),
        # The conversation opens 1.2 s after the room.
        part("EveningTalk", "SceneLoadedTutor2", [15], endDelay=1.2, **talk),
    ], refs={"SpeechPanelHomeCh": {"tutor2": "Talk"}})
    helped = dict(show=["Lesson/Help"], pulse=["Lesson/Help"])
    add_lesson("Garden", [
        part("Garden", "SceneLoadedTutor6", [5], t6, [1, 2], **helped),
        # Each step after the first waits for what Duzadez asks: buying the
        # spice bed, choosing a spot and a seed, watering, fertilizing, the
        # plant ripening and the harvest, nettle first, then turmeric.
        part("Beds", "SceneLoadedTutor6", [6], t6, range(3, 18), store_end=7, back=True,
             waitFor=["", "BuyBed"] + ["OpenSelector", "Plant", "Water", "Fertilize", "Ripe", "Harvest"] * 2 + [""],
             waitPanelY=GARDEN_WAIT_PANEL_Y),
    ], helper=help_button(("tutor6", ("Beds", "SceneLoadedTutor6"))),
        refs={t: {"tutor6": "Beds"} for t in GARDEN_STEPS})
    add_lesson("Kitchen", [
        part("Kitchen", "SceneLoadedTutor7", [7], t7, [1, 2], **helped),
        part("Grinder", "SceneLoadedTutor7", [8], t7, [3]),
        part("Drying", "SceneLoadedTutor7", [9], t7, [4]),
        # Stage 12 is stored in the cauldron as the brewed potion appears.
        part("Brewed", "SceneLoadedTutor7", [12], t7, [11], back=True),
    ], helper=help_button(("tutor7", ("Grinder", "SceneLoadedTutor7"))))
    add_lesson("CoffeeGrinder", [part("Grind", "SceneLoadedTutor8", [8], store_start=9, back=True)])
    add_lesson("Drying", [
        part("Paint", "SceneLoadedTutor9", [9], t7, [5], store_start=10),
        part("Collected", "SceneLoadedTutor9", [10], t7, [6], on_enable=False, back=True),
    ], refs={"DryingGetToInventar": {"tutor9": "Collected"}})
    add_lesson("Cauldron", [part("Cauldron", "SceneLoadedTutor10", [10], t7, [7, 8, 9, 10], store_end=11)])
    # The shop's last line sends Tavelle to her letters.
    add_lesson("Shop", [part("Shop", "SceneLoadedTutor11", [12], t11, range(1, 9), store_end=13,
                             showButtons=[2])])
