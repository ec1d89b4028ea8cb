/*
 * Turns the time since the object was enabled into a pose and writes that pose to the image,
 * position and scale. PoseAt depends only on its argument and the fields, so the animation loops
 * without stored phases. awake must record the resting place and scale before the first apply,
 * because each pose is an offset from them.
 */
#include "tutorial/finger_show.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tavelle {
namespace {

constexpr double kFade = 1.0 / 0.75;  // each way of the breathing
constexpr double kRest = 1.0 / 1.2;   // the drag: resting before the press
constexpr double kPress = 0.1;        // pressing down
constexpr double kSlide = 1.0 / 0.6;  // sliding to the mirrored place
constexpr float kUp = 0.8f, kDown = 0.5f;

}  // namespace

FingerShow::Pose FingerShow::PoseAt(double seconds) const {
    Pose p;
    // Example for the breathing: a full cycle is 2.667 s. At 2 s the phase is on its way back, x =
    // 0.667 / 1.333 = 0.5, and the colour is 0.25 of the way to lColor, an alpha of 0.5 with the
    // default colours.
    if (!itsSelector) {
        const double phase = std::fmod(seconds, 2 * kFade);
        const float x = static_cast<float>((phase < kFade ? phase : 2 * kFade - phase) / kFade);
        p.color = sColor + (lColor - sColor) * (x * x);
        return p;
    }
    // The drag repeats every 0.833 + 0.1 + 1.667 = 2.6 s. Halfway through the slide x is 0.5, so
    // along is 0.25 and the scale 0.5 + 0.3 * 0.25 = 0.575. When the cycle wraps, along drops to 0
    // and the finger is back at its place at once.
    const double t = std::fmod(seconds, kRest + kPress + kSlide);
    p.color = sColor;
    if (t < kRest) {
        p.scale = kUp;
    } else if (t < kRest + kPress) {
        const float x = static_cast<float>((t - kRest) / kPress);
        p.scale = kUp + (kDown - kUp) * x;
    } else {
        const float x = static_cast<float>((t - kRest - kPress) / kSlide);
        const float k = x * x;
        p.along = k;
        p.scale = kDown + (kUp - kDown) * k;
        p.color = sColor + (lColor - sColor) * k;
    }
    return p;
}

void FingerShow::awake() {
    if (auto* rt = getComponent<engine::RectTransform>()) home_ = rt->anchoredPosition;
    else home_ = glm::vec2(gameObject()->transform().localPosition());
    scale_ = gameObject()->transform().localScale();
}

void FingerShow::onEnable() {
    elapsed_ = 0.0;
    apply(PoseAt(0.0));
}

void FingerShow::apply(const Pose& p) {
    if (auto* img = getComponent<engine::Image>()) img->color = p.color;
    // A breathing finger keeps whatever position and scale it has.
    if (!itsSelector) return;
    // From its place to the place mirrored in y.
    const glm::vec2 at = home_ + (glm::vec2(home_.x, -home_.y) - home_) * p.along;
    if (auto* rt = getComponent<engine::RectTransform>()) {
        rt->anchoredPosition = at;
    } else {
        const glm::vec3 lp = gameObject()->transform().localPosition();
        gameObject()->transform().setLocalPosition({at.x, at.y, lp.z});
    }
    gameObject()->transform().setLocalScale(glm::vec3(scale_.x * p.scale, scale_.y * p.scale, scale_.z));
}

void FingerShow::update() {
    elapsed_ += world().time().deltaTime;
    apply(PoseAt(elapsed_));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::FingerShow, "FingerShow")
