#pragma once
// One visitor's place in the shop (slot `id` - 1). Its first child is the
// figure: the picture, the touch area and what moves. The figure stands at
// the visitor's own place, rises while the visitor speaks, and fades out
// when the visitor leaves.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class Charactet : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int id = 1;  // slot + 1

    std::string characterName;
    std::string speechID = "0";
    std::string namePotion = "Null";
    std::string price = "0";
    glm::vec3 startPos{0.f};

    static constexpr double kFadeSeconds = 1.0;

    static void describe(engine::TypeBuilder<Charactet>& t) {
        t.field("spriteRenderer", &Charactet::spriteRenderer).field("id", &Charactet::id);
    }

    void SetInfo(const std::string& sprite, const std::string& name, const std::string& speech,
                 const std::string& potion, const std::string& potionPrice);
    // A tap on the figure: the speech panel opens and the figure rises.
    void OpenSpeech();
    // Back to where it stood before it rose.
    void MoveBack();
    // Fades the figure out over a second, then hides the place.
    void Disapere();
    void Dis() { Disapere(); }
    bool asksForPotion() const { return namePotion != "Null"; }

    engine::GameObject* figure() const { return gameObject()->child(0); }
    // A fade cut short by leaving the shop ends here; the served flag is
    // already stored, so the visitor stays away.
    void onDisable() override { fading_ = false; }

private:
    engine::Routine fade();
    bool fading_ = false;
};

// The touch area of a figure (a child of it, so the area can sit over the
// body while the picture's origin is at its feet): a tap opens the
// visitor's speech, and the figure is drawn darker while pressed.
class VisitorFigure : public engine::Component {
public:
    static constexpr float kPressedShade = 0.8f;
    void onPointerDown(const engine::PointerEvent&) override { shade(true); }
    void onPointerUp(const engine::PointerEvent&) override { shade(false); }
    void onDisable() override { shade(false); }
    void onPointerClick(const engine::PointerEvent&) override;

private:
    void shade(bool pressed);
    bool shaded_ = false;
};

}  // namespace tavelle
