#!/usr/bin/env python3
"""Builds the scene files of the shell, the home panorama and the places of
the house (data/Scenes/*.json) from the compact descriptions below, the art
manifest (data/Art/sprites.json: picture sizes and the panorama's regions)
and the sample settings screen (data/Scenes/Sample.json), whose panel is
reused as the shell's settings panel.

Scenes with a module of their own (tools/scenes/<name>_scene.py: the
garden, the kitchen, the stations...) are found by their file names.

Run after changing this file or the art manifest:
    python3 tools/scenes/build_scenes.py
"""
import copy
import importlib
import os

import letters_kit  # the letters, the big letter card and the potions book
import outreach_scene  # the settings' outreach card, the supporters' list, the privacy consent
import shop_scene  # the visitors' bell of the top bar
import stations_kit  # the stations' shared sheet and success panel
from scene_kit import (CAMERA_HALF, PPU, REQUIRED_SOUNDS, SPRITES, binding, button, comp, find,
                       image, obj, rect, registry, sample_node, set_component, sprite_units, text,
                       title_canvas, world_backdrop, write)


# ---------------------------------------------------------------- shell

def settings_panel():
    """The sample screen's settings panel, wired to the sound settings."""
    panel = copy.deepcopy(sample_node("SettingsPanel"))
    base = "ShellCanvas/SettingsScreen/SettingsPanel"
    screen = "ShellCanvas/SettingsScreen"
    set_component(panel, "VolumeValue", value=base + "/MusicWell/Value", valueSFX=base + "/SoundsWell/Value")
    # A full-screen shade behind the panel that takes touches, so the house
    # under an open panel cannot be tapped.
    for name, op in [("MusicMinus", "Minus"), ("MusicPlus", "Pluse"),
                     ("SoundsMinus", "MinusSFX"), ("SoundsPlus", "PluseSFX")]:
        b = find(panel, name)
        b["tag"] = "Button"
        b["components"].append(comp("ClickBinding", target=base, operation=op, component="VolumeValue"))
        b["components"].append(comp("PlayeSFXSoud", nameRecord="little_click"))
    close = find(panel, "Close")
    close["tag"] = "Button"
    close["components"].append(comp("ClickBinding", target=screen, operation="Hide", component="ShowHide"))
    close["components"].append(comp("PlayeSFXSoud", nameRecord="pop_up_close"))
    for value in ("MusicWell", "SoundsWell"):
        find(find(panel, value), "Value")["components"][-1]["text"] = ""
    for label, key in (("Title", "Settings"), ("MusicLabel", "Music"), ("SoundsLabel", "Sounds"),
                       ("LanguageLabel", "Language")):
        node = find(panel, label)
        node["components"].append(comp("LocalizedText", key=key))
    lang = find(panel, "Language")
    lang["tag"] = "Button"
    lang["components"].append(comp("ClickBinding", target="ShellCanvas/LanguageScreen", operation="Show",
                                   component="ShowHide"))
    lang["components"].append(comp("PlayeSFXSoud", nameRecord="pop_up_open"))
    # The button shows the current language's own name.
    lang_label = find(lang, "Label")
    lang_label["components"].append(comp("LocalizedText", key="LanguageName"))
    screen = modal("SettingsScreen", panel)
    screen["children"].append(outreach_scene.settings_card())
    return screen


def modal(name, panel):
    """A panel over a shade that dims the screen and takes every touch
    around the panel, so nothing behind it can be tapped."""
    shade = obj("Shade", [rect(stretch=True), image("", color="#1d1a3680", raycastTarget=True)])
    return obj(name, [rect(stretch=True), comp("ShowHide")], [shade, panel], active=False)


def story_error_panel():
    """Shown instead of the game when the orders file is damaged: no way
    around it, the save is not touched."""
    panel = obj("Panel", [rect((0.5, 0.5), (900, 900), (0, 0)), image("panel_parchment")], [
        obj("Tavelle", [rect((0.5, 1), (340, 400), (0, -50), pivot=(0.5, 1)), image("tavelle_bust_surprised")]),
        obj("Message", [rect((0.5, 0), (760, 250), (0, 150), pivot=(0.5, 0)),
                        text("", 44, bestFit=True, minSize=24, maxSize=44, wrap=True),
                        comp("LocalizedText", key="StoryFileDamaged")]),
        obj("Detail", [rect((0.5, 0), (760, 80), (0, 60), pivot=(0.5, 0)),
                       text("", 26, color="#8c6c52ff", font="Arial", wrap=True)]),
    ])
    screen = modal("StoryError", panel)
    return screen


def language_panel():
    """A panel with the sixteen language buttons, opened from the settings."""
    screen = "ShellCanvas/LanguageScreen"
    panel = obj("LanguagePanel", [rect((0.5, 0.5), (960, 1500), (0, -60)), image("panel_parchment")], [
        obj("Ribbon", [rect((0.5, 1), (720, 180), (0, 8), pivot=(0.5, 0.5)), image("ribbon_title")],
            [obj("Title", [rect((0.5, 0.5), (460, 100), (0, 12)),
                           text("", 64, color="#fff4dcff", bestFit=True, minSize=30, maxSize=64, wrap=False,
                                outlineWidth=5, outlineColor="#5a3b2aff"),
                           comp("LocalizedText", key="Language")])]),
        button("Close", (0.5, 1), (130, 130), (440, -30), "button_close",
               [binding(screen, "Hide", component="ShowHide")], sound="pop_up_close"),
        obj("Languages", template="LanguageScreen", position=[0, 380, 0]),
    ])
    return modal("LanguageScreen", panel)


def wallet():
    w = copy.deepcopy(sample_node("Wallet"))
    for label in ("Coins", "Crystals"):
        find(w, label)["components"][-1]["text"] = ""
    base = "ShellCanvas/TopBar/Wallet"
    w["components"].append(comp("Button", pressedScale=1.0))
    w["components"].append(comp("MoneyController", textCoins=base + "/Coins", textCristals=base + "/Crystals",
                                ccollider2D=base, childrens=[base + "/Coins", base + "/Crystals"]))
    return w


def shell_scene():
    effects = REQUIRED_SOUNDS["effects"]
    quick = REQUIRED_SOUNDS.get("quick", [])
    sfx_children = [obj(n, [comp("AudioSource", clip=n)]) for n in effects]
    quick_children = [obj("Quick%d" % i, [comp("AudioSource", clip=n)]) for i, n in enumerate(quick)]
    audio = obj("Audio", [comp("TagNotDestroed")], [
        obj("Audio SFX", [comp("VolumeValue",
                               audioSourceSFX=["Audio/Audio SFX/" + n for n in effects],
                               audioSourceSFXFaster=["Audio/Audio SFX/Quick%d" % i for i in range(len(quick))])],
            sfx_children + quick_children),
        obj("Audio Source", [comp("AudioSource", clip="main_theme_1", loop=True), comp("VolumeValue")]),
        obj("Music", [comp("AudioController", mainThime="Audio/Audio Source", mains=["main_theme_1", "main_theme_2"],
                           ambientSource="Audio/Music/Ambience", ambientKitchen="kitchen")],
            [obj("Ambience", [comp("AudioSource", clip="kitchen", loop=True, volume=0.5)])]),
    ])

    camera = obj("Main Camera", [comp("Camera", orthographicSize=CAMERA_HALF, backgroundColor="#2f2b52ff"),
                                 comp("TagNotDestroed")],
                 [obj("Edges", children=[obj("LeftEdge"), obj("RightEdge")])])

    top = "ShellCanvas/TopBar"
    topbar = obj("TopBar", [rect(stretch=True)], [
        wallet(),
        button("Gear", (0.5, 1), (140, 140), (420, -112), "button_round",
               [binding("ShellCanvas/SettingsScreen", "Show", component="ShowHide")], sound="pop_up_open",
               children=[obj("Icon", [rect((0.5, 0.5), (104, 104), (0, 6)), image("icon_gear")])]),
    ] + letters_kit.topbar_buttons())
    back = button("Back", (0, 0), (150, 150), (110, 110), "button_back",
                  [binding("Shell", "SetOn", "Last", component="LoadSceneUI")], sound="click_back")
    back["active"] = False

    # At the right edge under the top bar, clear of the letters and book column
    # even on the tallest phones, so it covers none of the shell's buttons.
    alert = obj("Alert", [rect((1, 1), (640, 340), (-340, -370)), comp("AlertTablo", panel="ShellCanvas/Alert/Banner",
                                                                      text="ShellCanvas/Alert/Banner/Text")], [
        # Drawn over every panel (the last child of the canvas), so a refusal
        # is read wherever it happens; like every plain image it takes no touch,
        # so a panel's close button under it stays reachable.
        obj("Banner", [rect(stretch=True), image("alert_banner")],
            [obj("Text", [rect((0.5, 0.5), (420, 176), (0, 2)), text("", 44, bestFit=True, minSize=24, maxSize=44)])],
            active=False),
    ])

    shell_canvas = obj("ShellCanvas", [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5, sortOrder=10),
                                        comp("TagNotDestroed")],
                       [topbar, back] + letters_kit.shell_screens() +
                       [settings_panel(), language_panel(), outreach_scene.supporters_screen(), story_error_panel(), alert])

    overlay = obj("Overlay", [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5, sortOrder=100),
                              comp("TagNotDestroed")], [
        # The cover is tinted white by the transition; its picture gives it the paper tone.
        obj("Circle", [rect(stretch=True), image("transition_cover", color="#ffffff00")]),
        # A golden ring: far off screen when open (scale 40 and beyond: its inner edge lies past
        # the corners of the tallest and widest screens), a dot when closed.
        obj("Iris", [rect((0.5, 0.5), (84, 84), (0, 0)), image("iris_ring")], scale=400),
    ])

    shell = obj("Shell", [
        comp("TagNotDestroed"),
        comp("SceneSwitcher", scenes=["MainPerspective"], sceneBackButton="ShellCanvas/Back",
             UiButtons=[top + "/Gear", top + "/Wallet", "ShellCanvas/Back"]),
        comp("LoadSceneUI", Circle="Overlay/Circle", Main="Overlay/Iris", sceneSwitcher="Shell"),
        comp("UiButtonsController", buttons=[top + "/Gear", top + "/Wallet"] + letters_kit.bar_buttons()),
        comp("CloserAllColider"),
        comp("HideAllButtons"),
        comp("PoolObjects", _alertTablo="ShellCanvas/Alert", _volumeValue="ShellCanvas/SettingsScreen/SettingsPanel",
             _sceneSwitcher="Shell", _loadSceneUI="Shell", _money="ShellCanvas/TopBar/Wallet", _uiButton="Shell", _audioController="Audio/Music",
             _loadAllInfo="Shell", _patreonScroll="GameManager/AdCanvas/AdLayer/SupportersLoader#PatreonScroll",
             _fastBook=letters_kit.FAST_BOOK),
        comp("LoadAllInfo"),
        comp("BackKey"),
        comp("LoadStory", errorPanel="ShellCanvas/StoryError", errorDetail="ShellCanvas/StoryError/Panel/Detail"),
    ])
    fonts = {k: "Roman" for k in ("Ru", "Eng", "Ua", "Es", "It", "Fr", "De", "DEF")}
    fonts.update({k: "Arial" for k in ("Zh", "Ja", "Ko")})
    files = ["interface", "characters", "potions", "ingredients", "letters", "visitors", "residents", "pies",
             "tutorial", "story", "sleep", "cauldron", "feedback", "stations"]
    # A screen's texts may come in a file of their own: every other file of
    # the English folder is read after these, in name order.
    english = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                           "data", "Localization", "en_US")
    files += sorted(f[:-5] for f in os.listdir(english) if f.endswith(".json") and f[:-5] not in files)
    localization = obj("LocalizationManager", [comp("LocalizationManager", filesNames=files, **fonts),
                                               comp("TagNotDestroed")], tag="LocalizationManager")
    # The game manager (the day and the sleep) comes after the registry, so
    # the shared services are published when it wakes.
    game_manager = obj("GameManager", template="GameManager")
    shop_scene.shell_bell(topbar, shell)
    write("Shell", [camera, localization, audio, shell, game_manager, shell_canvas, overlay,
                    outreach_scene.privacy_consent()])


# ---------------------------------------------------------------- places

def panorama_scene():
    info = SPRITES["bg_home_panorama"]
    W, H = info["size"]
    wu, hu = W / PPU, H / PPU

    def to_world(px, py):
        # Picture pixels (top-left origin, y down) to the picture's local units.
        return (px - W / 2) / PPU, (H / 2 - py) / PPU

    regions = info["regions"]
    doors = []
    door_scenes = {"Shop": "Shop", "Kitchen": "Kitchen", "HomeRoom": "Home", "Garden": "Garden",
                   "Trees": "Trees", "Delivery": "Delivery"}
    for region, scene in door_scenes.items():
        x, y, w, h = regions[region]
        cx, cy = to_world(x + w / 2, y + h / 2)
        doors.append(obj(scene, [comp("BoxCollider2D", size=[w / PPU, h / PPU]), comp("OpenScene")],
                         tag="Collider", position=[cx, cy, -1]))

    # Tappable regions that the lessons gate: the greenhouse, the bake house, the bed.
    targets = ["Greenhouse", "Bake", "Bed"]
    corners = []
    names = []
    for t in targets:
        x, y, w, h = regions[t]
        lx, ty = to_world(x, y)
        rx, by = to_world(x + w, y + h)
        corners += [obj(t + "LeftTop", position=[lx, ty, 0]), obj(t + "RightBottom", position=[rx, by, 0])]
        names.append(t)

    # Bounds: 0 and 1 limit the panorama's position, 2 and 1 the view edges.
    bounds = obj("Bounds", children=[obj("Left", position=[-wu / 2, 0, 0]), obj("Right", position=[wu / 2, 0, 0]),
                                     obj("ViewLeft", position=[-wu / 2, 0, 0])])
    picture = obj("Picture", [comp("SpriteRenderer", sprite="bg_home_panorama", sortingLayer="Background")],
                  tag="Cover")
    # The rig takes the touches and is placed on its first frame; the house
    # inside it is what the finger pans. The house's offset puts the front
    # of the house in the first view on a phone-shaped screen (aspect 1:2):
    # the rig moves to -(x0 / 2 + 0.005), x0 being the picture's left edge.
    view_centre_px = info.get("startView", W / 2) + 540
    left_edge_target = -view_centre_px / PPU
    house_x = 2 * (left_edge_target + 0.005) + wu / 2
    house = obj("House", children=[picture, bounds, obj("Corners", children=corners)] + doors,
                position=[house_x, 0, 0])
    panorama = obj("Panorama", [
        comp("BoxCollider2D", size=[3 * wu, hu]),
        comp("CameraFollow", GOnject="Panorama/House"),
        comp("OpenGame", nameScene=names,
             points=["Panorama/House/Corners/" + c["name"] for c in corners]),
    ], [house], tag="Collider")
    scene = obj("Scene", [comp("AdaptationLocation", anchor="Panorama/House/Bounds"), comp("CameraAdjuster")])
    write("MainPerspective", [registry(), scene, panorama])


PLACES = {
    # scene: backdrop sprite (the title is the text of "Place" + scene name)
}


def place_scene(name, sprite):
    write(name, [registry(), obj("Scene", [comp("CameraAdjuster")]), world_backdrop(sprite), title_canvas(name)])


def scene_modules():
    """Every tools/scenes/<name>_scene.py, in name order: each has a function
    <name>_scene() that writes its scenes (after the placeholders, so a real
    scene replaces its place's stand-in)."""
    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(f[:-3] for f in os.listdir(here) if f.endswith("_scene.py"))
    return [importlib.import_module(n) for n in names]


def main():
    shell_scene()
    panorama_scene()
    stations_kit.write_templates()
    for name, sprite in PLACES.items():
        place_scene(name, sprite)
    for module in scene_modules():
        getattr(module, module.__name__)()


if __name__ == "__main__":
    main()
