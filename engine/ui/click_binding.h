#pragma once
// Binds a button's press to an operation of a component, from scene data:
//
//   { "type": "Button" },
//   { "type": "ClickBinding", "target": "Shell/Settings", "operation": "Minus" },
//   { "type": "ClickBinding", "target": "Shell/Loader", "operation": "SetOn",
//     "argument": "Shop" }
//
// The operation is looked up by name (engine/scene/operations.h) on the first
// enabled component of the target object that has it (only of `component`
// when given). `argument` is read as JSON when it is a number, true or
// false, otherwise as a string; "" passes no argument. An unknown target or
// operation is logged at the press, never a crash.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Button;

class ClickBinding : public Component {
public:
    Ref<GameObject> target;  // null: this object
    std::string operation;
    std::string argument;
    std::string component;  // optional type name

    static void describe(TypeBuilder<ClickBinding>& t) {
        t.field("target", &ClickBinding::target)
            .field("operation", &ClickBinding::operation)
            .field("argument", &ClickBinding::argument)
            .field("component", &ClickBinding::component);
    }

    void awake() override;
    void onDestroy() override;
    // Runs the bound operation now (what a press does).
    void fire();

private:
    Ref<Button> button_;
    int listener_ = -1;
};

}  // namespace engine
