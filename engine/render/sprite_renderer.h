#pragma once
// Draws a sprite in the world at its object's transform (position,
// rotation, scale), about the sprite's pivot, through the main camera.
//
//   sprite         sprite name
//   color          tint and alpha
//   flipX, flipY   mirror about the pivot
//   sortingLayer   "Background", "Default", "Foreground", "Effects" (back to front)
//   orderInLayer   higher is drawn over lower within a layer; then larger z is farther
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderable.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class WritableTexture;

class SpriteRenderer : public Component, public WorldRenderable, public SpriteUser {
public:
    std::string sprite;
    glm::vec4 color{1.f};
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    static void describe(TypeBuilder<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY)
            .field("sortingLayer", &SpriteRenderer::sortingLayer)
            .field("orderInLayer", &SpriteRenderer::orderInLayer);
    }

    // A painted texture drawn instead of the sprite: `pixelsPerUnit` sizes
    // it in the world, the pivot is its centre.
    void setTexture(std::shared_ptr<WritableTexture> texture, float pixelsPerUnit = 100.f) {
        texture_ = std::move(texture);
        texturePpu_ = pixelsPerUnit;
    }
    const std::shared_ptr<WritableTexture>& texture() const { return texture_; }

    void drawWorld(WorldDrawContext& ctx) override;
    void listSprites(std::vector<std::string>& out) const override {
        if (!sprite.empty()) out.push_back(sprite);
    }
    bool inWorld() const override { return true; }

private:
    std::shared_ptr<WritableTexture> texture_;
    float texturePpu_ = 100.f;
};

// Corners of a sprite quad in the object's local space (world units),
// order top-left, top-right, bottom-right, bottom-left, after flipping.
void spriteLocalCorners(const glm::vec2& sizeUnits, const glm::vec2& pivot, bool flipX, bool flipY,
                        glm::vec2 out[4]);

}  // namespace engine
