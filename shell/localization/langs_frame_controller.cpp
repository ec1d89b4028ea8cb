#include "shell/localization/langs_frame_controller.h"

#include "core/game.h"
#include "engine/ui/button.h"
#include "shell/localization/langs_info_loader.h"

namespace tavelle {

ENGINE_COMPONENT(LangsFrameController, "LangsFrameController")

void LangsFrameController::describe(engine::TypeBuilder<LangsFrameController>& t) {
    t.field("loader", &LangsFrameController::loader).field("_frames", &LangsFrameController::_frames);
}

void LangsFrameController::awake() {
    if (auto* button = getComponent<engine::Button>()) {
        engine::Ref<LangsFrameController> self(this);
        listener_ = button->addListener([self] {
            if (LangsFrameController* c = self.get()) c->Reload();
        });
    }
}

void LangsFrameController::onDestroy() {
    if (auto* button = getComponent<engine::Button>()) button->removeListener(listener_);
}

void LangsFrameController::onEnable() {
    engine::GameObject* frame = gameObject()->child(0);
    if (!frame) return;
    const std::string current = Game::attached() ? Game::prefs().getString("LangName", "en_US") : "en_US";
    frame->setActive(current == gameObject()->name());
}

void LangsFrameController::Reload() {
    for (auto& f : _frames)
        if (engine::GameObject* o = f.get()) o->setActive(false);
    if (engine::GameObject* own = gameObject()->child(0)) own->setActive(true);
}

}  // namespace tavelle
