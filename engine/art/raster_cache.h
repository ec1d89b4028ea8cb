#pragma once
// Rasterized art kept on disk between runs. An entry is keyed by the SHA-256
// of the SVG file's bytes and the raster size, so an edited file or a new
// screen size rasterizes again while a second start with the same art and
// screen rasterizes nothing. Entries are written to a temporary file and
// renamed, so several processes may share one folder.
//
// The folder also keeps an index of the SVG files seen: each file's size,
// modification time, content digest and native size. While a file's size
// and time are unchanged its entry is trusted, so a warm start neither reads
// nor parses the SVG; a changed time with the same digest only refreshes
// the entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/art/bitmap.h"

namespace engine {

class RasterCache {
public:
    // `dir` is created when needed; an empty dir disables the cache.
    explicit RasterCache(std::string dir) : dir_(std::move(dir)) {}

    static std::string keyFor(std::string_view svgBytes, int width, int height);
    // The same from the bytes' digest (hex SHA-256, see digestOf).
    static std::string keyForDigest(const std::string& digest, int width, int height);
    static std::string digestOf(std::string_view bytes);

    // What the index knows of one SVG file.
    struct FileEntry {
        uint64_t size = 0;
        int64_t mtime = 0;   // nanoseconds since the file clock's epoch
        std::string digest;  // hex SHA-256 of the bytes
        glm::vec2 nativeSize{0.f};
    };
    // The entry of `path` when its size and time still match.
    std::optional<FileEntry> lookupFile(const std::string& path, uint64_t size, int64_t mtime) const;
    // The entry of `path` with this digest (whatever its time), to confirm an unchanged file.
    std::optional<FileEntry> lookupDigest(const std::string& path, const std::string& digest) const;
    void rememberFile(const std::string& path, const FileEntry& entry) const;
    // Writes the index when it changed (atomically, like the entries).
    void saveIndex() const;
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
