// The component lifecycle order, activation, destruction and instantiation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/scene/registry.h"

namespace {

// One log shared by the probes of all tests, including copies made by instantiate, which need no
// pointer handed to them. Entries from an earlier test may remain, so a test that reads the log
// clears it first.
std::vector<std::string> g_calls;

class Probe : public engine::Component {
public:
    std::string label = "p";
    engine::Ref<engine::GameObject> buddy;
    void awake() override { g_calls.push_back(label + ".awake"); }
    void onEnable() override { g_calls.push_back(label + ".enable"); }
    void start() override { g_calls.push_back(label + ".start"); }
    void update() override { g_calls.push_back(label + ".update"); }
    void fixedUpdate() override { g_calls.push_back(label + ".fixed"); }
    void lateUpdate() override { g_calls.push_back(label + ".late"); }
    void onDisable() override { g_calls.push_back(label + ".disable"); }
    void onDestroy() override { g_calls.push_back(label + ".destroy"); }
    // The instantiate test relies on both fields listed here: label must arrive in the copy as a
    // value, and buddy as a reference that can be remapped.
    static void describe(engine::TypeBuilder<Probe>& t) {
        t.field("label", &Probe::label).field("buddy", &Probe::buddy);
    }
};
ENGINE_COMPONENT(Probe, "TestProbe")

using enginetest::CoreEngine;

TEST(Lifecycle, OrderOverFramesAndPhases) {
    CoreEngine e;
    g_calls.clear();
    auto* obj = e->world().createObject("A");
    auto* p = obj->addComponent<Probe>();
    // On an active object both hooks run inside addComponent itself, while start waits for the
    // next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.awake", "p.enable"}));
    g_calls.clear();
    // 1/60 s frames and 0.02 s fixed steps: the first frame has no fixed step yet.
    e.frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.start", "p.update", "p.late"}));
    g_calls.clear();
    e.frame();
    // Two frames add up to about 0.033 s, enough for one 0.02 s step, which runs before update.
    // start is not called again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.fixed", "p.update", "p.late"}));
    g_calls.clear();
    p->setEnabled(false);
    p->setEnabled(true);
    obj->setActive(false);
    e.frame();
    obj->setActive(true);
    // Each switch calls its hook at once. The frame run while the object is inactive adds nothing,
    // and coming back repeats neither awake nor start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.disable", "p.enable", "p.disable", "p.enable"}));
    g_calls.clear();
    e->world().destroy(obj);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    e.frame();
    // Just the last two entries are compared, so the test leaves open which update hooks the
    // object still gets in its final frame.
    ASSERT_GE(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[g_calls.size() - 2], "p.disable");
    EXPECT_EQ(g_calls.back(), "p.destroy");
    EXPECT_EQ(e->world().find("A"), nullptr);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    CoreEngine e;
    g_calls.clear();
    auto* parent = e->world().createObject("Parent");
    // The parent is switched off before the child exists, so addComponent runs in an inactive
    // hierarchy although the child's own flag was not touched.
    parent->setActive(false);
    auto* child = e->world().createObject("Child", parent);
    child->addComponent<Probe>()->label = "c";
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    e.frame();
    EXPECT_TRUE(g_calls.empty());
    // Activating the parent reaches down to the child within this call. start is missing from the
    // log below because no frame follows.
    parent->setActive(true);
    // label was set after awake would have run, so awake saw the default
    // label only if it ran at addComponent; it must not have.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.awake", "c.enable"}));
}

TEST(Lifecycle, DestroyedObjectNeverUpdatesAndRefsGoNull) {
    CoreEngine e;
    auto* a = e->world().createObject("A");
    auto* b = e->world().createObject("B");
    auto* p = a->addComponent<Probe>();
    // A Ref does not keep its target alive: it turns null once the target is gone, where a plain
    // pointer would dangle.
    p->buddy.reset(b);
    e->world().destroy(b);
    EXPECT_TRUE(p->buddy) << "still there until the end of the frame";
    e.frame();
    EXPECT_FALSE(p->buddy);
}

TEST(Lifecycle, FindByPathNameAndTag) {
    CoreEngine e;
    auto& w = e->world();
    auto* canvas = w.createObject("Canvas");
    auto* panel = w.createObject("Panel", canvas);
    auto* button = w.createObject("Button", panel);
    button->setTag("Button");
    auto* hidden = w.createObject("Hidden", panel);
    // This object shares the tag but is inactive, so it tells apart the lookups that skip inactive
    // objects from those that do not.
    hidden->setTag("Button");
    hidden->setActive(false);
    EXPECT_EQ(w.find("Canvas/Panel/Button"), button);
    EXPECT_EQ(w.find("Canvas/Panel/Hidden"), hidden) << "paths find inactive objects";
    EXPECT_EQ(w.find("Canvas/Nope"), nullptr);
    EXPECT_EQ(button->path(), "Canvas/Panel/Button");
    EXPECT_EQ(w.findAllWithTag("Button"), std::vector<engine::GameObject*>{button})
        << "tag search returns active objects only";
    // Unlike a path lookup, a search by bare name passes over inactive objects.
    EXPECT_EQ(w.findByName("Hidden"), nullptr);
}

TEST(Lifecycle, InstantiateCopiesSubtreeAndRemapsInnerReferences) {
    CoreEngine e;
    auto& w = e->world();
    auto* outside = w.createObject("Outside");
    auto* root = w.createObject("Card");
    auto* icon = w.createObject("Icon", root);
    icon->transform().setLocalPosition({1, 2, 0});
    auto* p = root->addComponent<Probe>();
    p->label = "card";
    // One reference points inside the subtree to be copied and the other, on the icon, points
    // outside it, so both remapping rules are covered by a single copy.
    p->buddy.reset(icon);
    auto* q = icon->addComponent<Probe>();
    q->buddy.reset(outside);
    // This drops the hooks of the originals, so that the front of the log belongs to the copy.
    g_calls.clear();

    auto* copy = w.instantiate(*root);
    EXPECT_EQ(copy->name(), "Card(Clone)");
    auto* copyIcon = copy->find("Icon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_EQ(copyIcon->transform().localPosition(), glm::vec3(1, 2, 0));
    auto* cp = copy->getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->label, "card");
    EXPECT_EQ(cp->buddy.get(), copyIcon) << "a reference inside the copy points into the copy";
    EXPECT_EQ(copyIcon->getComponent<Probe>()->buddy.get(), outside) << "outside references stay";
    // An awake that ran before the fields were copied would have logged the default "p.awake". The
    // icon's probe still has that default label, so this also shows that the root wakes before its
    // child.
    EXPECT_EQ(g_calls.front(), "card.awake") << "copies wake after their references are set";
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisables) {
    CoreEngine e;
    auto& w = e->world();
    auto* off = w.createObject("Off");
    off->setActive(false);
    auto* obj = w.createObject("Obj");
    obj->transform().setLocalPosition({5, 0, 0});
    off->transform().setLocalPosition({2, 0, 0});
    obj->addComponent<Probe>();
    g_calls.clear();
    obj->setParent(off);
    // Moving under an inactive parent disables the component but does not destroy it, and the hook
    // runs inside setParent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.disable"}));
    EXPECT_FLOAT_EQ(obj->transform().position().x, 5.f) << "world position kept";
    // The parent sits at x = 2, so keeping the world position of 5 needs a local x of 5 - 2 = 3.
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 3.f);
}

}  // namespace

namespace {

// Destroys its object's children when it goes (as a list clears its rows).
class ClearsChildren : public engine::Component {
public:
    // This runs while the object itself is being torn down, so destroy() is called on children
    // that are already going with it. The loop walks the live child list and therefore depends on
    // destroy() not removing entries at once.
    void onDisable() override {
        for (auto& ch : gameObject()->children()) world().destroy(ch.get());
    }
};

TEST(Lifecycle, DestroyingChildrenWhileTheParentGoesIsSafe) {
    enginetest::CoreEngine e;
    auto* list = e->world().createObject("List");
    list->addComponent<ClearsChildren>();
    for (int i = 0; i < 3; ++i) e->world().createObject("Row" + std::to_string(i), list);
    e->world().destroy(list);
    // The hook fires inside this frame's destruction pass, so new destroy requests arrive while
    // that pass is running.
    e.frame();
    EXPECT_EQ(e->world().find("List"), nullptr);
    // The same during a scene change.
    auto* again = e->world().createObject("Again");
    again->addComponent<ClearsChildren>();
    e->world().createObject("Row", again);
    // Unloading takes effect without a further frame, so requests made by the hook during it must
    // leave no object behind when the count is read.
    e->world().unloadSceneObjects();
    EXPECT_EQ(e->world().objectCount(), 0u);
}

}  // namespace
