#pragma once
// The drawing back end. Everything on screen is textured triangles; the
// render system builds them and hands them over in batches. SdlRenderer
// draws through SDL_Renderer; NullRenderer draws nothing (it measures the
// engine's own cost and runs tests without pixels).
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"
#include "engine/art/texture.h"

namespace engine {

// Same layout as SDL_Vertex: position in output pixels, colour, texture coordinate.
struct Vertex {
    glm::vec2 position;
    glm::u8vec4 color;
    glm::vec2 uv;
};

struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;  // output pixels
    bool operator==(const ClipRect&) const = default;
};

class Renderer : public TextureFactory {
public:
    // Size of the drawing surface in pixels (high-DPI: real pixels).
    virtual glm::ivec2 outputSize() const = 0;
    // createTexture and destroyTexture come from TextureFactory.
    virtual void updateTexture(TextureId id, const uint8_t* rgba) = 0;
    virtual void setFilter(TextureId id, FilterMode filter) = 0;
    virtual glm::ivec2 textureSize(TextureId id) const = 0;

    virtual void clear(const glm::vec4& color) = 0;
    // Writes the colour (no blending) into a rectangle of the surface.
    virtual void fillRect(const ClipRect& rect, const glm::vec4& color) = 0;
    // Whether the surface still holds the last frame's pixels when the next
    // frame starts (software surfaces do; a GPU's back buffer does not), so
    // a frame may redraw only what changed.
    virtual bool keepsFrame() const { return false; }
    virtual void setClip(const std::optional<ClipRect>& clip) = 0;
    // Indices point into `vertices`.
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    virtual void present() = 0;
    // The current frame's pixels (screenshots); false when not possible.
    virtual bool readPixels(Bitmap& out) = 0;

    // Whether every pixel of the texture is fully opaque (its last pixels
    // given to createTexture or updateTexture). A full-screen quad of such a
    // texture hides everything drawn before it.
    bool textureOpaque(TextureId id) const { return opaque_.count(id) != 0; }
    // Whether every pixel of the texture has the same colour (a tint or a
    // shade): however it is scaled or clipped, each pixel it draws is alike.
    bool textureUniform(TextureId id) const { return uniform_.count(id) != 0; }
    // Changes whenever the texture's pixels or filtering change (0: no such texture).
    uint64_t textureVersion(TextureId id) const;

    // Draw calls issued since the last resetStats (batching checks, benchmarks).
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

protected:
    // Back ends call these as textures get pixels or go away.
    void notePixels(TextureId id, int w, int h, const uint8_t* rgba);
    void forgetPixels(TextureId id) {
        opaque_.erase(id);
        uniform_.erase(id);
        versions_.erase(id);
    }
    // The texture looks different from now on (filtering changed).
    void noteChanged(TextureId id) { versions_[id] = ++versionCounter_; }

    int drawCalls_ = 0;

private:
    std::unordered_set<TextureId> opaque_;
    std::unordered_set<TextureId> uniform_;
    std::unordered_map<TextureId, uint64_t> versions_;
    uint64_t versionCounter_ = 0;
};

}  // namespace engine
