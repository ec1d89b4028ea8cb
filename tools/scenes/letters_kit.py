"""The letters and the potions book of the shell (imported by build_scenes.py's
shell_scene): the top bar's letters and quick book buttons, the letters
panel with its fan of the day's letters, the big letter card and the potions
book (its grid of recipe cards and the recipe page with the cook button).

Everything here lives on the shell's canvas (ShellCanvas), so the letters
and the book open over whatever place is shown."""
from scene_kit import binding, button, comp, load, obj, rect, image, text

CANVAS = "ShellCanvas"
TOP = CANVAS + "/TopBar"
LETTERS = CANVAS + "/LettersScreen"
PANEL = LETTERS + "/Panel"
FAN = PANEL + "/Fan"
CARD_SCREEN = CANVAS + "/BigLetterScreen"
CARD = CARD_SCREEN + "/Card"
BOOK_SCREEN = CANVAS + "/BookScreen"
BOOK = BOOK_SCREEN + "/Book"
PAGE = BOOK + "/Page"
FAST_BOOK = TOP + "/Book"

TITLE = dict(color="#fff4dcff", bestFit=True, minSize=30, maxSize=60, wrap=False, outlineWidth=5,
             outlineColor="#5a3b2aff")
DARK = "#4a2f20ff"
HINT_PRICE = 10  # coins for each hint
MUTED = "#8c6c52ff"

# Letters fanned out (open) and stacked under the bundle (closed).
OPEN_PLACES = [(-215, 250), (215, 250), (-215, -150), (215, -150)]
CLOSED_PLACE = (0, 40)
CLOSED_SCALE = 0.3


def label(name, anchor, size, pos, key=None, px=44, color=DARK, align="middle-center", **kw):
    comps = [rect(anchor, size, pos), text("", px, color=color, align=align, **kw)]
    if key:
        comps.append(comp("LocalizedText", key=key))
    return obj(name, comps)


def fit(px, minimum=24, **kw):
    return dict(bestFit=True, minSize=minimum, maxSize=px, **kw)


def modal(name, panel):
    """A panel over a shade that takes every touch around it."""
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3699", raycastTarget=True)])
    return obj(name, [rect(stretch=True), comp("ShowHide")], [shade, panel], active=False)


def cast():
    return load("Content/cast.json")


def faces():
    """Every character who may write a letter, and their portraits."""
    c = cast()
    names, pics = [], []
    for group in ("letterSenders", "pieCustomers", "visitors"):
        for name, entry in c.get(group, {}).items():
            if name in names:
                continue
            names.append(name)
            pics.append("portrait_" + entry.get("portrait", name))
    return names, pics


def recipes():
    r = load("Content/recipes.json")
    return r["potions"], r["pies"]


# ---------------------------------------------------------------- top bar

def topbar_buttons():
    """The letters button (entry 2 of the shell's button list) and the quick
    book button, side by side at the left edge, below the place the scenes
    keep for a button of their own under the wallet (the garden's catalogue)."""
    letters = button("Letters", (0, 1), (140, 140), (110, -452), "button_round",
                     [binding(LETTERS, "Show", component="ShowHide")], sound="pop_up_open",
                     children=[obj("Icon", [rect((0.5, 0.5), (108, 108), (0, 6)), image("icon_letters")])])
    book = button("Book", (0, 1), (140, 140), (266, -452), "button_round",
                  [binding(FAST_BOOK, "OpenBook", component="FastBook")], sound=None,
                  children=[obj("Icon", [rect((0.5, 0.5), (108, 108), (0, 6)), image("icon_book")])])
    book["components"].append(comp("FastBook", book=BOOK + "#LoadPotionBook"))
    return [letters, book]


def bar_buttons():
    """The shell's button list after the gear and the wallet: the letters."""
    return [TOP + "/Letters"]


# ---------------------------------------------------------------- letters panel

def small_letter(i):
    path = FAN + "/Letter%d" % i
    x, y = CLOSED_PLACE
    return obj("Letter%d" % i, [
        rect((0.5, 0.5), (380, 300), (0, 0)),
        image("envelope_plain", raycastTarget=True),
        comp("Button"),
        comp("ClickBinding", target=path, operation="OpenBigCard", component="Letter"),
        comp("Letter", id=i, goldLetter="envelope_gold", stokLetter="envelope_plain", favicon=path + "/Face",
             envelope=path, nameLabel=path + "/Name", doneMark=path + "/Done", bigLatter=CARD + "#BigLetter",
             button=path, manager=PANEL + "#LetterManager"),
    ], [
        obj("Face", [rect((0.5, 0.5), (132, 132), (0, 34)), image("portrait_WidowMarrow", preserveAspect=True)]),
        obj("Ring", [rect((0.5, 0.5), (156, 156), (0, 32)), image("portrait_ring")]),
        label("Name", (0.5, 0.5), (340, 66), (0, -84), px=34, **fit(34, wrap=True)),
        obj("Done", [rect((0.5, 0.5), (130, 130), (128, 74)), image("stamp_done")], active=False),
    ], position=[x, y, 0], scale=[CLOSED_SCALE] * 3)


def letters_screen():
    names, pics = faces()
    letters = [small_letter(i) for i in range(4)]
    fan = obj("Fan", [rect(stretch=True),
                      comp("OpenAndCloseMassageWings",
                           _objects=[FAN + "/Letter%d" % i for i in range(4)],
                           _positionStart=[[CLOSED_PLACE[0], CLOSED_PLACE[1], 0]] * 4,
                           _scaleStart=[[CLOSED_SCALE] * 3] * 4,
                           _positionLast=[[x, y, 0] for x, y in OPEN_PLACES],
                           _scaleLast=[[1, 1, 1]] * 4,
                           _open=FAN + "/Bundle", _open1=FAN + "/Bundle")],
              letters + [
                  # In front of the stacked letters, so a tap reaches the bundle.
                  obj("Bundle", [rect((0.5, 0.5), (440, 360), (0, 40)), image("letters_bundle", raycastTarget=True),
                                 comp("Button"),
                                 binding(PANEL, "ShowLetters", component="LetterManager", first=True),
                                 binding(FAN, "Open", component="OpenAndCloseMassageWings"),
                                 binding(FAN, "OpenClose", component="OpenAndCloseMassageWings"),
                                 comp("PlayeSFXSoud", nameRecord="pop_up_open")], [
                      label("Hint", (0.5, 0), (760, 110), (0, -150), key="LettersOpenBundle", px=38,
                            **fit(38, wrap=True)),
                  ], tag="Button"),
              ])
    panel = obj("Panel", [rect((0.5, 0.5), (960, 1320), (0, -80)), image("panel_parchment", imageType="sliced"),
                          comp("LetterManager", letters=[FAN + "/Letter%d#Letter" % i for i in range(4)],
                               names=names, favicones=pics, wings=FAN + "#OpenAndCloseMassageWings",
                               emptyNote=PANEL + "/Empty")], [
        obj("Ribbon", [rect((0.5, 1), (720, 180), (0, 8)), image("ribbon_title")],
            [label("Title", (0.5, 0.5), (460, 100), (0, 12), key="LettersTitle", px=60, **TITLE)]),
        label("Empty", (0.5, 0.5), (760, 200), (0, 40), key="LettersNone", px=44, color=MUTED,
              **fit(44, wrap=True)),
        fan,
        label("Tip", (0.5, 0), (800, 100), (0, 70), key="LettersTapOne", px=34, color=MUTED,
              **fit(34, wrap=True)),
        button("Close", (0.5, 1), (130, 130), (420, -30), "button_close",
               [binding(FAN, "Close", component="OpenAndCloseMassageWings"),
                binding(FAN, "FasClose", component="OpenAndCloseMassageWings"),
                binding(LETTERS, "Hide", component="ShowHide")], sound="pop_up_close"),
    ])
    return modal("LettersScreen", panel)


# ---------------------------------------------------------------- big letter

def hint_button(name, level, key):
    return button(name, (0.5, 0.5), (400, 140), (250, -20), "button_secondary",
                  [binding(CARD, "Question", level, component="BigLetter")], children=[
                      obj("Coin", [rect((0, 0.5), (70, 70), (46, 6)), image("icon_coin")]),
                      obj("Price", [rect((0, 0.5), (60, 60), (108, 6)),
                                    text(str(HINT_PRICE), 34, color=DARK, **fit(34, wrap=False))]),
                      label("Label", (0, 0.5), (220, 100), (256, 6), key=key, px=34, **fit(34, wrap=True)),
                  ])


def big_letter_screen():
    potions, _ = recipes()
    card = obj("Card", [rect((0.5, 0.5), (960, 1700), (0, -70)), image("paper_sheet", imageType="sliced"),
                        comp("BigLetter", favicon=CARD + "/Portrait/Face", nameCh=CARD + "/Name",
                             price=CARD + "/Pay/Price", potionDescription=CARD + "/Text",
                             nameChDescription=CARD + "/About",
                             starsLines=["figure_" + p["name"] for p in potions],
                             namePotions=[p["name"] for p in potions],
                             imageStars=CARD + "/Hints/Window/Stars", button=CARD + "/Send", coins=CARD + "/Pay",
                             done=CARD + "/Done", manager=PANEL + "#LetterManager", Quest=CARD + "/Hints/Quest",
                             Quest0=CARD + "/Hints/Quest0", screen=CARD_SCREEN)], [
        # The first three children belong to an open letter only.
        button("Send", (0.5, 0.5), (500, 150), (0, -660), "button_primary",
               [binding(CARD, "Send", component="BigLetter")], sound=None, children=[
                   label("Label", (0.5, 0.5), (420, 100), (0, 6), key="LetterSend", px=50,
                         **dict(TITLE, minSize=26, maxSize=50)),
               ]),
        obj("Hints", [rect((0.5, 0.5), (900, 420), (0, -250))], [
            obj("Window", [rect((0.5, 0.5), (380, 380), (-220, 0)), image("hint_window")], [
                obj("Stars", [rect((0.5, 0.5), (300, 300), (0, 4)), image("", color="#00000000")]),
            ]),
            label("Caption", (0.5, 0.5), (400, 100), (250, 130), key="LetterHintCaption", px=32, color=MUTED,
                  **fit(32, wrap=True)),
            hint_button("Quest0", 1, "LetterHintFirst"),
            hint_button("Quest", 2, "LetterHintSecond"),
        ]),
        obj("Pay", [rect((0.5, 0.5), (300, 140), (250, -440)), image("pay_badge")], [
            label("Price", (0.5, 0.5), (150, 70), (38, 4), px=46, **fit(46, wrap=False)),
        ]),
        obj("Portrait", [rect((0.5, 0.5), (230, 230), (-290, 620))], [
            obj("Face", [rect((0.5, 0.5), (196, 196), (0, 0)), image("portrait_WidowMarrow", preserveAspect=True)]),
            obj("Ring", [rect((0.5, 0.5), (234, 234), (0, -2)), image("portrait_ring")]),
        ]),
        label("Name", (0.5, 0.5), (520, 80), (120, 680), px=54, align="middle-left", **fit(54, wrap=False)),
        label("About", (0.5, 0.5), (520, 140), (120, 568), px=30, color=MUTED, align="upper-left",
              **fit(30, wrap=True)),
        obj("Divider", [rect((0.5, 0.5), (780, 48), (0, 470)), image("divider_sprig", imageType="sliced")]),
        label("Text", (0.5, 0.5), (800, 460), (0, 210), px=40, align="upper-left", **fit(40, minimum=26,
                                                                                             wrap=True)),
        obj("Done", [rect((0.5, 0.5), (250, 250), (250, -420)), image("stamp_done")], active=False),
        button("Close", (0.5, 1), (130, 130), (420, -20), "button_close",
               [binding(CARD, "CloseCard", component="BigLetter")], sound="pop_up_close"),
    ])
    return modal("BigLetterScreen", card)


# ---------------------------------------------------------------- potions book

STATION_SIGNS = ["badge_DoubleBoiler", "badge_CoffeeGrinder", "badge_SpiceMortar", "badge_Drying", "",
                 "badge_Greenhouse"]
CARD_FRAMES = ["cardback_herbs", "cardback_berries", "cardback_spices", "cardback_mushrooms",
               "cardback_nuts_cones", "cardback_nuts_cones", "cardback_vegetables"]


def categories():
    ing = load("Content/ingredients.json")
    groups = ing["groups"]

    def items(*names):
        out = []
        for n in names:
            out += groups.get(n, {}).get("items", [])
        return out
    herbs = items("dryingHerbs", "mortarHerbs", "boilerHerbs")
    return dict(herbsSprites=herbs, berriesSprites=items("berries"), spicesSprites=items("spices"),
                mashroomsSprites=items("mushrooms"), conesSprites=items("cones"), nutsSprites=items("nuts"),
                vegSprites=[v["recipeSpelling"] for v in ing["vegetables"]] + ["VegBrusselsSproutsEmpty"])


def ingredient_pictures():
    """Every ingredient a recipe names, and the picture its card shows."""
    potions, pies = recipes()
    ing = load("Content/ingredients.json")
    processed = ing["processed"]
    veg = {v["recipeSpelling"]: v["name"] for v in ing["vegetables"]}
    veg["VegBrusselsSproutsEmpty"] = "brusselsSprouts"
    names, pics = [], []
    for r in potions + pies:
        for n in r["ingredients"]:
            if n in names:
                continue
            names.append(n)
            pics.append(veg.get(n, processed.get(n, n)))
    return names, pics


def ingredient_card(i, pos):
    base = PAGE + "/Cards/Card%d" % i
    return obj("Card%d" % i, [
        rect((0.5, 0.5), (300, 390), pos), image("cardback_herbs"),
        comp("CardInPotionsBook", conditins=STATION_SIGNS, cardFrame=base, cardsFrames=CARD_FRAMES,
             condition=base + "/Sign", namePotion=base + "/Name", mainFavicon=base + "/Picture",
             count=base + "/Count/Value", **categories()),
    ], [
        obj("Picture", [rect((0.5, 0.5), (190, 190), (0, 50)), image("nettle", preserveAspect=True)]),
        obj("Sign", [rect((0.5, 0.5), (92, 92), (-100, 138)), image("badge_Drying")]),
        label("Name", (0.5, 0.5), (270, 90), (0, -102), px=32, **fit(32, wrap=True)),
        obj("Count", [rect((0.5, 0.5), (96, 96), (104, 140)), image("count_badge")], [
            label("Value", (0.5, 0.5), (70, 56), (0, 2), px=40, **fit(40, wrap=False)),
        ]),
    ], active=False)


def next_button():
    # The back arrow turned round.
    b = button("Next", (0.5, 0), (130, 130), (330, 140), "button_back",
               [binding(BOOK, "NextPage", component="PotionsBook")], sound=None)
    b["scale"] = [-1, 1, 1]
    return b


def cook_button():
    cook = button("Cook", (0.5, 0), (230, 230), (0, 130), "cook_cauldron",
                  [binding(PAGE + "/Cook", "LoadGame", component="CouldronInBook")], sound="pop_up_open")
    cook["components"].append(comp("CouldronInBook", Couldron="cook_cauldron", Bake="cook_oven",
                                   couldron=PAGE + "/Cook",
                                   cardBull=[PAGE + "/Cards/Card%d#CardInPotionsBook" % i for i in range(4)],
                                   book=BOOK + "#LoadPotionBook"))
    return cook


def recipe_page():
    potions, pies = recipes()
    names, pics = ingredient_pictures()
    card_places = [(-165, -60), (165, -60), (-165, -470), (165, -470)]
    cards = [ingredient_card(i, p) for i, p in enumerate(card_places)]
    return obj("Page", [
        rect(stretch=True), image("book_page", imageType="sliced", raycastTarget=True),
        comp("ReciptControl", NextBackButton=[PAGE + "/Prev", PAGE + "/Next"], _sheet=PAGE + "/Sheet",
             _shortSheet=PAGE + "/ShortSheet", faviconPotion=PAGE + "/Picture", namePotion=PAGE + "/Name",
             description=PAGE + "/Description",
             starsLines=["figure_" + p["name"] for p in potions] + ["" for _ in pies],
             imageStars=PAGE + "/Stars", cards=[PAGE + "/Cards/Card%d#CardInPotionsBook" % i for i in range(4)],
             designation=names, favicone=pics, page=PAGE),
    ], [
        obj("Picture", [rect((0.5, 1), (230, 230), (-285, -215)), image("potion_SerenityPotion",
                                                                       preserveAspect=True)]),
        label("Name", (0.5, 1), (540, 110), (110, -160), px=54, **fit(54, wrap=True)),
        obj("Stars", [rect((0.5, 1), (200, 200), (110, -300)), image("", color="#7d5640b0")]),
        label("Description", (0.5, 1), (820, 200), (0, -500), px=34, color=MUTED, align="upper-center",
              **fit(34, wrap=True)),
        obj("Sheet", [rect((0.5, 0.5), (700, 830), (0, -265)), image("scroll_backdrop", imageType="sliced",
                                                                     color="#ffffff99")]),
        obj("ShortSheet", [rect((0.5, 0.5), (700, 420), (0, -60)), image("scroll_backdrop", imageType="sliced",
                                                                         color="#ffffff99")], active=False),
        obj("Cards", [rect(stretch=True)], cards),
        cook_button(),
        button("Prev", (0.5, 0), (130, 130), (-330, 140), "button_back",
               [binding(BOOK, "BackPage", component="PotionsBook")], sound=None),
        next_button(),
        button("ToGrid", (0.5, 1), (120, 120), (-390, -110), "button_back",
               [binding(PAGE, "ClosePage", component="ReciptControl")], sound="pop_up_close"),
    ], active=False)


def grid_card(i, name, pie):
    base = BOOK + "/Cards/Card%02d" % i
    return obj("Card%02d" % i, [rect((0.5, 1), (400, 440), (0, 0)),
                                comp("BookRecipeCard", namePotion=name, lock=base + "/Body/Lock",
                                     open=base + "/Details/Open", book=BOOK + "#LoadPotionBook",
                                     preview=base + "/Details/Preview")], [
        obj("Body", [rect(stretch=True), image("recipe_card")], [
            obj("Picture", [rect((0.5, 1), (240, 240), (0, -160)), image("potion_" + name, preserveAspect=True)]),
            label("Name", (0.5, 0), (340, 110), (0, 78), key=name, px=36, **fit(36, wrap=True)),
            obj("Lock", [rect((0.5, 1), (110, 110), (125, -80)), image("icon_lock")], active=False),
        ]),
        button("PutBack", (1, 1), (110, 110), (-20, -20), "button_close", [], sound="pop_up_close"),
        # Covers the whole card: the tap that lifts it.
        # The press darkens the card's body, so the tap is seen.
        obj("Lift", [rect(stretch=True), image("", color="#00000000", raycastTarget=True),
                     comp("Button", targetGraphic=base + "/Body#Image", pressedScale=1.0),
                     comp("PlayeSFXSoud", nameRecord="little_click")], tag="Button"),
        obj("Details", [rect((0.5, 0), (420, 340), (0, -176))], [
            obj("Paper", [rect(stretch=True), image("scroll_backdrop", imageType="sliced")]),
            label("Preview", (0.5, 1), (380, 200), (0, -122), px=30, align="upper-left", **fit(30, wrap=True)),
            button("Open", (0.5, 0), (340, 100), (0, 62), "button_primary",
                   [binding(base, "OpenPage", component="BookRecipeCard")], children=[
                       label("Label", (0.5, 0.5), (290, 80), (0, 4), key="BookOpenRecipe", px=36,
                             **dict(TITLE, minSize=24, maxSize=36)),
                   ]),
        ], active=False),
    ])


def book_screen():
    potions, pies = recipes()
    entries = [(p["name"], False) for p in potions] + [(p["name"], True) for p in pies]
    cards = [grid_card(i, n, pie) for i, (n, pie) in enumerate(entries)]
    book = obj("Book", [
        rect((0.5, 0.5), (980, 1640), (0, -90)), image("book_page", imageType="sliced"),
        comp("LoadPotionBook", potions=BOOK + "#PotionsBook", button=BOOK + "/Close", screen=BOOK_SCREEN),
        comp("PotionsBook", Back=PAGE + "/Prev", Next=PAGE + "/Next", recipts=PAGE + "#ReciptControl",
             namesOfPotions=[n for n, _ in entries]),
        comp("CreateStringInPotionBook", parent=BOOK + "/View/Grid", targetPoint=BOOK + "/Front",
             targetScale=[1.25, 1.25, 1.25], sheet=[BOOK + "/Cards/Card%02d" % i for i in range(len(cards))],
             size=[820, 460], offset=[0, -10], spacingFactor=24, spacingBetweenColumns=24, canvasScale=1,
             animationDuration=0.5, childAlignment="middle-center", front=BOOK + "/Front/Spot",
             layer=BOOK + "/Lifted"),
    ], [
        obj("Ribbon", [rect((0.5, 1), (720, 180), (0, 20)), image("ribbon_title")],
            [label("Title", (0.5, 0.5), (460, 100), (0, 12), key="BookTitle", px=60, **TITLE)]),
        obj("View", [rect((0.5, 0.5), (860, 1380), (0, -60)), comp("Mask"),
                     comp("ScrollRect", content=BOOK + "/View/Grid#RectTransform")], [
            obj("Grid", [rect((0.5, 1), (860, 100), (0, 0), pivot=(0.5, 1))]),
        ]),
        # The cards wait here until the grid puts them into its rows.
        obj("Cards", [rect((0.5, 1), (860, 10), (0, 0))], cards),
        # Over the grid while a card is lifted: it takes the touches behind the card.
        obj("Front", [rect(stretch=True), image("", color="#1d1a3600", raycastTarget=False)], [
            obj("Spot", [rect((0.5, 0.5), (10, 10), (0, 290))]),
        ]),
        obj("Lifted", [rect(stretch=True)]),
        button("Close", (0.5, 1), (130, 130), (430, -20), "button_close", [], sound="pop_up_close"),
        recipe_page(),
    ])
    return modal("BookScreen", book)


def shell_screens():
    return [letters_screen(), big_letter_screen(), book_screen()]
