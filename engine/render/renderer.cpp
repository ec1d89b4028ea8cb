#include "engine/render/renderer.h"

namespace engine {

void Renderer::notePixels(TextureId id, int w, int h, const uint8_t* rgba) {
    bool opaque = rgba != nullptr && w > 0 && h > 0;
    if (opaque) {
        const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
        for (size_t i = 0; i < n && opaque; ++i) opaque = rgba[i * 4 + 3] == 255;
    }
    if (opaque) opaque_.insert(id);
    else opaque_.erase(id);
}

}  // namespace engine
