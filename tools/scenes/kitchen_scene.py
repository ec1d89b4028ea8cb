"""The kitchen (data/Scenes/Kitchen.json): the kitchen picture with the four
stations standing in it (the drying rack on the wall, the coffee grinder
and the double boiler on the worktop, the mortar on the cupboard) and the
cauldron on its hearth. Each is a region of the picture's OpenGame that
opens its scene; a press shrinks the station a little and lights a warm
glow behind it, and a wooden tag names it. Built by build_scenes.py.
"""
import scene_kit as kit
from scene_kit import obj, comp

PPU = kit.PPU
W, H = 1080, 2160

# scene, prop sprite (None: painted in the picture), prop anchor in picture
# pixels (the sprite's pivot lands there), region (x0, y0, x1, y1) in picture
# pixels, tag centre in picture pixels.
STATIONS = [
    ("Drying", "kitchen_drying_rack", (560, 1000), (350, 830, 770, 1175), (560, 1215)),
    ("CoffeeGrinder", "kitchen_coffee_grinder", (330, 1556), (230, 1262, 430, 1556), (330, 1606)),
    ("DoubleBoiler", "kitchen_double_boiler", (640, 1556), (480, 1236, 770, 1556), (606, 1606)),
    ("SpiceMortar", "kitchen_mortar", (770, 1744), (650, 1560, 890, 1744), (770, 1790)),
    ("Cauldron", None, (335, 1800), (130, 1600, 540, 2010), (335, 1985)),
]


def world(px, py):
    return [(px - W / 2) / PPU, (H / 2 - py) / PPU]


def station_objects(scene, sprite, anchor, region, tag):
    x0, y0, x1, y1 = region
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    glow_size = max(x1 - x0, y1 - y0) * 1.25 / 400.0
    glow = obj(scene + "Glow", [comp("SpriteRenderer", sprite="kitchen_press_glow", orderInLayer=1)],
               position=world(cx, cy) + [-0.9], scale=[glow_size, glow_size, 1], active=False)
    parts = [glow]
    if sprite:
        parts.append(obj(scene + "Prop", [comp("SpriteRenderer", sprite=sprite, orderInLayer=2)],
                         position=world(*anchor) + [-1]))
    parts.append(obj(scene + "Tag", [comp("SpriteRenderer", sprite="kitchen_tag", orderInLayer=4)],
                     position=world(*tag) + [-1.2], scale=[0.9, 0.9, 1]))
    parts.append(obj(scene + "Label", [comp("TextMesh", text="", font="Roman", characterSize=0.26, color="#4a2f20ff",
                                            alignment="middle-center", orderInLayer=5),
                                       comp("LocalizedText", key="Place" + scene)],
                     position=world(tag[0], tag[1] - 2) + [-1.3]))
    corners = [obj(scene + "LeftTop", position=world(x0, y0) + [0]),
               obj(scene + "RightBottom", position=world(x1, y1) + [0])]
    return parts, corners


def kitchen_scene():
    parts, corners, names, props, glows = [], [], [], [], []
    for scene, sprite, anchor, region, tag in STATIONS:
        p, c = station_objects(scene, sprite, anchor, region, tag)
        parts += p
        corners += c
        names.append(scene)
        props.append("Kitchen/" + scene + "Prop" if sprite else "")
        glows.append("Kitchen/" + scene + "Glow")
    points = ["Kitchen/Corners/" + c["name"] for c in corners]
    # Magic mist rising from the cauldron.
    mist = obj("CauldronMist", [
        comp("ParticleSystem", sprite="spark_soft", emissionRate=14, lifetime=2.6, startSpeed=[0.5, 1.1],
             direction=90, spread=25, gravity=[0, 0.15], startSize=[0.25, 0.6], endSizeScale=2.2,
             shapeRadius=1.1, colorOverLife=[{"time": 0, "color": "#9ff0c800"}, {"time": 0.2, "color": "#9ff0c8aa"},
                                             {"time": 1, "color": "#fff7e800"}]),
        comp("ParticleRenderer", sortingLayer="Effects"),
    ], position=[-2.55, -6.8, -2])
    wu, hu = kit.sprite_units("bg_kitchen")
    kitchen = obj("Kitchen", [comp("BoxCollider2D", size=[wu, hu]),
                              comp("OpenGame", nameScene=names, points=points),
                              comp("RegionPressFeedback", points=points, props=props, glows=glows)],
                  [kit.world_backdrop("bg_kitchen", "Backdrop", 1), obj("Corners", children=corners)] + parts,
                  tag="Collider")
    kit.write("Kitchen", [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), kitchen, mist,
                          kit.title_canvas("Kitchen")])
