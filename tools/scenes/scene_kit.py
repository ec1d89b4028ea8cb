"""The kit the scene generators share: paths, the art manifest, and small
builders for objects, components, interface rectangles, images, texts,
buttons and their bindings, plus the pieces every place scene has (the
services registry, a world backdrop, the title ribbon). Imported by
build_scenes.py and the generators of single scenes (garden_scene.py)."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
PPU = 100.0           # world sprites: pixels per unit
CAMERA_HALF = 10.8    # the camera shows 21.6 units of height


def load(rel):
    with open(os.path.join(DATA, rel), encoding="utf-8") as f:
        return json.load(f)


def load_sprites():
    """The art manifest: Art/sprites.json, then every sprites.json in a folder
    under Art/ in path order (an art set keeps its entries in its own folder),
    later entries adding to or replacing earlier ones, as the game reads them."""
    sprites = load("Art/sprites.json")
    sprites = dict(sprites.get("sprites", sprites))
    parts = []
    art = os.path.join(DATA, "Art")
    for dirpath, dirs, names in os.walk(art):
        dirs.sort()
        if dirpath != art and "sprites.json" in names:
            parts.append(os.path.relpath(os.path.join(dirpath, "sprites.json"), DATA))
    for rel in sorted(p.replace(os.sep, "/") for p in parts):
        table = load(rel)
        for name, entry in table.get("sprites", table).items():
            if name.startswith("_"):
                continue
            merged = dict(sprites.get(name, {}))
            merged.update(entry)
            sprites[name] = merged
    return sprites


SPRITES = load_sprites()
REQUIRED_SOUNDS = load("Audio/required.json")


# ---------------------------------------------------------------- helpers

def obj(name, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def rect(anchor=(0.5, 0.5), size=(100, 100), pos=(0, 0), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                    sizeDelta=[0, 0], anchoredPosition=[0, 0])
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                sizeDelta=list(size), anchoredPosition=list(pos))


def image(sprite, color=None, **kw):
    c = comp("Image", sprite=sprite, **kw)
    if color:
        c["color"] = color
    return c


def text(t, size=48, color="#4a2f20ff", align="middle-center", font="Roman", **kw):
    return comp("Text", text=t, font=font, fontSize=size, color=color, alignment=align, **kw)


def binding(target, operation, argument=None, component=None, first=False):
    c = comp("ClickBinding", target=target, operation=operation)
    if argument is not None:
        c["argument"] = str(argument)
    if component:
        c["component"] = component
    if not first:
        c["add"] = True
    return c


def button(name, anchor, size, pos, sprite, bindings, sound="little_click", children=(), tag="Button"):
    comps = [rect(anchor, size, pos), image(sprite, raycastTarget=True), comp("Button")]
    for i, b in enumerate(bindings):
        b = dict(b)
        if i == 0:
            b.pop("add", None)
        comps.append(b)
    if sound:
        comps.append(comp("PlayeSFXSoud", nameRecord=sound))
    return obj(name, comps, children, tag=tag)


def sprite_units(name):
    w, h = SPRITES[name]["size"]
    return w / PPU, h / PPU


def find(node, name):
    if node.get("name") == name:
        return node
    for ch in node.get("children", []):
        r = find(ch, name)
        if r:
            return r
    return None


def sample_node(name):
    """An object of the sample settings screen, by name."""
    for root in load("Scenes/Sample.json")["roots"]:
        node = find(root, name)
        if node:
            return node
    raise SystemExit("Scenes/Sample.json has no object named %r" % name)


def set_component(node, type_, **fields):
    for c in node.get("components", []):
        if c["type"] == type_:
            c.update(fields)
            return c
    c = comp(type_, **fields)
    node.setdefault("components", []).append(c)
    return c


def write(name, roots):
    path = os.path.join(DATA, "Scenes", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"roots": roots}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


# ---------------------------------------------------------------- the shell


def registry():
    return obj("Registry", [comp("PoolObjects")])


def world_backdrop(sprite, name="Backdrop", z=10):
    return obj(name, [comp("SpriteRenderer", sprite=sprite, sortingLayer="Background")], tag="Cover",
               position=[0, 0, z])


def title_canvas(scene):
    return obj("Canvas", [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5)], [
        obj("Ribbon", [rect((0.5, 1), (720, 180), (0, -300)), image("ribbon_title")],
            [obj("Title", [rect((0.5, 0.5), (460, 100), (0, 12)),
                           text("", 56, color="#fff4dcff", bestFit=True, minSize=28, maxSize=56, wrap=False,
                                outlineWidth=4, outlineColor="#5a3b2aff"),
                           comp("LocalizedText", key="Place" + scene)])]),
    ])
