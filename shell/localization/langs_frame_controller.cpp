/*
 * Matches the stored "LangName" against the names of button objects to decide which highlight is
 * active. Showing a button settles only its own frame, while a press first clears the frames in
 * _frames and then lights the right one. Reload reads the stored code, so a language switch has to
 * be stored before it runs, or the old language's frame is lit.
 */
#include "shell/localization/langs_frame_controller.h"

#include "core/game.h"
#include "engine/scene/operations.h"
#include "shell/localization/langs_info_loader.h"

namespace tavelle {

ENGINE_COMPONENT(LangsFrameController, "LangsFrameController")
ENGINE_OPERATION(LangsFrameController, "Reload", &LangsFrameController::Reload)

void LangsFrameController::describe(engine::TypeBuilder<LangsFrameController>& t) {
    t.field("loader", &LangsFrameController::loader).field("_frames", &LangsFrameController::_frames);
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
    // The frame marks the language in use: the pressed one, unless its files
    // could not be loaded and the previous language stayed.
    const std::string current = Game::attached() ? Game::prefs().getString("LangName", "en_US") : "en_US";
    if (Game::attached() && current != gameObject()->name()) {
        // With "de_DE" pressed but "en_US" still stored, the listed frame whose parent is named
        // "en_US" is lit.
        for (auto& f : _frames)
            if (engine::GameObject* o = f.get(); o && o->parent() && o->parent()->name() == current)
                o->setActive(true);
        return;
    }
    if (engine::GameObject* own = gameObject()->child(0)) own->setActive(true);
}

}  // namespace tavelle
