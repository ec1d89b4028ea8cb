/*
 * Hooks the Slider on the same object in awake and passes each value it reports through fire to a
 * named operation on the target object. The id that awake gets from the slider is what onDestroy
 * later uses to unhook.
 */
#include "engine/ui/value_changed_binding.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/ui/slider.h"

namespace engine {

void ValueChangedBinding::awake() {
    Slider* s = getComponent<Slider>();
    if (!s) {
        log("ValueChangedBinding on \"" + gameObject()->path() + "\": no Slider on this object");
        return;
    }
    slider_.reset(s);
    listener_ = s->addListener([this](float v) { fire(v); });
}

// The callback holds a bare this, so it has to be removed before the binding goes, or a later
// change would call into a destroyed object. Without a Slider the id stays -1 and nothing is
// removed.
void ValueChangedBinding::onDestroy() {
    if (Slider* s = slider_.get(); s && listener_ >= 0) s->removeListener(listener_);
}

void ValueChangedBinding::fire(float value) {
    GameObject* obj = target ? target.get() : gameObject();
    if (!obj) {
        log("ValueChangedBinding on \"" + gameObject()->path() + "\": its target is gone");
        return;
    }
    const OperationResult r = Operations::call(*obj, operation, Json(value), component);
    if (r == OperationResult::NotFound)
        log("ValueChangedBinding on \"" + gameObject()->path() + "\": \"" + obj->path() +
            "\" has no operation \"" + operation + "\"");
    else if (r == OperationResult::BadArgument)
        log("ValueChangedBinding on \"" + gameObject()->path() + "\": operation \"" + operation +
            "\" does not take a number");
}

}  // namespace engine

ENGINE_COMPONENT(engine::ValueChangedBinding, "ValueChangedBinding")
