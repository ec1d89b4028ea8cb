"""The heroine's room (data/Scenes/Home.json): the back wall and the floor,
with one display per furnishing category of the interior store (an object
named with the category's number, showing the item placed under "id" + N),
the store button and the store panel: one card per category (a second card
for a resident's category sells the resident), turned with the arrows at the
top of the panel. The catalogue comes from data/Content/furnishings.json.

The residents: a figure per resident (Room/Residents/<N>, drawn when the
resident is its category's placed item) with its speech bubble, the tap
regions over them (Room/Touch), the conversation panel (Canvas/Talk, run
by the component on the store button, which shrinks away while a
resident talks) and the gift display. The residents, their moods and
their number of conversations come from data/Content/residents.json.
Built by build_scenes.py."""
import scene_kit as kit
import shop_scene
from scene_kit import obj, comp, rect, image, text, button, binding

PPU = kit.PPU
W, H = 1080, 2160

# Where each category's item stands in the room: centre in picture pixels
# (top-left origin), drawing order and, for the small wall pieces, a scale.
# The top of the wall is under the title and the shell's buttons (the quick
# buttons at the left, the settings at the right) and the store button
# stands at the bottom right, so the wall pieces hang in the two columns
# beside the window and the floor pieces stand in three rows (against the
# wall, mid-room, in front) whose drawing order follows their feet.
PLACES = {
    # the room itself and the window
    5: (540, 700, 0), 23: (540, 1770, 1), 24: (540, 610, 2), 18: (540, 600, 3), 26: (540, 70, 4),
    6: (540, 165, 5),
    # the left wall column, below the quick buttons
    7: (130, 700, 4, 0.75), 11: (130, 870, 4, 0.7),
    # the right wall column, below the settings button
    8: (960, 450, 4, 0.75), 15: (960, 650, 4, 0.7), 33: (960, 815, 4, 0.6), 30: (770, 470, 5, 0.6),
    # under the window
    25: (540, 925, 4, 0.8), 37: (540, 1105, 4, 0.8),
    # against the wall
    3: (160, 1170, 6), 20: (370, 1150, 6), 2: (560, 1345, 7, 0.85), 35: (900, 1270, 6), 34: (765, 1045, 7),
    12: (990, 1010, 7, 0.75),
    # mid-room
    4: (150, 1500, 8), 14: (445, 1420, 8, 0.85), 17: (770, 1500, 8), 27: (1000, 1560, 8),
    1: (185, 1730, 10), 21: (185, 1710, 11), 9: (600, 1720, 10), 10: (480, 1500, 11), 32: (705, 1560, 11),
    22: (960, 1770, 10),
    # on the floor in front
    0: (520, 1920, 2), 29: (820, 1930, 12, 0.9), 16: (560, 1960, 12, 0.9), 13: (345, 2020, 13, 0.9),
    31: (115, 2020, 13, 0.85), 28: (590, 2075, 14, 0.85), 36: (770, 2085, 14, 0.85), 19: (865, 1068, 7, 0.5),
}

CANVAS = "Canvas"
STORE = CANVAS + "/Store"
CARDS = STORE + "/Cards"
TALK = CANVAS + "/Talk"
CONTENT = TALK + "/Content"
BOX = CONTENT + "/Box"
GIFT = CANVAS + "/Gift"
PANEL = CANVAS + "/StoreButton#SpeechPanelHomeCh"

# Where each resident stands (its feet, in picture pixels) and how it is
# drawn: the residents share the floor, clear of the store button.
RESIDENT_FEET = {
    2: (560, 1450), 4: (150, 1610), 12: (990, 1150), 14: (445, 1580), 17: (770, 1680), 27: (1000, 1810),
    29: (830, 2030), 16: (560, 2050), 13: (345, 2115), 28: (610, 2140),
}
# Where a bubble sits, as a part of the figure's picture height: the
# residents drawn whole (a ghost, a star, a pumpkin) are shorter than the
# picture, the Tubers' basket fills it.
BUBBLE_HEIGHT = {"Ghost": 0.62, "Capella": 0.6, "Pumpkin": 0.55, "TalkingTubers": 0.95}
RESIDENT_ORDER = 30  # above every furnishing; a resident further forward is drawn over one behind it


def world(px, py):
    return [(px - W / 2) / PPU, (H / 2 - py) / PPU]


def displays(cats):
    out = []
    for c in cats:
        n = int(c["list"][3:])
        if n == CURTAINS:
            continue
        x, y, order = PLACES[n][:3]
        scale = PLACES[n][3] if len(PLACES[n]) > 3 else 1.0
        sprites = [""] * 64
        pos = [world(x, y) + [0]] * 64
        for it in c["items"]:
            sprites[it["item"]] = it["sprite"]
        if "gift" in c:
            sprites[62] = c["gift"]["sprite"]
        # A placed resident is drawn by its figure (Room/Residents/<N>), so
        # its category's display shows nothing for item 63.
        out.append(obj(str(n), [comp("SpriteRenderer", sprite="", orderInLayer=order),
                                comp("LoadInfoItem", sprites=sprites, positons=pos, infoItems="Room/Ready")],
                       position=world(x, y) + [-0.01 * order], scale=[scale, scale, 1]))
    return out


# The curtains are drawn in parts that frame the window: the rod above it
# and a drape at each side (the right one mirrored). Local positions from
# the curtains' place, in picture pixels.
CURTAINS = 18
CURTAIN_PARTS = [("Rod", "rod", (0, -235), 1), ("Left", "side", (-215, 50), 1), ("Right", "side", (215, 50), -1)]


def curtain_display(c):
    n = int(c["list"][3:])
    x, y, order = PLACES[n][:3]
    k = len(CURTAIN_PARTS)
    sprites, colors, pos = [""] * (64 * k), [[1, 1, 1, 0]] * (64 * k), []
    for _ in range(64):
        pos += [[dx / PPU, -dy / PPU, 0] for _, _, (dx, dy), _ in CURTAIN_PARTS]
    for it in c["items"]:
        for i, (_, part, _, _) in enumerate(CURTAIN_PARTS):
            sprites[i + it["item"] * k] = "%s_%s" % (it["sprite"], part)
            colors[i + it["item"] * k] = [1, 1, 1, 1]
    me = "Room/Items/%d" % n
    parts = [obj(name, [comp("SpriteRenderer", sprite="", color=[1, 1, 1, 0], orderInLayer=order + (1 if name == "Rod" else 0))],
                 position=[dx / PPU, -dy / PPU, 0], scale=[flip, 1, 1]) for name, _, (dx, dy), flip in CURTAIN_PARTS]
    return obj(str(n), [comp("LoadInfoPuckItems", parts=[me + "/" + name for name, _, _, _ in CURTAIN_PARTS],
                             sprites=sprites, spritesColors=colors, positons=pos, infoItems="Room/Ready")],
               parts, position=world(x, y) + [-0.01 * order])


# Tavelle stands in her room, floating a little (her figure's height swings
# between two heights under her place, so her place is above her feet).
TAVELLE_FEET = (260, 1930)
TAVELLE_ORDER = 29
# The sheep that joins the household later in the story, asleep on the rug.
SHEEP_FROM_STEP = 5
SHEEP_FEET = (430, 1900)


def household():
    x, y = world(*TAVELLE_FEET)
    tavelle = obj("Tavelle", [comp("TavellePositionChanger", tavelle="Room/Tavelle/Figure")], [
        obj("Figure", [comp("SpriteRenderer", sprite="room_tavelle", orderInLayer=TAVELLE_ORDER)],
            position=[0, -1.14, 0])], position=[x, y + 1.14, -0.8])
    sheep = obj("Sheep", [comp("SheepControler", id=SHEEP_FROM_STEP)], [
        obj("Asleep", [comp("SpriteRenderer", sprite="room_sheep", orderInLayer=14)], active=False)],
        position=world(*SHEEP_FEET) + [-0.14])
    return [tavelle, sheep]


def size_units(sprite):
    info = kit.SPRITES[sprite]
    return info["size"][0] / info["ppu"], info["size"][1] / info["ppu"]


def resident_figures(cats, residents):
    """One figure per resident, named with its category's number, front-most
    (lowest on the floor) first."""
    out = []
    for c in cats:
        if "resident" not in c:
            continue
        n = int(c["list"][3:])
        who = c["resident"]["name"]
        base = "Room/Residents/%d" % n
        sprites = ["resident_" + who]
        if ("resident_%s_1" % who) in kit.SPRITES:
            sprites.append("resident_%s_1" % who)
        w, h = size_units(sprites[0])
        feet_px = RESIDENT_FEET[n]
        order = RESIDENT_ORDER + 3 * sorted(RESIDENT_FEET.values(), key=lambda p: p[1]).index(feet_px)
        figures = [obj("Figure%d" % v, [comp("SpriteRenderer", sprite=sp, orderInLayer=order)], active=False)
                   for v, sp in enumerate(sprites)]
        # The bubble sits over the head (the figure's picture has some air
        # above it), to the side away from the nearer wall.
        top = h * BUBBLE_HEIGHT.get(who, 0.86)
        glow = obj("Glow", [comp("SpriteRenderer", sprite="resident_glow", orderInLayer=order + 1),
                            comp("SpinBack", r=1, res0=[0.55, 0.55, 1], res1=[0.68, 0.68, 1])],
                   position=[0, 0.75, 0.01])
        bubble = obj("Bubble", [comp("SpriteRenderer", sprite="resident_bubble", orderInLayer=order + 2)],
                     [glow], position=[w * (0.28 if feet_px[0] < 760 else -0.28), top, -0.02], active=False)
        # The tap region: the figure and its bubble.
        corners = [obj("LeftTop", position=[-w * 0.45, top + 1.6, 0]), obj("RightBottom", position=[w * 0.45, 0, 0])]
        feet = world(*feet_px) + [-0.5 - 0.01 * order]
        out.append((feet_px[1], obj(str(n), [
            comp("Tubers", nameCharacter=who, id=63, limit=residents[who]["limit"], vector=[feet] * len(sprites),
                 next=[base + "/Figure%d" % v for v in range(len(sprites))], speechPanelHomeCh=PANEL,
                 speech=base + "/Bubble")], figures + [bubble] + corners, position=feet)))
    return [o for _, o in sorted(out, key=lambda t: -t[0])]


def talk_panel(moods):
    """The residents' conversation: the speaker's face above the speech box;
    the box holds the line (child 0), the speaker's name (child 1) and the
    request (child 2: what is asked for and the give button)."""
    label, text_button = shop_scene.label, shop_scene.text_button
    faces = obj("Faces", [rect((0.5, 0), (420, 420), (-270, 850))],
                [obj(m, [rect(stretch=True), image("face_" + m, preserveAspect=True)], active=False) for m in moods])
    request = obj("Request", [rect(stretch=True)], [
        obj("Potion", [rect((0, 0), (130, 130), (110, 110)), image("potion_SerenityPotion", preserveAspect=True)]),
        label("Stock", None, 36, (150, 60), (230, 110), anchor=(0, 0), wrap=False),
        text_button("Give", (300, 120), (-500, 110), "button_primary", [binding(PANEL.split("#")[0], "GetGift",
                                                                                component="SpeechPanelHomeCh")],
                    "SpeechGive", sound="big_click", anchor=(1, 0), light=True),
    ], active=False)
    me = PANEL.split("#")[0]
    box = obj("Box", [rect((0.5, 0), (1020, 600), (0, 330)), image("speech_panel", imageType="sliced",
                                                                     raycastTarget=True),
                      comp("Button", pressedScale=0.98), binding(me, "Next", component="SpeechPanelHomeCh", first=True)],
              [label("Text", None, 44, (880, 270), (0, 30)),
               label("Name", None, 46, (520, 80), (300, -60), anchor=(0, 1), color="#fff4dcff", wrap=False,
                     outline=True),
               request,
               text_button("NextLine", (260, 120), (-190, 110), "button_primary",
                           [binding(me, "Next", component="SpeechPanelHomeCh")], "SpeechNext", anchor=(1, 0),
                           light=True),
               button("Close", (1, 1), (120, 120), (-40, -40), "button_close",
                      [binding(me, "OnBack", component="SpeechPanelHomeCh")], sound="pop_up_close")])
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3680", raycastTarget=True)], active=False)
    content = obj("Content", [rect(stretch=True)], [faces, box], active=False)
    return obj("Talk", [rect(stretch=True)], [shade, content])


def picture_scale(sprites):
    w = max(kit.SPRITES[s]["size"][0] for s in sprites if s)
    h = max(kit.SPRITES[s]["size"][1] for s in sprites if s)
    return min(1.0, 520 / w, 440 / h)


def card(c, resident=False):
    n = int(c["list"][3:])
    path = CARDS + "/" + ("Resident" if resident else "Card") + str(n)
    sprites = [""] * (64 if resident else 63)
    prices = [0] * len(sprites)
    for it in ([] if resident else c["items"]):
        sprites[it["item"]] = it["sprite"]
        prices[it["item"]] = it["price"]
    if not resident and "gift" in c:
        sprites[62] = c["gift"]["sprite"]
    if resident:
        sprites[63] = c["resident"]["sprite"]
        prices[63] = c["resident"]["crystals"]
    scale = picture_scale(sprites)
    me = path
    money = "icon_crystal" if resident else "icon_coin"
    children = [
        obj("Frame", [rect(size=(880, 1000)), image("home_card")]),
        obj("Slot", [rect(size=(620, 560), pos=(0, 90)), image("home_slot")]),
        obj("Fit", [rect(size=(10, 10), pos=(0, 90))], [obj("Picture", [rect(size=(100, 100)), image("")])],
            scale=[scale, scale, 1]),
        obj("Name", [rect(size=(760, 90), pos=(0, 420)), text("", 48, bestFit=True, minSize=28, maxSize=48, wrap=False)]),
        button("Price", (0.5, 0.5), (380, 130), (0, -330), "button_primary", [binding(me, "Buy", component="InerierItems")], sound="little_click",
               children=[obj("Label", [rect(size=(220, 90), pos=(-30, 4)), text("", 52, color="#fff4dcff",
                                                                                 outlineWidth=3, outlineColor="#5a3b2aff")]),
                         obj("Money", [rect(size=(70, 70), pos=(130, 4)), image(money)])]),
        button("Put", (0.5, 0.5), (380, 130), (0, -330), "button_secondary", [binding(me, "Put", component="InerierItems")],
               children=[obj("Label", [rect(size=(320, 90), pos=(0, 4)), text("", 44, bestFit=True, minSize=26, maxSize=44),
                                       comp("LocalizedText", key="HomePut")])]),
        obj("Stay", [rect(size=(600, 150), pos=(0, -330))], [
            obj("Mark", [rect(size=(300, 60), pos=(-150, 0)), text("", 36, color="#4d7a3aff", bestFit=True, minSize=24,
                                                                  maxSize=36), comp("LocalizedText", key="HomePlaced")]),
            button("Remove", (0.5, 0.5), (280, 120), (150, 0), "button_secondary", [binding(me, "Remove", component="InerierItems")],
                   children=[obj("Label", [rect(size=(240, 80), pos=(0, 4)), text("", 36, bestFit=True, minSize=24,
                                                                                   maxSize=36),
                                           comp("LocalizedText", key="HomeRemove")])]),
        ]),
        obj("Mask", [rect(size=(620, 560), pos=(0, 90)), image("", color="#1d1a3666", raycastTarget=True), comp("Button"),
                     binding(me, "Locked", first=True, component="InerierItems"), comp("PlayeSFXSoud", nameRecord="cloud")], [
            obj("Lock", [rect(size=(200, 236), pos=(0, 40)), image("home_lock")]),
            obj("Why", [rect(size=(580, 110), pos=(0, -330)), text("", 34, color="#fff4dcff", bestFit=True, minSize=24,
                                                                   maxSize=34, outlineWidth=3, outlineColor="#3f2a1dff"),
                        comp("LocalizedText", key="HomeGiftLocked")]),
        ], tag="Button", active=False),
    ]
    if not resident:
        children += [
            button("Back", (0.5, 0.5), (130, 130), (-370, 90), "home_arrow", [binding(me, "Switch", -1, component="InerierItems")],
                   children=[], sound="little_click"),
            button("Next", (0.5, 0.5), (130, 130), (370, 90), "home_arrow", [binding(me, "Switch", 1, component="InerierItems")],
                   sound="little_click"),
        ]
        children[-2]["scale"] = [-1, 1, 1]
    else:
        children.append(obj("Confirm", [rect(size=(880, 1000)), image("", color="#1d1a36aa", raycastTarget=True)], [
            obj("Box", [rect(size=(760, 520)), image("panel_parchment")], [
                obj("Question", [rect(size=(660, 200), pos=(0, 110)),
                                 text("", 40, bestFit=True, minSize=24, maxSize=40),
                                 comp("LocalizedText", key="HomeBuyResident")]),
                button("Yes", (0.5, 0.5), (300, 120), (-170, -130), "button_primary", [binding(me, "ConfirmBuy", component="InerierItems")],
                       children=[obj("Label", [rect(size=(260, 80), pos=(0, 4)), text("", 40, color="#fff4dcff"),
                                               comp("LocalizedText", key="HomeYes")])]),
                button("No", (0.5, 0.5), (300, 120), (170, -130), "button_secondary", [binding(me, "CancelBuy", component="InerierItems")],
                       children=[obj("Label", [rect(size=(260, 80), pos=(0, 4)), text("", 40),
                                               comp("LocalizedText", key="HomeNo")])]),
            ]),
        ], active=False))
    fields = dict(nameId=c["list"], sprites=sprites, prices=prices, spriteRenderer=path + "/Fit/Picture",
                  nameItem=path + "/Name", price=path + "/Price", put=path + "/Put", stay=path + "/Stay",
                  mask=path + "/Mask", itsLiveItem=resident)
    if resident:
        fields["confirm"] = path + "/Confirm"
    else:
        fields.update(buttonNext=path + "/Next", buttonBack=path + "/Back")
    # ShopInfo fits the card to a tablet's wider screen.
    return obj(("Resident" if resident else "Card") + str(n), [rect(size=(880, 1000), pos=(0, -40)),
                                                               comp("InerierItems", **fields), comp("ShopInfo")],
               children, active=False)


def store_panel(cats):
    cards = []
    for c in cats:
        cards.append(card(c))
        if "resident" in c:
            cards.append(card(c, resident=True))
    names = [CARDS + "/" + k["name"] for k in cards]
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3699", raycastTarget=True)])
    # Below the card: the top of the screen holds the shell's quick buttons.
    top = obj("Pages", [rect((0.5, 0.5), (700, 130), (0, -640))], [
        button("Previous", (0.5, 0.5), (120, 120), (-300, 0), "home_arrow",
               [binding(CARDS, "Turn", -1, component="StoreCardPages")]),
        obj("Page", [rect(size=(400, 90)), text("", 48, color="#fff4dcff", outlineWidth=3, outlineColor="#5a3b2aff")]),
        button("Following", (0.5, 0.5), (120, 120), (300, 0), "home_arrow",
               [binding(CARDS, "Turn", 1, component="StoreCardPages")]),
    ])
    top["children"][0]["scale"] = [-1, 1, 1]
    close = button("Close", (0.5, 0.5), (130, 130), (400, 520), "button_close",
                   [binding(STORE, "Hide", component="ShowHide")], sound="pop_up_close")
    return obj("Store", [rect(stretch=True), comp("ShowHide")], [
        shade, top,
        obj("Cards", [rect(stretch=True), comp("StoreCardPages", cards=names, pageLabel=STORE + "/Pages/Page")], cards),
        close], active=False)


def home_scene():
    cats = kit.load("Content/furnishings.json")["categories"]
    content = kit.load("Content/residents.json")
    moods = [m["mood"] for m in content["moods"]]
    items = displays(cats)
    curtains = curtain_display(next(c for c in cats if c["list"] == "ids%d" % CURTAINS))
    figures = resident_figures(cats, content["residents"])
    regions = [p for f in figures for p in ("Room/Residents/%s/LeftTop" % f["name"],
                                            "Room/Residents/%s/RightBottom" % f["name"])]
    # The residents' touch area: the whole room behind the interface. It
    # wakes only after the lessons (the panel switches it on).
    touch = obj("Touch", [comp("BoxCollider2D", size=[W / PPU, H / PPU], enabled=False),
                          comp("OpenSpeech", points=regions,
                               tubers=["Room/Residents/%s#Tubers" % f["name"] for f in figures])],
                tag="Collider", position=[0, 0, 2])
    room = obj("Room", [comp("ItemsSontrolller", LoadInfoItem=["Room/Items/" + o["name"] for o in items],
                             tt=["Room/Residents/" + f["name"] for f in figures], loadInfoItems="Room/Ready",
                             LoadInfoDownItems=["Room/Items/%d" % CURTAINS])], [
        kit.world_backdrop("bg_home_room", "Backdrop", 1),
        obj("Ready", [comp("LoadInfoItems")]),
        obj("Items", children=items + [curtains]),
        obj("Residents", children=figures),
    ] + household() + [
        touch,
    ])
    canvas = kit.title_canvas("Home")
    panel = comp("SpeechPanelHomeCh", collider2Dback="Room/Touch", next=CONTENT, charactersNames=moods,
                 charactersSprites=[CONTENT + "/Faces/" + m for m in moods], gift=GIFT + "#GiftLogic",
                 tutor2="Lessons/Welcome", backBrown=TALK + "/Shade", potionIcon=BOX + "/Request/Potion",
                 potionStock=BOX + "/Request/Stock", homeCharacter=content["homeCharacter"]["name"])
    store_button = button("StoreButton", (1, 0), (200, 200), (-140, 170), "home_store_button",
               [binding(STORE, "Show", component="ShowHide")], sound="pop_up_open",
               children=[obj("Label", [rect((0.5, 0), (260, 70), (0, -30)),
                                       text("", 40, color="#fff4dcff", bestFit=True, minSize=24, maxSize=40,
                                            outlineWidth=4, outlineColor="#5a3b2aff"),
                                       comp("LocalizedText", key="HomeStore")])])
    store_button["components"].append(panel)
    canvas["children"] += [store_button, talk_panel(moods), store_panel(cats), shop_scene.gift_display(GIFT)]
    kit.write("Home", [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), room, canvas])
