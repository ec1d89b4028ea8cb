"""The spice mortar (data/Scenes/SpiceMortar.json): a stone bowl on the
worktop with the pestle standing in it, the pieces of the committed
ingredient that drop into the bowl, the mash that rises as the pestle
pounds, the preset ring round the board that shows the ingredient, and the
gauge that slides down once an ingredient is picked. The ingredient sheet
starts open over the bowl, so nothing can be pounded before a commit; the
sheet's select button also wakes the pestle. Built by build_scenes.py.
"""
import math

import scene_kit as kit
import stations_kit as sk
from scene_kit import obj, comp, rect, image, text

SCENE = "SpiceMortar"
ROOT = "Mortar"
CANVAS = "MortarCanvas"
RECORD = ROOT + "/Record#IngridInMiniGames"
# The presets in the order of the preset table (the head finds them by index).
PRESETS = ["periwinkle", "barosma", "whitetail", "boldo", "buranchik", "valerian", "verbena", "heather",
           "mastitis", "liverwort", "flyagaric", "volnushka", "calyx", "shiitake", "morels", "matsutake",
           "stropharia", "hole", "marine", "cobweb", "honey", "oyster"]
LEAVES = set(PRESETS[:10])
STAGES = 5              # piece pictures per preset
# How far each kind breaks down by the end of the pounding: the pieces end
# at 1 - (0.2 x scale)^2, so 3.87 would fill the gauge; tough leaves and
# firm mushrooms keep a little more.
SCALES = {"barosma": 3.5, "boldo": 3.6, "heather": 3.4, "morels": 3.5, "shiitake": 3.5, "matsutake": 3.5,
          "whitetail": 3.6, "liverwort": 3.6}
SCALE = 3.8
BOWL_Y = -4.45          # the bowl's foot stands on the worktop at -6.2
FLOOR_Y = -5.2          # the pieces lie on this
MASH_START_Y = -7.29    # the mash's place at level 0, out of sight under the bowl's front
RING_C = (0, 80)        # the ring's centre on the canvas, and its half-axes
RING_R = (420, 240)
PESTLE = ROOT + "/MortarHandle"
PIECE_OUTLINE = [[0, 0.4], [0.3, 0.1], [0.2, -0.3], [-0.2, -0.3], [-0.3, 0.1]]


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def wall(name, x, y, w, h, angle=0):
    return obj(name, [comp("BoxCollider2D", size=[w, h], friction=0.6), comp("DropMorterFromHandle")],
               position=[x, y, 0], rotation=[0, 0, angle])


def bowl():
    # The porridge's level is its local y: 0 at the start, past 1.8 when done.
    # Slightly narrower than its picture so it stays inside the bowl's silhouette.
    mash = obj("Porridge", children=[obj("Stage%d" % k, [sprite("mortar_mash_%d" % k, 3)], active=False,
                                         scale=[0.85, 1, 1]) for k in range(8)], position=[0, 0, 0])
    trigger = obj("Trigger", [comp("BoxCollider2D", size=[3.0, 1.1], offset=[0, 2.54], isTrigger=True),
                              comp("PorridgeGenerator", speed=1, grasIngrid=[ROOT + "/Pieces/Piece%d" % k
                                                                             for k in range(STAGES)],
                                   morterLogic=CANVAS + "/Gauge#SceleSpiceMorterLogic",
                                   dirt=PESTLE + "/Dirt#MortatHandleTextureGenerator")],
                  [mash], position=[0, MASH_START_Y - BOWL_Y, 0.2])
    return obj("Bowl", children=[
        obj("Back", [sprite("mortar_bowl_back", 1)], position=[0, 0, 0.4]),
        trigger,
        obj("Front", [sprite("mortar_bowl_front", 8)], position=[0, 0, -0.2]),
        wall("WallLeft", -1.72, 0.05, 0.3, 2.6, 22),
        wall("WallRight", 1.72, 0.05, 0.3, 2.6, -22),
        wall("Floor", 0, FLOOR_Y - 0.15 - BOWL_Y, 3.0, 0.3),
        # Unseen guards above the rim keep a bouncing piece in the bowl.
        wall("GuardLeft", -3.75, 4.5, 3.0, 7.0),
        wall("GuardRight", 3.75, 4.5, 3.0, 7.0),
    ], position=[0, BOWL_Y, 0])


def pieces():
    def piece(k):
        return obj("Piece%d" % k, [sprite("", 4 + k % 2), comp("CircleCollider2D", radius=0.34, friction=0.5),
                                   comp("PolygonCollider2D", points=PIECE_OUTLINE, friction=0.5),
                                   comp("Rigidbody2D", bodyType="Dynamic", mass=0.2, angularDrag=0.5)],
                   [obj("Inner", [comp("CircleCollider2D", radius=0.2)])], position=[0, -3.2, 0.1], active=False)
    return obj("Pieces", [comp("IngridientLogoc", porridgeGenerator=ROOT + "/Bowl/Trigger#PorridgeGenerator",
                               ingridColliders=ROOT + "/PieceOutline")], [piece(k) for k in range(STAGES)])


def pestle():
    points = [[-0.22, -1.95], [0.22, -1.95], [0.22, 0.5], [0.42, 1.5], [0.42, 1.95], [-0.42, 1.95], [-0.42, 1.5],
              [-0.22, 0.5]]
    dirt = obj("Dirt", [sprite("", 7),
                        comp("MortatHandleTextureGenerator", _textureSize=128, _textureWrapMod="Clamp",
                             _filterMode="Linear", _material=PESTLE + "/Dirt#SpriteRenderer", _brushes2D=[14, 20, 26],
                             colors=["#8f9a4eff", "#6f7f3aff", "#a8864eff", "#7d6a48ff", "#ffffffff"],
                             canvasUnits=0.84)],
               position=[0, 1.2, -0.01], rotation=[0, 0, 180])
    return obj("MortarHandle", [
        sprite("mortar_pestle", 6),
        comp("PolygonCollider2D", points=points, friction=0.5),
        comp("Rigidbody2D", bodyType="Kinematic", mass=1.2, autoCenterOfMass=False, centerOfMass=[0, 1.3],
             angularDrag=2),
        comp("MortarFollowToPivot", centerOfMass=PESTLE + "/CenterOfMass", pointLeft=ROOT + "/Pivot",
             ingridient=RECORD),
        comp("ItemLogic", radius=2.0, pointStart=[0, -3.0, 0], ingridient=RECORD),
        comp("MortarHandlerOn", panel=CANVAS + "/SucceedPanel#OpenSucceedMiniGamePanel",
             polygon=PESTLE + "#PolygonCollider2D", body=PESTLE + "#Rigidbody2D"),
    ], [obj("CenterOfMass", position=[0, 1.3, 0]), dirt], tag="Collider", position=[0.55, -3.15, -0.05],
        rotation=[0, 0, 196])


def mortar():
    return obj(ROOT, children=[
        kit.world_backdrop("bg_mortar"),
        bowl(),
        pieces(),
        pestle(),
        obj("Pivot", position=[-2.6, 3.4, 0]),
        obj("PieceOutline", [comp("PolygonCollider2D", points=PIECE_OUTLINE)], active=False),
        obj("Worktop", [comp("BoxCollider2D", size=[12, 0.6]), comp("DropMorterFromHandle")],
            position=[0, -6.5, 0]),
        obj("WorktopFront", [sprite("mortar_worktop", 7)], position=[0, -6.2 - 2.3, -0.1]),
        obj("Record", [comp("IngridInMiniGames", nameGame="SpiceMortar")]),
    ])


def ring():
    base = CANVAS + "/Ring"
    presets = []
    for i, name in enumerate(PRESETS):
        a = math.radians(90 - i * 360 / len(PRESETS))
        pos = (round(RING_R[0] * math.cos(a)), round(RING_R[1] * math.sin(a)))
        steps = ["mortar_piece_%s_%d" % (name, k) for k in range(STAGES)]
        presets.append(obj(name, [rect((0.5, 0.5), (92, 92), pos), image("mortar_ring_button", raycastTarget=True),
                                  comp("ButtonsOfSelestor", tabloidOfSelector=base + "/Board#TabloidOfSelector",
                                       itemPoolDrowString=base + "/Centre#ItemPoolDrowString", steps=steps,
                                       insideRadius=0.2, outsideRadius=0 if name in LEAVES else 0.34,
                                       scale=SCALES.get(name, SCALE),
                                       morterLogic=CANVAS + "/Gauge#SceleSpiceMorterLogic")],
                           [obj("Picture", [rect((0.5, 0.5), (72, 72)), image(steps[0], preserveAspect=True)])],
                           scale=[0, 0, 1]))
    objects = [base + "/Halo"] + [base + "/Presets/" + n for n in PRESETS]
    return obj("Ring", [rect((0.5, 0.5), (1000, 640), RING_C)], [
        obj("Centre", [rect((0.5, 0.5), (150, 150)), image("mortar_ring_centre", raycastTarget=True),
                       comp("ItemPoolDrowString", tablo=base + "/Board#TabloidOfSelector", objects=objects,
                            scaleObjects=[1.0] * len(objects), mainButton=base + "/Centre")]),
        obj("Halo", [rect((0.5, 0.5), (260, 260), (0, 0)), image("mortar_board")], scale=[0, 0, 1]),
        obj("Board", [rect((0.5, 0.5), (260, 260)), image("", color="#00000000"),
                      comp("TabloidOfSelector", ingridient=ROOT + "/Pieces#IngridientLogoc")]),
        obj("Presets", [rect(stretch=True)], presets),
    ])


def gauge():
    base = CANVAS + "/Gauge"
    return obj("Gauge", [rect((0.5, 0.5), (820, 200), (0, 1219)), image("mortar_gauge"),
                         comp("SceleSpiceMorterLogic", arrow=[base + "/Arrow"])],
               [obj("Arrow", [rect((0.5, 0.5), (64, 64), (-320, 62)), image("mortar_gauge_arrow")])])


def canvas():
    sheet = sk.ingredient_sheet(CANVAS, SCENE, style="toggle",
                                head_fields={"itsSpiceMorter": True, "ingridient": RECORD,
                                             "selestors": [CANVAS + "/Ring/Presets/" + n for n in PRESETS],
                                             "favicons": sk.station_items(SCENE), "names": sk.station_items(SCENE)})
    # The select button also wakes the pestle.
    select = kit.find(sheet[0], "Select")
    select["components"].append(comp("ClickBinding", target=PESTLE, operation="Play", component="MortarHandlerOn",
                                     add=True))
    # On the worktop below the sheet's edge, between the back and sheet buttons.
    hint = obj("Hint", [rect((0.5, 0.5), (600, 110), (20, -890)),
                        text("", 36, color="#fff4dcff", bestFit=True, minSize=24, maxSize=36, wrap=True,
                             outlineWidth=3, outlineColor="#5a3b2aff"),
                        comp("LocalizedText", key="MortarHint")])
    return sk.station_canvas(CANVAS, SCENE, [gauge(), ring(), hint] + sheet + [sk.success_panel(CANVAS, RECORD)])


def mortar_scene():
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), mortar(), canvas()])
