"""The greenhouse scene (data/Scenes/Greenhouse.json): a row of raised beds
on the greenhouse floor, each growing one vegetable at a time, the watering
bucket, and the vegetable selector with one card per vegetable. Built by
build_scenes.py; the vegetables are data/Content/ingredients.json's.

Every bed shows each of its vegetables twice: growing (stage 2, tapped to
pull it out when ripe) and pulled out (stage 3, inside a holder whose
animator has a state per vegetable, data/Animations/GreenhousePull.json).
"""
import json
import os

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button

PPU = kit.PPU
SCENE = "Greenhouse"
VEGETABLES = [v["name"] for v in json.load(open(os.path.join(kit.DATA, "Content", "ingredients.json"),
                                                 encoding="utf-8"))["vegetables"]]
# Ripe scales: the big vegetables a little smaller, so each fills its bed alike.
RIPE = {"pumpkin": 0.95, "cauliflower": 0.95, "artichoke": 0.9, "brusselsSprouts": 0.9}
START = 0.2
LIFT = 1.15  # half a vegetable picture, less its shadow margin
# Bed key, price in coins, centre (reference pixels). The first bed is owned
# from the start; like every bed it has a price, so a store without it still
# offers it for sale.
BEDS = [("Veg1", 150, (190, 1560)), ("Veg2", 300, (540, 1560)), ("Veg3", 500, (890, 1560))]
BED_SCALE = 0.85
CANVAS = "GreenhouseCanvas"
SELECTOR = CANVAS + "/Selector"
TABLE = "Greenhouse#InfoAboutAllVegetables"
MANAGER = "Greenhouse#PlantGardenManager"


def world(px, py):
    return [round((px - 540) / PPU, 3), round((1080 - py) / PPU, 3)]


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def collider(w, h, offset=(0, 0)):
    return comp("BoxCollider2D", size=[w, h], offset=list(offset))


def bed(key, price, centre):
    path = "Greenhouse/Beds/" + key
    ctrl = path + "#LoadInfoAboutBedGreenhouse"
    grown, pulled = [], []
    for v in VEGETABLES:
        # Each vegetable stands in the soil: the object that grows sits at
        # the soil line and its picture above it, so it grows upwards.
        grown.append(obj(v, [collider(2.3, 2.3, (0, LIFT)), comp("Etap2Drop", bed=ctrl)],
                         [obj("Picture", [sprite(v, 4)], position=[0, LIFT, 0])], tag="Collider", active=False))
        pulled.append(obj(v + "Hop", [comp("Animator", controller="GreenhousePull", defaultState="Rest")], [
            obj(v, [sprite(v, 6), collider(2.3, 2.3), comp("Etap3Drop", bed=ctrl)], tag="Collider", active=False),
        ], position=[0, LIFT * 0.85, 0]))
    buy = obj("Buy", [sprite("gh_planter_locked", 2), collider(3.6, 2.4),
                      comp("BuyBedGrennhouse", price=price, nameBed=key, loadInfoAboutBedGreenhouse=ctrl,
                           priceLabel=path + "/Buy/Tag/Price")], [
        obj("Tag", [sprite("bed_price_tag", 6)], [
            obj("Coin", [sprite("icon_coin", 7)], position=[-0.53, 0.14, -0.01], scale=[0.36, 0.36, 1]),
            obj("Price", [comp("TextMesh", text="", font="Roman", characterSize=0.32, color="#fff4dcff",
                               outlineColor="#5a3b2aff", outlineWidth=0.03, alignment="middle-center",
                               orderInLayer=8)], position=[0.3, 0.14, -0.01]),
        ], position=[0, -0.3, -0.05]),
        obj("Plus", [sprite("bed_buy_plus", 6)], position=[0, 0.55, -0.05]),
    ], tag="Collider", position=[0, 0, -0.5])
    pour = obj("Pour", [sprite("gh_bucket", 8), comp("Animator", controller="GreenhouseBucket")], [
        obj("Drop0", [sprite("gh_water_drop", 9)], position=[0.75, -0.2, 0]),
        obj("Drop1", [sprite("gh_water_drop", 9)], position=[0.9, -0.45, 0]),
    ], position=[-0.95, 1.9, -0.6], scale=[0.8, 0.8, 1], active=False)
    controller = comp("LoadInfoAboutBedGreenhouse", buyBedGrennhouse=path + "/Buy#BuyBedGrennhouse",
                      namesVegetables=VEGETABLES, min=[START] * len(VEGETABLES),
                      max=[RIPE.get(v, 0.85) for v in VEGETABLES],
                      objs=[path + "/Grown/" + v for v in VEGETABLES],
                      objsEtap3=[path + "/Pulled/%sHop/%s" % (v, v) for v in VEGETABLES],
                      PlusPlent=path + "/Plus", Ground=path + "/Ground", _bucket=path + "/Bucket#BucketButton",
                      _seed=path + "/Seed", infoAboutAllVegetables=TABLE)
    return obj(key, [controller], [
        obj("Ground", [sprite("gh_planter", 2)], active=False),
        buy,
        obj("Plus", [sprite("need_seed", 7), collider(1.3, 1.3),
                     comp("PlantPlus", plentPlusVegetables=SELECTOR + "#PlentPlusVegetables",
                          loadInfoAboutBedGreenhouse=ctrl, _plantGardenManager=MANAGER)],
            tag="Collider", position=[0, 1.5, -0.4], scale=[1.5, 1.5, 1], active=False),
        obj("Seed", [sprite("gh_sprout", 3)], position=[0, 0.75, -0.1], active=False),
        obj("Bucket", [sprite("gh_bucket", 7), collider(1.8, 1.8),
                       comp("BucketButton", bed=ctrl, anim=path + "/Pour")],
            tag="Collider", position=[0.95, 1.35, -0.4], scale=[0.8, 0.8, 1], active=False),
        pour,
        obj("Grown", children=grown, position=[0, 0.45, -0.2]),
        obj("Pulled", children=pulled, position=[0, 0.45, -0.3]),
    ], position=world(*centre) + [0], scale=[BED_SCALE, BED_SCALE, 1])


def card(v, x, y):
    base = SELECTOR + "/Panel/Cards/" + v
    return obj(v, [rect((0.5, 0.5), (220, 300), (x, y)),
                   comp("CardInSelectorVegetable", nameVeg=v, plentPlusVegetables=SELECTOR + "#PlentPlusVegetables",
                        infoAboutAllVegetables=TABLE, picture=base + "/Picture")], [
        obj("Face", [rect(stretch=True), image("seed_card_face")]),
        obj("Picture", [rect((0.5, 0.5), (130, 130), (0, 50)), image("", preserveAspect=True)]),
        # Names of two words take two lines rather than shrinking out of sight.
        obj("Name", [rect((0.5, 0.5), (204, 80), (0, -52)),
                     text("", 30, bestFit=True, minSize=24, maxSize=30, wrap=True, lineSpacing=0.9),
                     comp("LocalizedText", key=v)]),
        button("Buy", (0.5, 0.5), (160, 76), (0, -132), "button_buy",
               [binding(base, "Buy", component="CardInSelectorVegetable")], sound="little_click",
               children=[obj("Coin", [rect((0.5, 0.5), (44, 44), (-36, 2)), image("icon_coin")]),
                         obj("Label", [rect((0.5, 0.5), (70, 50), (20, 2)),
                                       text("10", 34, color="#fff4dcff", outlineWidth=3,
                                            outlineColor="#3f6b45ff")])]),
    ])


def selector():
    cards = []
    rows = [VEGETABLES[:4], VEGETABLES[4:]]
    for r, row in enumerate(rows):
        n = len(row)
        for i, v in enumerate(row):
            cards.append(card(v, (i - (n - 1) / 2) * 236, 170 - r * 330))
    panel = obj("Panel", [rect((0.5, 0.5), (1000, 780), (0, 0)), image("seed_panel", imageType="sliced")], [
        obj("Heading", [rect((0.5, 1), (700, 70), (0, -36), pivot=(0.5, 1)),
                        text("", 40, bestFit=True, minSize=24, maxSize=40, wrap=False),
                        comp("LocalizedText", key="GreenhouseChooseVegetable")]),
        obj("Cards", [rect((0.5, 0.5), (1000, 700), (0, -30))], cards),
        button("Close", (1, 1), (110, 110), (-10, -10), "button_close",
               [binding(SELECTOR, "CLOSESESE", component="PlentPlusVegetables")], sound="pop_up_close"),
    ])
    return obj("Selector", [rect((0.5, 0.5), (1000, 780), (0, -1600)),
                            comp("PlentPlusVegetables", Selector=SELECTOR, Blure=CANVAS + "/Blure",
                                 _plantGardenManager=MANAGER)], [panel])


def canvas():
    title = kit.title_canvas(SCENE)
    # The shade dims the greenhouse and takes every touch around the open selector.
    blur = obj("Blure", [rect(stretch=True), image("blur_shade", raycastTarget=True)], active=False)
    return obj(CANVAS, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)],
               title["children"] + [blur, selector()])


def greenhouse_scene():
    beds = [bed(k, p, c) for k, p, c in BEDS]
    colliders = []
    for k, _p, _c in BEDS:
        path = "Greenhouse/Beds/" + k
        colliders += [path + "/Buy", path + "/Plus", path + "/Bucket"]
        colliders += [path + "/Grown/" + v for v in VEGETABLES]
        colliders += [path + "/Pulled/%sHop/%s" % (v, v) for v in VEGETABLES]
    root = obj("Greenhouse", [
        comp("PlantGardenManager", isGarden=False, buttonsGame=colliders),
        comp("InfoAboutAllVegetables", names=VEGETABLES, sprites=VEGETABLES),
    ], [kit.world_backdrop("bg_greenhouse"), obj("Beds", children=beds)])
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster", keepWidth=True)]), root, canvas()])
