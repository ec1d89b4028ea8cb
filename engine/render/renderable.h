#pragma once
// What components implement to be drawn.
//
// WorldRenderable: drawn through the main camera (sprites, world text);
//   the render system calls drawWorld once per frame for each active and
//   enabled component; items are sorted by sorting layer, order and depth.
// SpriteUser: names the sprites a component draws, so a loading scene can
//   rasterize all of them up front.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderSystem;

struct WorldDrawContext {
    RenderSystem& rs;
    DrawList& list;
    const CameraView& view;
};

class WorldRenderable {
public:
    virtual ~WorldRenderable() = default;
    virtual void drawWorld(WorldDrawContext& ctx) = 0;
};

class SpriteUser {
public:
    virtual ~SpriteUser() = default;
    virtual void listSprites(std::vector<std::string>& out) const = 0;
    // True for world sprites (rasterized for the camera's scale).
    virtual bool inWorld() const { return false; }
};

// Colour 0..1 to the vertex colour bytes.
glm::u8vec4 toColor8(const glm::vec4& c);

}  // namespace engine
