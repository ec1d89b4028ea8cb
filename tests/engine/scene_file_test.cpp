// Scene and template files: building, references, errors that name the
// file and the object, and asynchronous loading.
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace {

// Writes small scene and template files into a test engine, loads them, and checks the objects,
// error counts and log lines that result. Door is the component the files fill in: its described
// members cover plain values, lists and references, and its awake notes whether marker was
// resolved by then. Sentinel, near the end, only counts how often it is woken. Where messages are
// checked, the LogCapture is made before the load, since it has to be there when they are written.
class Door : public engine::Component {
public:
    std::string target;
    int price = 0;
    float speed = 1.f;
    bool locked = false;
    glm::vec4 tint{1.f};
    std::vector<std::string> names;
    engine::Ref<engine::GameObject> marker;
    engine::Ref<Door> next;
    std::vector<engine::Ref<engine::GameObject>> points;
    bool sawMarkerInAwake = false;
    void awake() override { sawMarkerInAwake = static_cast<bool>(marker); }
    // Ties the names used in the files to members. A name not listed here is reported as an
    // unknown field, as the colour case below shows, and sawMarkerInAwake is left out because only
    // awake sets it.
    static void describe(engine::TypeBuilder<Door>& t) {
        t.field("target", &Door::target)
            .field("price", &Door::price)
            .field("speed", &Door::speed)
            .field("locked", &Door::locked)
            .field("tint", &Door::tint)
            .field("names", &Door::names)
            .field("marker", &Door::marker)
            .field("next", &Door::next)
            .field("points", &Door::points);
    }
};
// This name is what files write as type and after the # in a component reference such as
// Garden#TestDoor.
ENGINE_COMPONENT(Door, "TestDoor")

using enginetest::CoreEngine;

// House refers to Garden, which stands after it, so references can be resolved only once the
// objects they name have been built. Marker is inactive and must still be found by its path.
const char* kScene = R"({
  "roots": [
    { "name": "Shell", "persistent": true },
    { "name": "House", "tag": "Cover", "position": [1, 2, 3], "rotation": 90, "scale": 2,
      "components": [ { "type": "TestDoor", "target": "Shop", "price": 10, "speed": 2.5,
                        "locked": true, "tint": "#ff000080", "names": ["a", "b"],
                        "marker": "House/Marker", "next": "Garden#TestDoor",
                        "points": ["House/Marker", "Garden"] } ],
      "children": [ { "name": "Marker", "active": false } ] },
    { "name": "Garden", "components": [ { "type": "TestDoor", "target": "Garden" } ] }
  ]
})";

TEST(SceneFile, BuildsObjectsFieldsAndReferences) {
    CoreEngine e;
    e.write("Scenes/Home.json", kScene);
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    EXPECT_EQ(e->scenes().lastLoadErrors(), 0);
    auto* house = e->world().find("House");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->tag(), "Cover");
    EXPECT_EQ(house->transform().localPosition(), glm::vec3(1, 2, 3));
    // A single number for rotation turns about z, and a single number for scale applies to all
    // three axes.
    EXPECT_FLOAT_EQ(house->transform().localEulerAngles().z, 90.f);
    EXPECT_EQ(house->transform().localScale(), glm::vec3(2.f));
    auto* door = house->getComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->target, "Shop");
    EXPECT_EQ(door->price, 10);
    EXPECT_FLOAT_EQ(door->speed, 2.5f);
    EXPECT_TRUE(door->locked);
    // The last two hex digits of the tint, 80, are 128 out of 255.
    EXPECT_NEAR(door->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(door->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(door->marker.get(), e->world().find("House/Marker"));
    EXPECT_TRUE(door->sawMarkerInAwake) << "references resolve before awake";
    EXPECT_EQ(door->next.get(), e->world().find("Garden")->getComponent<Door>());
    ASSERT_EQ(door->points.size(), 2u);
    EXPECT_EQ(door->points[1].get(), e->world().find("Garden"));
    EXPECT_FALSE(e->world().find("House/Marker")->activeSelf());
    EXPECT_EQ(engine::dumpComponent(*door)["marker"], "House/Marker");
}

TEST(SceneFile, LoadingAnotherSceneKeepsPersistentRoots) {
    CoreEngine e;
    e.write("Scenes/Home.json", kScene);
    e.write("Scenes/Shop.json", R"({"roots": [ {"name": "Counter"} ]})");
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    // The call hands back a handle and leaves the world as it is. The switch happens in the next
    // frame, which drops House but keeps Shell because it is persistent.
    auto load = e->scenes().loadSceneAsync("Shop");
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(e->world().find("House"), nullptr) << "the old scene stays until a later frame";
    e.frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(e->scenes().currentScene(), "Shop");
    EXPECT_NE(e->world().find("Shell"), nullptr);
    EXPECT_NE(e->world().find("Counter"), nullptr);
    EXPECT_EQ(e->world().find("House"), nullptr);
}

TEST(SceneFile, UnknownSceneKeepsTheCurrentOne) {
    CoreEngine e;
    e.write("Scenes/Home.json", kScene);
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    engine::LogCapture logs;
    auto load = e->scenes().loadSceneAsync("Nowhere");
    e.frame();
    // A failed load also counts as done, so code that waits for isDone does not wait forever but
    // has to ask failed as well.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(e->scenes().currentScene(), "Home");
    EXPECT_TRUE(logs.contains("unknown scene \"Nowhere\""));
    EXPECT_FALSE(e->scenes().loadSceneNow("../../etc/passwd"));
}

TEST(SceneFile, ProblemsNameFileAndObjectAndTheRestLoads) {
    struct Case {
        const char* object;
        const char* expectedLog;
    };
    // Each text becomes a root after a good object called Ok. One case points next at Ok on
    // purpose: that object exists but has no Door, which gives a different message from a missing
    // object. A price of 1.5 is reported because the member is an int.
    const Case cases[] = {
        {R"({"name": "X", "components": [{"type": "NoSuchType"}]})",
         "object \"X\": unknown component type \"NoSuchType\""},
        {R"({"name": "X", "components": [{"type": "TestDoor", "colour": 1}]})",
         "unknown field \"colour\" of component TestDoor"},
        {R"({"name": "X", "components": [{"type": "TestDoor", "price": "ten"}]})",
         "X#TestDoor.price\": expects a number"},
        {R"({"name": "X", "components": [{"type": "TestDoor", "price": 1.5}]})", "expects an integer"},
        {R"({"name": "X", "components": [{"type": "TestDoor", "marker": "Ghost"}]})",
         "unknown object reference \"Ghost\""},
        {R"({"name": "X", "components": [{"type": "TestDoor", "next": "Ok"}]})",
         "no matching component at \"Ok\""},
        {R"({"name": "X", "positon": [1, 2]})", "unknown object field \"positon\""},
        {R"({"name": "X", "template": "Missing"})", "unknown template \"Missing\""},
    };
    for (const Case& c : cases) {
        CoreEngine e;
        e.write("Scenes/Bad.json", std::string(R"({"roots": [ {"name": "Ok"}, )") + c.object + "]}");
        engine::LogCapture logs;
        // The load itself succeeds: a bad object adds to lastLoadErrors but does not fail the
        // scene, unlike broken JSON.
        ASSERT_TRUE(e->scenes().loadSceneNow("Bad")) << c.object;
        EXPECT_GE(e->scenes().lastLoadErrors(), 1) << c.object;
        EXPECT_TRUE(logs.contains("Scenes/Bad.json")) << c.object;
        EXPECT_TRUE(logs.contains(c.expectedLog)) << c.object << "\nlog:\n"
                                                  << (logs.lines().empty() ? "" : logs.lines()[0]);
        EXPECT_NE(e->world().find("Ok"), nullptr) << "the rest of the file still loads";
    }
}

TEST(SceneFile, BrokenJsonNamesLineAndColumn) {
    CoreEngine e;
    e.write("Scenes/Broken.json", "{\n  \"roots\": [\n    {\"name\": \"A\",,}\n  ]\n}");
    engine::LogCapture logs;
    EXPECT_FALSE(e->scenes().loadSceneNow("Broken"));
    // The doubled comma sits on the third line of the text. Only the line number is pinned here;
    // the column may be any.
    EXPECT_TRUE(logs.contains("Scenes/Broken.json:3:")) << logs.lines().front();
}

TEST(SceneFile, TemplatesInstantiateWithLocalReferencesAndOverrides) {
    CoreEngine e;
    // Icon is looked up from the template's own root, so each copy points at its own child.
    e.write("Templates/Card.json", R"({"root": {"name": "Card",
        "components": [{"type": "TestDoor", "marker": "Icon", "price": 5}],
        "children": [{"name": "Icon"}]}})");
    // Slot's TestDoor is merged into the template's one rather than added beside it. It changes
    // price from 5 to 9 and leaves marker alone, so marker must still lead to Slot's own Icon.
    e.write("Scenes/Deck.json", R"({"roots": [
        {"name": "Slot", "template": "Card", "position": [3, 0],
         "components": [{"type": "TestDoor", "price": 9}]}]})");
    auto* card = e->scenes().instantiateTemplate("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "Card(Clone)");
    EXPECT_EQ(card->getComponent<Door>()->marker.get(), card->find("Icon"));

    ASSERT_TRUE(e->scenes().loadSceneNow("Deck"));
    EXPECT_EQ(e->scenes().lastLoadErrors(), 0);
    auto* slot = e->world().find("Slot");
    ASSERT_NE(slot, nullptr);
    auto doors = slot->getComponents<Door>();
    ASSERT_EQ(doors.size(), 1u) << "a scene entry overrides the template's component";
    EXPECT_EQ(doors[0]->price, 9);
    EXPECT_EQ(doors[0]->marker.get(), slot->find("Icon"));
    EXPECT_FLOAT_EQ(slot->transform().localPosition().x, 3.f);
}

// A template that includes itself is stopped at once, also through another
// template and with two such children (which nesting alone would stop only
// after 2^16 copies).
TEST(SceneFile, SelfIncludingTemplateIsStopped) {
    CoreEngine e;
    // Under Loop, A brings in Via, whose C asks for Loop again, and B asks for Loop directly. Both
    // inclusions are cut there, but the objects that asked stay, which leaves the root, A, C and
    // B.
    e.write("Templates/Loop.json", R"({"root": {"name": "L", "children": [
        {"name": "A", "template": "Via"}, {"name": "B", "template": "Loop"}]}})");
    e.write("Templates/Via.json",
            R"({"root": {"name": "V", "children": [{"name": "C", "template": "Loop"}]}})");
    engine::LogCapture logs;
    engine::GameObject* loop = e->scenes().instantiateTemplate("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(logs.contains("template \"Loop\" includes itself (Loop > Via > Loop)"));
    EXPECT_TRUE(logs.contains("template \"Loop\" includes itself (Loop > Loop)"));
    int objects = 0;
    std::function<void(engine::GameObject*)> count = [&](engine::GameObject* o) {
        ++objects;
        for (auto& ch : o->children()) count(ch.get());
    };
    count(loop);
    EXPECT_EQ(objects, 4) << "Loop, its A (one Via) and B, and Via's C: no copy inside a copy";
}

}  // namespace

namespace {

class Sentinel : public engine::Component {
public:
    // Static because the objects built by a check cannot be found in the world afterwards to ask
    // them. The count carries over between loads, so the test sets it to zero first.
    static inline int woken = 0;
    void awake() override { ++woken; }
};
ENGINE_COMPONENT(Sentinel, "TestSentinel")

TEST(SceneFile, CheckingBuildsWithoutWakingAndKeepsTheCurrentScene) {
    enginetest::CoreEngine e;
    e.write("Scenes/Home.json", kScene);
    e.write("Scenes/Odd.json",
            R"({"roots": [{"name": "S", "components": [{"type": "TestSentinel"}, {"type": "Nope"}]}]})");
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    Sentinel::woken = 0;
    // The result is the number of problems, here one for the type Nope, while the known
    // TestSentinel is never woken. A scene that does not exist gives -1, which no count of
    // problems can be.
    EXPECT_EQ(e->scenes().checkScene("Odd"), 1);
    EXPECT_EQ(Sentinel::woken, 0);
    EXPECT_EQ(e->world().find("S"), nullptr);
    EXPECT_NE(e->world().find("House"), nullptr);
    EXPECT_EQ(e->scenes().checkScene("Missing"), -1);
}

}  // namespace
