"""The pie deliveries: the delivery board on the home panorama (the landing
deck with the mailbox opens it: the day's pie orders, one box per order the
pie stock covers and the start control) and the landscape flight scene
"Delivery" (data/Scenes/Delivery.json): the sky and its scrolling layers,
the customers' houses, the islands with their obstacles, the heroine with
the pie box, the catch zone, hearts, box icons, the steering buttons, the
throw area and its stick, and the success and game-over panels.

Built by build_scenes.py after the panorama; the art is written by
tools/art/flight_art.py (the houses, islands and portraits are the cast's).
"""
import json
import os
import sys

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button

sys.path.insert(0, os.path.join(kit.ROOT, "tools", "art"))
import cast_art  # noqa: E402  (the houses' shapes, for their chimneys)

SCENE = "Delivery"
CANVAS = "FlightCanvas"
CAST = json.load(open(os.path.join(kit.DATA, "Content", "cast.json"), encoding="utf-8"))
CUSTOMERS = list(CAST["pieCustomers"].keys())
PIES = ["pumpkinPie", "favoriteTreatOfFrogs", "brusselsMystery", "theMagicOfFire", "witchCabbage"]
OBSTACLES = ["Bramble", "Crow", "Storm", "Kite", "Bees"]

HALF_W, HALF_H = 10.8, 5.4   # the landscape camera shows 21.6 x 10.8 units
SPEED = 5.0                  # houses, ground and small islands, units per second
GROUND_Y = -3.9              # the houses' ground line
HOUSE_SCALE = 0.8
SPAWN_X = 13.0
HERO = (-6.0, 1.5)
ZONE_X = -1.0
BOX_SECONDS = 0.6
FIRST_HOUSE = 2.5            # seconds: the first house comes once the opening transition has cleared

DARK = "#4a2f20ff"
LIGHT = "#fff4dcff"
TITLE = dict(color=LIGHT, bestFit=True, minSize=28, maxSize=56, wrap=False, outlineWidth=4,
             outlineColor="#5a3b2aff")


def sprite(name, order=0, layer=None, **kw):
    c = comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)
    if layer:
        c["sortingLayer"] = layer
    return c


def label(name, anchor, size, pos, key=None, px=44, color=DARK, **kw):
    comps = [rect(anchor, size, pos),
             text("", px, color=color, bestFit=True, minSize=24, maxSize=px, **kw)]
    if key:
        comps.append(comp("LocalizedText", key=key))
    return obj(name, comps)


def primary(name, anchor, pos, width, key, bindings, sound="big_click", icon=None):
    # With an icon at the left the label keeps to the space right of it.
    size, x = ((width - 120, 90), 50) if icon else ((width - 60, 90), 0)
    children = [label("Label", (0.5, 0.5), size, (x, 4), key=key, px=46, wrap=False,
                      **{k: v for k, v in TITLE.items() if k not in ("bestFit", "minSize", "maxSize", "wrap")})]
    if icon:
        children.append(obj("Icon", [rect((0, 0.5), (80, 80), (60, 6)), image(icon)]))
    return button(name, anchor, (width, 130), pos, "button_primary", bindings, sound=sound, children=children)


# ---------------------------------------------------------------- houses

def chimney_of(name):
    """The delivery point of a house in its sprite's local units (pivot at the
    bottom centre): the chimney's mouth, or the roof's top without one."""
    h = cast_art.HOUSES.get(name, {})
    base = 340 - (30 if h.get("kind") == "shack" else 0)
    top = base - h.get("hwall", 140)
    if h.get("chimney"):
        px, py = 180 + h.get("w", 200) / 2 - 41, top - 80
    else:
        px, py = 180, top - (h.get("roof_h", 90) * 0.6 if h.get("kind", "cottage") in ("cottage", "cafe", "school",
                                                                                       "forge", "shack", "manor")
                             else 40)
    return round((px - 180) / 100, 2), round((360 - py) / 100, 2)


def house(name):
    cx, cy = chimney_of(name)
    return obj(name, [
        sprite("house_" + name, 2),
        comp("Rigidbody2D", bodyType="Kinematic"),
        comp("Bild", nameBuild=name, speed=SPEED, catchZone="CatchZone#CatchZone",
             characterController="Tavelle#CharacterController", spawner="Spawner#BildSpawner"),
    ], [
        # The first child sets the ground line: the house stands on it.
        obj("Base", position=[0, 0.2, 0]),
        obj("Chimney", [comp("BoxCollider2D", size=[1.1, 1.0], isTrigger=True)], position=[cx, cy, 0]),
    ], active=False, scale=[HOUSE_SCALE, HOUSE_SCALE, 1])


def houses():
    return obj("Houses", children=[obj("Templates", children=[house(n) for n in CUSTOMERS])])


# ---------------------------------------------------------------- scenery

def strip(name, sprite_name, y, z, speed, width=21.6, order=0):
    tiles = []
    for i in range(2):
        tiles.append(obj("%s%d" % (name, i), [sprite(sprite_name, order, "Background"), comp("MoveLeft", speed=speed),
                                             comp("RepitBackground", spriteLength=width)],
                         position=[i * width, y, z]))
    return obj(name, children=tiles)


def clouds():
    spots = [(-7.5, 3.6, 1.3, 0), (-1.0, 2.2, 1.6, 1), (5.0, 4.0, 1.2, 0), (11.0, 1.4, 1.8, 1)]
    out = [obj("Cloud%d" % i, [sprite("flight_cloud_%d" % k, 3, "Background"), comp("Cloud", speed=s)],
               position=[x, y, 12]) for i, (x, y, s, k) in enumerate(spots)]
    band = obj("FarClouds", [comp("CloudsMoving", speed=1.0)], [
        obj("Far%d" % i, [sprite("flight_cloud_%d" % (i % 2), 1, "Background", color="#ffffffa6")],
            position=[x, y, 16], scale=[0.6, 0.6, 1]) for i, (x, y) in enumerate([(-9, 2.6), (-2, 4.4), (6, 3.0)])])
    return obj("Clouds", children=[band] + out)


def big_islands():
    names = CUSTOMERS
    sprites = ["island_" + n for n in names]
    out = []
    for i, (x, y) in enumerate([(2.0, 2.3), (14.0, 0.6)]):
        path = "Islands/Island%d" % i
        out.append(obj("Island%d" % i, [
            sprite(sprites[i], 2, "Background"),
            comp("islandManager", _spriteRenderer=path + "#SpriteRenderer", _names=names, _sprites=sprites,
                 _startPos="Islands/Start", _lastPos="Islands/Last", speedLeft=1.6, speed=0.4, distance=0.35),
        ], position=[x, y, 14], scale=[0.5, 0.5, 1]))
    return obj("Islands", children=[obj("Start", position=[15.0, 0, 0]), obj("Last", position=[-15.0, 0, 0])] + out)


def obstacle(name):
    return obj(name, children=[
        obj("Picture", [sprite("flight_obstacle_" + name.lower(), 4),
                        comp("CircleCollider2D", radius=0.55, isTrigger=True)], tag="Obstacle",
            position=[0, 0.95, 0])], active=False)


def small_islands():
    out = []
    for i, (x, y) in enumerate([(24.0, -0.7), (38.0, 2.9)]):
        out.append(obj("Islet%d" % i, [
            sprite("flight_islet", 3),
            comp("Rigidbody2D", bodyType="Kinematic"),
            comp("SmallislandManager", _names=OBSTACLES, _colliders=["Obstacles/" + n for n in OBSTACLES],
                 _startPos="Islets/Start", _lastPos="Islets/Last", speedLeft=SPEED, speed=0.8, distance=0.6),
        ], position=[x, y, 4]))
    return obj("Islets", children=[obj("Start", position=[14.0, 0, 0]), obj("Last", position=[-14.0, 0, 0])] + out)


# ---------------------------------------------------------------- the heroine

def heroine():
    trail = [obj("Trail%d" % i, [sprite("flight_trail_%d" % i, 4)], position=[-1.35, -0.28, 0.01], active=i == 0)
             for i in range(3)]
    return obj("Tavelle", [
        sprite("flight_tavelle", 6),
        comp("BoxCollider2D", size=[1.9, 1.0], isTrigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        comp("CharacterController", speed=5, maxHpCount=3, _fallPunel=CANVAS + "/GameOver",
             createHearts=CANVAS + "/Hearts#CreateHearts", catchZone="CatchZone#CatchZone",
             spriteRenderer="Tavelle#SpriteRenderer", joystick="Stick#Joystick"),
        comp("GifAnimation", slids=["Tavelle/Trail/Trail%d" % i for i in range(3)], speed=0.15),
    ], [
        obj("Trail", children=trail),
        obj("Hand", children=[
            obj("Box", [sprite("flight_box", 7), comp("Package", duration=BOX_SECONDS, parentTransform="Tavelle/Hand",
                                                     spriteRenderer="Tavelle/Hand/Box#SpriteRenderer")],
                active=False, scale=[0.5, 0.5, 1])], position=[0.25, -0.55, 0]),
    ], position=[HERO[0], HERO[1], -1])


def catch_zone():
    return obj("CatchZone", [
        comp("BoxCollider2D", size=[1.6, 2.6], isTrigger=True),
        comp("Rigidbody2D", bodyType="Kinematic"),
        comp("CatchZone", catchArrow="CatchZone/Arrow#SpriteRenderer", package="Tavelle/Hand/Box#Package",
             spawner="Spawner#BildSpawner", _deliveryBoxes=CANVAS + "/Boxes#DeliveryBoxes",
             notice=CANVAS + "/Notice#ThrowNotice"),
    ], [obj("Arrow", [sprite("flight_arrow", 5, color="#ffffff0b")], position=[0, 1.9, 0])],
        position=[ZONE_X, -1.7, 0])


def stick():
    return obj("Stick", [comp("Joystick", mode=1, radius=60, background="Stick/Base", handle="Stick/Base/Knob",
                              hideWhenReleased=True)], [
        obj("Base", [sprite("flight_stick_base", 9)], [obj("Knob", [sprite("flight_stick_knob", 10)],
                                                           position=[0, 0, -0.01])])], position=[0, 0, -3])


# ---------------------------------------------------------------- the interface

def steer_button(name, pos, sprite_name):
    return obj(name, [rect((1, 0), (210, 210), pos), image(sprite_name, raycastTarget=True), comp("Button"),
                      comp("FlyButtons"), comp("PlayeSFXSoud", nameRecord="little_click")], tag="Button")


def hearts():
    return obj("Hearts", [rect((0, 1), (420, 120), (250, -90)),
                          comp("HorizontalLayoutGroup", spacing=12, childAlignment="middle-left"),
                          comp("CreateHearts", heartPrefab=CANVAS + "/HeartTemplate", panelRectTransform=CANVAS + "/Hearts",
                               characterController="Tavelle#CharacterController")])


def box_icons():
    icons = [obj("Box%d" % i, [rect((0.5, 0.5), (110, 110), (-195 + 130 * i, 0)), image("flight_box")])
             for i in range(4)]
    return obj("Boxes", [rect((0.5, 1), (560, 130), (0, -90)), image("flight_tray", imageType="sliced"),
                         comp("DeliveryBoxes", _boxes=[CANVAS + "/Boxes/Box%d" % i for i in range(4)])], icons)


def ribbon(key):
    return obj("Ribbon", [rect((0.5, 1), (620, 165), (0, 10)), image("ribbon_title")], [
        label("Title", (0.5, 0.5), (420, 90), (0, 12), key=key, px=52, wrap=False,
              **{k: v for k, v in TITLE.items() if k not in ("bestFit", "minSize", "maxSize", "wrap")})])


def success():
    path = CANVAS + "/Success"
    card = obj("Card", [rect((0.5, 0.5), (820, 640), (0, 0)), image("panel_parchment", imageType="sliced")], [
        ribbon("FlightSuccess"),
        obj("Picture", [rect((0.5, 0.5), (260, 200), (0, 90)), image("flight_delivered", preserveAspect=True)]),
        label("Text", (0.5, 0.5), (700, 150), (0, -70), key="FlightSuccessText", px=40, wrap=True),
        primary("Home", (0.5, 0), (0, 90), 360, "FlightHome",
                [binding(path, "ClosePanel", component="OpenSucceedFlyGamePanel")], sound="click_back"),
    ], active=False, scale=[0.7, 0.7, 1])
    background = obj("Background", [rect(stretch=True), image("", color="#1d1a3600", raycastTarget=True)],
                     active=False)
    return obj("Success", [rect(stretch=True),
                           comp("OpenSucceedFlyGamePanel", backGround=path + "/Background#Image", resPanel=path + "/Card",
                                joystick=CANVAS + "/ThrowArea", perantButtons=CANVAS + "/Steer",
                                hideWhileFlying=["ShellCanvas/TopBar"])],
               [background, card])


def game_over():
    path = CANVAS + "/GameOver"
    card = obj("Card", [rect((0.5, 0.5), (1000, 700), (0, 0)), image("panel_parchment", imageType="sliced"),
                        comp("WatchAddToNextPlay", scene=SCENE)], [
        ribbon("FlightGameOver"),
        obj("Picture", [rect((0.5, 0.5), (180, 180), (0, 130)), image("flight_heart_broken")]),
        label("Text", (0.5, 0.5), (880, 150), (0, -30), key="FlightGameOverText", px=40, wrap=True),
        primary("Crystal", (0.5, 0), (-320, 90), 300, "FlightAgain",
                [binding(path + "/Card", "Cristal", component="WatchAddToNextPlay")], icon="icon_crystal"),
        primary("Watch", (0.5, 0), (0, 90), 300, "FlightWatch",
                [binding(path + "/Card", "Watch", component="WatchAddToNextPlay")], icon="link_video"),
        primary("Home", (0.5, 0), (320, 90), 300, "FlightHome",
                [binding(CANVAS + "/Success", "ClosePanel", component="OpenSucceedFlyGamePanel")], sound="click_back"),
    ])
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a36b3", raycastTarget=True)])
    return obj("GameOver", [rect(stretch=True)], [shade, card], active=False)


def notice():
    """The sign that says why a throw did nothing; it lets touches through."""
    lines = [label(reason, (0.5, 0.5), (1000, 110), (0, 4), key=key, px=30, wrap=True)
             for reason, key in (("NoHouse", "FlightNoHouse"), ("Served", "FlightServed"))]
    return obj("Notice", [rect((0.5, 0.5), (1240, 170), (0, 250)), image("alert_banner", imageType="sliced"),
                          comp("ThrowNotice", seconds=1.6)], lines, active=False)


def canvas():
    throw = obj("ThrowArea", [rect(stretch=True), image("", color="#ffffff00", raycastTarget=True),
                              comp("VariableJoystick", joystickType=1, moveThreshold=1, stick="Stick#Joystick",
                                   characterController="Tavelle#CharacterController")])
    hint = obj("Hint", [rect((0.5, 0), (1240, 170), (-60, 110)), image("alert_banner", imageType="sliced")], [
        label("Label", (0.5, 0.5), (1000, 110), (0, 4), key="FlightHint", px=30, wrap=True)])
    steer = obj("Steer", [rect(stretch=True)], [steer_button("UpButton", (-150, 400), "flight_button_up"),
                                               steer_button("DownButton", (-150, 160), "flight_button_down")])
    template = obj("HeartTemplate", [rect((0.5, 0.5), (96, 96), (0, 0)), image("flight_heart")], active=False)
    return obj(CANVAS, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5, landscape=True)],
               [throw, hint, steer, hearts(), template, box_icons(), notice(), success(), game_over()])


def flight():
    return [
        kit.registry(),
        obj("Scene", [comp("CameraAdjuster"), comp("RotationInGameTurn", TargetOrientation=1)]),
        obj("SkyEdge", [sprite("flight_sky_edge", -1, "Background")], position=[0, 0, 21], scale=[6, 1, 1]),
        obj("Sky", [sprite("flight_sky", 0, "Background")], tag="Cover", position=[0, 0, 20]),
        clouds(),
        big_islands(),
        strip("Hills", "flight_hills", -HALF_H + 1.9, 15, 0.8, order=4),
        strip("Meadow", "flight_meadow", -HALF_H + 1.3, 8, SPEED, order=5),
        houses(),
        obj("Ground", position=[SPAWN_X, GROUND_Y, 0]),
        obj("Spawner", [comp("BildSpawner", bilds=["Houses/Templates/" + n for n in CUSTOMERS], houses="Houses",
                             _y="Ground", _succeedPunel=CANVAS + "/Success#OpenSucceedFlyGamePanel",
                             _deliveryBoxes=CANVAS + "/Boxes#DeliveryBoxes", firstDelay=FIRST_HOUSE)],
            position=[SPAWN_X, GROUND_Y, 0]),
        obj("Obstacles", children=[obstacle(n) for n in OBSTACLES], active=False),
        small_islands(),
        catch_zone(),
        heroine(),
        stick(),
        canvas(),
    ]


# ---------------------------------------------------------------- the board on the panorama

BOARD = "DeliveryCanvas/Board"
PANEL = BOARD + "/Panel"
ORDERS = PANEL + "/Orders"
BOXES = PANEL + "/Boxes"


def order_row(i):
    path = ORDERS + "/Order%d" % i
    return obj("Order%d" % i, [
        rect((0.5, 1), (880, 210), (0, -105 - 218 * i)), image("delivery_order_card", imageType="sliced"),
        comp("LetterPie", id=i, favicon=path + "/Face#Image", nameLabel=path + "/Name", pieImage=path + "/Pie#Image",
             textLabel=path + "/Text", priceLabel=path + "/Price/Amount"),
    ], [
        obj("Face", [rect((0, 0.5), (150, 150), (95, 0)), image("", preserveAspect=True)]),
        obj("Ring", [rect((0, 0.5), (170, 170), (95, 0)), image("portrait_ring")]),
        label("Name", (0, 1), (330, 56), (355, -34), px=36, align="middle-left", wrap=False),
        label("Text", (0, 0.5), (520, 144), (435, -26), px=26, align="middle-left", wrap=True),
        obj("Pie", [rect((1, 0.5), (150, 150), (-105, 14)), image("", preserveAspect=True)]),
        obj("Price", [rect((1, 0), (150, 56), (-105, 16))], [
            obj("Coin", [rect((0, 0.5), (48, 48), (28, 0)), image("icon_coin")]),
            label("Amount", (0, 0.5), (80, 50), (96, 0), px=34, wrap=False)]),
    ], active=False)


def delivery_box(i):
    path = BOXES + "/Box%d" % i
    names = CUSTOMERS
    return obj("Box%d" % i, [rect((0.5, 0.5), (190, 190), (-315 + 210 * i, 0)),
                             comp("DeliveryBox", id=i, box=path + "/Box", seal=path + "/Seal", frame=path + "/Frame",
                                  faviconOfCharacter=path + "/Box/Face#Image", names=names,
                                  favicons=["portrait_" + CAST["pieCustomers"][n].get("portrait", n) for n in names])], [
        obj("Frame", [rect((0.5, 0.5), (180, 180), (0, 0)), image("delivery_frame")]),
        obj("Box", [rect((0.5, 0.5), (180, 180), (0, 0)), image("delivery_box")], [
            obj("Face", [rect((0.5, 0.5), (96, 96), (0, 10)), image("", preserveAspect=True)])]),
        obj("Seal", [rect((0.5, 0.5), (70, 70), (58, -58)), image("delivery_seal")]),
    ])


def board():
    orders = obj("Orders", [rect((0.5, 1), (900, 880), (0, -165), pivot=(0.5, 1)),
                            comp("LetterManagerPie", names=CUSTOMERS,
                                 favicones=["portrait_" + CAST["pieCustomers"][n].get("portrait", n) for n in CUSTOMERS],
                                 namesPies=PIES, letters=[ORDERS + "/Order%d#LetterPie" % i for i in range(4)],
                                 emptyNote=ORDERS + "/None")],
                 [order_row(i) for i in range(4)] +
                 [label("None", (0.5, 0.5), (760, 160), (0, 0), key="DeliveryNoOrders", px=40, color="#8c6c52ff",
                        wrap=True)])
    boxes = obj("Boxes", [rect((0.5, 0), (880, 210), (0, 330))], [delivery_box(i) for i in range(4)])
    fly = primary("Fly", (0.5, 0), (0, 110), 420, "DeliveryFly",
                  [binding(BOARD, "StartFlight", component="DeliverySelector")], sound="big_click")
    nothing = label("NothingReady", (0.5, 0), (820, 150), (0, 110), key="DeliveryNothingReady", px=36,
                    color="#8c6c52ff", wrap=True)
    panel = obj("Panel", [rect((0.5, 0.5), (960, 1620), (0, -60)), image("panel_parchment", imageType="sliced",
                                                                              raycastTarget=True)], [
        obj("Ribbon", [rect((0.5, 1), (720, 180), (0, 8)), image("ribbon_title")],
            [label("Title", (0.5, 0.5), (460, 100), (0, 12), key="DeliveryTitle", px=56, wrap=False,
                   **{k: v for k, v in TITLE.items() if k not in ("bestFit", "minSize", "maxSize", "wrap")})]),
        orders,
        label("BoxesTitle", (0.5, 0), (820, 60), (0, 520), key="DeliveryReady", px=36, wrap=False),
        boxes, fly, nothing,
        button("Close", (0.5, 1), (130, 130), (420, -30), "button_close",
               [binding(BOARD, "Close", component="DeliverySelector")], sound="pop_up_close"),
    ])
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3699", raycastTarget=True)])
    return obj("Board", [rect(stretch=True),
                         comp("DeliverySelector", boxs=[BOXES + "/Box%d#DeliveryBox" % i for i in range(4)],
                              delivery=PANEL + "/Fly", emptyNote=PANEL + "/NothingReady")],
               [shade, panel], active=False)


def panorama():
    path = os.path.join(kit.DATA, "Scenes", "MainPerspective.json")
    with open(path, encoding="utf-8") as fh:
        roots = json.load(fh)["roots"]
    roots = [r for r in roots if r["name"] != "DeliveryCanvas"]
    registry = next(r for r in roots if r["name"] == "Registry")
    kit.set_component(registry, "PoolObjects", _deliverySelector=BOARD + "#DeliverySelector")
    pano = next(r for r in roots if r["name"] == "Panorama")
    house_node = next(c for c in pano["children"] if c["name"] == "House")
    door = next(c for c in house_node["children"] if c["name"] == "Delivery")
    # The landing deck is the delivery point: it opens the board, whose
    # start control leads to the flight.
    door["components"] = [c for c in door["components"] if c["type"] != "OpenScene"]
    if not any(c["type"] == "DeliverySelectorOpen" for c in door["components"]):
        door["components"].append(comp("DeliverySelectorOpen"))
    roots.append(obj("DeliveryCanvas", [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5,
                                             sortOrder=15)], [board()]))
    kit.write("MainPerspective", roots)


def delivery_scene():
    panorama()
    kit.write(SCENE, flight())
