#pragma once
// The disk cache of rendered sounds. An entry is keyed by a hash of the
// sound's description and the renderer's version, so a second start loads
// every sound instead of rendering it, and a changed description (or a new
// renderer) renders again. Damaged entries are ignored and replaced.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sample_buffer.h"

namespace engine {

// SHA-256 (hex) of the renderer version, the kind ("effect", "music"), the
// name and the canonical description text.
std::string soundCacheKey(std::string_view kind, std::string_view name, std::string_view canonical);

class SoundCache {
public:
    // An empty folder disables the cache (nothing is read or written).
    explicit SoundCache(std::filesystem::path folder);

    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    std::optional<SampleBuffer> load(std::string_view name, std::string_view key) const;
    // Writes atomically (temporary file, then rename) and removes older
    // entries of the same name. Failures are logged and return false.
    bool store(std::string_view name, std::string_view key, const SampleBuffer& buffer) const;

    std::filesystem::path entryPath(std::string_view name, std::string_view key) const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
