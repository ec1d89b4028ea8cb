#pragma once
// Text in the world (a label on a jar, a price tag over a bed), drawn
// through the main camera with the sprites, sorted like them.
//
//   text, font, color, alignment ("middle-center": the anchor point in the text)
//   characterSize   height of the font in world units
//   outlineColor / outlineWidth (world units)
//   sortingLayer, orderInLayer
#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderable.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class WorldText : public Component, public WorldRenderable {
public:
    std::string text;
    std::string font = "Roman";
    glm::vec4 color{1.f};
    std::string alignment = "middle-center";
    float characterSize = 0.4f;
    glm::vec4 outlineColor{0.35f, 0.23f, 0.16f, 1.f};
    float outlineWidth = 0.f;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    static void describe(TypeBuilder<WorldText>& t) {
        t.field("text", &WorldText::text)
            .field("font", &WorldText::font)
            .field("color", &WorldText::color)
            .field("alignment", &WorldText::alignment)
            .field("characterSize", &WorldText::characterSize)
            .field("outlineColor", &WorldText::outlineColor)
            .field("outlineWidth", &WorldText::outlineWidth)
            .field("sortingLayer", &WorldText::sortingLayer)
            .field("orderInLayer", &WorldText::orderInLayer);
    }

    void drawWorld(WorldDrawContext& ctx) override;
};

}  // namespace engine
