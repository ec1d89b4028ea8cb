#pragma once
// Binds a slider's value changes to an operation of a component, from scene
// data, the way ClickBinding binds a button's press:
//
//   { "type": "Slider", ... },
//   { "type": "ValueChangedBinding", "target": "Mill/Crank", "operation": "Turn" }
//
// Each change of the slider's value calls the operation with the new value
// (a method taking a float, double, int or bool). The operation is looked up
// by name (engine/scene/operations.h) on the first enabled component of the
// target object that has it (only of `component` when given). An unknown
// target or operation is logged at the change, never a crash.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Slider;

class ValueChangedBinding : public Component {
public:
    Ref<GameObject> target;  // null: this object
    std::string operation;
    std::string component;  // optional type name

    static void describe(TypeBuilder<ValueChangedBinding>& t) {
        t.field("target", &ValueChangedBinding::target)
            .field("operation", &ValueChangedBinding::operation)
            .field("component", &ValueChangedBinding::component);
    }

    void awake() override;
    void onDestroy() override;
    // Runs the bound operation with `value` now (what a value change does).
    void fire(float value);

private:
    Ref<Slider> slider_;
    int listener_ = -1;
};

}  // namespace engine
