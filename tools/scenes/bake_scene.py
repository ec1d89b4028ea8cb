"""The pie game's scene (data/Scenes/Bake.json): the bakehouse with four
chutes and four catch circles below them, the clock and the progress bar,
the pie choice (the cauldron head in bake mode over the pies' vegetables and
spices), the time-up panel and the success card with the baked pie. Built by
build_scenes.py; the art is written by tools/art/bake_art.py (the falling
vegetables are the ingredient pictures).
"""
import json
import os

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button
import cauldron_scene

SCENE = "Bake"
CANVAS = "BakeCanvas"
GAME = "Game"
CHOICE = CANVAS + "/Choice"
SHEET = CHOICE + "/Sheet"
HEAD = SHEET + "/Head"
CONTENT = SHEET + "/List/Viewport/Content"
SUCCESS = CANVAS + "/Success"
TIME_UP = CANVAS + "/TimeUp"

RECIPES = json.load(open(os.path.join(kit.DATA, "Content", "recipes.json"), encoding="utf-8"))["pies"]
BRUSSELS_RECIPE, BRUSSELS_TALLY = "VegBrusselsSproutsEmpty", "VegBrusselssproutsEmpty"

# The game's vegetable order; each vegetable's falling picture and circle.
VEGETABLES = ["carrot", "basil", "artichoke", "brusselsSprouts", "cauliflower", "paprika", "pumpkin", "radish",
              "dill", "blackPepper", "saffron"]
PIES = ["pumpkinPie", "favoriteTreatOfFrogs", "brusselsMystery", "theMagicOfFire", "witchCabbage"]
# The cauldron head's pie buttons, by its field names.
HEAD_PIES = ["pumpkinPie", "brusselsMystery", "favoriteTreatOfFrogs", "theMagicOfFire", "witchCabbage"]

COLUMNS = [-3.75, -1.25, 1.25, 3.75]
CHUTE_Y = 5.0
FALLING_SCALE = 0.5
CIRCLE_Y = -5.6
FALL_SPEED = 3.0


def bake_identifiers():
    """What the pie choice lists: every pie ingredient, as the store keeps it."""
    out = []
    for pie in RECIPES:
        for i in pie["ingredients"]:
            i = BRUSSELS_TALLY if i == BRUSSELS_RECIPE else i
            if i not in out:
                out.append(i)
    return out


def sprite(name, order, **kw):
    c = comp("SpriteRenderer", sprite=name, orderInLayer=order)
    c.update(kw)
    return c


# ---------------------------------------------------------------- the world

def game():
    chutes, circles = [], []
    for k, x in enumerate(COLUMNS):
        chutes.append(obj("Chute%d" % k, [sprite("bake_chute", 3)], [
            obj("SpawnPoint", position=[0, -0.2, 0])], position=[x, CHUTE_Y, 0]))
        circles.append(obj("Circle%d" % k, [
            sprite("", 4),
            comp("CircleCollider2D", radius=1.05),
            comp("CircleZone", spawnPoint=GAME + "/Chutes/Chute%d/SpawnPoint" % k, radius=1.0,
                 spawner=GAME + "#VegetablesSpawner", picture=GAME + "/Circles/Circle%d#SpriteRenderer" % k,
                 hint=GAME + "/Circles/Circle%d/Hint#SpriteRenderer" % k),
        ], [obj("Hint", [sprite("", 5, color="#ffffff8c")], position=[0, 0, -0.01], scale=[0.34, 0.34, 1])],
            position=[x, CIRCLE_Y, -1]))
    template = obj("VegetableTemplate", [sprite("", 8), comp("Vegetables", spriteRenderer=GAME + "/VegetableTemplate#SpriteRenderer")],
                   active=False, position=[0, 30, 0], scale=[FALLING_SCALE, FALLING_SCALE, 1])
    return obj(GAME, [comp("VegetablesSpawner", vegetablesTemplate=GAME + "/VegetableTemplate",
                           vegetablesParent=GAME + "/Falling", speed=FALL_SPEED, types=list(range(len(VEGETABLES))),
                           spriteTypes=list(range(len(VEGETABLES))), sprites=VEGETABLES,
                           randomVegetablesTypeChance=2, vegetablesPoolSize=4, spawnInterval=1.0,
                           circleZones=[GAME + "/Circles/Circle%d#CircleZone" % k for k in range(4)],
                           progressBar=CANVAS + "/Top/Bar/Fill#Image"),
                      comp("TimerManager", timerText=CANVAS + "/Top/Clock/Time", bootstraper=GAME + "#Bootstraper"),
                      comp("Bootstraper", bg=CHOICE, circle=[GAME + "/Circles/Circle%d#CircleZone" % k for k in range(4)],
                           vegetablesSpawner=GAME + "#VegetablesSpawner", timerManager=GAME + "#TimerManager",
                           modalEndTime=TIME_UP, modalWinGame=SUCCESS + "/Card", winImage=SUCCESS + "/Card/Icon#Image",
                           winName=SUCCESS + "/Card/Name", pieSprites=["potion_" + p for p in PIES],
                           open=SUCCESS + "#OpenSucceedMiniGamePanel"),
                      comp("VegetableSpriteMapping", circles=["bake_circle_" + v for v in VEGETABLES])],
               [obj("Chutes", children=chutes), obj("Circles", children=circles), obj("Falling"), template])


# ---------------------------------------------------------------- the interface

def label(key, size, width, height, pos=(0, 0), color="#4a2f20ff", anchor=(0.5, 0.5), **kw):
    return obj("Label", [rect(anchor, (width, height), pos),
                         text("", size, color=color, bestFit=True, minSize=24, maxSize=size, **kw),
                         comp("LocalizedText", key=key)])


def top():
    clock = obj("Clock", [rect((0.5, 1), (340, 140), (0, -270)), image("bake_clock")], [
        obj("Time", [rect((0.5, 0.5), (200, 90), (40, 4)),
                     text("01:00", 60, color="#4a2f20ff", bestFit=True, minSize=24, maxSize=60, wrap=False)])])
    # Right of the letters and book buttons at the left edge.
    bar = obj("Bar", [rect((0.5, 1), (620, 80), (110, -400)), image("bake_bar_frame")], [
        obj("Fill", [rect((0.5, 0.5), (580, 40), (0, 0)),
                     image("bake_bar_fill", imageType="filled", fillMethod="horizontal", fillAmount=0.0)])])
    # Beside the back button at the bottom left.
    hint = obj("Hint", [rect((0.5, 0), (800, 120), (80, 70)), image("alert_banner", imageType="sliced")], [
        label("BakeTapCircle", 36, 760, 104, wrap=True)])
    return obj("Top", [rect(stretch=True)], [clock, bar, hint])


def head():
    slots = []
    for i in range(4):
        slots.append(obj("Slot%d" % i, [rect((0.5, 0.5), (150, 150), (-390 + 150 * i, 0)), image("brew_slot")], [
            obj("Icon", [rect((0.5, 0.5), (256, 256), (0, 0)), image("", color="#ffffff00")], scale=[0.5, 0.5, 1]),
        ]))
    cancel = button("Cancel", (0.5, 0.5), (120, 120), (-390 + 150 * 4 - 10, 0), "button_minus",
                    [binding(HEAD, "Cancel", component="CauldronHead")], sound="little_click")
    cancel["components"][1]["color"] = "#ffffff00"
    cancel["components"][1]["raycastTarget"] = False
    favi = obj("Pie", [rect((0.5, 0.5), (256, 256), (360, 40)), image("", color="#ffffff00", enabled=False)],
               scale=[0.55, 0.55, 1])
    pies = []
    for name in HEAD_PIES:
        b = button(name, (0.5, 0.5), (250, 110), (360, -70), "button_primary",
                   [binding(HEAD, "BakePie", name, component="CauldronHead")], sound="big_click",
                   children=[obj("Label", active=False, components=[
                       rect((0.5, 0.5), (210, 80), (0, 4)),
                       text("", 44, color="#fff4dcff", bestFit=True, minSize=24, maxSize=44, wrap=False,
                            outlineWidth=4, outlineColor="#5a3b2aff"),
                       comp("LocalizedText", key="BakeStart")])])
        b["components"][1]["color"] = "#ffffff00"
        b["components"][1]["raycastTarget"] = False
        pies.append(b)
    fields = {n: HEAD + "/" + n + "#Image" for n in HEAD_PIES}
    return obj("Head", [rect((0.5, 1), (1000, 260), (0, -190)),
                        comp("CauldronHead", images=[HEAD + "/Slot%d/Icon#Image" % i for i in range(4)],
                             cancel=HEAD + "/Cancel#Image", favi=HEAD + "/Pie#Image", itsBake=True,
                             bakeGame=GAME, **fields)],
               slots + [cancel, favi] + pies)


def inventory():
    return cauldron_scene.inventory(SHEET, bake_identifiers(), "BakeNothingToBake", min_size=24)


def choice():
    title = obj("Title", [rect((0.5, 1), (800, 80), (0, -70)),
                          text("", 44, bestFit=True, minSize=24, maxSize=44, wrap=False),
                          comp("LocalizedText", key="BakePickVegetables")])
    sheet = obj("Sheet", [rect((0.5, 0), (1060, 1240), (0, 520)), image("paper_sheet", imageType="sliced",
                                                                       raycastTarget=True),
                          comp("EmptyStockNotice", inventar=CONTENT + "#LoadInventar", notice=SHEET + "/List/Empty")],
                [title, head(), inventory(), obj("RowTemplate", template="InventoryRow")])
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3666", raycastTarget=True)])
    return obj("Choice", [rect(stretch=True)], [shade, sheet])


def ribbon(key):
    return obj("Ribbon", [rect((0.5, 1), (620, 165), (0, 10)), image("ribbon_title")], [
        obj("Title", [rect((0.5, 0.5), (420, 90), (0, 12)),
                      text("", 52, color="#fff4dcff", bestFit=True, minSize=24, maxSize=52, wrap=False,
                           outlineWidth=4, outlineColor="#5a3b2aff"),
                      comp("LocalizedText", key=key)])])


def primary(name, pos, width, key, bindings, sound="big_click"):
    return button(name, (0.5, 0), (width, 130), pos, "button_primary", bindings, sound=sound,
                  children=[obj("Label", [rect((0.5, 0.5), (width - 50, 90), (0, 4)),
                                          text("", 46, color="#fff4dcff", bestFit=True, minSize=24, maxSize=46,
                                               wrap=False, outlineWidth=4, outlineColor="#5a3b2aff"),
                                          comp("LocalizedText", key=key)])])


def time_up():
    card = obj("Card", [rect((0.5, 0.5), (760, 720), (0, 60)), image("panel_parchment", imageType="sliced")], [
        ribbon("BakeTimeUp"),
        obj("Text", [rect((0.5, 0.5), (640, 260), (0, 60)),
                     text("", 44, bestFit=True, minSize=24, maxSize=44, wrap=True),
                     comp("LocalizedText", key="BakeTimeUpText")]),
        primary("Retry", (-170, 110), 320, "BakeRetry", [binding(GAME, "Retry", component="Bootstraper")]),
        primary("Leave", (170, 110), 320, "BakeLeave", [binding(GAME, "Leave", component="Bootstraper")],
                sound="click_back"),
    ])
    return obj("TimeUp", [rect(stretch=True)], [
        obj("Background", [rect(stretch=True), image("", color="#1d1a36b3", raycastTarget=True)]), card],
               active=False)


def success_panel():
    card = obj("Card", [rect((0.5, 0.5), (700, 820), (0, 60)), image("panel_parchment", imageType="sliced")], [
        ribbon("BakePieReady"),
        obj("Icon", [rect((0.5, 0.5), (256, 256), (0, 90)), image("", enabled=False)], scale=[1.2, 1.2, 1]),
        obj("Name", [rect((0.5, 0.5), (600, 90), (0, -130)),
                     text("", 48, bestFit=True, minSize=24, maxSize=48, wrap=False)]),
        primary("Take", (0, 110), 340, "BakeTakePie",
                [binding(SUCCESS, "ClosePanel", component="OpenSucceedMiniGamePanel")]),
    ], active=False, scale=[0.7, 0.7, 1])
    background = obj("Background", [rect(stretch=True), image("", color="#1d1a3600", raycastTarget=True)],
                     active=False)
    return obj("Success", [rect(stretch=True),
                           comp("OpenSucceedMiniGamePanel", backGround=SUCCESS + "/Background#Image",
                                resPanel=SUCCESS + "/Card")],
               [background, card])


def canvas():
    return obj(CANVAS, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)],
               [top(), choice(), time_up(), success_panel()])


def bake_scene():
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), kit.world_backdrop("bg_bake_house"),
                      game(), canvas()])
