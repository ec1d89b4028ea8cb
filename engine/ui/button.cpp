/*
 * Turns presses and clicks into handler calls and animates the look of a button. setPressed()
 * drives the pressed look; click() runs the handlers through press() or, when the button is not
 * interactable, starts a shake; update() then plays the release and shake animations. `releaseT_`
 * and `shakeT_` are progress from 0 to 1, with a negative value for idle, and `restScale_` and
 * `shakeRest_` hold what the transform returns to.
 */
#include "engine/ui/button.h"

#include <cmath>
#include <numbers>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Button, "Button")

namespace {

// One hook serves all buttons; as a function-local static it is built on first use, so the order
// of static initialisation does not matter.
Button::RefusalHook& refusalHook() {
    static Button::RefusalHook hook;
    return hook;
}

// Reference pixels of the gentle sideways shake of a refused click.
constexpr float kShakeAmplitude = 9.f;

}  // namespace

void Button::setRefusalHook(RefusalHook hook) { refusalHook() = std::move(hook); }

int Button::addListener(Handler fn) {
    handlers_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void Button::removeListener(int id) {
    std::erase_if(handlers_, [id](auto& h) { return h.first == id; });
}

void Button::listSprites(std::vector<std::string>& out) const {
    if (!pressedSprite.empty()) out.push_back(pressedSprite);
}

Image* Button::target() const {
    if (Image* t = targetGraphic.get()) return t;
    return getComponent<Image>();
}

void Button::press() {
    if (!interactable || !isActiveAndEnabled()) return;
    ++presses_;
    // A copy: handlers may change the list (or destroy this object, which is deferred).
    auto handlers = handlers_;
    for (auto& [id, fn] : handlers)
        if (fn) fn();
}

void Button::click() {
    if (!isActiveAndEnabled()) return;
    if (interactable) {
        press();
        return;
    }
    ++refusals_;
    if (GameObject* o = gameObject()) {
        // A refusal during a shake restarts it but keeps the old rest position; reading it again
        // would take the shaken offset as rest and let the button drift.
        if (shakeT_ < 0.f) shakeRest_ = o->transform().localPosition();
        shakeT_ = 0.f;
    }
    if (auto& hook = refusalHook()) hook(*this);
}

void Button::setPressed(bool pressed) {
    if (pressed && interactable) {
        pressed_ = true;
        releaseWaiting_ = false;
        pressedFor_ = 0.f;
        releaseT_ = -1.f;
        applyLook();
    } else if (pressed_) {
        // A quick tap keeps its pressed look until it has been seen.
        if (pressedFor_ < kMinPressedSeconds && interactable && gameObject()) {
            releaseWaiting_ = true;
            // A timer, so an idle window loop wakes up for the release.
            invoke("ButtonRelease", kMinPressedSeconds - pressedFor_, [this] {
                if (releaseWaiting_) release();
            });
        } else {
            release();
        }
    }
}

void Button::release() {
    if (releaseWaiting_) cancelInvoke("ButtonRelease");
    pressed_ = false;
    releaseWaiting_ = false;
    applyLook();
    // Only a press that changed the scale has anything to animate back.
    if (scaled_) releaseT_ = 0.f;
}

void Button::setScaleFactor(float f) {
    if (GameObject* o = gameObject()) o->transform().setLocalScale(restScale_ * f);
}

void Button::applyLook() {
    if (Image* img = target()) {
        img->setTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
        img->setSpriteOverride(pressed_ && !pressedSprite.empty() ? pressedSprite : "");
    }
    if (pressed_ && pressedScale != 1.f) {
        // A new press during the release animation finds `scaled_` still set, so the half-restored
        // scale is not taken for the rest scale.
        if (!scaled_) {
            if (GameObject* o = gameObject()) restScale_ = o->transform().localScale();
            scaled_ = true;
        }
        setScaleFactor(pressedScale);
    }
}

void Button::update() {
    const float dt = static_cast<float>(world().time().deltaTime);
    if (pressed_) pressedFor_ += dt;
    if (releaseT_ >= 0.f) {
        releaseT_ += dt / kReleaseSeconds;
        if (releaseT_ >= 1.f) {
            setScaleFactor(1.f);
            scaled_ = false;
            releaseT_ = -1.f;
        } else {
            // From the squash through a small overshoot back to rest.
            const float t = releaseT_;
            // With pressedScale 0.9 the factor starts at 0.9, passes 1 at t = 1/3, is about 1.035
            // at t = 0.5 and comes back to 1 at the end.
            setScaleFactor(1.f +
                           (pressedScale - 1.f) * std::cos(t * 1.5f * std::numbers::pi_v<float>) * (1.f - t));
        }
    }
    if (shakeT_ >= 0.f) {
        shakeT_ += dt / kShakeSeconds;
        GameObject* o = gameObject();
        if (shakeT_ >= 1.f) {
            o->transform().setLocalPosition(shakeRest_);
            shakeT_ = -1.f;
        } else {
            const float t = shakeT_;
            // Three full swings that fade out evenly: the first peak, near t = 1/12, is about 9 *
            // 11/12 = 8.25.
            const float dx = kShakeAmplitude * std::sin(t * 6.f * std::numbers::pi_v<float>) * (1.f - t);
            // Set from the rest position on each update, so other changes to the local position
            // during the shake are overwritten.
            o->transform().setLocalPosition(shakeRest_ + glm::vec3(dx, 0.f, 0.f));
        }
    }
}

void Button::endAnimations() {
    GameObject* o = gameObject();
    // The flags say which rest values are in use, so the transform is restored before they are
    // cleared.
    if (scaled_ && o) o->transform().setLocalScale(restScale_);
    if (shakeT_ >= 0.f && o) o->transform().setLocalPosition(shakeRest_);
    scaled_ = false;
    releaseT_ = shakeT_ = -1.f;
    if (releaseWaiting_) cancelInvoke("ButtonRelease");
    pressed_ = releaseWaiting_ = false;
}

void Button::onDisable() {
    // A hidden button comes back at rest.
    endAnimations();
    applyLook();
}

void Button::drawUi(UiDrawContext&) {
    // Interactable may be switched by code at any time; keep the tint in step.
    if (!interactable && pressed_) release();
    if (Image* img = target()) {
        const glm::vec4 want = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
        if (img->tint() != want) img->setTint(want);
    }
}

}  // namespace engine
