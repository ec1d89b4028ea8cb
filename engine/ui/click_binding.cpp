/*
 * Ties a press of the Button on the same object to an operation found by name on a target object.
 * awake() registers fire() as a press handler and keeps its id, fire() builds the argument and
 * makes the call, and onDestroy() takes the handler off again.
 */
#include "engine/ui/click_binding.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"

namespace engine {

void ClickBinding::awake() {
    Button* b = getComponent<Button>();
    if (!b) {
        log("ClickBinding on \"" + gameObject()->path() + "\": no Button on this object");
        return;
    }
    button_.reset(b);
    // The handler captures this, so it must not outlive the component; the stored id is what lets
    // onDestroy() remove it.
    listener_ = b->addListener([this] { fire(); });
}

void ClickBinding::onDestroy() {
    if (Button* b = button_.get(); b && listener_ >= 0) b->removeListener(listener_);
}

void ClickBinding::fire() {
    GameObject* obj = target ? target.get() : gameObject();
    if (!obj) {
        log("ClickBinding on \"" + gameObject()->path() + "\": its target is gone");
        return;
    }
    Json arg;
    if (!argument.empty()) {
        // Only the characters are checked here, so "1-2" counts as scalar too; when parse()
        // throws, the text is passed as a string.
        const bool scalar = argument == "true" || argument == "false" ||
                            argument.find_first_not_of("-+.0123456789eE") == std::string::npos;
        if (scalar) {
            try {
                arg = Json::parse(argument);
            } catch (const std::exception&) {
                arg = argument;
            }
        } else {
            arg = argument;
        }
    }
    const OperationResult r = Operations::call(*obj, operation, arg, component);
    if (r == OperationResult::NotFound)
        log("ClickBinding on \"" + gameObject()->path() + "\": \"" + obj->path() + "\" has no operation \"" +
            operation + "\"");
    else if (r == OperationResult::BadArgument)
        log("ClickBinding on \"" + gameObject()->path() + "\": operation \"" + operation +
            "\" does not take the argument \"" + argument + "\"");
}

}  // namespace engine

ENGINE_COMPONENT(engine::ClickBinding, "ClickBinding")
