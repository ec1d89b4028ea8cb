/*
 * Switches highlight frames off through the buttons in objs, skipping empty references and buttons
 * without a child.
 */
#include "shell/localization/langs_info_loader.h"

#include "engine/scene/operations.h"

namespace tavelle {

ENGINE_COMPONENT(LangsInfoLoader, "LangsInfoLoader")
ENGINE_OPERATION(LangsInfoLoader, "UpdateInfo", &LangsInfoLoader::UpdateInfo)

namespace {
void hideFrame(const engine::Ref<engine::GameObject>& button) {
    if (engine::GameObject* b = button.get())
        if (engine::GameObject* frame = b->child(0)) frame->setActive(false);
}
}  // namespace

void LangsInfoLoader::awake() {
    // Starts at 1, so the first button's frame keeps its scene state.
    for (size_t i = 1; i < objs.size(); ++i) hideFrame(objs[i]);
}

void LangsInfoLoader::UpdateInfo() {
    for (auto& o : objs) hideFrame(o);
}

}  // namespace tavelle
