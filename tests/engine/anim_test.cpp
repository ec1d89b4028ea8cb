// Animator: controller files, state playback, interpolation, events (also
// skipped over by long frames), operations and the errors of bad files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core_fixture.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles_system.h"
#include "engine/app/headless_runner.h"
#include "engine/core/log.h"
#include "engine/joystick/joystick.h"
#include "engine/scene/operations.h"

namespace {

using enginetest::CoreEngine;

// A file that cannot be opened gives an empty string, not an error, and the tests using it then
// fail later on a missing state. ShippedSampleLoadsCleanly asserts the read itself, so look at its
// result first.
std::string shippedSample() {
    std::ifstream in(std::string(TAVELLE_SOURCE_DIR) + "/data/Animations/SampleBob.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Receives the sample's events.
class BobProbe : public engine::Component {
public:
    std::vector<std::string> calls;
    // Called after the step is recorded and still inside the animator's event dispatch, which lets
    // a test change the animator's state in the middle of a frame.
    std::function<void(const std::string&)> onStep;
    void Step(const std::string& arg) {
        calls.push_back("Step:" + arg);
        if (onStep) onStep(arg);
    }
    void Popped() { calls.push_back("Popped"); }
    int count(const std::string& c) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), c));
    }
};
// Animation files name their events as text; this registration is what ties the name "Step" to the
// method.
ENGINE_OPERATION(BobProbe, "Step", &BobProbe::Step)
ENGINE_OPERATION(BobProbe, "Popped", &BobProbe::Popped)

// Stands in for a sprite renderer.
class Look : public engine::Component, public engine::ColorTarget, public engine::SpriteTarget {
public:
    glm::vec4 c{1.f};
    std::string sprite;
    glm::vec4 color() const override { return c; }
    void setColor(const glm::vec4& v) override { c = v; }
    void setSprite(const std::string& n) override { sprite = n; }
};

// The constructor only prepares the system and the data file. Bob is made by build(), so a test
// can start a log capture before the controller is loaded.
struct AnimEngine : CoreEngine {
    engine::GameObject* bob = nullptr;
    BobProbe* probe = nullptr;
    Look* look = nullptr;
    engine::GameObject* sparkle = nullptr;
    engine::Animator* anim = nullptr;

    AnimEngine() : CoreEngine("anim") {
        engine->addSystem(std::make_unique<engine::AnimationSystem>(*engine));
        write("Animations/SampleBob.json", shippedSample());
    }
    // Bob with a Body (sprite and colour) and a Sparkle child, animated from the sample.
    void build(const std::string& state = "") {
        bob = engine->world().createObject("Bob");
        probe = bob->addComponent<BobProbe>();
        look = engine->world().createObject("Body", bob)->addComponent<Look>();
        sparkle = engine->world().createObject("Sparkle", bob);
        // The animator is filled in before it is attached, because attaching it already loads the
        // controller and plays the first state: tests read the state and pose right after build()
        // without running a frame. The children are created earlier for the same reason, since the
        // time 0 pose is applied to them too. An empty state leaves the choice to the file's own
        // default, Idle.
        auto a = std::make_unique<engine::Animator>();
        a->controller = "SampleBob";
        a->defaultState = state;
        anim = static_cast<engine::Animator*>(bob->attach(std::move(a)));
    }
};

TEST(AnimFile, ShippedSampleLoadsCleanly) {
    engine::DataFolder data(std::string(TAVELLE_SOURCE_DIR) + "/data");
    auto bytes = data.read("Animations/SampleBob.json");
    ASSERT_TRUE(bytes);
    // Starting at -1 makes the check for 0 also prove that the parser wrote the count.
    int errors = -1;
    auto ctl = engine::parseAnimationController(*engine::parseJson(*bytes, "SampleBob"), "SampleBob",
                                                &errors);
    ASSERT_TRUE(ctl);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ctl->defaultState, "Idle");
    ASSERT_TRUE(ctl->find("Pop"));
    EXPECT_FLOAT_EQ(ctl->find("Pop")->length, 0.4f);
    EXPECT_FALSE(ctl->find("Pop")->loop);
    EXPECT_TRUE(ctl->find("Idle")->loop);
}

TEST(Animator, LoopingStateInterpolatesStepsAndFiresOncePerPass) {
    AnimEngine e;
    e.build();
    EXPECT_EQ(e.anim->currentState(), "Idle");
    EXPECT_EQ(e.look->sprite, "bob_0") << "the pose of time 0 is applied on play";
    e.frame(15);  // 0.25 s
    EXPECT_NEAR(e.bob->transform().localPosition().y, 4.f, 1e-4);
    EXPECT_EQ(e.look->sprite, "bob_1") << "sprite keys step, they do not blend";
    EXPECT_NEAR(e.anim->normalizedTime(), 0.25f, 1e-4);
    EXPECT_TRUE(e.probe->calls.empty());
    e.frame(15);
    EXPECT_EQ(e.probe->calls, std::vector<std::string>{"Step:top"}) << "fires on the frame reaching 0.5";
    // 30 + 150 frames make 180, or 3.0 s of a 1 s loop, so the event has been crossed at 0.5, 1.5
    // and 2.5. normalizedTime keeps counting passes in a looping state and reads 3, not 0.
    e.frame(150);  // to 3.0 s: passes 2 and 3 cross 0.5 too
    EXPECT_EQ(e.probe->count("Step:top"), 3);
    EXPECT_NEAR(e.anim->normalizedTime(), 3.f, 1e-3);
    EXPECT_NEAR(e.bob->transform().localPosition().y, 0.f, 1e-3);
}

TEST(Animator, LongFrameSkippingEventsStillFiresEachOnce) {
    AnimEngine e;
    e.build();
    e->runFrame(0.1);
    e->runFrame(2.6);  // 0.1 → 2.7: crosses 0.5, 1.5 and 2.5
    EXPECT_EQ(e.probe->count("Step:top"), 3);
    // Unlike normalizedTime, stateTime wraps with each pass: 2.7 s into a 1 s loop reads 0.7. The
    // short frame that follows goes on to 2.75 and crosses no event, so the three already fired
    // must not come again.
    EXPECT_NEAR(e.anim->stateTime(), 0.7f, 1e-4);
    e->runFrame(0.05);
    EXPECT_EQ(e.probe->count("Step:top"), 3);

    // A non-looping state passed in one frame: the start and end events once each.
    e.probe->calls.clear();
    ASSERT_TRUE(e.anim->play("Pop"));
    // One 5 s frame covers the whole 0.4 s state. The event at time 0 has not fired yet when play
    // returns; it comes with this frame, ahead of the end event, in order of time.
    e->runFrame(5.0);
    EXPECT_EQ(e.probe->calls, (std::vector<std::string>{"Step:pop", "Popped"}));
    e.frame(30);
    EXPECT_EQ(e.probe->calls.size(), 2u) << "a finished state fires nothing more";
}

TEST(Animator, OneShotStatePosesChildrenAndHoldsItsEnd) {
    AnimEngine e;
    e.build("Pop");
    EXPECT_FALSE(e.sparkle->activeSelf()) << "active key at 0 applied on play";
    e.frame(6);  // 0.1 s
    EXPECT_EQ(e.probe->calls, std::vector<std::string>{"Step:pop"}) << "event at time 0 fires once";
    EXPECT_TRUE(e.sparkle->activeSelf());
    EXPECT_NEAR(e.bob->transform().localScale().x, 1.15f, 1e-4);
    // A quarter of the 0.4 s state has passed, which fits an even fade from 1 to 0: 1 - 0.1 / 0.4
    // = 0.75.
    EXPECT_NEAR(e.look->c.a, 0.75f, 1e-4);
    e.frame(18);  // 0.4 s
    EXPECT_FALSE(e.sparkle->activeSelf());
    // 6 + 18 frames reach 0.4 s, the end of the state. The values are compared without a
    // tolerance, because the last keys must be held exactly and not merely approached.
    EXPECT_EQ(e.bob->transform().localScale(), glm::vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(e.look->c.a, 0.f);
    EXPECT_TRUE(e.anim->finished());
    EXPECT_FLOAT_EQ(e.anim->normalizedTime(), 1.f);
    EXPECT_EQ(e.probe->count("Popped"), 1);

    // Playing the state again restarts it from the top.
    e.anim->play("Pop");
    // No frame has run since play, so the scale can only come from the time 0 pose that play
    // applies at once.
    EXPECT_EQ(e.bob->transform().localScale(), glm::vec3(1.f, 1.f, 1.f));
    e.frame(30);
    EXPECT_EQ(e.probe->count("Popped"), 2);
}

TEST(Animator, EventSwitchingStateStopsTheOldStatesEvents) {
    AnimEngine e;
    e.build();
    // The handler calls play while the animator is still handing out Idle's events, so the
    // dispatch has to notice that its state was replaced.
    e.probe->onStep = [&](const std::string& arg) {
        if (arg == "top") e.anim->play("Pop");
    };
    e->runFrame(0.1);
    e->runFrame(2.6);  // would cross three Idle passes; the first switches to Pop
    // Idle's remaining crossings at 1.5 and 2.5 are dropped. The rest of the long frame is not
    // spent on Pop either: its event at time 0 comes only with the next frame.
    EXPECT_EQ(e.probe->calls, std::vector<std::string>{"Step:top"});
    EXPECT_EQ(e.anim->currentState(), "Pop");
    e.frame();
    EXPECT_EQ(e.probe->calls, (std::vector<std::string>{"Step:top", "Step:pop"}));
}

TEST(Animator, BadStatesFilesAndEventsAreLoggedNotFatal) {
    AnimEngine e;
    engine::LogCapture log;
    e.build();
    // A failed play returns false and leaves the current state running.
    EXPECT_FALSE(e.anim->play("Dance"));
    EXPECT_TRUE(log.contains("Bob: no state \"Dance\" in Animations/SampleBob.json"));
    EXPECT_EQ(e.anim->currentState(), "Idle");

    // An event nobody answers is logged once, however many passes cross it.
    e->world().destroy(e.probe);
    e.frame(130);
    int lines = 0;
    for (auto& l : log.lines()) lines += l.find("event \"Step\"") != std::string::npos;
    EXPECT_EQ(lines, 1);

    e.write("Animations/Broken.json", "{ \"states\": { \"A\": { \"length\": 1, ");
    // This file parses as JSON, but holds one mistake of each kind: a default state that does not
    // exist, an unknown property, a value with two numbers instead of three, a path to no child,
    // an event at 2 s in a 1 s state and an event without an operation. Each must be reported on
    // its own without losing the others.
    e.write("Animations/Odd.json", R"({ "defaultState": "Nope", "states": {
        "A": { "length": 1, "loop": true, "tracks": [
            { "property": "tint", "keys": [ { "time": 0, "value": [1, 1, 1] } ] },
            { "property": "localScale", "keys": [ { "time": 0, "value": [1, 1] },
                                                   { "time": 0.5, "value": [2, 2, 2] } ] },
            { "path": "Ghost", "property": "localPosition", "keys": [ { "time": 0, "value": [1, 1, 1] } ] } ],
          "events": [ { "time": 2, "operation": "Late" }, { "time": 0.5 } ] } } })");
    // Each object is named after its controller, so it can be found by that name below. No file is
    // written for "Missing".
    for (const char* name : {"Broken", "Odd", "Missing"}) {
        auto* o = e->world().createObject(name);
        auto a = std::make_unique<engine::Animator>();
        a->controller = name;
        o->attach(std::move(a));
    }
    e.frame(3);
    EXPECT_TRUE(log.contains("Animations/Broken.json:1:"));
    EXPECT_TRUE(log.contains("Animations/Odd.json: state \"A\" track 0: unknown property \"tint\""));
    EXPECT_TRUE(log.contains("Animations/Odd.json: state \"A\" track 1 key 0: \"value\" expects [x, y, z]"));
    EXPECT_TRUE(log.contains("Animations/Odd.json: state \"A\" event 1: expects an \"operation\" name"));
    EXPECT_TRUE(log.contains("event \"Late\" at 2.000000 s lies past the end"));
    EXPECT_TRUE(log.contains("defaultState: names no state: \"Nope\""));
    EXPECT_TRUE(log.contains("animates \"Ghost\", which is not a child"));
    EXPECT_TRUE(log.contains("Animations/Missing.json: file not found"));
    auto* odd = e->world().find("Odd")->getComponent<engine::Animator>();
    EXPECT_EQ(odd->currentState(), "A") << "the usable rest of the file plays";
    // The key at time 0 was rejected, which leaves only the one at 0.5. A single key holds its
    // value at all times, so the scale is 2 after just three frames.
    EXPECT_NEAR(odd->gameObject()->transform().localScale().x, 2.f, 1e-4);
}

class Base : public engine::Component {
public:
    float got = 0.f;
    void Take(float v) { got = v; }
};
class Derived : public Base {};
// Registered for Base alone; the test calls it on a Derived to show that the lookup also tries
// base classes.
ENGINE_OPERATION(Base, "Take", &Base::Take)

TEST(Operations, ByNameWithArgumentsAndBaseClasses) {
    CoreEngine e("ops");
    auto* o = e->world().createObject("O");
    auto* d = o->addComponent<Derived>();
    EXPECT_EQ(engine::Operations::call(*o, "Take", 2.5), engine::OperationResult::Called);
    EXPECT_EQ(d->got, 2.5f);
    // An argument of the wrong type is refused, while a missing one, in the next call, is replaced
    // by 0 and the method still runs.
    EXPECT_EQ(engine::Operations::call(*o, "Take", "two"), engine::OperationResult::BadArgument);
    EXPECT_EQ(engine::Operations::call(*o, "Take"), engine::OperationResult::Called) << "missing argument: 0";
    EXPECT_EQ(d->got, 0.f);
    // The last argument limits the call to one component type, so the Derived on this object does
    // not answer.
    EXPECT_EQ(engine::Operations::call(*o, "Take", 1, "SomeOtherType"), engine::OperationResult::NotFound);
    EXPECT_EQ(engine::Operations::call(*o, "Give"), engine::OperationResult::NotFound);
    d->setEnabled(false);
    EXPECT_EQ(engine::Operations::call(*o, "Take", 1), engine::OperationResult::NotFound)
        << "disabled components do not answer";
}

}  // namespace

namespace {

TEST(AnimFile, ComponentsReadTheirFieldsFromScenes) {
    AnimEngine e;
    // The controller is given with its ".json" ending here and without it in the other tests; both
    // forms must load.
    e.write("Scenes/Fx.json", R"({"roots": [
      {"name": "Bob", "components": [
         {"type": "Animator", "controller": "SampleBob.json", "defaultState": "Pop", "speed": 2}]},
      {"name": "Steam", "components": [
         {"type": "ParticleSystem", "emissionRate": 5, "startSpeed": [1, 2],
          "colorOverLife": [ {"time": 0, "color": "#ff000080"}, {"time": 1, "color": [0, 0, 1, 0]} ]}]},
      {"name": "Stick", "components": [
         {"type": "Joystick", "mode": 2, "radius": 80, "background": "Stick/Bg", "handle": "Stick/Bg/Knob"}],
       "children": [ {"name": "Bg", "children": [ {"name": "Knob"} ]} ]}
    ]})");
    engine::LogCapture log;
    ASSERT_TRUE(e->scenes().loadSceneNow("Fx"));
    // rfind with position 0 tests only the start of the line, so this fails for any message that
    // begins with "scene:", such as a field the loader could not read.
    for (const auto& line : log.lines()) EXPECT_NE(line.rfind("scene:", 0), 0u) << line;
    auto* anim = e->world().find("Bob")->getComponent<engine::Animator>();
    EXPECT_EQ(anim->currentState(), "Pop");
    e.frame(12);  // 0.2 s at speed 2: the end of the 0.4 s state
    EXPECT_TRUE(anim->finished());
    auto* ps = e->world().find("Steam")->getComponent<engine::ParticleSystem>();
    ASSERT_EQ(ps->colorOverLife.size(), 2u);
    // The alpha 80 in hex is 128 / 255, about 0.502, and fades to 0, so halfway it is about 0.251.
    // The tolerance of 0.01 covers the difference from 0.25.
    EXPECT_NEAR(engine::evaluateGradient(ps->colorOverLife, 0.5f).a, 0.25f, 1e-2);
    EXPECT_EQ(ps->startSpeed, glm::vec2(1.f, 2.f));
    auto* js = e->world().find("Stick")->getComponent<engine::Joystick>();
    EXPECT_EQ(js->mode, engine::JoystickMode::Dynamic);
    // The handle is written as a path from the scene's root and names a child listed after the
    // component, so it can be resolved only once the whole tree exists.
    EXPECT_EQ(js->handle.get(), e->world().find("Stick/Bg/Knob"));
    EXPECT_FALSE(js->visible()) << "a dynamic stick hides until pressed";
}

}  // namespace

namespace {

TEST(AnimFile, ScriptsPlayAndCheckStates) {
    // The runner builds its own engine from a config, so this test lays out a data folder by hand
    // instead of using AnimEngine.
    auto dir = enginetest::makeTempDir("anim-script");
    std::filesystem::create_directories(dir / "Animations");
    std::filesystem::create_directories(dir / "Scenes");
    std::ofstream(dir / "Animations/SampleBob.json") << shippedSample();
    std::ofstream(dir / "Scenes/Fx.json")
        << R"({"roots": [ {"name": "Bob", "components": [ {"type": "Animator", "controller": "SampleBob"} ]} ]})";
    engine::EngineConfig c;
    c.dataRoot = dir.string();
    c.prefsInMemory = true;
    c.openWindow = false;
    std::ostringstream out;
    {
        // The runner lives in an inner block, so its engine is gone before the folder is removed;
        // out is declared outside and can still be read.
        engine::HeadlessRunner runner(
            c, [](engine::Engine& e) { e.addSystem(std::make_unique<engine::AnimationSystem>(e)); }, out);
        // 30 frames are 0.5 s, past the end of the 0.4 s Pop. The last check therefore shows that
        // a finished state stays the current one.
        EXPECT_EQ(runner.runScript("load-scene Fx\nexpect-anim-state Bob Idle\nanim-play Bob Pop\n"
                                   "frames 30\nexpect-anim-state Bob Pop\n",
                                   "ok.txt"),
                  0)
            << out.str();
        EXPECT_NE(out.str().find("anim Bob Pop 1"), std::string::npos) << out.str();
        // A failed command makes runScript return 1 and leaves the runner usable for the next
        // script.
        EXPECT_EQ(runner.runScript("load-scene Fx\nanim-play Bob Dance\n", "bad.txt"), 1);
        EXPECT_EQ(runner.runScript("expect-anim-state Nobody Idle\n", "bad2.txt"), 1);
    }
    EXPECT_NE(out.str().find("no state \"Dance\" on \"Bob\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no object \"Nobody\""), std::string::npos) << out.str();
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
