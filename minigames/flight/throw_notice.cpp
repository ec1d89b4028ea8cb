#include "minigames/flight/throw_notice.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/scheduler.h"
#include "shell/volume_value.h"

namespace tavelle {

void ThrowNotice::Show(const std::string& reason) {
    VolumeValue::PlaySFX("click_back");
    bool found = false;
    for (auto& child : gameObject()->children()) {
        const bool mine = child->name() == reason;
        child->setActive(mine);
        found = found || mine;
    }
    if (!found) engine::log("ThrowNotice: no line \"" + reason + "\" under " + gameObject()->name());
    reason_ = reason;
    // Routines run only on an active object: show first, then time it.
    gameObject()->setActive(true);
    if (hide_) stopRoutine(hide_);
    hide_ = startRoutine(hideLater());
}

engine::Routine ThrowNotice::hideLater() {
    co_await engine::waitSeconds(seconds);
    hide_ = 0;
    reason_.clear();
    gameObject()->setActive(false);
}

void ThrowNotice::onDisable() {
    // A sign hidden with the scene or the panel is gone, not half-shown.
    hide_ = 0;
    reason_.clear();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ThrowNotice, "ThrowNotice")
