"""The help tours of the garden and the kitchen, and the lesson's spotlight
in every scene that has a lesson canvas.

Runs after tutorial_scene.py (build_scenes.py runs the modules in name
order) and adds to the scenes it wrote:

- "Lesson/Tutorial/Spotlight": the shade with a hole (MaskNewLogic) that a
  lesson step uses when it shows one object: four panels round the hole's
  box, the soft ring over it, four catchers for the ring's corners and the
  pointing finger (PushFinger). Only a tap inside the light reaches the
  scene; a tap on the shade is refused and the finger points again.
- "Lesson/Tour" in the garden and the kitchen: the tour's own shade (its
  ring takes the taps too: nothing under a tour's light reacts), its
  parchment note with the step's text and its next button; and the help
  button's tour data (TuterButton), one set per screen shape.

A tour step's spotlight is given in world units from the scene's moved
object, so the hole stays on its bed or station whatever the screen; the
sets differ in the scene's x (the narrowest screens of a set keep the
step's object in view) and in where the note sits (clear of the light, in
the canvas height of that shape).
"""
import json
import math
import os

from scene_kit import CAMERA_HALF, DATA, SPRITES, binding, button, comp, image, obj, rect, text, write

SHADE = "#ffffffff"   # the shade's own colour is in its sprite
CLEAR = "#ffffff00"   # a catcher: takes touches, draws nothing
TOUR_NEXT_KEY = "TourTapNext"
LIGHT_KEY = "LessonTapInLight"

# The screen shapes (width / height) of the tour data sets: the narrowest of
# each set (for keeping the object in view) and a middle one (for the note).
SETS = [("03", 0.33, 0.38), ("04", 0.4, 0.45), ("05", 0.5, 0.55), ("06", 0.6, 0.65), ("07", 0.7, 0.75),
        ("08", 0.8, 0.85), ("09", 0.9, 0.95), ("1", 1.0, 1.0)]
NOTE_H = 360
TOP_BAR = 320      # canvas units kept clear under the top bar
BOTTOM_BAR = 280   # and over the bottom buttons

# The garden's steps: the part of the garden shown (centre and size in world
# units from the garden's centre).
GARDEN = [((0.0, 3.0), (10.4, 5.2)),     # the herb beds
          ((0.0, -1.3), (10.4, 2.9)),    # the berry beds
          ((1.7, -3.2), (6.6, 2.6)),     # the spice beds
          ((0.0, -5.1), (10.6, 2.4)),    # the mushroom spots
          ((-3.45, 1.75), (3.2, 2.6))]   # one bed: sowing, water, fertilizer, harvest
KITCHEN_STATIONS = ["Drying", "CoffeeGrinder", "DoubleBoiler", "SpiceMortar", "Cauldron"]


def load(scene):
    with open(os.path.join(DATA, "Scenes", scene + ".json"), encoding="utf-8") as fh:
        return json.load(fh)["roots"]


def named(nodes, name):
    return next((n for n in nodes if n["name"] == name), None)


def catcher(name, color=SHADE, sprite="spotlight_shade"):
    return obj(name, [rect((0.5, 0.5), (0, 0), (0, 0), pivot=(0, 0)),
                      image(sprite, color=color, raycastTarget=True), comp("MaskShadeTap")])


def shade(base, hole, ring_takes_taps, finger=None, reason=LIGHT_KEY):
    """A MaskNewLogic shade; `base` is its path, `hole` its hole's path."""
    panels = [catcher(n) for n in ("Top", "Bottom", "Left", "Right")]
    ring = obj("Ring", [rect((0.5, 0.5), (0, 0), (0, 0), pivot=(0, 0)),
                        image("spotlight_ring", color="#ffffffff", raycastTarget=ring_takes_taps)]
               + ([comp("MaskShadeTap")] if ring_takes_taps else []))
    corners = [catcher("Corner%d" % i, CLEAR) for i in range(4)]
    children = panels + [ring] + corners
    fields = dict(hole=hole, top=base + "/Top", bottom=base + "/Bottom", left=base + "/Left",
                  right=base + "/Right", ring=base + "/Ring", corners=[base + "/Corner%d" % i for i in range(4)],
                  pointing=False, reason=reason)
    if finger:
        children.append(obj("Finger", [rect((0.5, 0.5), (170, 221), (0, 0), pivot=(0.42, 0.96)),
                                       image("tour_finger"), comp("PushFinger")], active=False))
        fields["finger"] = base + "/Finger"
    return children, fields


def add_spotlight(roots):
    lesson = named(roots, "Lesson")
    tutorial = named(lesson.get("children", []), "Tutorial") if lesson else None
    if not tutorial:
        return False
    kids = [c for c in tutorial["children"] if c["name"] != "Spotlight"]
    base = "Lesson/Tutorial/Spotlight"
    children, fields = shade(base, "Lesson/Tutorial/Mask", False, finger=True)
    spot = obj("Spotlight", [rect(stretch=True), comp("MaskNewLogic", **fields)], children, active=False)
    at = next(i for i, c in enumerate(kids) if c["name"] == "Shade") + 1
    tutorial["children"] = kids[:at] + [spot] + kids[at:]
    return True


# ------------------------------------------------------------------- the tours

def canvas_half_height(aspect):
    """Half the lesson canvas's height in its units on a screen of `aspect`
    (reference 1080 x 2160, matching width and height half and half)."""
    return math.sqrt(1080 * 2160) / 2 / math.sqrt(aspect)


def world_half(aspect, keep_width):
    """Half the world's visible width and height (units) on a screen of `aspect`."""
    half_h = CAMERA_HALF
    if keep_width and aspect < 0.5:
        half_h *= 0.5 / aspect
    return half_h * aspect, half_h


def tour_sets(steps, keep_width):
    sets = {}
    for name, narrow, mid in SETS:
        half_w, _ = world_half(narrow, keep_width)
        xs, texts = [], []
        for (cx, cy), (w, h) in steps:
            # Slide the scene just enough that the step's object is in view.
            room = half_w - 0.15
            shift = 0.0
            if cx + w / 2 + shift > room:
                shift = room - (cx + w / 2)
            if cx - w / 2 + shift < -room:
                shift = -room - (cx - w / 2)
            xs.append(round(shift, 3))
            # The note goes to the larger free part of the canvas, above or
            # below the light.
            hh = canvas_half_height(mid)
            _, wh = world_half(mid, keep_width)
            k = hh / wh
            top, bottom = (cy + h / 2) * k, (cy - h / 2) * k
            above = (top, hh - TOP_BAR)
            below = (-hh + BOTTOM_BAR, bottom)
            lo, hi = above if above[1] - above[0] >= below[1] - below[0] else below
            y = (lo + hi) / 2
            y = max(-hh + BOTTOM_BAR + NOTE_H / 2, min(hh - TOP_BAR - NOTE_H / 2, y))
            texts.append([0, round(y), 0])
        sets[name] = dict(x=xs, text=texts)
    return sets


def add_tour(scene, roots, prefix, steps, moved, keep_width, tutor_field):
    lesson = named(roots, "Lesson")
    lesson["children"] = [c for c in lesson["children"] if c["name"] != "Tour"]
    help_ = named(lesson["children"], "Help")
    base = "Lesson/Tour/Shade"
    children, fields = shade(base, "Lesson/Tour/Mask", True, reason=TOUR_NEXT_KEY)
    tour = obj("Tour", [rect(stretch=True)], [
        obj("Shade", [rect(stretch=True), comp("MaskNewLogic", **fields)], children),
        obj("Mask", [rect((0.5, 0.5), (0, 0), (0, -20000))], active=False),
        obj("Note", [rect((0.5, 0.5), (720, NOTE_H), (0, 0)), image("tour_panel", imageType="sliced")], [
            obj("Text", [rect((0.5, 0.5), (600, 250), (-10, 0)),
                         text("", 40, bestFit=True, minSize=24, maxSize=40, wrap=True),
                         comp("LocalizedText", key=prefix + "1")]),
        ]),
        button("Next", (1, 0), (170, 170), (-130, 150), "button_round",
               [binding("Lesson/Help", "OpenTutor", component="TuterButton")], sound="",
               children=[obj("Arrow", [rect((0.5, 0.5), (116, 116), (4, 6)), image("icon_next_arrow")])]),
    ], active=False)
    # The tour's overlay lies under the help button, over the lesson's panel.
    at = lesson["children"].index(help_)
    lesson["children"].insert(at, tour)
    sets = tour_sets(steps, keep_width)
    tb = next(c for c in help_["components"] if c["type"] == "TuterButton")
    tb.update(colliders=[moved], tuterText="Lesson/Tour/Note", Mask="Lesson/Tour/Mask",
              Desc="Lesson/Tour/Note/Text", shade="Lesson/Tour", local=prefix, buttonNext="Lesson/Tour/Next")
    for name, s in sets.items():
        tb["xFl" + name] = s["x"]
        tb["mask" + name] = [[cx, cy, 0] for (cx, cy), _ in steps]
        tb["maskSkale" + name] = [[w, h, 1] for _, (w, h) in steps]
        tb["TextPos" + name] = s["text"]
    # Outside the lesson the help button is always there; during the lesson
    # it waits until Duzadez asks for it.
    help_["active"] = True
    write(scene, roots)


def kitchen_steps(roots):
    kitchen = named(roots, "Kitchen")
    corners = {c["name"]: c["position"] for c in named(kitchen["children"], "Corners")["children"]}
    steps = []
    for s in KITCHEN_STATIONS:
        (x0, y0, _), (x1, y1, _) = corners[s + "LeftTop"], corners[s + "RightBottom"]
        steps.append(((round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)),
                      (round(abs(x1 - x0) + 0.3, 3), round(abs(y0 - y1) + 0.3, 3))))
    return steps


# The shop's door knob in the panorama (house units), where the brass
# handle that jiggles sits while the lesson lights the shop.
SHOP_KNOB = (6.0, -6.62)
HANDLE_SIZE = 0.8  # world units across


def add_door_handle():
    roots = load("MainPerspective")
    pano = named(roots, "Panorama")
    house = named(pano["children"], "House")
    lights = named(house["children"], "Lights")
    shop = named(lights["children"], "Shop")
    (lx, ly, _), (s, _, _) = shop["position"], shop["scale"]
    shop["children"] = [c for c in shop.get("children", []) if c["name"] != "Handle"]
    k = HANDLE_SIZE / (SPRITES["door_handle"]["size"][0] / 100.0) / s
    shop["children"].append(obj("Handle", [comp("SpriteRenderer", sprite="door_handle", sortingLayer="Background",
                                                orderInLayer=6), comp("DoorHandleHint")],
                                position=[round((SHOP_KNOB[0] - lx) / s, 3), round((SHOP_KNOB[1] - ly) / s, 3), -0.1],
                                scale=[round(k, 4), round(k, 4), 1]))
    write("MainPerspective", roots)


# Kitchen lesson parts whose line names a station: the spotlight shows it,
# and a tap in its light opens it.
KITCHEN_SPOTS = {"Grinder": "Kitchen/CoffeeGrinderGlow", "Drying": "Kitchen/DryingGlow"}
# The grinder sits low: Duzadez and her panel move up, clear of its light.
KITCHEN_MOVES = {"Grinder": dict(panelPos=[[0, 1250, 0]], guidePos=[[190, 1700, 0]])}


def add_kitchen_spots(roots):
    lessons = named(roots, "Lessons")
    for part in lessons.get("children", []):
        if part["name"] in KITCHEN_SPOTS:
            part["components"][0]["spots"] = [KITCHEN_SPOTS[part["name"]]]
            part["components"][0].update(KITCHEN_MOVES.get(part["name"], {}))


def tutorial_tours_scene():
    add_door_handle()
    for f in sorted(os.listdir(os.path.join(DATA, "Scenes"))):
        scene = f[:-5]
        roots = load(scene)
        if add_spotlight(roots):
            write(scene, roots)
    roots = load("Garden")
    add_tour("Garden", roots, "GardenTour", GARDEN, "Garden", True, "tutor6")
    roots = load("Kitchen")
    add_kitchen_spots(roots)
    add_tour("Kitchen", roots, "KitchenTour", kitchen_steps(roots), "Kitchen", False, "tutor7")
