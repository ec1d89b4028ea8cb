#pragma once
// A pressable interface element. The input system shows it pressed while
// the pointer holds it (setPressed) and calls click() on a click (a release
// over the same button). A pressed button darkens its target image, may swap
// its sprite and squashes a little; the pressed look stays at least
// kMinPressedSeconds, so even the quickest tap is seen, and on release the
// button springs back with a small overshoot. A button that is not
// interactable is tinted with disabledColor and ignores presses; a click on
// it shakes the button gently and reports it to the refusal hook (the game
// says why there).
//
//   interactable     takes presses
//   targetGraphic    the image to tint ("" path: the Image on this object)
//   normalColor / pressedColor / disabledColor   tints
//   pressedSprite    sprite shown while pressed ("" = keep)
//   pressedScale     scale while pressed (1 = none)
//   raycastTarget    takes touches (default true)
//   lockedReason     what the refusal hook is told when a click is refused
//                    ("" = the hook's general reason)
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class Button : public Component, public UiGraphic, public SpriteUser {
public:
    bool interactable = true;
    Ref<Image> targetGraphic;
    glm::vec4 normalColor{1.f};
    glm::vec4 pressedColor{0.78f, 0.75f, 0.71f, 1.f};
    glm::vec4 disabledColor{0.75f, 0.72f, 0.7f, 0.6f};
    std::string pressedSprite;
    float pressedScale = 0.94f;
    bool raycastTarget = true;
    std::string lockedReason;

    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable)
            .field("targetGraphic", &Button::targetGraphic)
            .field("normalColor", &Button::normalColor)
            .field("pressedColor", &Button::pressedColor)
            .field("disabledColor", &Button::disabledColor)
            .field("pressedSprite", &Button::pressedSprite)
            .field("pressedScale", &Button::pressedScale)
            .field("raycastTarget", &Button::raycastTarget)
            .field("lockedReason", &Button::lockedReason);
    }

    static constexpr float kMinPressedSeconds = 0.1f;  // the shortest pressed look
    static constexpr float kReleaseSeconds = 0.18f;    // the spring back after a release
    static constexpr float kShakeSeconds = 0.36f;      // the shake of a refused click

    // Told about every refused click (a click while not interactable).
    using RefusalHook = std::function<void(Button&)>;
    static void setRefusalHook(RefusalHook hook);

    using Handler = std::function<void()>;
    // Adds a press handler; returns an id for removeListener.
    int addListener(Handler fn);
    void removeListener(int id);
    void removeAllListeners() { handlers_.clear(); }

    // Runs the press handlers (when interactable and active). Handlers may
    // add or remove handlers or destroy the button.
    void press();
    // A click of the player: press() when interactable, else the refusal
    // (a gentle shake and the refusal hook).
    void click();
    // Shows the pressed look (or, once it has been seen for
    // kMinPressedSeconds, starts the spring back to the normal look).
    void setPressed(bool pressed);
    bool isPressed() const { return pressed_; }
    int pressCount() const { return presses_; }
    int refusalCount() const { return refusals_; }
    // The squash, spring back or shake is still running.
    bool animating() const { return pressed_ || releaseT_ >= 0.f || shakeT_ >= 0.f; }

    void update() override;
    void onDisable() override;

    void drawUi(UiDrawContext& ctx) override;  // keeps the tint in step, draws nothing itself
    bool isRaycastTarget() const override { return raycastTarget; }
    void listSprites(std::vector<std::string>& out) const override;

private:
    Image* target() const;
    void applyLook();
    void release();
    void setScaleFactor(float f);
    void endAnimations();

    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
    bool pressed_ = false;
    bool scaled_ = false;
    bool releaseWaiting_ = false;  // released before the pressed look was seen long enough
    int presses_ = 0;
    int refusals_ = 0;
    float pressedFor_ = 0.f;
    float releaseT_ = -1.f;  // spring back progress 0..1, -1 = none
    float shakeT_ = -1.f;    // shake progress 0..1, -1 = none
    glm::vec3 restScale_{1.f};
    glm::vec3 shakeRest_{0.f};
};

}  // namespace engine
