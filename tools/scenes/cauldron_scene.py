"""The cauldron scene (data/Scenes/Cauldron.json): the cauldron on its hearth
with the fire and its gauge, the steam column, the star chart with one
constellation per potion of the content (data/Content/constellations.json),
the ingredient sheet with the brew head and the inventory list, the brewing
card and the success panel. Built by build_scenes.py; the art is written by
tools/art/cauldron_art.py.
"""
import json
import os

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button

SCENE = "Cauldron"
CANVAS = "CauldronCanvas"
SHEET = CANVAS + "/Brewing/Sheet"
HEAD = SHEET + "/Head"
CONTENT = SHEET + "/List/Viewport/Content"
SKY = "Sky"
SUCCESS = CANVAS + "/Success"

CONTENT_DIR = os.path.join(kit.DATA, "Content")
CONSTELLATIONS = json.load(open(os.path.join(CONTENT_DIR, "constellations.json"), encoding="utf-8"))["potions"]
RECIPES = json.load(open(os.path.join(CONTENT_DIR, "recipes.json"), encoding="utf-8"))["potions"]
INGREDIENTS = json.load(open(os.path.join(CONTENT_DIR, "ingredients.json"), encoding="utf-8"))

# The star chart: centre and half side in world units; star coordinates are
# 0..1 of the chart, y downwards.
CHART_CENTRE = (0.0, 3.3)
CHART_HALF = 4.0
CANVAS_TEXELS = 256
STAR_PICTURES = 5   # star_0 .. star_4: a star shows star_k after k drawn links
STEAM_SLICES = 6
FIRE_FRAMES = 4
GAUGE_SPAN = 3.0    # the pointer runs from -GAUGE_SPAN (power 0) to 0 (power 1)

# Ink colours of the drawn links (the last one is never drawn).
LINK_PALETTE = ["#ffe38fff", "#fff4dcff", "#cfe2ffff", "#9ff0c8ff", "#ffd27aff", "#00000000"]


def cauldron_identifiers():
    """What the cauldron's inventory lists: every identifier a potion recipe
    uses, in the order of the stations, then cones and vegetables."""
    used = []
    for r in RECIPES:
        for i in r["ingredients"]:
            if i not in used:
                used.append(i)
    order = {"Drying": 0, "CoffeeGrinder": 1, "SpiceMortar": 2, "DoubleBoiler": 3}

    def key(ident):
        for suffix, n in order.items():
            if ident.endswith(suffix):
                return (n, used.index(ident))
        return (4 if not ident.startswith("Veg") else 5, used.index(ident))
    return sorted(used, key=key)


def icon_of(ident):
    raw = INGREDIENTS["processed"].get(ident)
    if raw:
        return raw
    for veg in INGREDIENTS["vegetables"]:
        if ident in (veg["tally"], veg["recipeSpelling"]):
            return veg["name"] if veg["name"] in kit.SPRITES else veg["name"]
    return ident


def sprite(name, order, color=None, enabled=True, layer=None):
    c = comp("SpriteRenderer", sprite=name, orderInLayer=order)
    if color:
        c["color"] = color
    if not enabled:
        c["enabled"] = False
    if layer:
        c["sortingLayer"] = layer
    return c


# ---------------------------------------------------------------- the hearth

def hearth():
    flames = ["fire_%d" % i for i in range(FIRE_FRAMES)]
    fire = obj("Fire", [sprite(flames[0], 4, color="#ffffff00"),
                        comp("BoxCollider2D", size=[3.8, 2.6], offset=[0, 0.3]),
                        comp("CauldronFire", Scale="Gauge/Pointer", spriteRenderer="Cauldron/Fire#SpriteRenderer",
                             slids=flames, speed=0.1, Push=CANVAS + "/FireHint")],
               tag="Collider", position=[0, -2.25, -0.5])
    embers = obj("Embers", [comp("ParticleSystem", sprite="spark_soft", emissionRate=5, lifetime=1.4,
                                 startSpeed=[0.4, 0.9], direction=90, spread=35, startSize=[0.08, 0.18],
                                 endSizeScale=0.3, shapeRadius=1.0,
                                 colorOverLife=[{"time": 0, "color": "#ffd27a00"}, {"time": 0.2, "color": "#ffd27acc"},
                                                {"time": 1, "color": "#f2b43f00"}]),
                            comp("ParticleRenderer", orderInLayer=6)], position=[0, -2.0, -0.6])
    return obj("Cauldron", children=[
        obj("Logs", [sprite("hearth_logs", 3)], position=[0, -2.75, 0]),
        fire,
        obj("Pot", [sprite("cauldron_pot", 5)], position=[0, 0, -0.2]),
        embers,
    ], position=[0, -5.0, 0])


def steam():
    slices = []
    for i in range(STEAM_SLICES):
        slices.append(obj("Slice%d" % i, [sprite("steam_slice_%d" % (i % 3), 2, color="#ffffff00")],
                          position=[0.18 * (1 if i % 2 else -1), -2.4 + 1.25 * i, 0], scale=[1 + 0.06 * i, 1, 1]))
    paths = ["SteamAnchor/Steam/Slice%d#SpriteRenderer" % i for i in range(STEAM_SLICES)]
    column = obj("Steam", [comp("CauldronSteam", slices=paths, fire="Cauldron/Fire#CauldronFire",
                                points=SKY + "#PointsCauldronManager", plain=SKY + "/Chart",
                                scaleLine="Gauge/Band#SpriteRenderer")],
                 slices, position=[0, 4.24, 0])
    return obj("SteamAnchor", children=[column], position=[0, -9.0, 1])


def gauge():
    return obj("Gauge", children=[
        obj("Frame", [sprite("gauge_frame", 20)], position=[-GAUGE_SPAN / 2, 0, 0]),
        obj("Band", [sprite("gauge_band", 21, color="#77abab00")], position=[-GAUGE_SPAN / 2, 0, -0.01]),
        obj("Window", [sprite("gauge_window", 22)], position=[-GAUGE_SPAN * 0.3, 0, -0.02]),
        obj("Pointer", [sprite("gauge_pointer", 23)], position=[-GAUGE_SPAN, 0.05, -0.03]),
    ], position=[GAUGE_SPAN / 2, -9.45, -1])


# ---------------------------------------------------------------- the sky

def star_position(s):
    cx, cy = CHART_CENTRE
    return [round(cx + (s["x"] - 0.5) * 2 * CHART_HALF, 3), round(cy + (0.5 - s["y"]) * 2 * CHART_HALF, 3)]


def constellation(name, data):
    base = SKY + "/Constellations/" + name
    neighbours = {s["id"]: [] for s in data["stars"]}
    for a, b in data["links"]:
        neighbours[a].append(b)
        neighbours[b].append(a)
    stars = []
    for s in data["stars"]:
        links = neighbours[s["id"]]
        stars.append(obj("Star%d" % s["id"], [
            sprite("star_0", 9, enabled=False),
            comp("CircleCollider2D", radius=0.5, enabled=False),
            comp("PointCauldron", points=[base + "/Star%d#PointCauldron" % n for n in links],
                 paint=SKY + "/StarCanvas#PaintCouldronStars",
                 stars=["star_%d" % min(k, STAR_PICTURES - 1) for k in range(len(links) + 1)], id=s["id"]),
        ], position=star_position(s) + [-0.5]))
    return obj(name, [comp("CauldronCheckPoints", manager=SKY + "#PointsCauldronManager")], stars, active=False)


def sky():
    names = list(CONSTELLATIONS)
    cx, cy = CHART_CENTRE
    side = 2 * CHART_HALF
    hint = obj("Hint", [comp("TextMesh", text="", font="Roman", characterSize=0.5, color="#4a2f20ff",
                             alignment="middle-center", orderInLayer=12),
                        comp("LocalizedText", key="CauldronDrawStars")], position=[0, -CHART_HALF - 0.35, -0.1])
    chart = obj("Chart", [sprite("star_chart", 6)], [hint], position=[cx, cy, 0.2], active=False)
    figure = obj("Figure", [sprite("", 7, color="#22130b00")], position=[cx, cy, 0.1], active=False)
    canvas = obj("StarCanvas", [sprite("", 8), comp("BoxCollider2D", size=[side, side]),
                                comp("PaintCouldronStars", _textureSize=CANVAS_TEXELS, _brushSize=7, _steep=2.0,
                                     colors=LINK_PALETTE, _collider=SKY + "/StarCanvas#BoxCollider2D", drowMod=True)],
                 position=[cx, cy, 0])
    return obj(SKY, [comp("PointsCauldronManager", points=[SKY + "/Constellations/" + n for n in names],
                          panel=SUCCESS, cauldronHead=HEAD + "#CauldronHead", namesPotions=names,
                          sprite=SKY + "/Figure#SpriteRenderer", sprites=["figure_" + n for n in names],
                          successIcon=SUCCESS + "/Card/Icon#Image", successName=SUCCESS + "/Card/Name")],
               [chart, figure, canvas, obj("Constellations", children=[constellation(n, CONSTELLATIONS[n]) for n in names])])


# ---------------------------------------------------------------- the interface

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
    favi = obj("Potion", [rect((0.5, 0.5), (256, 256), (360, 40)), image("", color="#ffffff00", enabled=False)],
               scale=[0.55, 0.55, 1])
    drop = button("Brew", (0.5, 0.5), (250, 110), (360, -70), "button_primary",
                  [binding(HEAD, "Drop", component="CauldronHead")], sound="big_click",
                  children=[obj("Label", active=False, components=[rect((0.5, 0.5), (210, 80), (0, 4)),
                                          text("", 44, color="#fff4dcff", bestFit=True, minSize=20, maxSize=44, wrap=False,
                                               outlineWidth=4, outlineColor="#5a3b2aff"),
                                          comp("LocalizedText", key="CauldronBrew")])])
    drop["components"][1]["color"] = "#ffffff00"
    drop["components"][1]["raycastTarget"] = False
    return obj("Head", [rect((0.5, 1), (1000, 260), (0, -190)),
                        comp("CauldronHead", images=[HEAD + "/Slot%d/Icon#Image" % i for i in range(4)],
                             buttonClose=SHEET + "/Close#Image", cancel=HEAD + "/Cancel#Image",
                             drop=HEAD + "/Brew#Image", favi=HEAD + "/Potion#Image",
                             resFavi=CANVAS + "/Card/Icon#Image", namePotionRes=CANVAS + "/Card/Name",
                             resultCard=CANVAS + "/Card", sheet=CANVAS + "/Brewing")],
               slots + [cancel, favi, drop])


def inventory(sheet=SHEET, idents=None, empty_key="CauldronNothingToBrew", min_size=20):
    """The scrolling list of what can go into the head: one row per
    ingredient of `idents` (the cauldron's by default), and the line shown
    when none is in stock. The bake house uses it over its vegetables."""
    idents = cauldron_identifiers() if idents is None else idents
    head_path = sheet + "/Head"
    content_path = sheet + "/List/Viewport/Content"
    content = obj("Content", [comp("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                   sizeDelta=[1000, 0], anchoredPosition=[0, 0]),
                              comp("VerticalLayoutGroup", spacing=10, padding=[0, 0, 10, 10], fitContent=True),
                              comp("LoadInventar", strings=sheet + "/RowTemplate", parant=content_path, designations=idents,
                                   favicons=[icon_of(i) for i in idents], AncorUp=sheet + "/List/Up",
                                   AncorDown=sheet + "/List/Down", doubleBoiler="badge_DoubleBoiler",
                                   coffeeGrinder="badge_CoffeeGrinder", spiceMortar="badge_SpiceMortar",
                                   drying="badge_Drying"),
                              comp("ChoiceItemInSelector", ItsCauldron=True, cauldronHead=head_path + "#CauldronHead")])
    viewport = obj("Viewport", [rect(stretch=True), image("", color="#ffffff01", raycastTarget=True), comp("Mask"),
                                comp("ScrollRect", content=content_path + "#RectTransform", horizontal=False, vertical=True)],
                   [content])
    empty = obj("Empty", [rect((0.5, 0.5), (820, 200), (0, 0)),
                          text("", 40, color="#8c6c52ff", bestFit=True, minSize=min_size, maxSize=40, wrap=True),
                          comp("LocalizedText", key=empty_key)])
    return obj("List", [rect((0.5, 0), (1000, 700), (0, 420))], [
        empty,
        obj("Up", [rect((0.5, 1), (10, 10), (0, 200))]),
        obj("Down", [rect((0.5, 0), (10, 10), (0, -200))]),
        viewport,
    ])


def sheet():
    title = obj("Title", [rect((0.5, 1), (800, 80), (0, -70)),
                          text("", 44, bestFit=True, minSize=20, maxSize=44, wrap=False),
                          comp("LocalizedText", key="CauldronPickIngredients")])
    close = button("Close", (1, 1), (120, 120), (-60, -40), "button_close",
                   [binding(SHEET, "Hide", component="ShowHide")], sound="pop_up_close")
    row = obj("RowTemplate", template="InventoryRow")
    return obj("Sheet", [rect((0.5, 0), (1060, 1240), (0, 620)), image("paper_sheet", imageType="sliced", raycastTarget=True),
                         comp("ShowHide"),
                         comp("EmptyStockNotice", inventar=CONTENT + "#LoadInventar", notice=SHEET + "/List/Empty")], [title, head(), inventory(), row, close])


def brewing():
    basket = button("Basket", (1, 0), (160, 160), (-110, 120), "button_round",
                    [binding(SHEET, "Show", component="ShowHide")], sound="open_paper",
                    children=[obj("Icon", [rect((0.5, 0.5), (110, 110), (0, 6)), image("icon_herbs")])])
    return obj("Brewing", [rect(stretch=True)], [basket, sheet()])


def result_card():
    # On the right, clear of the quick book under the wallet on the left.
    return obj("Card", [rect((1, 1), (420, 170), (-230, -330)), image("panel_parchment", imageType="sliced")], [
        obj("Icon", [rect((0.5, 0.5), (256, 256), (-130, 0)), image("", enabled=False)], scale=[0.5, 0.5, 1]),
        obj("Caption", [rect((0.5, 0.5), (250, 50), (60, 32)),
                        text("", 30, color="#8c6c52ff", bestFit=True, minSize=16, maxSize=30, wrap=False),
                        comp("LocalizedText", key="CauldronBrewing")]),
        obj("Name", [rect((0.5, 0.5), (260, 70), (60, -22)),
                     text("", 36, bestFit=True, minSize=16, maxSize=36, wrap=True)]),
    ], active=False)


def fire_hint():
    return obj("FireHint", [rect((0.5, 0), (620, 110), (0, 270)), image("alert_banner", imageType="sliced")], [
        obj("Text", [rect((0.5, 0.5), (580, 96), (0, 0)),
                     text("", 40, bestFit=True, minSize=24, maxSize=40, wrap=True),
                     comp("LocalizedText", key="CauldronTapFire")]),
    ])


def success_panel():
    # The shell's buttons are put away while the potion card shows; its Take
    # button is the way out.
    card = obj("Card", [rect((0.5, 0.5), (700, 820), (0, 60)), image("panel_parchment", imageType="sliced"),
                        comp("PanelHidesButtons")], [
        obj("Ribbon", [rect((0.5, 1), (620, 165), (0, 10)), image("ribbon_title")], [
            obj("Title", [rect((0.5, 0.5), (420, 90), (0, 12)),
                          text("", 52, color="#fff4dcff", bestFit=True, minSize=24, maxSize=52, wrap=False,
                               outlineWidth=4, outlineColor="#5a3b2aff"),
                          comp("LocalizedText", key="CauldronPotionReady")])]),
        obj("Icon", [rect((0.5, 0.5), (256, 256), (0, 90)), image("", enabled=False)], scale=[1.2, 1.2, 1]),
        obj("Name", [rect((0.5, 0.5), (600, 90), (0, -130)),
                     text("", 48, bestFit=True, minSize=20, maxSize=48, wrap=False)]),
        obj("Stamp", [rect((0.5, 0.5), (100, 100), (215, 150)), image("stamp_brewed", color="#ffffff00"),
                      comp("StampLogic", shtamp=SUCCESS + "/Card/Stamp", shtampImage=SUCCESS + "/Card/Stamp#Image")]),
        button("Take", (0.5, 0), (340, 130), (0, 110), "button_primary",
               [binding(SUCCESS, "ClosePanel", component="OpenSucceedMiniGamePanel")], sound="big_click",
               children=[obj("Label", [rect((0.5, 0.5), (290, 90), (0, 4)),
                                       text("", 46, color="#fff4dcff", bestFit=True, minSize=20, maxSize=46, wrap=False,
                                            outlineWidth=4, outlineColor="#5a3b2aff"),
                                       comp("LocalizedText", key="CauldronTakePotion")])]),
    ], active=False, scale=[0.7, 0.7, 1])
    background = obj("Background", [rect(stretch=True), image("", color="#1d1a3600", raycastTarget=True)],
                     active=False)
    return obj("Success", [rect(stretch=True),
                           comp("OpenSucceedMiniGamePanel", backGround=SUCCESS + "/Background#Image",
                                resPanel=SUCCESS + "/Card")],
               [background, card])


def canvas():
    return obj(CANVAS, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)],
               [fire_hint(), result_card(), brewing(), success_panel()])


def cauldron_scene():
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), kit.world_backdrop("bg_cauldron"),
                      hearth(), steam(), gauge(), sky(), canvas()])
