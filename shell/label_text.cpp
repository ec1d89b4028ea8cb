/*
 * Sets an object's text without knowing the component's class: the registry supplies the described
 * fields, and the first live component with a "text" field receives the value.
 */
#include "shell/label_text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"

namespace tavelle {

bool SetLabelText(engine::GameObject* object, const std::string& text) {
    if (!object) return false;
    for (auto& c : object->components()) {
        if (c->isDestroyed()) continue;
        // typeid on a reference yields the dynamic type, which the registry lookup needs.
        const engine::Component& component = *c;
        const engine::ComponentType* type = engine::ComponentRegistry::instance().find(
            std::type_index(typeid(component)));
        const engine::FieldInfo* field = type ? type->field("text") : nullptr;
        if (!field) continue;
        engine::LoadContext ctx;
        ctx.source = "SetLabelText";
        ctx.objectPath = object->path();
        field->read(*c, engine::Json(text), ctx);
        // The first match ends the search, even when reading the value reported errors.
        return ctx.errors == 0;
    }
    engine::log("label: \"" + object->path() + "\" has no text component");
    return false;
}

}  // namespace tavelle
