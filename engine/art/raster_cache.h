#pragma once
// Rasterized art kept on disk between runs. An entry is keyed by the SHA-256
// of the SVG file's bytes and the raster size, so an edited file or a new
// screen size rasterizes again while a second start with the same art and
// screen rasterizes nothing. Entries are written to a temporary file and
// renamed, so several processes may share one folder.
#include <optional>
#include <string>
#include <string_view>

#include "engine/art/bitmap.h"

namespace engine {

class RasterCache {
public:
    // `dir` is created when needed; an empty dir disables the cache.
    explicit RasterCache(std::string dir) : dir_(std::move(dir)) {}

    static std::string keyFor(std::string_view svgBytes, int width, int height);
    std::optional<Bitmap> load(const std::string& key) const;
    bool store(const std::string& key, const Bitmap& bitmap) const;
    const std::string& dir() const { return dir_; }

    // The default folder: $TAVELLE_ART_CACHE, else "art-cache" in the
    // user's data folder of the game.
    static std::string defaultDir();

private:
    std::string pathFor(const std::string& key) const;
    std::string dir_;
};

}  // namespace engine
