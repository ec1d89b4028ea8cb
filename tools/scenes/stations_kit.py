"""The pieces every station scene shares: the ingredient sheet (a paper
sheet with the selector head on top and the station's inventory list
below), in its toggle style (one round open button; the grinder, the
mortar, the double boiler) or its drying style (the drying rack's slot
pluses open it and its close button flies to the sheet's corner), the
success panel with its stamp, and the station canvas.

A station generator calls, for a canvas named CANVAS:

    canvas = station_canvas(CANVAS, SCENE, ingredient_sheet(CANVAS, ...) + [success_panel(CANVAS, record)])

Paths of the sheet: CANVAS/IngredientSheet (the animator),
CANVAS/IngredientSheet/Head (the HeadIconInSelector), CANVAS/SheetButton
(the toggle style's opener), CANVAS/SheetClose and CANVAS/SheetAnchor (the
drying style's close button and where it flies to), CANVAS/SucceedPanel.
"""
import json
import os

import scene_kit as kit
from scene_kit import obj, comp, rect, image, text, binding, button

INGREDIENTS = json.load(open(os.path.join(kit.DATA, "Content", "ingredients.json"), encoding="utf-8"))["groups"]
CARD_BACKS = ["cardback_herbs", "cardback_mushrooms", "cardback_berries", "cardback_spices", "cardback_nuts_cones"]
STATION_BADGES = {s: "badge_" + s for s in ("DoubleBoiler", "CoffeeGrinder", "SpiceMortar", "Drying")}

SHEET_W, SHEET_H = 960, 1600
SHEET_Y = -40          # the open sheet's centre (reference pixels from the screen centre)
HIDDEN_Y = -2400       # the closed toggle-style sheet, below the screen
HIDDEN_X = 1400        # the closed drying-style sheet, right of the screen
ROW_H, SLOT_W = 250, 270
WELL_W, WELL_H = 880, 780


def _p(base, rest):
    """`rest` under `base`; a template's root is the empty base."""
    return rest if not base else base + "/" + rest


def station_items(station):
    """Raw identifiers processed at `station`, in catalogue order."""
    out = []
    for group in INGREDIENTS.values():
        if group.get("station") == station:
            out += group["items"]
    return out


def _slot(row_path, k):
    base = row_path + "/Slot%d" % k
    # The list sizes the icon to its sprite (256 px); the scale fits it to the slot.
    icon = obj("Icon", [rect((0.5, 0.5), (256, 256), (0, 30)), image("", preserveAspect=True, raycastTarget=True),
                        comp("Button", pressedScale=0.9),
                        comp("ClickBinding", target=base, operation="SetInform", component="CardGetToInventarOrSelector")],
               tag="Button", scale=[0.68, 0.68, 1])
    name = obj("Name", [rect((0.5, 0.5), (250, 46), (0, -78)),
                        text("", 30, bestFit=True, minSize=14, maxSize=30, wrap=False)])
    count = obj("Count", [rect((0.5, 0.5), (70, 70), (84, 96)), image("count_badge")],
                [obj("Number", [rect((0.5, 0.5), (56, 44), (0, 2)),
                                text("", 30, color="#fff4dcff", bestFit=True, minSize=14, maxSize=30, wrap=False,
                                     outlineWidth=3, outlineColor="#5a3b2aff")])])
    sign = obj("Sign", [rect((0.5, 0.5), (72, 72), (-86, 96)), image("")], active=False)
    return obj("Slot%d" % k, [rect((0.5, 0.5), (SLOT_W, ROW_H)),
                              comp("CardGetToInventarOrSelector", image=base + "/Icon#Image", nameFlower=base + "/Name",
                                   countDown=base + "/Count", countPress=base + "/Count/Number",
                                   sign=base + "/Sign#Image"),
                              comp("ActiveMark")],
               [obj("Frame", [rect((0.5, 0.5), (240, 240), (0, 0)), image("sheet_slot")]), icon, name, count, sign],
               active=False)


def _list(sheet, head, designations):
    well = sheet + "/Well"
    content = well + "/List/View/Content"
    row_path = content + "/Row"
    row = obj("Row", [rect((0.5, 1), (3 * SLOT_W, ROW_H)),
                      comp("HorizontalLayoutGroup", spacing=0, childAlignment="middle-center"),
                      comp("UnloadImagesInventar", AncorUp=well + "/AncorUp", AncorDown=well + "/AncorDown")],
              [_slot(row_path, k) for k in range(3)], active=False)
    content_obj = obj("Content", [comp("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                       sizeDelta=[3 * SLOT_W, WELL_H - 40], anchoredPosition=[0, -20]),
                                  comp("VerticalLayoutGroup", spacing=6, padding=[0, 0, 10, 10],
                                       childAlignment="upper-center", fitContent=True),
                                  comp("ChoiceItemInSelector", ItsSelector=True, headIcon=head + "#HeadIconInSelector")],
                      [row])
    view = obj("View", [rect((0.5, 0.5), (WELL_W - 40, WELL_H - 30)), comp("Mask"),
                        comp("ScrollRect", content=content + "#RectTransform", horizontal=False, vertical=True)],
               [content_obj])
    favicons = list(designations)
    lst = obj("List", [rect(stretch=True),
                       comp("LoadInventar", strings=row_path, parant=content, designations=list(designations),
                            favicons=favicons, AncorUp=well + "/AncorUp", AncorDown=well + "/AncorDown",
                            doubleBoiler=STATION_BADGES["DoubleBoiler"], coffeeGrinder=STATION_BADGES["CoffeeGrinder"],
                            spiceMortar=STATION_BADGES["SpiceMortar"], drying=STATION_BADGES["Drying"]),
                       # The list is shown exactly while the sheet is open; the
                       # quick book would lie over the sheet's title meanwhile.
                       comp("PanelHidesButtons", quickBookOnly=True)], [view])
    notice = obj("EmptyNotice", [rect(stretch=True)], [
        obj("Picture", [rect((0.5, 0.5), (220, 220), (0, 170)), image("icon_empty_basket")]),
        obj("Line", [rect((0.5, 0.5), (720, 170), (0, -20)),
                     text("", 40, bestFit=True, minSize=18, maxSize=40, wrap=True),
                     comp("LocalizedText", key="StationNothingInStock")]),
        button("ToGarden", (0.5, 0.5), (460, 140), (0, -210), "button_primary",
               [binding(well, "GoToGarden", component="EmptyStockNotice")],
               children=[obj("Label", [rect((0.5, 0.5), (380, 90), (0, 8)),
                                       text("", 40, color="#fff4dcff", bestFit=True, minSize=16, maxSize=40, wrap=False,
                                            outlineWidth=3, outlineColor="#3f6b45ff"),
                                       comp("LocalizedText", key="StationToGarden")])]),
    ], active=False)
    anchors = [obj("AncorUp", [rect((0.5, 1), (10, 10), (0, 60))]),
               obj("AncorDown", [rect((0.5, 0), (10, 10), (0, -60))])]
    return obj("Well", [rect((0.5, 0.5), (WELL_W, WELL_H), (0, -340)), image("scroll_backdrop", imageType="sliced"),
                        comp("EmptyStockNotice", inventar=well + "/List#LoadInventar", notice=well + "/EmptyNotice")],
               [lst, notice] + anchors)


def _head(sheet, style, head_fields):
    head = sheet + "/Head"
    drying = style == "drying"
    card = obj("Card", [rect((0.5, 0.5), (320, 420), (-230, 0)), image("cardback_herbs")], [
        obj("Favi", [rect((0.5, 0.5), (256, 256), (0, 10)), image("", color="#ffffff00", preserveAspect=True)],
            scale=[0.86, 0.86, 1]),
    ])
    name = obj("Name", [rect((0.5, 0.5), (420, 80), (200, 175)),
                        text("", 48, color="#4a2f2000", bestFit=True, minSize=18, maxSize=48, wrap=False)])
    hint = obj("Hint", [rect((0.5, 0.5), (400, 110), (200, 65)),
                        text("", 30, color="#8c6c52ff", bestFit=True, minSize=14, maxSize=30, wrap=True),
                        comp("LocalizedText", key="StationSheetHint")])
    select = obj("Select", [rect((0.5, 0.5), (380, 140), (200, -90)), image("button_primary", color="#ffffff00"),
                            comp("Button"), comp("ClickBinding", target=head, operation="Drop",
                                                 component="HeadIconInSelector"),
                            comp("PlayeSFXSoud", nameRecord="little_click")],
                 [obj("Label", [rect((0.5, 0.5), (300, 90), (0, 8)),
                                text("", 42, color="#fff4dc00", bestFit=True, minSize=16, maxSize=42, wrap=False,
                                     outlineWidth=3, outlineColor="#3f6b4500"),
                                comp("LocalizedText", key="StationSelect")])], tag="Button")
    cancel = obj("Cancel", [rect((0.5, 0.5), (110, 110), (-90, 185)), image("button_close", color="#ffffff00"),
                            comp("Button"), comp("ClickBinding", target=head, operation="Cancel",
                                                 component="HeadIconInSelector"),
                            comp("PlayeSFXSoud", nameRecord="pop_up_close")], tag="Button")
    fields = dict(favi=head + "/Card/Favi#Image", nameParam=head + "/Name",
                  close_=head + "/Cancel#Image", select_=head + "/Select#Image", itsDrying=drying)
    if not drying:
        fields.update(backCard=head + "/Card#Image", backCards=CARD_BACKS)
    fields.update(head_fields or {})
    return obj("Head", [rect((0.5, 0.5), (900, 460), (0, 470)), comp("HeadIconInSelector", **fields)],
               [card, name, hint, select, cancel])


def ingredient_sheet(canvas, station, designations=None, style="toggle", head_fields=None, openers=None,
                     inventar_path=None):
    """The sheet and its opener(s) as canvas children.

    station        the station suffix ("CoffeeGrinder", ...)
    designations   identifiers the list offers (default: the station's raw ones)
    style          "toggle" or "drying"
    head_fields    extra HeadIconInSelector fields (flavour flags, records, holders)
    openers        drying style: the paths of the slot pluses' OpenSelectorInMiniGames
    """
    sheet = _p(canvas, "IngredientSheet")
    head = sheet + "/Head"
    designations = designations if designations is not None else station_items(station)
    hf = dict(head_fields or {})
    hf.setdefault("inventar", sheet + "/Well/List#LoadInventar")
    if style == "toggle":
        hf.setdefault("selectorInMiniGames", _p(canvas, "SheetButton#OpenSelectorInMiniGames"))
    elif openers:
        hf.setdefault("selectorInMiniGames", openers[0])
    title = obj("Title", [rect((0.5, 0.5), (760, 90), (0, 720)),
                          text("", 50, bestFit=True, minSize=20, maxSize=50, wrap=False),
                          comp("LocalizedText", key="StationSheetTitle")])
    default = "Opened" if style == "toggle" else "DryingClosed"
    paper = obj("IngredientSheet", [rect((0.5, 0.5), (SHEET_W, SHEET_H), (0, SHEET_Y)),
                                    image("paper_sheet", imageType="sliced", raycastTarget=True),
                                    comp("Animator", controller="IngredientSheet", defaultState=default)],
                [title, _head(sheet, style, hf), _list(sheet, head, designations)])
    out = [paper]
    if style == "toggle":
        out.append(obj("SheetButton", [rect((1, 0), (180, 180), (-130, 140)), image("button_round", raycastTarget=True),
                                       comp("Button"),
                                       comp("OpenSelectorInMiniGames", opened=True, buttonClose=_p(canvas, "SheetButton"),
                                            sheet=sheet + "#Animator", head=head + "#HeadIconInSelector",
                                            emptyStock=sheet + "/Well#EmptyStockNotice"),
                                       comp("ClickBinding", target=_p(canvas, "SheetButton"),
                                            operation="OpenOrCloseSelector", component="OpenSelectorInMiniGames")],
                       [obj("Icon", [rect((0.5, 0.5), (128, 128), (0, 6)), image("icon_basket")])], tag="Button"))
    else:
        target = (openers or [_p(canvas, "SheetClose")])[0].split("#")[0]
        out.append(obj("SheetAnchor", [rect((0.5, 0.5), (10, 10), (SHEET_W / 2 - 40, SHEET_Y + SHEET_H / 2 - 40))]))
        out.append(obj("SheetClose", [rect((0.5, 0.5), (120, 120), (0, 0)), image("button_plus", raycastTarget=True),
                                      comp("Button"),
                                      comp("ClickBinding", target=head, operation="Cancel", component="HeadIconInSelector"),
                                      comp("ClickBinding", target=target, operation="CloseSelector",
                                           component="OpenSelectorInMiniGames", add=True),
                                      comp("PlayeSFXSoud", nameRecord="pop_up_close")], tag="Button", active=False))
    return out


def drying_opener_fields(canvas, index, main_buttons):
    """The OpenSelectorInMiniGames fields of drying slot `index`'s plus."""
    sheet = _p(canvas, "IngredientSheet")
    return dict(itsDrying=True, idPluse=index, ancor=_p(canvas, "SheetAnchor"), buttonClose=_p(canvas, "SheetClose"),
                sheet=sheet + "#Animator", mainButtons=list(main_buttons), head=sheet + "/Head#HeadIconInSelector",
                emptyStock=sheet + "/Well#EmptyStockNotice")


def success_panel(canvas, record=None):
    """The success panel: a dark veil and the result card with its stamp."""
    panel = _p(canvas, "SucceedPanel")
    card = panel + "/Card"
    fields = dict(backGround=panel + "/Veil#Image", resPanel=card, picture=card + "/Picture#Image",
                  badge=card + "/Picture/Badge#Image")
    if record:
        fields["IngridInMiniGames"] = record
    veil = obj("Veil", [rect(stretch=True), image("", color="#1d1a3600", raycastTarget=True)], active=False)
    stamp = obj("Stamp", [rect((0.5, 0.5), (130, 130), (170, -170)), image("stamp_done", color="#ffffff00"),
                          comp("StampLogic", shtamp=card + "/Stamp", shtampImage=card + "/Stamp#Image")])
    # While the card shows, the shell's buttons are put away: the panel's own
    # Back button is the one way out, and nothing lies over the card.
    result = obj("Card", [rect((0.5, 0.5), (640, 760), (0, 60)), image("panel_parchment", imageType="sliced",
                                                                       raycastTarget=True),
                          comp("PanelHidesButtons")], [
        obj("Title", [rect((0.5, 0.5), (520, 90), (0, 270)),
                      text("", 56, bestFit=True, minSize=20, maxSize=56, wrap=False),
                      comp("LocalizedText", key="StationSuccessTitle")]),
        obj("Sprig", [rect((0.5, 0.5), (520, 40), (0, 205)), image("divider_sprig", imageType="sliced")]),
        obj("Line", [rect((0.5, 0.5), (580, 150), (0, 90)),
                     text("", 40, bestFit=True, minSize=24, maxSize=40, wrap=True),
                     comp("LocalizedText", key="StationSuccessLine")]),
        obj("Picture", [rect((0.5, 0.5), (230, 230), (-40, -100)), image("icon_potion", preserveAspect=True)],
            [obj("Badge", [rect((0.5, 0.5), (96, 96), (95, 85)), image("")], active=False)]),
        stamp,
        button("Back", (0.5, 0.5), (420, 140), (0, -300), "button_primary",
               [binding(panel, "ClosePanel", component="OpenSucceedMiniGamePanel")],
               children=[obj("Label", [rect((0.5, 0.5), (340, 90), (0, 8)),
                                       text("", 42, color="#fff4dcff", bestFit=True, minSize=16, maxSize=42,
                                            wrap=False, outlineWidth=3, outlineColor="#3f6b45ff"),
                                       comp("LocalizedText", key="StationBack")])]),
    ], active=False, scale=[0.7, 0.7, 1])
    return obj("SucceedPanel", [rect(stretch=True), comp("OpenSucceedMiniGamePanel", **fields)], [veil, result])


def station_canvas(name, scene, children):
    """A station's canvas: the title ribbon, then `children` in order."""
    title = kit.title_canvas(scene)
    return obj(name, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5),
                      comp("HidePluseInGames")], title["children"] + list(children))


def write_template(name, root):
    path = os.path.join(kit.DATA, "Templates", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"root": root}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, kit.ROOT))


def write_templates():
    """StationSheet (toggle style) and StationSheetDrying: a canvas with the
    sheet, its opener or close button, a current-ingredient record
    ("Record") and the success panel bound to it. New stations instance
    them; the tests load them as shipped."""
    record = obj("Record", [comp("IngridInMiniGames")])
    for name, style in (("StationSheet", "toggle"), ("StationSheetDrying", "drying")):
        head = {"ingridient": "Record#IngridInMiniGames"}
        children = ingredient_sheet("", "", designations=[], style=style, head_fields=head)
        root = obj(name, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5, sortOrder=5)],
                   [record] + children + [success_panel("", "Record#IngridInMiniGames")])
        write_template(name, root)
