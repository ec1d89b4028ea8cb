// The tree's consistency check and the assertions for misuse of the scene
// API. The death tests run only in builds with asserts (Debug, sanitizers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
// Reaches into the tree to break it the way a fault in the engine would.
struct WorldTestAccess {
    static GameObject*& parent(GameObject* o) { return o->parent_; }
    static GameObject*& owner(Component* c) { return c->owner_; }
    static bool& pendingDestroy(GameObject* o) { return o->pendingDestroy_; }
};
}  // namespace engine

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;
using engine::WorldTestAccess;

class Plain : public Component {};

// Calls into a sibling from its own onDestroy, when the sibling (destroyed
// first) is already gone but not yet freed.
class LateCaller : public Component {
public:
    Component* sibling = nullptr;
    void onDestroy() override {
        sibling->invoke("late", 1.0, [] {});
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

struct Tree {
    World world;
    GameObject* root = world.createObject("Root");
    GameObject* a = world.createObject("A", root);
    GameObject* b = world.createObject("B", a);
    Component* plain = b->addComponent<Plain>();
};

TEST(WorldConsistency, ASoundTreeStaysSoundThroughDestruction) {
    Tree t;
    t.world.createObject("Gone", t.a)->addComponent<Plain>();
    EXPECT_EQ(joined(t.world.checkConsistency()), "");
    t.world.destroy(t.a->find("Gone"));
    t.world.destroy(t.plain);
    t.world.endFrame();
    EXPECT_EQ(joined(t.world.checkConsistency()), "");
    EXPECT_EQ(t.world.componentCount(), 0u);
}

TEST(WorldConsistency, BrokenTreesAreReported) {
    struct Case {
        const char* name;
        void (*breakIt)(Tree&);
        void (*mendIt)(Tree&);
        const char* fault;
    };
    const Case cases[] = {
        {"child names the wrong parent", [](Tree& t) { WorldTestAccess::parent(t.b) = t.root; },
         [](Tree& t) { WorldTestAccess::parent(t.b) = t.a; },
         "Root/A/B: names Root as its parent but is held by A"},
        {"root names a parent", [](Tree& t) { WorldTestAccess::parent(t.root) = t.b; },
         [](Tree& t) { WorldTestAccess::parent(t.root) = nullptr; },
         "Root: names B as its parent but is held by the world's roots"},
        {"component names another owner", [](Tree& t) { WorldTestAccess::owner(t.plain) = t.a; },
         [](Tree& t) { WorldTestAccess::owner(t.plain) = t.b; },
         "Root/A/B#a component: names another object"},
        {"destroyed object still linked", [](Tree& t) { WorldTestAccess::pendingDestroy(t.b) = true; },
         [](Tree& t) { WorldTestAccess::pendingDestroy(t.b) = false; },
         "Root/A/B: still linked after its destruction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        c.breakIt(t);
        const std::string faults = joined(t.world.checkConsistency());
        c.mendIt(t);
        EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        EXPECT_EQ(joined(t.world.checkConsistency()), "");
    }
}

// A timer made for a component that is already destroyed would call into
// freed memory once it fires: none is made (and asserting builds stop).
TEST(SceneMisuse, InvokeOnADestroyedComponentMakesNoTimer) {
    auto run = [] {
        World world;
        GameObject* o = world.createObject("O");
        Component* first = o->addComponent<Plain>();
        o->addComponent<LateCaller>()->sibling = first;
        world.destroy(o);
        world.endFrame();
        return world.scheduler().timerCount();
    };
#if defined(ENGINE_ASSERTS)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(run(), "invoke on a destroyed component");
#else
    EXPECT_EQ(run(), 0u);
#endif
}

#if defined(ENGINE_ASSERTS)
TEST(SceneMisuseDeathTest, RefUsedAfterDestructionAndABrokenTreeStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            World world;
            engine::Ref<GameObject> ref(world.createObject("Gone"));
            world.destroy(ref.get());
            world.endFrame();
            (void)ref->name();
        },
        "Ref used while its target is destroyed");
    EXPECT_DEATH(
        {
            Tree t;
            WorldTestAccess::parent(t.b) = t.root;
            t.world.destroy(t.plain);
            t.world.endFrame();
        },
        "inconsistent after destruction:\n  Root/A/B: names Root");
}
#endif

}  // namespace
