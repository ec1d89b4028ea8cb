/*
 * Plays a timed row of pictures as the rewarded video. ShowRewardedVideo stores the callback and
 * activates the object, update adds up frame time and redraws through showStep, and both the
 * natural end and Close go through finish, which decides whether the callback runs.
 */
#include "outreach/ad_clip.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "shell/label_text.h"

namespace tavelle {

void AdClip::describe(engine::TypeBuilder<AdClip>& t) {
    t.field("frames", &AdClip::frames)
        .field("countdown", &AdClip::countdown)
        .field("closeButton", &AdClip::closeButton)
        .field("progress", &AdClip::progress)
        .field("seconds", &AdClip::seconds)
        .field("skipAfter", &AdClip::skipAfter);
}

bool AdClip::IsRewardedVideoLoaded() {
    if (Game::attached() && Game::prefs().getInt("AdsNoVideo", 0) == 1) return false;
    // A running clip counts as not loaded, so a second offer takes the caller's "no video" path.
    return !playing_;
}

void AdClip::ShowRewardedVideo(std::function<void()> watchedToEnd) {
    if (playing_) {
        engine::log("AdClip: a clip is already playing");
        return;
    }
    watchedToEnd_ = std::move(watchedToEnd);
    elapsed_ = 0;
    playing_ = true;
    gameObject()->setActive(true);
    showStep();
}

void AdClip::Close() {
    if (!playing_) return;
    engine::log("AdClip: closed after " + std::to_string(static_cast<int>(elapsed_)) + " s");
    finish(elapsed_ >= seconds);
}

void AdClip::update() {
    if (!playing_) return;
    elapsed_ += world().time().deltaTime;
    if (elapsed_ >= seconds) {
        finish(true);
        return;
    }
    showStep();
}

void AdClip::onDisable() {
    // Hidden from outside (a scene change, a restart): the clip ends unpaid
    // and the next offer can start a new one.
    playing_ = false;
    watchedToEnd_ = nullptr;
}

void AdClip::showStep() {
    // Rounded up: 4.2 s into a 6 s clip leaves 1.8 s and shows 2, so 0 appears only at the end.
    const int left = std::max(0, static_cast<int>(std::ceil(seconds - elapsed_)));
    if (countdown) SetLabelText(countdown.get(), std::to_string(left));
    if (closeButton) closeButton->setActive(elapsed_ >= skipAfter);
    if (!frames.empty()) {
        const double each = seconds / static_cast<double>(frames.size());
        // Each picture gets an equal share: four over 6 s get 1.5 s each, so 4.2 s gives index 2.
        // The min holds the last picture if the time reaches the full length.
        const auto shown = std::min(frames.size() - 1, static_cast<size_t>(elapsed_ / each));
        for (size_t k = 0; k < frames.size(); ++k)
            if (frames[k]) frames[k]->setActive(k == shown);
    }
    if (progress) {
        const float f = seconds > 0 ? std::clamp(static_cast<float>(elapsed_ / seconds), 0.f, 1.f) : 1.f;
        progress->transform().setLocalScale({f, 1.f, 1.f});
    }
}

void AdClip::finish(bool watched) {
    // Taken out before the object is deactivated, because onDisable drops watchedToEnd_. It runs
    // last, when playing_ is already false, so the callback may start another clip.
    auto done = std::move(watchedToEnd_);
    watchedToEnd_ = nullptr;
    playing_ = false;
    gameObject()->setActive(false);
    if (watched && done) done();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AdClip, "AdClip")
ENGINE_OPERATION(tavelle::AdClip, "Close", &tavelle::AdClip::Close)
