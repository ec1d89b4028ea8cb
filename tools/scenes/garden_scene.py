"""The garden scene (data/Scenes/Garden.json): eleven beds and six mushroom
spots on the lawn of the garden picture, the seed selector with its cards,
the big seed card, the watering and fertilizing buttons and the catalogue
of ingredients. Built by build_scenes.py; the plant groups in data/Content/ingredients.json.

The bed and mushroom tables below are the only copy: the game's rules read
them from garden/garden_tables.h, which write_tables() generates next to the
scene, so the game needs no data file for them at run time.
"""
import json
import os

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button

PPU = kit.PPU
INGREDIENTS = json.load(open(os.path.join(kit.DATA, "Content", "ingredients.json"), encoding="utf-8"))["groups"]

# The herb cards in the order the story needs them: drying herbs first,
# then the mortar herbs, then the double boiler herbs.
HERBS = INGREDIENTS["dryingHerbs"]["items"] + INGREDIENTS["mortarHerbs"]["items"] + INGREDIENTS["boilerHerbs"]["items"]
SPICES = INGREDIENTS["spices"]["items"]
BERRIES = INGREDIENTS["berries"]["items"]
GARDEN_PLANTS = HERBS + SPICES + BERRIES

# Species of each mushroom spot and the spot's group index on the mushroom cards.
MUSHROOMS = {
    "Mashrooms1": (["hole", "calyx"], 1),
    "Mashrooms2": (["marine", "shiitake"], 2),
    "Mashrooms3": (["oyster"], 5),
    "Mashrooms4": (["cobweb", "morels"], 3),
    "Mashrooms5": (["stropharia", "flyagaric", "volnushka"], 0),
    "Mashrooms6": (["honey", "matsutake"], 4),
}
# Spots that show their growth on each of three mushrooms side by side
# rather than on the species object itself.
GROWS_ON_CHILDREN = ("Mashrooms2", "Mashrooms3")
MUSHROOM_COLUMNS = 3

# Bed prices in coins. The first herb bed is owned from the start, but it has
# a price like every bed, so a store without it still offers it for sale; the
# first spice bed is cheap because the first lesson buys it.
BED_PRICES = {
    "herbs11Erth1": 300, "herbs11Erth2": 600, "herbsErth1": 250, "herbsErth2": 350, "herbsErth3": 450,
    "berriesErth1": 300, "berriesErth2": 400, "berriesErth3": 500, "berriesErth4": 600,
    "spicesErth1": 100, "spicesErth2": 300,
}

# Bed centres on the screen (reference pixels, top-left origin).
BEDS = [
    ("herbs11Erth1", "Herbs11", 2, (295, 655)), ("herbs11Erth2", "Herbs11", 2, (785, 655)),
    ("herbsErth1", "Herbs", 1, (195, 905)), ("herbsErth2", "Herbs", 1, (540, 905)), ("herbsErth3", "Herbs", 1, (885, 905)),
    ("berriesErth1", "Berries", 1, (195, 1150)), ("berriesErth2", "Berries", 1, (540, 1150)),
    ("berriesErth3", "Berries", 1, (885, 1150)),
    ("berriesErth4", "Berries", 1, (195, 1395)), ("spicesErth1", "Spices", 1, (540, 1395)),
    ("spicesErth2", "Spices", 1, (885, 1395)),
]
MUSHROOM_ROW_Y = 1612
GROUP_SIGNS = {"Herbs11": "lavender", "Herbs": "lavender", "Berries": "cowberry", "Spices": "cinnamon"}
MUSHROOM_SCALE = 0.72

SCENE = "Garden"
SELECTOR = "GardenCanvas/Selector"
PANEL = SELECTOR + "/Panel"
STRIP = PANEL + "/CardArea/Strip"
CONTENT_PATH = STRIP + "/Content"
ACTIONS = "GardenCanvas/Actions"
BIG = "GardenCanvas/BigCard"


def world(px, py):
    return [round((px - 540) / PPU, 3), round((1080 - py) / PPU, 3)]


def sprite(name, order, color=None):
    c = comp("SpriteRenderer", sprite=name, orderInLayer=order)
    if color:
        c["color"] = color
    return c


def collider(w, h, offset=(0, 0)):
    return comp("BoxCollider2D", size=[w, h], offset=list(offset))


# ---------------------------------------------------------------- beds and spots

def garden_slot(bed_path, slot_name, key, group, spice):
    """One planting spot: the spot with its looks, its controls, its tools."""
    path = bed_path + "/Ground/" + slot_name
    spot = obj("Spot", [comp("PlentGarden", nameParam=key, Plant=path + "/Plant", Proces=path + "/Proces",
                             Done=path + "/Ripe/Done", text=path + "/Timer/Text",
                             stages=[path + "/Spot/Planted", path + "/Spot/Watered", path + "/Spot/Ripe"],
                             animatorWatering=path + "/Can#Animator", animatorFeritalize=path + "/Sack#Animator",
                             iconGardenBed=bed_path + "#IconGardenBed", plantGardenManager="Garden#PlantGardenManager")], [
        obj("Light", [sprite("spot_highlight", 2)], active=False, scale=[0.8, 0.8, 1]),
        obj("Planted", [sprite("plant_planted", 3)], position=[0, -0.1, -0.01], active=False),
        obj("Watered", [sprite("plant_watered", 3)], position=[0, -0.05, -0.01], active=False),
        obj("Ripe", [comp("ParticleSystem", sprite="spark_soft", emissionRate=3, lifetime=1.6, startSpeed=[0.1, 0.3],
                          direction=90, spread=60, startSize=[0.12, 0.24], endSizeScale=0.2, shapeRadius=0.7,
                          colorOverLife=[{"time": 0, "color": "#ffe38f00"}, {"time": 0.3, "color": "#ffe38fdd"},
                                         {"time": 1, "color": "#fff4dc00"}]),
                     comp("ParticleRenderer", orderInLayer=6)], position=[0, 0.5, -0.2], active=False),
    ])
    plant = obj("Plant", [sprite("need_seed", 7), collider(2.0, 1.9, (0, -0.75)),
                          comp("PlantInGarden", nameFlower=group, plant=path + "/Spot#PlentGarden",
                               cards="Garden/Cards#CardInSelectorGardenController",
                               gardenSelector=PANEL + "#GardenSelectorScaler", Selector=SELECTOR,
                               Blure="GardenCanvas/Blure", buttonsAnim=ACTIONS + "#ButtonSelectorController",
                               lightss="Garden#AllPlantLight", ground=bed_path + "/Ground#SpriteRenderer",
                               plantGardenManager="Garden#PlantGardenManager")],
                tag="Collider", position=[0, 0.85, -0.3])
    proces = obj("Proces", [sprite("", 7), collider(1.1, 1.2),
                            comp("OpenProces", plant=path + "/Spot#PlentGarden", cond=["", "need_water", "need_fertilize"],
                                 selector=SELECTOR, lightss="Garden#AllPlantLight",
                                 ground=bed_path + "/Ground#SpriteRenderer")],
                 tag="Collider", position=[0, 0.85, -0.4])
    # The ripe plant stands where its plant's offset puts it, inside this
    # holder, which lifts the pictures' soil onto the bed.
    done = obj("Ripe", children=[
        obj("Done", [sprite("", 5), collider(1.9, 2.2),
                     comp("GetToInventar", namePlant=key, plentGarden=path + "/Spot#PlentGarden", isSpices=spice)],
            tag="Collider", position=[0, 0.3, -0.1], active=False)], position=[0, 0.55, -0.4])
    timer = obj("Timer", [sprite("timer_badge", 8)], [
        obj("Text", [comp("TextMesh", text="", font="Roman", characterSize=0.3, color="#4a2f20ff",
                          alignment="middle-center", orderInLayer=9)], position=[0.22, 0.04, -0.01]),
    ], position=[0, -0.72, -0.5], active=False)
    can = obj("Can", [sprite("tool_watering_can", 10), comp("Animator", controller="GardenWatering")], [
        obj("Drop0", [sprite("water_drop", 11)], position=[0.62, -0.3, 0]),
        obj("Drop1", [sprite("water_drop", 11)], position=[0.78, -0.6, 0]),
    ], position=[-0.55, 1.0, -0.6], scale=[0.8, 0.8, 1], active=False)
    sack = obj("Sack", [sprite("tool_fertilizer", 10), comp("Animator", controller="GardenFertilize")],
               position=[-0.45, 0.95, -0.6], scale=[0.75, 0.75, 1], active=False)
    return spot, [plant, proces, done, timer, can, sack]


def bed(key, group, spots, centre):
    path = "Garden/Beds/" + key
    double = spots == 2
    kind = "double" if double else "single"
    slots, free, busy = [], [], []
    offsets = [-1.1, 1.1] if double else [0]
    keys = [key + str(j) for j in range(spots)] if double else [key]
    for j, (dx, k) in enumerate(zip(offsets, keys)):
        spot, controls = garden_slot(path, "Slot%d" % j, k, group, group == "Spices")
        slots.append(obj("Slot%d" % j, children=[spot] + controls, position=[dx, 0.05, -0.05]))
        mx = dx + (0.75 if double else 1.05)
        free.append(obj("Free%d" % j, [sprite("mark_free", 6)], position=[mx, 0.72, -0.2], active=False))
        busy.append(obj("Busy%d" % j, [sprite("mark_busy", 6)], position=[mx, 0.72, -0.2], active=False))
    price = BED_PRICES.get(key, 0)
    plus = obj("Plus", [sprite("bed_buy_plus", 6), collider(1.2, 1.2),
                        comp("BuyBed", price=price, plantGardenManager="Garden#PlantGardenManager",
                             priceLabel=path + "/Plus/Tag/Price")], [
        obj("Tag", [sprite("bed_price_tag", 6)], [
            obj("Coin", [sprite("icon_coin", 7)], position=[-0.53, 0.14, -0.01], scale=[0.36, 0.36, 1]),
            obj("Price", [comp("TextMesh", text="", font="Roman", characterSize=0.32, color="#fff4dcff",
                               outlineColor="#5a3b2aff", outlineWidth=0.03, alignment="middle-center", orderInLayer=8)],
                position=[0.3, 0.14, -0.01]),
        ], position=[0, -0.72, -0.05]),
    ], tag="Collider", position=[0, 0.2, -0.5]) if price else None
    # A bed not yet bought shows what it grows.
    sign_x = -2.0 if double else -1.15
    sign = obj("Sign", [sprite(GROUP_SIGNS[group], 6)], position=[sign_x, 0.75, -0.2], scale=[0.34, 0.34, 1])
    children = [obj("Weeds", [sprite("bed_weeds_" + kind, 1)], [sign]),
                obj("Ground", [sprite("bed_soil_" + kind, 1)], slots + free + busy, active=False)]
    if plus:
        children.append(plus)
    icon = comp("IconGardenBed", Plus=path + "/Plus" if plus else None, Weeds=path + "/Weeds", Ground=path + "/Ground",
                Plants=[path + "/Ground/Free%d" % j for j in range(spots)],
                Wait=[path + "/Ground/Busy%d" % j for j in range(spots)],
                plantGardenmanager="Garden#PlantGardenManager")
    if not plus:
        del icon["Plus"]
    return obj(key, [icon], children, position=world(*centre) + [0])


def mushroom_spot(key, index):
    species, _ = MUSHROOMS[key]
    path = "Garden/Mushrooms/" + key
    x = 100 + index * 176
    on_children = key in GROWS_ON_CHILDREN
    species_objects = []
    for name in species:
        if on_children:
            # Three mushrooms side by side, each growing on its own.
            kids = [obj("Mushroom%d" % i, [sprite("shroom_" + name, 4 + i % 2)],
                        position=[(i - 1) * 0.62, 0.05 * (i % 2), -0.01 * i], scale=[0.62, 0.62, 1]) for i in range(3)]
            species_objects.append(obj(name, children=kids, position=[0, -0.2, -0.05], active=False))
        else:
            species_objects.append(obj(name, [sprite("shroom_" + name, 4)], position=[0, -0.2, -0.05], active=False))
    spot = obj("Spot", [comp("PlentGarden", nameParam=key, istGarden=False, Plant=path + "/Plant", Done=path + "/Done",
                             moshrooms=[path + "/Spot/" + n for n in species],
                             plantGardenManager="Garden#PlantGardenManager")],
               [obj("Light", [sprite("mushroom_patch_light", 2)], active=False)] + species_objects)
    plant = obj("Plant", [sprite("need_seed", 7), collider(2.2, 2.0, (0, -0.8)),
                          comp("PlantInGarden", nameFlower=key, plant=path + "/Spot#PlentGarden",
                               cards="Garden/MushroomCards#CardInSelectorGardenController",
                               gardenSelector=PANEL + "#GardenSelectorScaler", Selector=SELECTOR,
                               Blure="GardenCanvas/Blure", buttonsAnim=ACTIONS + "#ButtonSelectorController",
                               lightss="Garden#AllPlantLight", itMashroom=True, itsGarden=False,
                               plantGardenManager="Garden#PlantGardenManager")],
                tag="Collider", position=[0, 0.95, -0.3])
    done = obj("Done", [sprite("spot_highlight", 3), collider(2.2, 1.6),
                        comp("GetToInventar", namePlant=key, plentGarden=path + "/Spot#PlentGarden", ItsGarden=False)],
               tag="Collider", position=[0, 0, -0.1], active=False)
    return obj(key, children=[obj("Patch", [sprite("mushroom_patch", 1)]), spot, plant, done],
               position=world(x, MUSHROOM_ROW_Y) + [0], scale=[MUSHROOM_SCALE, MUSHROOM_SCALE, 1])


# ---------------------------------------------------------------- seed cards

FRAME = {0: "#a8cf78ff", 1: "#e0ac4cff", 2: "#df7a78ff"}
MUSHROOM_FRAME = "#c08a62ff"


def seed_card(column, names, pictures, garden):
    """A seed card; `names` and `pictures` are per group index."""
    base = CONTENT_PATH + "/" + column + "/Card"
    pics = []
    for g, (n, p) in enumerate(zip(names, pictures)):
        pics.append(obj("Picture%d" % g, [rect((0.5, 0.5), (118, 118), (0, 41)), image(p)], active=False))
    frame_color = MUSHROOM_FRAME if not garden else "#ffffffff"
    card_comp = comp("CardInSelectorGarden", names=names, price=[-10] * len(names),
                     framesColors=[FRAME.get(g, MUSHROOM_FRAME) for g in range(len(names))],
                     objectSprites=[base + "/Picture%d" % g for g in range(len(names))], sprites=pictures,
                     count=base + "/Count", nameF=base + "/Name", Buy=base + "/Buy", close=PANEL + "/CardArea/Close",
                     frame=base + "/Frame#Image", bigCard=BIG, bigCardImage=BIG + "/Picture", icon=BIG + "/Picture",
                     gardenSelectorScaler=PANEL + "#GardenSelectorScaler",
                     CardInSelectorGardenController=("Garden/Cards" if garden else "Garden/MushroomCards") +
                     "#CardInSelectorGardenController",
                     itsGaden=garden, itsMashroom=not garden)
    face = obj("Face", [rect(stretch=True), image("seed_card_face", raycastTarget=True), comp("Button", pressedScale=0.97),
                        comp("ClickBinding", target=base, operation="OpenBigCard", component="CardInSelectorGarden")])
    frame = obj("Frame", [rect(stretch=True), image("seed_card_frame", color=frame_color)])
    # Names of two words take two lines rather than shrinking out of sight.
    name = obj("Name", [rect((0.5, 0.5), (140, 78), (0, -71)),
                        text("", 28, bestFit=True, minSize=24, maxSize=28, wrap=True, lineSpacing=0.9)])
    count = obj("Count", [rect((0.5, 0.5), (34, 30), (47, 100)), text("", 24, bestFit=True, minSize=24, maxSize=24)])
    buy = obj("Buy", [rect((0.5, 0.5), (150, 70), (0, -150)), image("button_buy", raycastTarget=True),
                      comp("Button"), comp("ClickBinding", target=base, operation="BBuy", component="CardInSelectorGarden"),
                      comp("PlayeSFXSoud", nameRecord="little_click")],
              [obj("Label", [rect((0.5, 0.5), (80, 50), (16, 2)),
                             text("10", 34, color="#fff4dcff", outlineWidth=3, outlineColor="#3f6b45ff")])],
              tag="Button")
    return obj("Card", [rect((0.5, 0.5), (180, 290), (0, 22)), card_comp], [face] + pics + [frame, name, count, buy])


def garden_columns():
    cols = []
    n = len(HERBS)
    for c in range(n):
        names, pictures = [HERBS[c]], [HERBS[c]]
        s = c - (n - len(SPICES))
        b = c - (n - len(BERRIES))
        names.append(SPICES[s] if s >= 0 else "")
        pictures.append(SPICES[s] if s >= 0 else "")
        names.append(BERRIES[b] if b >= 0 else "")
        pictures.append(BERRIES[b] if b >= 0 else "")
        col = "Col%02d" % c
        cols.append(obj(col, [rect((0.5, 0.5), (180, 350))], [seed_card(col, names, pictures, True)], active=False))
    return cols


def mushroom_columns():
    cols = []
    for c in range(MUSHROOM_COLUMNS):
        names = [""] * 6
        for key, (species, g) in MUSHROOMS.items():
            k = c - (MUSHROOM_COLUMNS - len(species))
            if k >= 0:
                names[g] = species[k]
        col = "Mush%d" % c
        cols.append(obj(col, [rect((0.5, 0.5), (180, 350))], [seed_card(col, names, names, False)], active=False))
    return cols


# ---------------------------------------------------------------- the interface

def anchored(x, y, w, h, W, H):
    """A child laid out by a rectangle of its parent's picture (native pixels)."""
    return comp("RectTransform", anchorMin=[x / W, 1 - (y + h) / H], anchorMax=[(x + w) / W, 1 - y / H],
                pivot=[0.5, 0.5], sizeDelta=[0, 0], anchoredPosition=[0, 0])


def big_card():
    W, H = 640, 920
    routes = ["route_SpiceMortar", "route_DoubleBoiler", "route_Drying", "route_CoffeeGrinder", "route_none"]
    road = obj("Road", [anchored(114, 786, 72, 72, W, H)],
               [obj("Route%d" % i, [rect(stretch=True), image(r)], active=False) for i, r in enumerate(routes)])
    return obj("BigCard", [rect((0.5, 0.5), (640, 920), (0, 150)), image("big_seed_card", raycastTarget=True),
                           comp("UniversalBigCardGarden", picture=BIG + "/Picture", nameLabel=BIG + "/Name",
                                description=BIG + "/Description", countLabel=BIG + "/Count", road=BIG + "/Road")], [
        obj("Picture", [anchored(120, 134, 400, 310, W, H), image("", preserveAspect=True)]),
        obj("Name", [anchored(90, 480, 460, 62, W, H), text("", 46, bestFit=True, minSize=12, maxSize=46, wrap=False)]),
        obj("Description", [anchored(82, 576, 476, 184, W, H),
                            text("", 30, bestFit=True, minSize=10, maxSize=30, wrap=True, font="Arial")]),
        road,
        obj("Count", [anchored(200, 796, 300, 52, W, H), text("", 34, bestFit=True, minSize=10, maxSize=34)]),
        obj("Close", [anchored(548, 8, 84, 84, W, H), image("button_close", raycastTarget=True), comp("Button"),
                      comp("ClickBinding", target=BIG, operation="CloseBig", component="UniversalBigCardGarden"),
                      comp("PlayeSFXSoud", nameRecord="pop_up_close")], tag="Button"),
    ], active=False)


def selector():
    content = obj("Content", [comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                   sizeDelta=[6000, 350], anchoredPosition=[-984, -25]),
                              comp("HorizontalLayoutGroup", spacing=16, padding=[138, 20, 0, 0], fitContent=True)],
                  garden_columns() + mushroom_columns())
    strip = obj("Strip", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0, 0.5],
                               sizeDelta=[950, 350], anchoredPosition=[0, 0]),
                          comp("Mask"),
                          comp("ScrollRect", content=CONTENT_PATH + "#RectTransform", horizontal=True, vertical=False)], [content])
    board = obj("Board", [comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.0964, 0.5],
                               sizeDelta=[1020, 380], anchoredPosition=[540, 0]),
                          image("seed_panel", imageType="sliced")])
    close = button("Close", (1, 1), (110, 110), (-20, 40), "button_close",
                   [binding("Garden/Cards", "CloseServed", component="CardInSelectorGardenController")],
                   sound=None)
    area = obj("CardArea", [rect(stretch=True)], [board, strip, close], active=False)
    panel = obj("Panel", [rect((0.5, 0.5), (1020, 350), (0, 0)),
                          comp("GardenSelectorScaler", gPanel=PANEL, gObject=STRIP, image=PANEL + "/CardArea/Board",
                               Buttons0=ACTIONS, locationsColliders="Garden#LocationsColliders")], [area])
    return obj("Selector", [rect((0.5, 0.5), (1080, 420), (0, -1500))], [panel])


def actions():
    def action(name, sprite_name, op):
        return obj(name, [rect((0.5, 0.5), (170, 170), (-110 if name == "Water" else 110, 0)),
                          image(sprite_name, raycastTarget=True), comp("Button"),
                          comp("Animator", controller="GardenActionButton"),
                          comp("ClickBinding", target=PANEL, operation=op, component="GardenSelectorScaler"),
                          comp("ClickBinding", target=PANEL, operation="CloseActions", component="GardenSelectorScaler",
                               add=True),
                          comp("PlayeSFXSoud", nameRecord="little_click")], tag="Button")
    return obj("Actions", [rect((0.5, 0), (600, 220), (0, 420)),
                           comp("ButtonSelectorController", _wateringB=ACTIONS + "/Water", _fertilizeB=ACTIONS + "/Fertilize",
                                _wateringA=ACTIONS + "/Water#Animator", _fertilizeA=ACTIONS + "/Fertilize#Animator",
                                gardenSelectorScaler=PANEL + "#GardenSelectorScaler", shade="GardenCanvas/ActionShade")],
               [action("Water", "button_water", "Water"), action("Fertilize", "button_fertilize", "Fertilize")])


def catalogue():
    screen = "GardenCanvas/CatalogueScreen"
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3680", raycastTarget=True)])
    # The catalogue fills a frame below the top bar.
    frame = obj("Frame", [rect((0.5, 0.5), (1080, 2160), (0, -125))], scale=[0.86, 0.86, 1], children=[
        obj("Viewer", template="CatalogueViewer"),
        button("Close", (1, 1), (140, 140), (-40, -40), "button_close",
               [binding(screen, "Hide", component="ShowHide")], sound="pop_up_close"),
    ])
    # While it is open the buttons that would lie over it are put away: the
    # shell's, the catalogue's own opener and the help button, which would
    # cover the close button.
    hides = comp("PanelHidesButtons", covered=["GardenCanvas/Book", "Lesson/Help"])
    return obj("CatalogueScreen", [rect(stretch=True), comp("ShowHide"), hides], [shade, frame], active=False)


def canvas():
    title = kit.title_canvas(SCENE)
    book = button("Book", (0, 1), (140, 140), (110, -300), "button_round",
                  [binding("GardenCanvas/CatalogueScreen", "Show", component="ShowHide")], sound="pop_up_open",
                  children=[obj("Icon", [rect((0.5, 0.5), (100, 100), (0, 6)), image("icon_herbs")])])
    blur = obj("Blure", [rect(stretch=True), image("blur_shade", raycastTarget=True)], active=False)
    action_shade = obj("ActionShade", [rect(stretch=True), image("", color="#00000001", raycastTarget=True), comp("Button"),
                                       comp("ClickBinding", target=PANEL, operation="CloseActions",
                                            component="GardenSelectorScaler")], active=False)
    children = title["children"] + [book, blur, selector(), big_card(), action_shade, actions(), catalogue()]
    return obj("GardenCanvas", [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)], children)


# ---------------------------------------------------------------- the scene

def garden_scene():
    beds = [bed(k, g, n, c) for k, g, n, c in BEDS]
    mushrooms = [mushroom_spot(k, i) for i, k in enumerate(MUSHROOMS)]
    bed_paths = ["Garden/Beds/" + k for k, *_ in BEDS]
    plus = [p + "/Plus" for p, (k, *_r) in zip(bed_paths, BEDS) if BED_PRICES.get(k)]
    lights = [p + "/Ground/Slot%d/Spot/Light" % j for p, (_k, _g, n, _c) in zip(bed_paths, BEDS) for j in range(n)]
    lights += ["Garden/Mushrooms/%s/Spot/Light" % k for k in MUSHROOMS]
    shadows = ["Garden/Backdrop#SpriteRenderer"] + [p + "/Ground#SpriteRenderer" for p in bed_paths] + \
              [p + "/Weeds#SpriteRenderer" for p in bed_paths] + \
              ["Garden/Mushrooms/%s/Patch#SpriteRenderer" % k for k in MUSHROOMS]
    mushroom_counts = {key + "Count": len(sp) for key, (sp, _g) in MUSHROOMS.items()}
    garden = obj("Garden", [
        comp("PlantGardenManager", defoltSprite="plant_watered", names=GARDEN_PLANTS,
             sprites=["ripe_" + n for n in GARDEN_PLANTS], _colliderBuy=plus),
        comp("AllPlantLight", plantsLight=lights, sprites=[p + "#SpriteRenderer" for p in plus], spritesShadow=shadows),
        comp("LocationsColliders", buttons=["GardenCanvas/Book"]),
    ], [
        kit.world_backdrop("bg_garden"),
        obj("Beds", children=beds),
        obj("Mushrooms", children=mushrooms),
        obj("Cards", [comp("CardInSelectorGardenController", cards=[CONTENT_PATH + "/Col%02d" % c for c in range(len(HERBS))],
                           HerdsCount=len(HERBS), SpicesCount=len(SPICES), BerriesCount=len(BERRIES),
                           close=PANEL + "/CardArea/Close")]),
        obj("MushroomCards", [comp("CardInSelectorGardenController",
                                   cards=[CONTENT_PATH + "/Mush%d" % c for c in range(MUSHROOM_COLUMNS)],
                                   close=PANEL + "/CardArea/Close", **mushroom_counts)]),
    ])
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster", keepWidth=True)]), garden, canvas()])
    write_tables()


# ---------------------------------------------------------------- the game's copy of the tables

TABLES_HEADER = os.path.join(kit.ROOT, "garden", "garden_tables.h")


def write_tables():
    """garden/garden_tables.h: the beds and the mushroom spots as C++ constants."""
    def q(s):
        return '"%s"' % s
    width = max(len(sp) for sp, _g in MUSHROOMS.values())
    lines = [
        "#pragma once",
        "// Generated by tools/scenes/build_scenes.py from the tables of",
        "// tools/scenes/garden_scene.py, which also place the beds and spots in the",
        "// Garden scene. Edit them there and regenerate; do not edit this file.",
        "// clang-format off",
        "#include <string_view>",
        "",
        "namespace tavelle::garden::tables {",
        "",
        "struct BedRow {",
        "    std::string_view key;",
        "    std::string_view seedGroup;",
        "    int spots;",
        "};",
        "// The beds, in the order of the garden.",
        "inline constexpr BedRow kBeds[] = {",
    ]
    lines += ["    {%s, %s, %d}," % (q(k), q(g), n) for k, g, n, _c in BEDS]
    lines += [
        "};",
        "",
        "struct MushroomRow {",
        "    std::string_view spot;",
        "    int speciesCount;",
        "    std::string_view species[%d];" % width,
        "    bool growsOnChildren;",
        "};",
        "// The mushroom spots, in the order of the garden, with their species.",
        "inline constexpr MushroomRow kMushrooms[] = {",
    ]
    for key, (species, _g) in MUSHROOMS.items():
        lines.append("    {%s, %d, {%s}, %s}," % (q(key), len(species), ", ".join(q(n) for n in species),
                                            "true" if key in GROWS_ON_CHILDREN else "false"))
    lines += ["};", "", "}  // namespace tavelle::garden::tables", "// clang-format on", ""]
    with open(TABLES_HEADER, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print("wrote", os.path.relpath(TABLES_HEADER, kit.ROOT))
