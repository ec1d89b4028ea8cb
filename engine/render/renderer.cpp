/*
 * Records, from the pixels a back end passes on, whether a texture is opaque or one flat colour,
 * and gives it a new version each time, so later queries need no pixel access.
 */
#include "engine/render/renderer.h"

#include <cstring>

namespace engine {

void Renderer::notePixels(TextureId id, int w, int h, const uint8_t* rgba) {
    bool opaque = rgba != nullptr && w > 0 && h > 0;
    if (opaque) {
        const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
        for (size_t i = 0; i < n && opaque; ++i) opaque = rgba[i * 4 + 3] == 255;
    }
    if (opaque) opaque_.insert(id);
    else opaque_.erase(id);
    bool uniform = rgba != nullptr && w > 0 && h > 0;
    if (uniform) {
        const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
        // Compares with the first pixel, so a 1x1 texture is uniform without any comparison.
        for (size_t i = 1; i < n && uniform; ++i) uniform = std::memcmp(rgba + i * 4, rgba, 4) == 0;
    }
    if (uniform) uniform_.insert(id);
    else uniform_.erase(id);
    noteChanged(id);
}

uint64_t Renderer::textureVersion(TextureId id) const {
    auto it = versions_.find(id);
    return it == versions_.end() ? 0 : it->second;
}

}  // namespace engine
