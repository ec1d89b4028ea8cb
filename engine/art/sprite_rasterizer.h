#pragma once
// Turns a list of sprites into bitmaps for one screen scale: disk cache
// first, then librsvg on a pool of threads. Used when a scene is loaded (only
// the sprites it names) and for single sprites requested later.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"
#include "engine/art/raster_cache.h"
#include "engine/art/sprite_manifest.h"

namespace engine {

class DataFolder;

struct RasterizedSprite {
    std::string name;
    glm::vec2 nativeSize{0.f};  // reference pixels (the SVG's own size)
    Bitmap bitmap;              // empty when it failed
    bool fromCache = false;
    std::string error;  // why it failed ("" when fine)
};

struct RasterStats {
    int rasterized = 0;
    int fromCache = 0;
    int failed = 0;
};

// `scale` is screen pixels per reference pixel. Results come back in the
// order of `sprites`. `threads` 0 = the machine's core count.
std::vector<RasterizedSprite> rasterizeSprites(const DataFolder& data, const RasterCache& cache,
                                               const std::vector<SpriteInfo>& sprites, float scale,
                                               int threads = 0, RasterStats* stats = nullptr);

}  // namespace engine
