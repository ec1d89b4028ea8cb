// Slider value changes bound to operations from scene data.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/ui/slider.h"
#include "engine/ui/value_changed_binding.h"

namespace {

// Sliders drive a component that keeps the values it receives in order, so the test can check both
// how often the operation ran and with what. One scene holds a working binding and three faulty
// ones. The missing slider is reported by the time loading ends, while the unknown operation and
// the wrong parameter type are looked for after a value change.
class Dial : public engine::Component {
public:
    std::vector<float> seen;
    void Turn(float v) { seen.push_back(v); }
    // Registered but takes a string, so the lookup succeeds and only the parameter type is wrong.
    void Name(const std::string&) {}
};
ENGINE_COMPONENT(Dial, "TestDial")
ENGINE_OPERATION(Dial, "Turn", &Dial::Turn)
ENGINE_OPERATION(Dial, "Name", &Dial::Name)

TEST(ValueChangedBinding, EachChangeCallsTheOperationWithTheNewValue) {
    enginetest::CoreEngine e("valuebinding");
    e.write("Scenes/Panel.json", R"({"roots": [
      {"name": "Target", "components": [{"type": "TestDial"}]},
      {"name": "Slider", "components": [
         {"type": "Slider", "minValue": 0, "maxValue": 1},
         {"type": "ValueChangedBinding", "target": "Target", "operation": "Turn"}]},
      {"name": "Unknown", "components": [
         {"type": "Slider"},
         {"type": "ValueChangedBinding", "target": "Target", "operation": "Fly"}]},
      {"name": "Wrong", "components": [
         {"type": "Slider"},
         {"type": "ValueChangedBinding", "target": "Target", "operation": "Name"}]},
      {"name": "Lonely", "components": [
         {"type": "ValueChangedBinding", "target": "Target", "operation": "Turn"}]}
    ]})");
    // Must exist before the load, since the message about Lonely is logged during it.
    engine::LogCapture logs;
    ASSERT_TRUE(e->scenes().loadSceneNow("Panel"));
    EXPECT_TRUE(logs.contains("ValueChangedBinding on \"Lonely\": no Slider"));
    auto* dial = e->world().find("Target")->getComponent<Dial>();
    auto* slider = e->world().find("Slider")->getComponent<engine::Slider>();
    slider->setValue(0.25f);
    slider->setValue(0.25f);  // no change, no call
    slider->setValue(2.f);    // clamped to the maximum
    slider->setValueWithoutNotify(0.5f);
    // Four sets leave two entries, 0.25 and 1, as the repeat and the silent set add none. Stopping
    // here on a mismatch protects the indexing below.
    ASSERT_EQ(dial->seen.size(), 2u);
    EXPECT_FLOAT_EQ(dial->seen[0], 0.25f);
    EXPECT_FLOAT_EQ(dial->seen[1], 1.f);

    e->world().find("Unknown")->getComponent<engine::Slider>()->setValue(0.5f);
    EXPECT_TRUE(logs.contains("has no operation \"Fly\""));
    e->world().find("Wrong")->getComponent<engine::Slider>()->setValue(0.5f);
    EXPECT_TRUE(logs.contains("operation \"Name\" does not take a number"));
    // Still two: neither faulty binding reached the dial.
    EXPECT_EQ(dial->seen.size(), 2u);
}

}  // namespace
