#pragma once
// A pressable interface element. The input system shows it pressed while
// the pointer holds it (setPressed) and calls press() on a click (a release
// over the same button). A pressed button tints its target image, may swap
// its sprite and shrink a little; a button that is not interactable is
// tinted with disabledColor and ignores presses.
//
//   interactable     takes presses
//   targetGraphic    the image to tint ("" path: the Image on this object)
//   normalColor / pressedColor / disabledColor   tints
//   pressedSprite    sprite shown while pressed ("" = keep)
//   pressedScale     scale while pressed (1 = none)
//   raycastTarget    takes touches (default true)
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
    glm::vec4 pressedColor{0.85f, 0.82f, 0.78f, 1.f};
    glm::vec4 disabledColor{0.75f, 0.72f, 0.7f, 0.6f};
    std::string pressedSprite;
    float pressedScale = 0.96f;
    bool raycastTarget = true;

    static void describe(TypeBuilder<Button>& t) {
        t.field("interactable", &Button::interactable)
            .field("targetGraphic", &Button::targetGraphic)
            .field("normalColor", &Button::normalColor)
            .field("pressedColor", &Button::pressedColor)
            .field("disabledColor", &Button::disabledColor)
            .field("pressedSprite", &Button::pressedSprite)
            .field("pressedScale", &Button::pressedScale)
            .field("raycastTarget", &Button::raycastTarget);
    }

    using Handler = std::function<void()>;
    // Adds a press handler; returns an id for removeListener.
    int addListener(Handler fn);
    void removeListener(int id);
    void removeAllListeners() { handlers_.clear(); }

    // Runs the press handlers (when interactable and active). Handlers may
    // add or remove handlers or destroy the button.
    void press();
    // Shows the pressed look (or the normal look again).
    void setPressed(bool pressed);
    bool isPressed() const { return pressed_; }
    int pressCount() const { return presses_; }

    void drawUi(UiDrawContext& ctx) override;  // keeps the tint in step, draws nothing itself
    bool isRaycastTarget() const override { return raycastTarget; }
    void listSprites(std::vector<std::string>& out) const override;

private:
    Image* target() const;
    void applyLook();

    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
    bool pressed_ = false;
    bool scaled_ = false;
    int presses_ = 0;
    glm::vec3 restScale_{1.f};
};

}  // namespace engine
