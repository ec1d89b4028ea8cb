"""The drying rack (data/Scenes/Drying.json): five hooks on a pole, each
with its "plus" that opens the ingredient sheet and its collect badge; the
painting board that slides up from the bottom, with the linen canvas, the
picture to paint over and its check points; the little card with the
current picture. Built by build_scenes.py; the pictures and their check
points come from tools/art/drying_pictures.py.
"""
import os
import sys

import scene_kit as kit
import stations_kit as sk
from scene_kit import obj, comp, rect, image, text

sys.path.insert(0, os.path.join(kit.ROOT, "tools", "art"))
import drying_pictures  # noqa: E402

SCENE = "Drying"
ROOT = "Drying"
CANVAS = "DryingCanvas"
HERBS = sk.station_items("Drying")
SLOT_X = [(k - 2) * 1.9 for k in range(5)]
SLOT_Y = 2.45           # the hook tips of the rack
RACK_Y = 3.2
PANEL = ROOT + "/Panel"
BOARD_REST_Y = -14.7    # only the pull tab shows at the bottom of the screen
CANVAS_UNITS = 7.2      # the linen's painted square, in world units
TEXELS = drying_pictures.SIZE
HANDLE_Y = 4.9
# Watercolours; the last entry is never drawn.
PALETTE = ["#7aa85aff", "#a48fcbff", "#e88a7aff", "#f2b43fff", "#8fc6d8ff", "#dc7f98ff", "#fcf3dcff"]


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def slot(k):
    n = k + 1
    base = ROOT + "/Slots/Slot%d" % n
    plus = obj("Plus", [sprite("drying_slot_plus", 6), comp("BoxCollider2D", size=[1.5, 1.5]),
                        comp("OpenSelectorInMiniGames", **sk.drying_opener_fields(CANVAS, k, plus_paths()))],
               tag="Collider", position=[0, -1.2, -0.3])
    herb = obj("Herb", [sprite("", 4)], position=[0, 0.12, -0.1], scale=[1.2, 1.2, 1])
    collect = obj("Collect", [sprite("drying_collect", 7), comp("BoxCollider2D", size=[1.3, 1.3]),
                              comp("DryingGetToInventar", drying=base + "#DryingGetTime")],
                  tag="Collider", position=[0, -3.35, -0.4], active=False)
    return obj("Slot%d" % n, [comp("DryingGetTime", namePluse="Pluse%d" % n, GetToInvetar=base + "/Collect",
                                   Pluse=base + "/Plus", names=HERBS,
                                   sprites=["drying_fresh_" + h for h in HERBS],
                                   spritesDriyed=["drying_dried_" + h for h in HERBS],
                                   spriteFlower=base + "/Herb#SpriteRenderer")],
               [herb, plus, collect], position=[SLOT_X[k], SLOT_Y, 0])


def plus_paths():
    return [ROOT + "/Slots/Slot%d/Plus" % (k + 1) for k in range(5)]


def picture_points(name):
    pts = drying_pictures.check_points(name)
    return obj(name, [comp("PointsDraw")],
               [obj("P%d" % i, position=[x, y, 0]) for i, (x, y) in enumerate(pts)])


def board():
    canvas_path = PANEL + "/Canvas"
    names = list(drying_pictures.PICTURES)
    half = CANVAS_UNITS / 2
    points = obj("Points", children=[picture_points(n) for n in names],
                 position=[-half, -half, 0], scale=[CANVAS_UNITS / TEXELS, CANVAS_UNITS / TEXELS, 1])
    paint = obj("Canvas", [
        sprite("", 21),
        comp("BoxCollider2D", size=[CANVAS_UNITS, CANVAS_UNITS]),
        comp("Paint", _textureSize=TEXELS, _textureWrapMod="Clamp", _filterMode="Linear",
             _material=canvas_path + "#SpriteRenderer", canvasUnits=CANVAS_UNITS, colors=PALETTE,
             _collider=canvas_path + "#BoxCollider2D", _brushSize=10,
             points=[canvas_path + "/Points/%s#PointsDraw" % n for n in names],
             art=canvas_path + "/Art#SpriteRenderer", arts=["drying_picture_" + n for n in names],
             panel=PANEL + "/Handle#OpenPanelDrying",
             dryingGetTimes=[ROOT + "/Slots/Slot%d#DryingGetTime" % (k + 1) for k in range(5)],
             head=CANVAS + "/IngredientSheet/Head#HeadIconInSelector",
             faviconOnLitleTable=CANVAS + "/Sampler/Picture#Image"),
    ], [obj("Art", [sprite("", 22)], position=[0, 0, -0.01]), points], position=[0, -0.1, -0.01])
    colliders = [p + "#BoxCollider2D" for p in plus_paths()] + \
                [ROOT + "/Slots/Slot%d/Collect#BoxCollider2D" % (k + 1) for k in range(5)]
    handle = obj("Handle", [sprite("drying_handle", 23), comp("BoxCollider2D", size=[2.8, 1.2]),
                            comp("OpenPanelDrying", quad=PANEL, arrow=PANEL + "/Handle/Arrow",
                                 paint=canvas_path + "#Paint", boxCollider2D=PANEL + "/Handle#BoxCollider2D",
                                 collider2Ds=colliders),
                            comp("PlayeSFXSoud", nameRecord="little_click")],
                 [obj("Arrow", [sprite("drying_arrow", 24)], position=[0, 0.04, -0.01], scale=[0.8, 0.8, 1])],
                 tag="Collider", position=[0, HANDLE_Y, -0.05])
    return obj("Panel", children=[obj("Board", [sprite("drying_panel", 20)]), paint, handle],
               position=[0, BOARD_REST_Y, -2])


def canvas():
    records = [ROOT + "/Records/Record%d#IngridInMiniGames" % (k + 1) for k in range(5)]
    sheet = sk.ingredient_sheet(CANVAS, "Drying", style="drying", openers=[p + "#OpenSelectorInMiniGames" for p in plus_paths()],
                                head_fields={"dryingSetTime": ROOT + "#DryingSetTime", "ingrids": records,
                                             "ingridient": records[0]})
    sampler = obj("Sampler", [rect((0.5, 0.5), (240, 260), (330, -470)), image("drying_sampler")], [
        obj("Picture", [rect((0.5, 0.5), (180, 180), (0, -10)), image("", preserveAspect=True)]),
    ])
    hint = obj("Hint", [rect((0.5, 0.5), (820, 160), (0, -300)),
                        text("", 34, color="#fff4dcff", bestFit=True, minSize=16, maxSize=34, wrap=True,
                             outlineWidth=3, outlineColor="#5a3b2aff"),
                        comp("LocalizedText", key="DryingHint")])
    return sk.station_canvas(CANVAS, SCENE, [sampler, hint] + sheet)


def drying_scene():
    rack = obj("Rack", [sprite("drying_rack", 2)], position=[0, RACK_Y, 0.2])
    records = obj("Records", children=[obj("Record%d" % (k + 1), [comp("IngridInMiniGames", nameGame="Drying")])
                                       for k in range(5)])
    root = obj(ROOT, [comp("DryingSetTime")], [
        kit.world_backdrop("bg_drying"),
        rack,
        obj("Slots", children=[slot(k) for k in range(5)]),
        records,
        board(),
    ])
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), root, canvas()])
