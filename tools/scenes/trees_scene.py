"""The trees scene (data/Scenes/Trees.json): a broad nut tree and a conifer
on a meadow, their bunches of nuts and cones, the basket on its cord, the
count board and a compost box for the old cone in the grass. Built by
build_scenes.py.

A tap on a tree (the tap area's rectangles) shakes it and drops one bunch;
the bunch falls onto the meadow under physics, and the basket, dragged over
what has fallen, gathers it. Every nut and cone object is named after its
ingredient, with a suffix that makes the name unique ("Acorn.2"): the name
is also the store key of its gathered mark.
"""
import scene_kit as kit
from scene_kit import obj, comp

SCENE = "Trees"
GROUND_Y = -5.0    # the meadow's edge in the glade picture
NUT_SCALE = 0.3    # the ingredient pictures hang at this size
# Each tree: its name, its foot, its picture and scale, its tap rectangle
# (left, top, right, bottom in world units), its bunches (twig position,
# the ingredient of its two fruits), where its leaves start and the look
# of its leaf.
TREES = [
    ("BroadTree", (-2.4, -4.6), "tree_broad", 0.75, (-5.3, 5.0, 0.4, -4.6),
     [((-4.2, 1.5), "Acorn"), ((-2.6, 0.8), "Muscat"), ((-1.0, 1.4), "Cocoa"), ((-3.0, 3.3), "Tamarind")],
     [(-4.0, 2.6), (-2.4, 4.2), (-0.8, 2.8)], "Leaf", (-1.7, 2.7)),
    ("Pine", (3.2, -4.8), "tree_pine", 0.75, (1.0, 6.2, 5.4, -4.8),
     [((2.0, 0.1), "Pine"), ((4.4, 0.3), "Yew"), ((2.4, 2.7), "Cypresses"), ((3.9, 3.6), "Agatis")],
     [(2.2, 1.2), (4.2, 1.6), (3.2, 3.6)], "Needle", (3.2, 1.4)),
]
# The count board's wells, by kind: the nut and the cone each counts.
KINDS = [("Muscat", "Cypresses"), ("Acorn", "Pine"), ("Cocoa", "Yew"), ("Tamarind", "Agatis")]
BASKET = (0.0, -6.9)


def sprite(name, order, **kw):
    return comp("SpriteRenderer", sprite=name, orderInLayer=order, **kw)


def nut(name):
    return obj(name, [sprite(name.split(".")[0], 1), comp("CircleCollider2D", radius=1.1, friction=0.8, isTrigger=True),
                      comp("Rigidbody2D", bodyType="Kinematic", angularDrag=4), comp("NutsLogic")],
               scale=[NUT_SCALE, NUT_SCALE, 1])


def tree(name, foot, picture, scale, bunches, leaves, leaf, hint):
    path = "Trees/%s/Tree" % name
    bunch_objs = []
    for i, ((x, y), kind) in enumerate(bunches):
        # The twig hangs from the branch; its two fruits hang from the twig.
        fruits = [nut("%s.%d" % (kind, 2 * i + 1)), nut("%s.%d" % (kind, 2 * i + 2))]
        fruits[0]["position"] = [-0.34, -0.5, -0.05]
        fruits[1]["position"] = [0.34, -0.58, -0.06]
        bunch_objs.append(obj("Bunch%d" % i, [sprite("tree_twig", 0)], fruits,
                              position=[round(x - foot[0], 3), round(y - foot[1], 3), -0.5]))
    spawners = [obj("Leaves%d" % i, [comp("DoblicateSprite", obj="Trees/" + leaf)],
                    position=[round(x - foot[0], 3), round(y - foot[1], 3), -0.6]) for i, (x, y) in enumerate(leaves)]
    tree_comp = comp("Tree", nut=[path + "/Bunch%d" % i for i in range(len(bunches))],
                     sheets=[path + "/Leaves%d#DoblicateSprite" % i for i in range(len(leaves))],
                     Push=path + "/Push", startPos=[foot[0], foot[1], 0])
    push = obj("Push", [sprite("tree_hint", 3), comp("Animator", controller="TreeHint")],
               position=[round(hint[0] - foot[0], 3), round(hint[1] - foot[1], 3), -0.7])
    return obj(name, children=[
        obj("Tree", [tree_comp, comp("Animator", controller="TreeShake")],
            [obj("Picture", [sprite(picture, -2)], scale=[scale, scale, 1])] + bunch_objs + spawners + [push]),
    ], position=[foot[0], foot[1], 0])


def leaf_template(name, sprites, scale):
    # Kept hidden; the spawners copy it. A light, draggy body, so a leaf
    # blown away flutters down rather than drops.
    return obj(name, [sprite(sprites[-1], 4), comp("Rigidbody2D", bodyType="Kinematic", gravityScale=0.25,
                                                   linearDrag=1.5, angularDrag=1),
                      comp("SheetSprite", sprites=sprites, coef=0.7, lifeTime=1.0)],
               active=False, scale=[scale, scale, 1])


def board():
    wells = []
    for i, (nut_id, cone_id) in enumerate(KINDS):
        x = round(-3.15 + i * 2.1, 2)
        wells += [obj("Icon%dNut" % (i + 1), [sprite(nut_id, 4)], position=[x - 0.62, 0.06, -0.05], scale=[0.24, 0.24, 1]),
                  obj("Icon%dCone" % (i + 1), [sprite(cone_id, 5)], position=[x - 0.3, -0.1, -0.06],
                      scale=[0.24, 0.24, 1]),
                  obj("N%d" % (i + 1), [comp("TextMesh", text="= 0", font="Roman", characterSize=0.46,
                                                color="#4a2f20ff", alignment="middle-center", orderInLayer=6)],
                      position=[x + 0.42, 0.0, -0.07])]
    labels = {"n%d" % (i + 1): "Trees/Board/N%d" % (i + 1) for i in range(4)}
    # Right of the back button, below the basket's reach.
    return obj("Board", [sprite("tree_board", 3), comp("BordCountControl", **labels)], wells,
               position=[0.7, -9.5, -0.4], scale=[0.82, 0.82, 1])


def trees_scene():
    corners = []
    for name, _foot, _pic, _s, (l, t, r, b), *_rest in TREES:
        corners += [obj(name + "LeftTop", position=[l, t, 0]), obj(name + "RightBottom", position=[r, b, 0])]
    # A trigger: it takes taps, and the fruit falls through it.
    tap = obj("TapArea", [comp("BoxCollider2D", size=[10.8, 12.0], offset=[0, 1.4], isTrigger=True),
                          comp("ClickOnTree", trees=["Trees/%s/Tree#Tree" % t[0] for t in TREES],
                               points=["Trees/TapArea/" + c["name"] for c in corners], mZCoord=0)],
              corners, tag="Collider", position=[0, 0, -2])
    basket = obj("Basket", [sprite("tree_basket", 2), comp("BoxCollider2D", size=[2.6, 1.3], offset=[0, -0.3], isTrigger=True),
                            comp("Rigidbody2D", bodyType="Kinematic"), comp("CordFollow")],
                 [obj("Cord", [sprite("tree_cord", -3)], position=[0, 0.95, 0.5])],
                 tag="Collider", position=[BASKET[0], BASKET[1], -3])
    old_cone = obj("OldCone", [sprite("Pine", 3, color="#d8c4a8ff"), comp("CircleCollider2D", radius=2.0),
                               comp("ConesLogic", trashBin="Trees/Compost/Inside", P0="Trees/Throw/P0",
                                    P1="Trees/Throw/P1", P2="Trees/Throw/P2", P3="Trees/Throw/P3")],
                   tag="Collider", position=[-4.3, -6.5, -3.5], rotation=[0, 0, 70], scale=[0.3, 0.3, 1])
    throw = obj("Throw", children=[obj("P0", position=[-4.3, -6.5, -3.5]), obj("P1", position=[-2.0, -2.5, -3.5]),
                                   obj("P2", position=[2.5, -2.5, -3.5]), obj("P3", position=[4.3, -6.2, -3.5])])
    compost = obj("Compost", [sprite("tree_compost", 2)], [obj("Inside", position=[0, 0.45, -0.1])],
                  position=[4.3, -6.7, -0.3], scale=[0.75, 0.75, 1])
    ground = obj("Ground", [comp("BoxCollider2D", size=[12, 1.0], friction=0.9)], position=[0, GROUND_Y - 0.5, 0])
    walls = [obj("WallLeft", [comp("BoxCollider2D", size=[0.4, 30])], position=[-5.6, 0, 0]),
             obj("WallRight", [comp("BoxCollider2D", size=[0.4, 30])], position=[5.6, 0, 0])]
    trees = [tree(n, f, p, s, bunches, leaves, leaf, hint) for n, f, p, s, _r, bunches, leaves, leaf, hint in TREES]
    root = obj("Trees", children=[
        kit.world_backdrop("trees_glade"), ground] + walls + trees + [
        leaf_template("Leaf", ["tree_leaf_1", "tree_leaf_2", "tree_leaf_0"], 0.8),
        leaf_template("Needle", ["tree_needles", "tree_needles"], 0.8),
        tap, compost, old_cone, throw, basket, board()])
    kit.write(SCENE, [kit.registry(), obj("Scene", [comp("CameraAdjuster", keepWidth=True)]), root,
                      kit.title_canvas(SCENE)])
