/*
 * Turns pointer state into a look and clicks into handler calls. setPressed stores the state and
 * applies tint, sprite and scale at once through applyLook. drawUi checks the tint again because
 * interactable is a public field that can change without a call. press runs the handlers and
 * leaves the look alone.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(Button, "Button")

int Button::addListener(Handler fn) {
    // Ids count up and are not reused, so removing an id twice cannot hit a newer handler.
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
    // A handler removed by an earlier one still runs in this press, and one added here waits for
    // the next.
    for (auto& [id, fn] : handlers)
        if (fn) fn();
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed && interactable;
    applyLook();
}

void Button::applyLook() {
    if (Image* img = target()) {
        img->setTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
        img->setSpriteOverride(pressed_ && !pressedSprite.empty() ? pressedSprite : "");
    }
    if (GameObject* o = gameObject()) {
        Transform& t = o->transform();
        if (pressed_ && pressedScale != 1.f && !scaled_) {
            // scaled_ guards this capture: a second setPressed(true) would otherwise take the
            // shrunk scale as the rest scale, and 0.96 would become 0.9216.
            restScale_ = t.localScale();
            t.setLocalScale(restScale_ * pressedScale);
            scaled_ = true;
        } else if (!pressed_ && scaled_) {
            t.setLocalScale(restScale_);
            scaled_ = false;
        }
    }
}

void Button::drawUi(UiDrawContext&) {
    // Interactable may be switched by code at any time; keep the tint in step.
    if (!interactable && pressed_) pressed_ = false;
    if (Image* img = target()) {
        const glm::vec4 want = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
        if (img->tint() != want) img->setTint(want);
    }
}

}  // namespace engine
