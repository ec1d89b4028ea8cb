"""The double boiler (data/Scenes/DoubleBoiler.json): a little still on the
worktop. A brick stove with its fire heats a glass boiler of water in which
pieces of the committed herb or berry float; the steam rises through the
copper dome and the pipe into the coil (the worm) winding through a cooling
tank, and every bit of boiled-off water travels the coil as a glowing pulse
and drips from the outlet into the receiver jar. The liquids take the
ingredient's colour. The ingredient sheet starts open over the still, so
nothing can be heated before an ingredient is committed. Built by
build_scenes.py; the geometry comes from tools/art/boiler_art.py.
"""
import os
import sys

import scene_kit as kit
import stations_kit as sk
from scene_kit import obj, comp, rect, text

sys.path.insert(0, os.path.join(kit.ROOT, "tools", "art"))
import boiler_art as geo  # noqa: E402

SCENE = "DoubleBoiler"
ROOT = "Boiler"
CANVAS = "BoilerCanvas"
ITEMS = sk.station_items("DoubleBoiler")
# The colour of each ingredient's distillate.
LIQUID = {
    "hypoxia": "#f2c25aff", "gentian": "#8c7ad0ff", "elecampane": "#e6b04aff", "loosestrife": "#c86a9aff",
    "dioscorea": "#b58a5cff", "oregano": "#8fb05aff", "goldenrod": "#f2b43fff", "willow": "#a9c27aff",
    "hyssop": "#8c9fe0ff", "calendula": "#f08a3aff", "barberry": "#d0504fff", "cowberry": "#c4404bff",
    "ravenEye": "#5a4a8aff", "figs": "#9a5a7aff", "blueberry": "#5f6fc4ff", "dropsy": "#7aa0b8ff",
    "honeysuckle": "#e8c6d8ff", "cranberry": "#b8334aff", "nightshade": "#6a4a80ff",
}
FLAMES = ["boiler_flame_%d" % k for k in range(1, 5)]
SLICES = geo.coil_slices()
PIECES = [(-4.0, -2.8), (-3.5, -2.5), (-2.9, -2.9), (-3.3, -3.05)]


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def spark(k):
    colours = ["#ffe38f", "#ffd27a", "#f08a55", "#fffbef"]
    return obj("Spark%d" % k, [
        comp("LifeTime", fire=ROOT + "/Fire#FireLogic"),
        comp("ParticleSystem", sprite="spark_soft", looping=False, duration=0.1, emissionRate=0, burstCount=8 + 2 * k,
             lifetime=0.45, startSpeed=[3, 3], direction=90, spread=70 + 10 * k, gravity=[0, -2.5],
             startSize=[0.08, 0.18], endSizeScale=0.2, shapeRadius=0.25,
             colorOverLife=[{"time": 0, "color": colours[k] + "ff"}, {"time": 1, "color": colours[k] + "00"}]),
        comp("ParticleRenderer", orderInLayer=9)], active=False)


def fire():
    foot = geo.STOVE_TOP - 3.2   # the fire box's floor
    flames = obj("Pivot", children=[
        obj("Flame1", [sprite(FLAMES[0], 6)], position=[0, 0, 0]),
        obj("Flame2", [sprite(FLAMES[2], 5, flipX=True)], position=[0.5, 0, 0.01], scale=[0.62, 0.7, 1]),
        obj("Flame3", [sprite(FLAMES[1], 5)], position=[-0.55, 0, 0.01], scale=[0.55, 0.62, 1]),
    ], position=[0, 0.3, 0], scale=[0, 0, 1])
    boil = obj("Boil", [comp("AudioSource", clip="boil_loop", loop=True, volume=0)])
    return obj("Fire", [sprite("boiler_logs", 7), comp("BoxCollider2D", size=[2.4, 2.6], offset=[0, 1.2]),
                        comp("FireLogic", spriteRenderers=[ROOT + "/Fire/Pivot/Flame%d#SpriteRenderer" % k
                                                           for k in (1, 2, 3)],
                             sprites=FLAMES, pivot=ROOT + "/Fire/Pivot",
                             particls=[ROOT + "/Sparks/Spark%d" % k for k in range(4)],
                             boilLoop=ROOT + "/Fire/Boil#AudioSource", Push=ROOT + "/TapHint",
                             receiver=ROOT + "/Receiver#LastWoter")],
               [flames, boil], tag="Collider", position=[geo.BOILER_X, foot, -1.0])


def piece(k, x, y):
    path = ROOT + "/Pot/Pieces/Piece%d" % k
    return obj("Piece%d" % k, [
        comp("Rigidbody2D", gravityScale=0.15, linearDrag=2.5, angularDrag=1, mass=1),
        comp("CircleCollider2D", radius=0.5, bounciness=0.3),
        comp("WarmLogic", scaleSone1=0.15, poverRight=0.5, colorWeed="#d8c89aff", rd=path + "#Rigidbody2D",
             circle=path + "#CircleCollider2D"),
    ], [obj("Picture", [sprite("", 3)], scale=[0.55, 0.55, 1], rotation=[0, 0, (k * 53) % 70 - 35])],
        position=[x, y, 0], scale=[0.35, 0.35, 1])


def zone(name, cx, cy, w, h):
    return obj(name, [comp("BoxCollider2D", size=[w, h], isTrigger=True)], position=[cx, cy, 0])


def wall(name, cx, cy, w, h):
    return obj(name, [comp("BoxCollider2D", size=[w, h])], position=[cx, cy, 0])


def pot():
    x, inner = geo.BOILER_X, geo.BOILER_INNER
    left, right = x - inner / 2, x + inner / 2
    floor, lid = -3.25, -2.05   # the pieces stay low, under water to the last
    bubbles = obj("Bubbles", [
        comp("ParticleSystem", sprite="boiler_bubble", emissionRate=14, lifetime=0, startSpeed=[0.6, 1.2],
             direction=90, spread=12, startSize=[0.12, 0.26], endSizeScale=1.3, shapeRadius=1.0, simulationSpeed=0.1,
             colorOverLife=[{"time": 0, "color": "#ffffffcc"}, {"time": 0.8, "color": "#ffffffaa"},
                            {"time": 1, "color": "#ffffff00"}]),
        comp("ParticleRenderer", orderInLayer=3)], position=[x, -3.35, -0.1])
    zones = [zone("1", x, (floor + lid) / 2, inner, lid - floor), zone("11", x, floor + 0.18, inner, 0.3),
             zone("17", right - 0.25, (floor + lid) / 2, 0.4, lid - floor), zone("13", x, lid - 0.12, inner, 0.24)]
    walls = [wall("Left", left - 0.2, -2.5, 0.4, 3), wall("Right", right + 0.2, -2.5, 0.4, 3),
             wall("Floor", x, floor - 0.2, inner + 0.8, 0.4), wall("Lid", x, lid + 0.2, inner + 0.8, 0.4)]
    return obj("Pot", [comp("WoterLogic", woter=ROOT + "/Pot/Water", fire=ROOT + "/Fire#FireLogic",
                            particls=[ROOT + "/Pot/Bubbles#ParticleSystem"], maxSpeed=2)], [
        obj("GlassBack", [sprite("boiler_glass_back", 1)], position=[x, geo.BOILER_TOP + 0.2, 0.4]),
        obj("Water", [sprite("boiler_water", 2)], position=[x, geo.WATER_START, 0.3]),
        bubbles,
        obj("Pieces", children=[piece(k, px_, py_) for k, (px_, py_) in enumerate(PIECES)]),
        obj("Zones", children=zones),
        obj("Walls", children=walls),
        obj("GlassFront", [sprite("boiler_glass_front", 5)], position=[x, geo.BOILER_TOP + 0.2, -0.2]),
    ])


def coil():
    n = len(SLICES)
    slices = [obj("Slice%d" % k, [sprite("boiler_glow", 8, color="#ffffff00", sortingLayer="Effects")],
                  position=[sx, sy, -0.6], scale=[0.55, 0.55, 1]) for k, (sx, sy) in enumerate(SLICES)]
    pulse = obj("Pulse", [comp("WarmPlayAnim", spiralAnimation=ROOT + "/Outlet/Spiral")], active=False)
    return obj("Coil", [comp("LastWarm", pref=ROOT + "/Coil/Pulse",
                             slices=[ROOT + "/Coil/Slices/Slice%d#SpriteRenderer" % k for k in range(n)],
                             fire=ROOT + "/Fire#FireLogic", woterLogic=ROOT + "/Pot#WoterLogic")],
               [obj("Slices", children=slices), pulse])


def glow():
    start, loop, stop = geo.halo_points()

    def halos(prefix, pts):
        return [obj("%s%d" % (prefix, k), [sprite("boiler_halo", 0, color="#ffffff00")], position=[x, y, 0.6],
                    scale=[1.1, 1.1, 1]) for k, (x, y) in enumerate(pts)]
    base = ROOT + "/Glow/"
    return obj("Glow", [comp("WarmAnimationCircle", number=-1, fire=ROOT + "/Fire#FireLogic",
                             slicesStart=[base + "Start%d#SpriteRenderer" % k for k in range(len(start))],
                             slicesCircle=[base + "Loop%d#SpriteRenderer" % k for k in range(len(loop))],
                             slicesStop=[base + "Stop%d#SpriteRenderer" % k for k in range(len(stop))])],
               halos("Start", start) + halos("Loop", loop) + halos("Stop", stop))


def outlet():
    x, y = geo.OUTLET
    frames = [obj("Frame%d" % k, [sprite("boiler_spiral_%d" % k, 4)], active=False) for k in range(1, 5)]
    spiral = obj("Spiral", [comp("WoterSpiralAnimation",
                                 slidss=[ROOT + "/Outlet/Spiral/Frame%d#SpriteRenderer" % k for k in range(1, 5)],
                                 drop=ROOT + "/Drops/Drop")], frames, active=False, scale=[0.5, 0.5, 1])
    return obj("Outlet", children=[spiral], position=[x, y, -0.5])


def drops():
    drop = obj("Drop", [comp("DropLogicStart"), sprite("boiler_drop", 4), comp("Rigidbody2D", gravityScale=1),
                        comp("CircleCollider2D", radius=0.1)], active=False, scale=[0.7, 0.7, 1])
    frames = [obj("Frame%d" % k, [sprite("boiler_splash_%d" % k, 4)], position=[0, -0.41, 0], scale=[0.35, 0.5, 1],
                  active=False)
              for k in range(1, 5)]
    splash = obj("Splash", [comp("LastDropsAnimatios",
                                 slidss=[ROOT + "/Splashes/Splash/Frame%d#SpriteRenderer" % k for k in range(1, 5)])],
                 frames, active=False)
    return [obj("Drops", children=[drop]), obj("Splashes", children=[splash])]


def receiver():
    base = ROOT + "/Receiver"
    surface = obj("Surface", [sprite("boiler_surface", 3, color="#ffffff00"),
                              comp("BoxCollider2D", size=[geo.JAR_INNER - 0.1, 0.5], offset=[0, -0.15], isTrigger=True),
                              comp("LastAnimWoterDrop", lastDrop=ROOT + "/Splashes/Splash")], position=[0, 0, -0.05])
    liquid = obj("Liquid", [sprite("boiler_liquid", 2, color="#ffffff00")], [surface],
                 position=[0, geo.RECEIVER_START - geo.JAR_BOTTOM, 0.1])
    return obj("Receiver", [comp("LastWoter", succeedPanel=CANVAS + "/SucceedPanel#OpenSucceedMiniGamePanel",
                                 ingridient=ROOT + "/Record#IngridInMiniGames")], [
        liquid,
        obj("JarBack", [sprite("boiler_jar_back", 1)], position=[0, 0, 0.3]),
        obj("JarFront", [sprite("boiler_jar_front", 5)], position=[0, 0, -0.3]),
        obj("Stand", [sprite("boiler_stand", 6)], position=[0, 0.05, -0.4]),
    ], position=[geo.JAR_X, geo.JAR_BOTTOM, 0])


def still():
    record = obj("Record", [comp("IngridInMiniGames", nameGame="DoubleBoiler",
                                 spriteRenderers=[ROOT + "/Pot/Pieces/Piece%d/Picture#SpriteRenderer" % k
                                                  for k in range(len(PIECES))],
                                 names=ITEMS, colors=[LIQUID[n] for n in ITEMS])])
    return obj(ROOT, children=[
        kit.world_backdrop("bg_boiler"),
        glow(),
        obj("Stove", [sprite("boiler_stove", 4)], position=[geo.BOILER_X, geo.STOVE_TOP + 0.05, 0.2]),
        fire(),
        pot(),
        obj("TankBack", [sprite("boiler_tank_back", 4)], position=[geo.TANK_X, geo.TANK_TOP + 0.2, 0.3]),
        obj("Pipework", [sprite("boiler_pipework", 6)], position=[geo.PIPEWORK[0], geo.PIPEWORK[3], 0.1]),
        obj("TankFront", [sprite("boiler_tank_front", 7)], position=[geo.TANK_X, geo.TANK_TOP + 0.2, -0.3]),
        coil(),
        outlet(),
        receiver(),
        obj("TapHint", [sprite("boiler_tap_hint", 9)], position=[geo.BOILER_X + 2.05, geo.STOVE_TOP - 1.7, -1.2],
            scale=[0.8, 0.8, 1]),
        obj("Sparks", children=[spark(k) for k in range(4)]),
        *drops(),
        record,
    ])


def canvas():
    record = ROOT + "/Record#IngridInMiniGames"
    sheet = sk.ingredient_sheet(CANVAS, SCENE, style="toggle",
                                head_fields={"woter": ROOT + "/Receiver#LastWoter", "ingridient": record,
                                             "names": ITEMS, "favicons": ITEMS})
    hint = obj("Hint", [rect((0.5, 1), (820, 150), (0, -545)),
                        text("", 36, color="#4a2f20ff", bestFit=True, minSize=24, maxSize=36, wrap=True),
                        comp("LocalizedText", key="BoilerHint")])
    return sk.station_canvas(CANVAS, SCENE, [hint] + sheet + [sk.success_panel(CANVAS)])


def boiler_scene():
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster")]), still(), canvas()])
