// Button presses bound to operations from scene data.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "engine/ui/click_binding.h"

namespace {

// Scene data binds button presses to operations on a component that records each call. One press
// of Plus must run all three of its bindings, which between them cover no argument, a number and a
// string. Broken names an operation that does not exist, and this shows up as a log message when
// it is pressed.
class Counter : public engine::Component {
public:
    int presses = 0;
    float last = 0.f;
    std::string name;
    void Bump() { ++presses; }
    void Set(float v) { last = v; }
    void Open(const std::string& n) { name = n; }
};
ENGINE_COMPONENT(Counter, "TestCounter")
ENGINE_OPERATION(Counter, "Bump", &Counter::Bump)
ENGINE_OPERATION(Counter, "Set", &Counter::Set)
ENGINE_OPERATION(Counter, "Open", &Counter::Open)

TEST(ClickBinding, PressRunsTheBoundOperationsWithTheirArguments) {
    enginetest::CoreEngine e("click");
    e.write("Scenes/Panel.json", R"({"roots": [
      {"name": "Target", "components": [{"type": "TestCounter"}]},
      {"name": "Plus", "components": [
         {"type": "Button"},
         {"type": "ClickBinding", "target": "Target", "operation": "Bump"},
         {"type": "ClickBinding", "target": "Target", "operation": "Set", "argument": "0.35", "add": true},
         {"type": "ClickBinding", "target": "Target", "operation": "Open", "argument": "Shop", "add": true}]},
      {"name": "Broken", "components": [
         {"type": "Button"},
         {"type": "ClickBinding", "target": "Target", "operation": "Fly"}]}
    ]})");
    ASSERT_TRUE(e->scenes().loadSceneNow("Panel"));
    // The unknown operation "Fly" does not count as a load error, because bindings are matched to
    // operations by name later.
    EXPECT_EQ(e->scenes().lastLoadErrors(), 0);
    auto* counter = e->world().find("Target")->getComponent<Counter>();
    e->world().find("Plus")->getComponent<engine::Button>()->press();
    EXPECT_EQ(counter->presses, 1);
    // The scene holds the argument as the string "0.35", and it arrives at Set as a float.
    EXPECT_FLOAT_EQ(counter->last, 0.35f);
    EXPECT_EQ(counter->name, "Shop");
    engine::LogCapture logs;
    e->world().find("Broken")->getComponent<engine::Button>()->press();
    EXPECT_TRUE(logs.contains("has no operation \"Fly\""));
}

}  // namespace
