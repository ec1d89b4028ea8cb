#pragma once
// The drawing canvas of the constellations: a square RGBA texture laid over
// the sky, painted with round brush stamps. Lines between two points are
// rows of stamps; the stamps of the live line and of the redrawn links are
// recorded so they can be erased again, and every conversion of a point
// picks a new colour of the palette, so links that are redrawn glitter.
//
// Points are world positions on the canvas; they become texels through a
// ray against the canvas's collider (texel y counts from the bottom).
//
//   _textureSize   side of the canvas in texels
//   _textureWrapMod, _filterMode   "clamp" or "repeat"; "linear" or "nearest"
//   colors         the palette; its last colour is never drawn
//   _collider      the canvas's touch surface
//   _brushSize     brush diameter in texels
//   _steep         texels between two stamps along a line
//   drowMod        a live line follows the finger while it is held
//   drawColor, lastX, lastY   the current colour and where the line starts
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PaintCouldronStars : public engine::Component {
public:
    int _textureSize = 128;
    std::string _textureWrapMod = "clamp";
    std::string _filterMode = "linear";
    std::vector<glm::vec4> colors;
    engine::Ref<engine::Collider2D> _collider;
    int _brushSize = 10;
    float _steep = 2.f;
    bool drowMod = true;
    glm::vec4 drawColor{1.f};
    float lastX = 0.f;
    float lastY = 0.f;

    // Every texel painted since the record was last emptied.
    static inline std::vector<glm::ivec2> DrawedPoints;

    static void describe(engine::TypeBuilder<PaintCouldronStars>& t) {
        t.field("_textureSize", &PaintCouldronStars::_textureSize)
            .field("_textureWrapMod", &PaintCouldronStars::_textureWrapMod)
            .field("_filterMode", &PaintCouldronStars::_filterMode)
            .field("colors", &PaintCouldronStars::colors)
            .field("_collider", &PaintCouldronStars::_collider)
            .field("_brushSize", &PaintCouldronStars::_brushSize)
            .field("_steep", &PaintCouldronStars::_steep)
            .field("drowMod", &PaintCouldronStars::drowMod);
    }

    // Creates the canvas, shows it on this object's sprite renderer, clears it.
    void awake() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;

    // A new line starts at the texel under `start`, in a new colour.
    void Down(glm::vec2 start);
    // The live line from the line's start to the finger at `finger`.
    void Draw(glm::vec2 finger);
    // A drawn link: the live line goes, the link stays for good.
    void DropStack(glm::vec2 xy1, glm::vec2 xy2);
    // One stored link drawn again (recorded, so it can be erased).
    void DropStackPermonent(glm::vec2 xy1, glm::vec2 xy2);
    // Every stored link drawn again, then the canvas is uploaded.
    void PermonentDraw();

    // The texel under a world point, (0, 0) when it misses the canvas; picks a new colour.
    glm::ivec2 Convert(glm::vec2 point);
    void Stamp(int x, int y);
    void DrowLine(glm::vec2 p1, glm::vec2 p2);
    // Clears every recorded texel.
    void Erase();

    const std::shared_ptr<engine::WritableTexture>& texture() const { return _texture; }
    static void ResetStatics();

private:
    std::optional<glm::ivec2> texelAt(glm::vec2 point) const;
    void pickColor();
    void redrawStored();
    void upload();
    std::shared_ptr<engine::WritableTexture> _texture;
};

}  // namespace tavelle
