#pragma once
// The mash on the pestle's head: a small square canvas over the head that
// gathers blots of the ingredient's colour as the pestle pounds.
//
//   _textureSize     canvas side in texels (128)
//   _textureWrapMod  "Clamp" or "Repeat"
//   _filterMode      "Linear" or "Nearest"
//   _material        the renderer that shows the canvas
//   _brushes2D       the brushes: diameters in texels of soft round blots
//   colors           the palette; the last entry is never drawn
//   _brushSize       brush diameter used when no brushes are listed
//   drawColor        the colour of this visit, picked at start
//   canvasUnits      world size of the canvas on the head
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/registry.h"

namespace tavelle {

class MortatHandleTextureGenerator : public engine::Component {
public:
    int _textureSize = 128;
    std::string _textureWrapMod = "Clamp";
    std::string _filterMode = "Linear";
    engine::Ref<engine::SpriteRenderer> _material;
    std::vector<int> _brushes2D;
    std::vector<glm::vec4> colors;
    int _brushSize = 10;
    glm::vec4 drawColor{0.f};
    float canvasUnits = 1.f;

    std::shared_ptr<engine::WritableTexture> _texture;

    static void describe(engine::TypeBuilder<MortatHandleTextureGenerator>& t);

    // One more blot at a random place, uploaded at the next draw.
    void SetDirt();
    // One blot centred on texel (x, y), bottom-left coordinates, with brush
    // `brush` (an index of _brushes2D). Returns the texels written.
    int Blot(int x, int y, size_t brush);

    void start() override;
};

}  // namespace tavelle
