// The pointer and tilt script commands, run through the headless runner.
#include <gtest/gtest.h>

#include <sstream>

#include "core_fixture.h"
#include "engine/app/headless_runner.h"
#include "engine/input/draggable2d.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"

namespace {

using engine::GameObject;

// Sends script lines to a headless engine whose world holds a draggable 2-by-2 box with a
// pointer-callback counter, then compares the counts, the box's position and the input system's
// state. Each test builds its own engine, but within a test the state carries over from line to
// line, so expected counts are running totals and later steps depend on earlier ones. Refused
// commands are checked by the text the runner writes to the fixture's stream.
struct Counter : engine::Component {
    int downs = 0, ups = 0, clicks = 0, drags = 0;
    void onPointerDown(const engine::PointerEvent&) override { ++downs; }
    void onPointerUp(const engine::PointerEvent&) override { ++ups; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
    void onDrag(const engine::PointerEvent&) override { ++drags; }
};

struct InputScriptTest : ::testing::Test {
    std::filesystem::path dir = enginetest::makeTempDir("input-script");
    std::ostringstream out;
    std::unique_ptr<engine::HeadlessRunner> runner;

    InputScriptTest() {
        engine::EngineConfig c;
        c.dataRoot = dir.string();
        c.prefsInMemory = true;
        c.openWindow = false;
        runner = std::make_unique<engine::HeadlessRunner>(
            c,
            [](engine::Engine& e) {
                e.addSystem(std::make_unique<engine::InputSystem>(e));
                e.addSystem(std::make_unique<engine::PhysicsSystem>(e));
                // The default view: 50 window pixels per unit, origin at the window centre.
                GameObject* a = e.world().createObject("A");
                a->addComponent<engine::BoxCollider2D>()->size = {2, 2};
                a->addComponent<Counter>();
                a->addComponent<engine::Draggable2D>();
                // Has a transform but no collider, so a tap aimed at it has nothing to hit.
                e.world().createObject("Bare");
            },
            out);
        runner->start();
    }
    ~InputScriptTest() override {
        // The engine goes first, so nothing of it is still running when its data folder is
        // deleted.
        runner.reset();
        // With an error code, a failed delete is ignored instead of throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool line(const std::string& text) { return runner->runLine(text, 1, "t.txt"); }
    Counter& counter() { return *runner->engine().world().find("A")->getComponent<Counter>(); }
    glm::vec3 posA() { return runner->engine().world().find("A")->transform().position(); }
};

TEST_F(InputScriptTest, TapPressHoldReleaseDragAndTilt) {
    ASSERT_TRUE(line("tap A"));
    EXPECT_EQ(counter().clicks, 1);
    EXPECT_EQ(counter().drags, 0);

    ASSERT_TRUE(line("press A"));
    ASSERT_TRUE(line("hold 0.1"));  // six frames at 60 per second
    ASSERT_TRUE(line("release"));
    // Every held frame counts as a drag, even with the pointer at rest: 0.1 s × 60 = 6.
    EXPECT_EQ(counter().drags, 6);
    EXPECT_EQ(counter().clicks, 2);

    // 100 pixels right and 50 up over half a second: 2 units right, 1 up.
    ASSERT_TRUE(line("drag A 100 -50 0.5"));
    EXPECT_NEAR(posA().x, 2.f, 1e-4);
    EXPECT_NEAR(posA().y, 1.f, 1e-4);
    // Half a second at 60 frames per second adds 30 drags to the earlier 6.
    EXPECT_EQ(counter().drags, 6 + 30);
    EXPECT_EQ(counter().clicks, 3);  // released over the object that moved along

    // tap-at a window point: A now sits around window (370, 490).
    ASSERT_TRUE(line("tap-at 370 490"));
    ASSERT_TRUE(line("tap-at 10 10"));
    // The box covers window x 320 to 420 and y 440 to 540, so only the first of the two taps hits
    // it.
    EXPECT_EQ(counter().clicks, 4);
    EXPECT_FALSE(runner->engine().system<engine::InputSystem>()->pointer().held());

    ASSERT_TRUE(line("tilt -0.3"));
    EXPECT_FLOAT_EQ(runner->engine().system<engine::InputSystem>()->tilt(), -0.3f);
}

TEST_F(InputScriptTest, BadCommandsNameTheProblem) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The rows share one engine: "release" is refused only if the rows before it left the pointer
    // up.
    const Case cases[] = {
        {"tap Missing", "no object \"Missing\""},
        {"tap Bare", "\"Bare\" has no interface rectangle or active collider"},
        {"tap", "usage: tap PATH"},
        {"release", "the pointer is not pressed"},
        {"drag A 10 ten 1", "DX and DY must be numbers"},
        {"drag A 10 10 -1", "SECONDS must be a duration"},
        {"tap-at 5", "usage: tap-at X Y"},
        {"hold soon", "not a duration"},
        {"tilt left", "not a number"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so a message from an earlier row cannot satisfy this one.
        out.str("");
        EXPECT_FALSE(line(c.line)) << c.line;
        EXPECT_NE(out.str().find(c.message), std::string::npos) << c.line << "\n" << out.str();
    }
    // Refused commands must fail before they press: "drag A 10 ten 1" names a valid object, yet
    // sends it no pointer down.
    EXPECT_EQ(counter().downs, 0);
}

}  // namespace
