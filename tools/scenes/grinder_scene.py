"""The coffee grinder (data/Scenes/CoffeeGrinder.json): a wooden mill whose
crank turns about the world origin over a brass plate with eight grinding
sectors, the hopper with the beans of the committed ingredient, a little
window onto the burr (one frame per sector), and the drawer under the mill
that peeks out once the beans are ground and is pulled out for the success
panel. The ingredient sheet starts open over the mill, so nothing can be
ground before an ingredient is committed. Built by build_scenes.py.
"""
import math

import scene_kit as kit
import stations_kit as sk
from scene_kit import obj, comp, rect, image, text

SCENE = "CoffeeGrinder"
ROOT = "Grinder"
CANVAS = "GrinderCanvas"
ITEMS = sk.station_items("CoffeeGrinder")
SECTORS = 8
ARM = 2.7               # the knob's and the pin's distance from the axis
START_ANGLE = 90        # the crank rests pointing up, its pin inside sector 1
BEANS = [(-1.45, 5.05), (-0.72, 5.2), (0.0, 5.1), (0.72, 5.22), (1.45, 5.02)]
BEAN_SCALE = 0.42
WINDOW = [-2.2, -3.05]  # the burr window, in a corner of the body outside the crank's sweep
# The powder colour of each ingredient, as ground.
POWDER = {
    "turmeric": "#f2b43fff", "coriander": "#c9a46aff", "blackPepper": "#7f7264ff", "thyme": "#7aa85aff",
    "caraway": "#9c6339ff", "cinnamon": "#b8663fff", "carnation": "#8c3039ff", "basil": "#4d7a3aff",
    "saffron": "#dc5f2eff", "dill": "#b5d48aff", "Muscat": "#a9502eff", "Acorn": "#c98d58ff",
    "Cocoa": "#6e4026ff", "Tamarind": "#8a5a3cff",
}


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def sector(n):
    a = math.radians(START_ANGLE + (n - 1) * 360 / SECTORS)
    return obj(str(n), [comp("BoxCollider2D", size=[1.1, 1.1], isTrigger=True),
                        comp("TringleNumberGrinder", grinder=ROOT + "/Crank/Handle#RotationGrinder")],
               position=[round(ARM * math.cos(a), 4), round(ARM * math.sin(a), 4), 0.1])


def frames():
    # The burr seen through the window, turned a step further for each sector.
    return obj("Frames", children=[obj("Frame%d" % (k + 1), [sprite("grinder_burr", 5)],
                                       rotation=[0, 0, -k * 360 / SECTORS], active=(k == 0))
                                   for k in range(SECTORS)], position=WINDOW + [-0.05], scale=[0.8, 0.8, 1])


def beans():
    return obj("Beans", children=[
        obj("Bean%d" % i, children=[obj("Picture", [sprite("", 3 + i % 2)], scale=[BEAN_SCALE, BEAN_SCALE, 1],
                                        rotation=[0, 0, (i * 37) % 50 - 25])],
            position=[x, y, -0.01 * i]) for i, (x, y) in enumerate(BEANS)])


def drawer():
    base = ROOT + "/DrawerSlot/Drawer"
    # Tray and powder lie behind the mill's body: they show only once the drawer is out.
    powder = [obj("Powder%d" % i, [sprite("grinder_powder", 1)], position=[x, 1.0, 0], scale=[s, s, 1])
              for i, (x, s) in enumerate([(-0.95, 0.8), (0.85, 0.75), (0.0, 1.0)])]
    colliders = [ROOT + "/Crank/Handle#BoxCollider2D", ROOT + "/Crank/Ins#BoxCollider2D"] + \
                [ROOT + "/Sectors/%d#BoxCollider2D" % n for n in range(1, SECTORS + 1)] + [base + "#BoxCollider2D"]
    d = obj("Drawer", [sprite("grinder_drawer", 9), comp("BoxCollider2D", size=[4.4, 1.4]),
                       comp("OpenCorbInCoffeeGrinder", panel=CANVAS + "/SucceedPanel#OpenSucceedMiniGamePanel",
                            slider=CANVAS + "/Slider#Slider", colliders=colliders)],
            [obj("Tray", [sprite("grinder_tray", 0)], position=[0, 1.45, 0.05])] + powder, tag="Collider")
    return obj("DrawerSlot", children=[d], position=[0, -4.6, -0.2])


def grinder():
    crank = obj("Crank", [sprite("grinder_crank", 6)], [
        obj("Handle", [sprite("grinder_knob", 7), comp("BoxCollider2D", size=[1.4, 1.4]),
                       comp("RotationGrinder", slid=[ROOT + "/Frames/Frame%d" % (k + 1) for k in range(SECTORS)],
                            objects=[ROOT + "/Beans/Bean%d" % i for i in range(len(BEANS))],
                            rotationObject=ROOT + "/Crank",
                            ingridient=ROOT + "/Record#IngridInMiniGames")],
            tag="Collider", position=[ARM, 0, -0.2]),
        obj("Ins", [comp("BoxCollider2D", size=[0.3, 0.3], isTrigger=True), comp("Rigidbody2D", bodyType="Kinematic")],
            position=[ARM, 0, -0.1]),
    ], position=[0, 0, -0.3], rotation=[0, 0, START_ANGLE])
    record = obj("Record", [comp("IngridInMiniGames", nameGame="CoffeeGrinder",
                                 spriteRenderers=[ROOT + "/Beans/Bean%d/Picture#SpriteRenderer" % i for i in range(len(BEANS))],
                                 names=ITEMS, sprites=ITEMS)])
    holder = obj("Holder", [comp("LastWoter")])
    return obj(ROOT, children=[
        kit.world_backdrop("bg_grinder"),
        obj("HopperBack", [sprite("grinder_hopper_back", 1)], position=[0, 4.35, 0.3]),
        beans(),
        obj("HopperFront", [sprite("grinder_hopper_front", 5)], position=[0, 4.35, -0.05]),
        obj("Body", [sprite("grinder_body", 2)], position=[0, -0.1, 0.2]),
        obj("Window", [sprite("grinder_window", 4)], position=WINDOW + [0], scale=[0.8, 0.8, 1]),
        frames(),
        obj("Face", [sprite("grinder_face", 3)], position=[0, 0, 0]),
        obj("Sectors", children=[sector(n) for n in range(1, SECTORS + 1)]),
        crank,
        obj("Hub", [sprite("grinder_hub", 8)], position=[0, 0, -0.4]),
        drawer(),
        record,
        holder,
    ])


def canvas():
    record = ROOT + "/Record#IngridInMiniGames"
    powder = [ROOT + "/DrawerSlot/Drawer/Powder%d#SpriteRenderer" % i for i in range(3)]
    sheet = sk.ingredient_sheet(CANVAS, "CoffeeGrinder", style="toggle",
                                head_fields={"itsGrinder": True, "s": ROOT + "/Holder#LastWoter", "ingridient": record,
                                             "names": ITEMS, "colors": [POWDER[n] for n in ITEMS],
                                             "colorPureger": powder, "favicons": ITEMS})
    # The slider and the hint sit on the worktop under the drawer, between
    # the back button (bottom left) and the sheet button (bottom right).
    hint = obj("Hint", [rect((0.5, 0.5), (600, 110), (20, -890)),
                        text("", 36, color="#fff4dcff", bestFit=True, minSize=24, maxSize=36, wrap=True,
                             outlineWidth=3, outlineColor="#5a3b2aff"),
                        comp("LocalizedText", key="GrinderHint")])
    return sk.station_canvas(CANVAS, SCENE, [hint, slider()] + sheet + [sk.success_panel(CANVAS, record)])


def slider():
    """The slider under the mill that also turns the crank: every change of its
    value turns the crank by value x 360 degrees, so the further right the knob
    is held while it moves, the faster the crank goes."""
    base = CANVAS + "/Slider"
    return obj("Slider", [rect((0.5, 0.5), (560, 64), (0, -780)), image("slider_track", imageType="sliced"),
                          comp("Slider", minValue=0, maxValue=0.05, fillRect=base + "/Fill#RectTransform",
                               handleRect=base + "/Knob#RectTransform"),
                          comp("ValueChangedBinding", target=ROOT + "/Crank/Handle", operation="RotateWithSlider",
                               component="RotationGrinder")], [
        obj("Fill", [comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                          sizeDelta=[0, 0], anchoredPosition=[0, 0]), image("slider_fill", imageType="sliced")]),
        obj("Knob", [rect((0, 0.5), (96, 96), (0, 0)), image("slider_knob")]),
    ])


def grinder_scene():
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), grinder(), canvas()])
