#pragma once
// Draws the live particles of the ParticleSystem on the same object, each
// as its system's sprite at the particle's size (world units) and colour.
//
//   sortingLayer, orderInLayer   as for sprites
#include <string>

#include "engine/render/renderable.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class ParticleRenderer : public Component, public WorldRenderable, public SpriteUser {
public:
    std::string sortingLayer = "Effects";
    int orderInLayer = 0;

    static void describe(TypeBuilder<ParticleRenderer>& t) {
        t.field("sortingLayer", &ParticleRenderer::sortingLayer)
            .field("orderInLayer", &ParticleRenderer::orderInLayer);
    }

    void drawWorld(WorldDrawContext& ctx) override;
    void listSprites(std::vector<std::string>& out) const override;
    bool inWorld() const override { return true; }
};

}  // namespace engine
