"""The shop (data/Scenes/Shop.json) and the visitors' bell of the shell.

The shop: the room seen from behind the counter, the visitors of the story
step standing in front of the door (their touch areas open the speech
panel), the counter with the potion case (a bottle per potion, dim until
its recipe is known), the recipe book and the visitors' album lying on the
counter. Interface: the speech panel, the recipe cards, the album and the
gift display. The visitors and their texts come from data/Content/cast.json,
the potions and recipe prices from data/Content/recipes.json.

shell_bell() adds the bell to the shell's top bar (called by build_scenes.py).
"""
import json
import os

import scene_kit as kit
from scene_kit import binding, button, comp, image, obj, rect, text

PPU = kit.PPU
W, H = 1080, 2160
CANVAS = "ShopCanvas"
SPEECH = CANVAS + "/Speech"
PANEL = SPEECH + "/Panel"
RECIPES = CANVAS + "/Recipes"
ALBUM = CANVAS + "/Album"
GIFT = CANVAS + "/Gift"

# Where a visitor's feet are, in picture pixels, per slot (the counter hides
# them), and how high they stand while speaking (just above the panel).
SLOT_X = [330, 750, 170, 910]
FEET_Y = 1830
SPEAK_Y = 1600
COUNTER_TOP = 1590
SHELF_BOARDS = [222, 322, 422, 522]  # in the counter picture, from its top
TITLE = "#fff4dcff"
INK = "#4a2f20ff"
MUTED = "#8c6c52ff"


def content(name):
    with open(os.path.join(kit.DATA, "Content", name), encoding="utf-8") as f:
        return json.load(f)


def world(px, py):
    return [(px - W / 2) / PPU, (H / 2 - py) / PPU]


def label(name, key, size, box, pos=(0, 0), anchor=(0.5, 0.5), color=INK, align="middle-center", wrap=True,
          min_size=24, outline=None):
    extra = {}
    if outline:
        extra = {"outlineWidth": 4, "outlineColor": "#5a3b2aff"}
    comps = [rect(anchor, box, pos), text("", size, color=color, align=align, bestFit=True, minSize=min_size,
                                          maxSize=size, wrap=wrap, **extra)]
    if key:
        comps.append(comp("LocalizedText", key=key))
    return obj(name, comps)


def text_button(name, size, pos, sprite, bindings, key, sound="little_click", anchor=(0.5, 0.5), light=False,
                children=(), reason=None):
    lab = label("Label", key, 40, (size[0] - 60, size[1] - 40), (0, 4), color=TITLE if light else INK,
                wrap=False, outline=light)
    b = button(name, anchor, size, pos, sprite, bindings, sound=sound, children=[lab] + list(children))
    for c in b["components"]:
        if c["type"] == "Image":
            c["imageType"] = "sliced"
        if c["type"] == "Button" and reason:
            c["lockedReason"] = reason
    return b


def visitors():
    cast = content("cast.json")["visitors"]
    names = list(cast)
    slots = []
    for s, x in enumerate(SLOT_X):
        sx, sy = world(x, FEET_Y)
        touch = obj("Touch", [comp("BoxCollider2D", size=[3.4, 4.6]), comp("VisitorFigure")], tag="Collider",
                    position=[0, 2.9, 0])
        figure = obj("Figure", [comp("SpriteRenderer", sprite="", orderInLayer=1)], [touch])
        slots.append(obj("Visitor%d" % (s + 1), [comp("Charactet", id=s + 1,
                                                      spriteRenderer="Visitors/Visitor%d/Figure#SpriteRenderer"
                                                      % (s + 1))],
                         [figure], position=[sx, sy, 5], active=False))
    speak = [0, (H / 2 - SPEAK_Y) / PPU - (H / 2 - FEET_Y) / PPU, 0]
    return obj("Visitors", [comp("CharactorManager",
                                 characterSprites=["figure_" + cast[n]["portrait"] for n in names],
                                 charactersNames=names,
                                 charactersPosition=[[0, 0, 0] for _ in names],
                                 # entry 0 is unused: a place's id counts from 1
                                 charactersPositionUp=[speak] * 5,
                                 characters=["Visitors/Visitor%d#Charactet" % (s + 1) for s in range(4)])],
               slots)


def counter(potions):
    cx, cy = world(540, COUNTER_TOP)
    bottles = []
    for i, p in enumerate(potions):
        row, col = divmod(i, 10)
        px = 126 + 92 * col
        py = COUNTER_TOP + SHELF_BOARDS[row] - 10 - 38
        bx, by = world(px, py)
        bottles.append(obj(p["name"], [comp("SpriteRenderer", sprite="potion_" + p["name"], orderInLayer=3)],
                           position=[bx - cx, by - cy, -0.1], scale=[0.33, 0.33, 1]))
    shelf = obj("Shelf", [comp("PotionShelfController", potions=["Counter/Shelf/" + p["name"] for p in potions])],
                bottles)
    bx, by = world(150, COUNTER_TOP - 40)
    ax, ay = world(930, COUNTER_TOP - 40)
    book = obj("RecipeBook", [comp("SpriteRenderer", sprite="shop_recipe_book", orderInLayer=4),
                              comp("BoxCollider2D", size=[2.4, 1.9]), comp("ShopCounterItem", target=RECIPES)],
               tag="Collider", position=[bx - cx, by - cy, -0.2])
    album = obj("Album", [comp("SpriteRenderer", sprite="shop_album", orderInLayer=4),
                          comp("BoxCollider2D", size=[2.4, 1.9]), comp("ShopCounterItem", target=ALBUM)],
                tag="Collider", position=[ax - cx, ay - cy, -0.2])
    return obj("Counter", [comp("SpriteRenderer", sprite="shop_counter", orderInLayer=2)], [shelf, book, album],
               position=[cx, cy, 3])


def speech_panel():
    request = obj("Request", [rect(stretch=True)], [
        obj("Potion", [rect((0, 0), (130, 130), (110, 110)), image("potion_SerenityPotion", preserveAspect=True)]),
        label("Stock", None, 36, (110, 60), (210, 110), anchor=(0, 0), wrap=False),
        text_button("Give", (300, 120), (-200, 110), "button_primary", [binding(SPEECH, "Accept", component="SpeechPanel")],
                    "SpeechGive", sound="big_click", anchor=(1, 0), light=True),
        text_button("Again", (260, 120), (-480, 110), "button_secondary",
                    [binding(SPEECH, "Repeat", component="SpeechPanel")], "SpeechAgain", anchor=(1, 0)),
    ], active=False)
    name = obj("Name", [rect((0, 1), (440, 110), (260, -20)), image("ribbon_title", imageType="sliced")],
               [label("Label", None, 42, (330, 70), (0, 8), color=TITLE, wrap=False, outline=True)])
    # The bubble's tail points up at the visitor: the picture is drawn upside down.
    bubble = obj("Bubble", [rect(stretch=True), image("speech_panel", imageType="sliced")], scale=[1, -1, 1])
    panel = obj("Panel", [rect((0.5, 0), (1020, 600), (0, 330)), image("", color="#ffffff00", raycastTarget=True),
                          comp("Button", pressedScale=1.0), binding(SPEECH, "Next", component="SpeechPanel", first=True)],
                [bubble, name,
                 label("Text", None, 44, (880, 270), (0, 40)),
                 text_button("NextLine", (260, 120), (-190, 110), "button_primary",
                             [binding(SPEECH, "Next", component="SpeechPanel")], "SpeechNext", anchor=(1, 0),
                             light=True),
                 button("Close", (1, 1), (120, 120), (-40, -40), "button_close",
                        [binding(SPEECH, "ClosePanel", component="SpeechPanel")], sound="pop_up_close"),
                 request], active=False)
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3640", raycastTarget=True)], active=False)
    touch = ["Visitors/Visitor%d/Figure/Touch" % (s + 1) for s in range(4)] + ["Counter/RecipeBook", "Counter/Album"]
    cast = content("cast.json")["visitors"]
    return obj("Speech", [rect(stretch=True), comp(
        "SpeechPanel", charactersNames=list(cast), colliders=touch, buttonNext=SPEECH + "/Shade",
        nameCharacter=PANEL + "/Name/Label", text=PANEL + "/Text", panel=PANEL, next=PANEL + "/Request",
        nextB=PANEL + "/NextLine", close=PANEL + "/Close", money=PANEL + "/Request/Give",
        potionIcon=PANEL + "/Request/Potion", potionStock=PANEL + "/Request/Stock",
        charactorManager="Visitors#CharactorManager", gift=GIFT + "#GiftLogic")], [shade, panel])


def modal(name, children):
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3680", raycastTarget=True)])
    return obj(name, [rect(stretch=True), comp("ShowHide")], [shade] + children, active=False)


def recipe_card(p, index):
    base = RECIPES + "/Sheet/List/Viewport/Content/" + p["name"]
    known = p.get("knownAtStart")
    price = 0 if known else int(p.get("recipePrice") or 0)
    face = obj("Face", [rect(stretch=True), image("shop_recipe_card", imageType="sliced")], [
        obj("Picture", [rect((0, 0.5), (190, 190), (140, 40)), image("potion_" + p["name"], preserveAspect=True)]),
        label("Title", None, 42, (620, 64), (110, 112), wrap=False),
        label("Preview", None, 28, (620, 120), (110, 28), color=MUTED),
    ])
    open_ = text_button("Open", (250, 100), (-300, -104), "button_secondary",
                        [binding(base, "SetRecipt", component="PotionInShopController")], "ShopRecipeOpen",
                        reason="ShopRecipeLocked")
    price_group = obj("Price", [rect((0.5, 0.5), (360, 100), (20, -104))], [
        obj("Coin", [rect((0, 0.5), (64, 64), (36, 0)), image("icon_coin")]),
        label("Value", None, 40, (90, 60), (115, 0), anchor=(0, 0.5), wrap=False),
        text_button("Buy", (190, 100), (-95, 0), "button_primary",
                    [binding(base, "Buy", component="PotionInShopController")], "ShopRecipeBuy", sound="big_click",
                    anchor=(1, 0.5), light=True),
    ])
    price_group["children"][1]["components"][1]["text"] = str(price)
    potion = button("Potion", (0.5, 0.5), (250, 100), (316, -104), "button_secondary",
                    [binding(base, "BuyPotion", component="PotionInShopController")], sound="big_click",
                    children=[obj("Bottle", [rect((0, 0.5), (70, 70), (50, 2)), image("potion_" + p["name"],
                                                                                        preserveAspect=True)]),
                              obj("Coin", [rect((0, 0.5), (50, 50), (110, 2)), image("icon_coin")]),
                              label("Value", None, 36, (90, 56), (180, 2), anchor=(0, 0.5), wrap=False)])
    potion["children"][2]["components"][1]["text"] = "100"
    for c in potion["components"]:
        if c["type"] == "Image":
            c["imageType"] = "sliced"
    card = obj(p["name"], [rect((0.5, 1), (920, 340), (0, 0)), comp(
        "PotionInShopController", namePotion=p["name"], limit=12, title=base + "/Face/Title",
        preview=base + "/Face/Preview", priceLabel=base + "/Price/Value")], [face, open_, price_group, potion])
    return card


def recipes_panel(potions):
    content_path = RECIPES + "/Sheet/List/Viewport/Content"
    cards = [recipe_card(p, i) for i, p in enumerate(potions)]
    content_obj = obj("Content", [comp("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                       sizeDelta=[940, 0], anchoredPosition=[0, 0]),
                                  comp("VerticalLayoutGroup", spacing=16, padding=[0, 0, 10, 10], fitContent=True)],
                      cards)
    viewport = obj("Viewport", [rect(stretch=True), image("", color="#ffffff01", raycastTarget=True), comp("Mask"),
                                comp("ScrollRect", content=content_path + "#RectTransform", horizontal=False,
                                     vertical=True)], [content_obj])
    # Below the shell's side buttons and above the back button.
    sheet = obj("Sheet", [rect((0.5, 0.5), (1040, 1460), (0, -190)), image("paper_sheet", imageType="sliced",
                                                                            raycastTarget=True)], [
        obj("Ribbon", [rect((0.5, 1), (640, 170), (0, 20)), image("ribbon_title")],
            [label("Title", "ShopRecipes", 56, (420, 90), (0, 12), color=TITLE, wrap=False, outline=True)]),
        obj("List", [rect((0.5, 0.5), (960, 1220), (0, -40))], [viewport]),
        button("Close", (1, 1), (120, 120), (-50, -40), "button_close",
               [binding(RECIPES, "Hide", component="ShowHide")], sound="pop_up_close"),
    ])
    return modal("Recipes", [sheet])


def album_card(name, portrait):
    stack = ALBUM + "/Stack/" + name
    def part(n, y, size, box, color=INK, align="middle-center", wrap=True):
        return label(n, None, size, box, (0, y), color=color, align=align, wrap=wrap)
    likes = part("Likes", -180, 32, (720, 46), color=MUTED, wrap=False)
    likes["children"] = [label("Text", None, 34, (720, 84), (0, -62))]
    fears = part("Fears", -320, 32, (720, 46), color=MUTED, wrap=False)
    fears["children"] = [label("Text", None, 34, (720, 84), (0, -62))]
    lock = obj("Lock", [rect(stretch=True), image("shop_album_veil", imageType="sliced", raycastTarget=True)], [
        obj("Padlock", [rect((0.5, 0.5), (200, 200), (0, 120)), image("icon_padlock")]),
        label("Text", "AlbumLocked", 40, (640, 160), (0, -80), color=TITLE, outline=True),
    ])
    prev = button("Prev", (0.5, 0.5), (120, 120), (-310, -490), "button_back",
                  [binding(stack, "SetHirarchyBack", component="CardsCharactors")], sound=None)
    nxt = button("Next", (0.5, 0.5), (120, 120), (310, -490), "button_back",
                 [binding(stack, "SetHirarchy", component="CardsCharactors")], sound=None)
    nxt["scale"] = [-1, 1, 1]
    return obj(name, [rect((0.5, 0.5), (820, 1120), (0, 0)), comp("CardsCharactors")], [
        obj("Frame", [rect(stretch=True), image("shop_album_card", imageType="sliced", raycastTarget=True)]),
        obj("Portrait", [rect((0.5, 0.5), (340, 380), (0, 330)), image("portrait_" + portrait, preserveAspect=True)]),
        part("Name", 95, 52, (700, 70), wrap=False),
        part("Title", 35, 32, (700, 50), color=MUTED, wrap=False),
        part("About", -75, 34, (720, 150)),
        likes, fears, lock, prev, nxt,
    ])


def album_panel():
    cast = content("cast.json")["visitors"]
    # One card per album visitor (the alias of Mr. Gribochkin shares his card),
    # in the order they come to the shop; the first one met lies in front.
    names = sorted((n for n, v in cast.items() if not v.get("aliasOf")), key=lambda n: cast[n]["albumStep"])
    cards = [album_card(n, cast[n]["portrait"]) for n in reversed(names)]
    stack = obj("Stack", [rect((0.5, 0.5), (820, 1120), (0, -50)),
                          comp("poolCardsCharacters", slidsStart=[ALBUM + "/Stack/" + n for n in names])],
                cards + [obj("End", [rect((0.5, 0.5), (10, 10), (0, 0))])])
    close = button("Close", (1, 1), (130, 130), (-90, -440), "button_close",
                   [binding(ALBUM, "Hide", component="ShowHide")], sound="pop_up_close")
    return modal("Album", [stack, close])


def gift_display(root=GIFT):
    """The gift display at the canvas path `root` (the shop's, or another
    scene's that gives the same gifts)."""
    pictures = {"TalkingTubers": "gift_parcel", "Pumpkin": "gift_flowers", "Magictoad": "gift_parcel",
                "Annoyedjacques": "gift_parcel", "Ghost": "gift_parcel", "MysteriousBoy": "gift_parcel",
                "Buk": "gift_flowers", "Capella": "gift_parcel", "Rarashek": "gift_parcel", "Spiders": "icon_crystal",
                "Cristal": "icon_crystal", "FairyUna": "gift_parcel", "PumpkinTom": "gift_flowers",
                "Tuk_tuk": "gift_chicks", "Safo": "gift_parcel", "Pero": "gift_parcel", "Olli": "gift_chicks",
                "Meri": "gift_kettle", "Mel": "icon_crystal", "MrToad1": "gift_chicks", "MrToad": "gift_parcel",
                "Mira": "gift_flowers", "Melisa": "gift_kettle", "Martina": "gift_parcel", "Pollok": "gift_parcel",
                "Krasnulya": "gift_parcel", "Kartulya": "icon_crystal", "Kalisa": "gift_parcel",
                "Gribockin": "gift_kettle", "GnomeNori": "gift_parcel", "AstrologLilly": "gift_parcel",
                "Amona": "gift_parcel"}
    card = obj("Card", [rect((0.5, 0.5), (860, 940), (0, 40)), image("panel_parchment", imageType="sliced",
                                                                      raycastTarget=True)], [
        obj("Ribbon", [rect((0.5, 1), (640, 170), (0, 20)), image("ribbon_title")],
            [label("Title", "GiftTitle", 52, (440, 90), (0, 12), color=TITLE, wrap=False, outline=True)]),
        obj("Picture", [rect((0.5, 0.5), (320, 320), (0, 120)), image("icon_crystal", preserveAspect=True)]),
        label("Description", None, 40, (700, 200), (0, -170)),
        text_button("Thanks", (340, 130), (0, 100), "button_primary", [binding(root, "Hide", component="GiftLogic")],
                    "GiftThanks", sound="pop_up_close", anchor=(0.5, 0), light=True),
    ])
    screen = obj("Screen", [rect(stretch=True)],
                 [obj("Shade", [rect(stretch=True), image("", color="#1d1a3680", raycastTarget=True)]), card],
                 active=False)
    return obj("Gift", [rect(stretch=True), comp("GiftLogic", favicon=root + "/Screen/Card/Picture",
                                                 description=root + "/Screen/Card/Description", **pictures)],
               [screen])


def shop_scene():
    potions = content("recipes.json")["potions"]
    canvas = kit.title_canvas("Shop")
    canvas["name"] = CANVAS
    canvas["children"] += [speech_panel(), recipes_panel(potions), album_panel(), gift_display()]
    registry = obj("Registry", [comp("PoolObjects", _speechPanel=SPEECH + "#SpeechPanel")])
    kit.write("Shop", [registry, obj("Scene", [comp("CameraAdjuster")]), kit.world_backdrop("bg_shop"),
                       visitors(), counter(potions), canvas])


def shell_bell(topbar, shell):
    """The visitors' bell at the right of the shell's top bar: the face of
    the visitor waiting in the shop, until a conversation has been heard."""
    cast = content("cast.json")["visitors"]
    base = "ShellCanvas/TopBar/Visitors"
    bell = button("Bell", (0.5, 0.5), (140, 140), (0, 0), "button_round",
                  [binding(base, "GoToShop", component="BellVizitorsLogic")], sound=None, children=[
                      obj("Face", [rect((0.5, 0.5), (100, 100), (0, 4)), image("", preserveAspect=True)]),
                      obj("Ring", [rect((0.5, 0.5), (120, 120), (0, 4)), image("shop_face_ring")]),
                      obj("Icon", [rect((0.5, 0.5), (64, 64), (44, -44)), image("shop_bell")]),
                  ])
    bell["active"] = False
    # Below the help button that the garden and the kitchen show under the
    # gear, clear of it, so a tap meant for one never reaches the other.
    topbar["children"].append(obj("Visitors", [rect((0.5, 1), (140, 140), (420, -500)), comp(
        "BellVizitorsLogic", bells=base + "/Bell", favicone=base + "/Bell/Face",
        face=["portrait_" + v["portrait"] for v in cast.values()], names=list(cast))], [bell]))
    kit.set_component(shell, "UiButtonsController", vizitors=base)
