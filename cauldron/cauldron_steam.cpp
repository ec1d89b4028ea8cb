/*
 * Turns the fire's power into a column of slices that rises or sinks. When the power crosses a
 * window edge, update() stops what is running and starts one vertical move and one chain of slice
 * fades, which stepUp and stepFade then advance frame by frame. numberc keeps its place in the
 * chain when the direction changes, so an interrupted column turns around near the slice it had
 * reached.
 */
#include "cauldron/cauldron_steam.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/volume_value.h"

namespace tavelle {

namespace {

// 2x^2 for the first half, 1 - 2(1 - x)^2 for the second.
float EasingInverseSquare(float x) { return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x); }

const glm::vec3 kBelow{0.4666667f, 0.6705883f, 0.6705883f};
const glm::vec3 kAbove{0.701f, 0.1215686f, 0.0509804f};
const glm::vec3 kInside{0.6196079f, 0.652f, 0.1333333f};

}  // namespace

bool CauldronSteam::InWindow(float power) const {
    const float a = power * maxPower;
    return targetRange - 50.f < a && a < targetRange + 50.f;
}

// Exactly on an edge, such as 650 with the defaults, the band gets kInside although InWindow
// excludes both edges.
glm::vec4 CauldronSteam::BandColor(float power) const {
    const float a = power * maxPower;
    const glm::vec3 c = a < targetRange - 50.f ? kBelow : a > targetRange + 50.f ? kAbove : kInside;
    return {c, 1.f};
}

void CauldronSteam::update() {
    const float dt = static_cast<float>(world().time().deltaTime);
    const float power = fire ? fire->firePower : 0.f;
    ShowSteam = ShowStars = InWindow(power);
    transit = ShowStars;
    if (scaleLine) {
        // The cap keeps a frame longer than a second from pushing the colour past its goal.
        const float k = std::min(dt, 1.f);
        scaleLine->color += (BandColor(power) - scaleLine->color) * k;
    }
    if (ShowSteam != transitSteam) {
        transitSteam = ShowSteam;
        StopAll();
        if (ShowSteam) {
            PlayUp(9.22f);
            VolumeValue::PlaySFX("magical_mist");
            PlayStream(numberc, 1.f);
        } else {
            if (plain) plain->setActive(false);
            if (points) points->Switch(false);
            PlayUp(4.24f);
            PlayStreamDown(numberc, 0.f);
        }
    }
    stepUp(dt);
    stepFade(dt);
}

void CauldronSteam::StopAll() {
    upRunning_ = false;
    fade_ = Fade::None;
}

void CauldronSteam::PlayUp(float y) {
    upRunning_ = true;
    upY_ = y;
    upT_ = 0.f;
}

void CauldronSteam::stepUp(float dt) {
    if (!upRunning_) return;
    upT_ += 0.25f * dt;
    // The ease wraps every 4 s and restarts from the current position, so the move never ends by
    // itself: it holds the column at upY_ until StopAll.
    if (upT_ >= 1.f) upT_ = 0.f;
    glm::vec3 p = gameObject()->transform().localPosition();
    const glm::vec3 target{p.x, upY_, p.z};
    gameObject()->transform().setLocalPosition(p + (target - p) * EasingInverseSquare(upT_));
}

void CauldronSteam::PlayStream(int c, float alpha) {
    const int last = static_cast<int>(slices.size()) - 1;
    if (numberc < 0 || numberc > last) {
        fade_ = Fade::None;
        return;
    }
    // Shown as the top slice begins its fade, not after it. numberc stays at the top, so that fade
    // restarts and this block runs again each time.
    if (numberc == last) {
        if (plain) plain->setActive(true);
        if (points) points->Switch(true);
    }
    fade_ = Fade::In;
    fadeSlice_ = c;
    fadeAlpha_ = alpha;
    fadeT_ = 0.f;
}

void CauldronSteam::PlayStreamDown(int c, float alpha) {
    // The caller read c before this step, so numberc runs one ahead: slice 3 fades while numberc
    // is 2, and the next call gets c = 2.
    if (numberc > 0) --numberc;
    if (numberc < 0 || numberc >= static_cast<int>(slices.size())) {
        fade_ = Fade::None;
        return;
    }
    fade_ = Fade::Out;
    fadeSlice_ = c;
    fadeAlpha_ = alpha;
    fadeT_ = 0.f;
}

void CauldronSteam::stepFade(float dt) {
    if (fade_ == Fade::None) return;
    const float n = static_cast<float>(slices.size());
    // Each of n slices takes 1/n s: five slices need 0.2 s each. At 1 the ease factor is also 1,
    // so the fade ends on its target alpha.
    fadeT_ = std::min(1.f, fadeT_ + dt * n);
    if (fadeSlice_ >= 0 && fadeSlice_ < static_cast<int>(slices.size()) &&
        slices[static_cast<size_t>(fadeSlice_)]) {
        engine::SpriteRenderer* s = slices[static_cast<size_t>(fadeSlice_)].get();
        const glm::vec4 target{s->color.r, s->color.g, s->color.b, fadeAlpha_};
        s->color += (target - s->color) * EasingInverseSquare(fadeT_);
    }
    if (fadeT_ < 1.f) return;
    if (fade_ == Fade::In) {
        if (numberc < static_cast<int>(slices.size()) - 1) ++numberc;
        PlayStream(numberc, fadeAlpha_);
    } else {
        PlayStreamDown(numberc, fadeAlpha_);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CauldronSteam, "CauldronSteam")
