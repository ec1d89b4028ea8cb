#pragma once
// An interface picture: a sprite (or a plain colour without one), drawn
// whole, 9-sliced (the sprite's border from the art manifest keeps corners
// unstretched), or partly filled for bars and round timers.
//
//   sprite          sprite name ("" = a plain rectangle of `color`)
//   color           tint and alpha
//   imageType       "simple", "sliced" or "filled"
//   preserveAspect  simple images keep the sprite's proportions inside the rectangle
//   fillMethod      "horizontal", "vertical" or "radial"
//   fillAmount      0..1
//   fillOrigin      horizontal 0 left 1 right; vertical 0 bottom 1 top;
//                   radial 0 bottom 1 right 2 top 3 left
//   fillClockwise   radial direction
//   raycastTarget   takes touches (see RenderSystem::hitTestUi)
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderable.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class WritableTexture;
struct Sprite;

class Image : public Component, public UiGraphic, public SpriteUser {
public:
    std::string sprite;
    glm::vec4 color{1.f};
    std::string type = "simple";
    bool preserveAspect = false;
    std::string fillMethod = "horizontal";
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = false;

    static void describe(TypeBuilder<Image>& t) {
        t.field("sprite", &Image::sprite)
            .field("color", &Image::color)
            .field("imageType", &Image::type)
            .field("preserveAspect", &Image::preserveAspect)
            .field("fillMethod", &Image::fillMethod)
            .field("fillAmount", &Image::fillAmount)
            .field("fillOrigin", &Image::fillOrigin)
            .field("fillClockwise", &Image::fillClockwise)
            .field("raycastTarget", &Image::raycastTarget);
    }

    // Sizes the element to the sprite's own size in reference pixels.
    void setNativeSize();
    // A painted texture shown instead of the sprite (null: back to the sprite).
    void setTexture(std::shared_ptr<WritableTexture> texture) { texture_ = std::move(texture); }
    // Extra tint multiplied with `color` (buttons use it for the pressed state).
    void setTint(const glm::vec4& tint) { tint_ = tint; }
    const glm::vec4& tint() const { return tint_; }
    // A sprite shown instead of `sprite` while set ("" clears).
    void setSpriteOverride(std::string name) { override_ = std::move(name); }
    const std::string& shownSprite() const { return override_.empty() ? sprite : override_; }

    void drawUi(UiDrawContext& ctx) override;
    bool isRaycastTarget() const override { return raycastTarget; }
    void listSprites(std::vector<std::string>& out) const override;

private:
    std::shared_ptr<WritableTexture> texture_;
    glm::vec4 tint_{1.f};
    std::string override_;
};

// Draws a sprite-missing placeholder with the sprite's name over `r`.
void drawUiPlaceholder(UiDrawContext& ctx, const UiRect& r, const std::string& name,
                       const GameObject* source);

}  // namespace engine
