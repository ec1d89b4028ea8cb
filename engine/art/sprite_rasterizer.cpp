/*
 * Turns sprite descriptions into bitmaps, reusing cached rasters where it can. Workers claim
 * sprites through a shared atomic counter and write to separate result slots, so results keep the
 * input order without a lock. For one sprite the cheapest route is tried first: file stamp to
 * known digest to cached raster, then reading and digesting the file, and librsvg last. Failures
 * are recorded in the sprite's own result and do not stop the others.
 */
#include "engine/art/sprite_rasterizer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "engine/art/svg_rasterizer.h"
#include "engine/core/data_folder.h"

namespace engine {
namespace {

// The file's size and modification time on disk, when it is a plain file.
std::optional<std::pair<uint64_t, int64_t>> fileStamp(const std::string& path) {
    // The error_code overloads report a missing file or a directory as nullopt instead of
    // throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return std::make_pair(
        static_cast<uint64_t>(size),
        static_cast<int64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count()));
}

void rasterizeOne(const DataFolder& data, const RasterCache& cache, const SpriteInfo& info, float scale,
                  RasterizedSprite& out) {
    out.name = info.name;
    const std::string path = data.fullPath(info.file);
    // Taken before the read: if the file changes in between, the index holds the older stamp,
    // which no longer matches, and the next run reads the file again.
    const auto stamp = fileStamp(path);
    auto rasterSize = [scale](glm::vec2 native) {
        // The 0.01 absorbs float noise before rounding up: a product of 11.000001 gives 11, not
        // 12, while 49.5 still gives 50. Tiny sprites keep at least one pixel.
        return glm::ivec2(std::max(1, static_cast<int>(std::ceil(native.x * scale - 0.01f))),
                          std::max(1, static_cast<int>(std::ceil(native.y * scale - 0.01f))));
    };
    // An unchanged file known to the index: its native size and digest are
    // there, and a cached raster needs neither the file's bytes nor librsvg.
    if (stamp)
        if (auto known = cache.lookupFile(path, stamp->first, stamp->second)) {
            const glm::ivec2 px = rasterSize(known->nativeSize);
            if (auto hit = cache.load(RasterCache::keyForDigest(known->digest, px.x, px.y))) {
                out.nativeSize = known->nativeSize;
                out.bitmap = std::move(*hit);
                out.fromCache = true;
                return;
            }
        }
    auto bytes = data.read(info.file);
    if (!bytes) {
        out.error = "cannot read " + info.file;
        return;
    }
    const std::string digest = RasterCache::digestOf(*bytes);
    std::string err;
    std::optional<glm::vec2> size;
    // A known digest supplies the size without parsing the SVG again.
    if (auto same = cache.lookupDigest(path, digest)) size = same->nativeSize;  // touched, not changed
    else size = svgNativeSize(*bytes, &err);
    if (!size) {
        out.error = info.file + ": " + err;
        return;
    }
    if (stamp) cache.rememberFile(path, {stamp->first, stamp->second, digest, *size});
    out.nativeSize = *size;
    const glm::ivec2 px = rasterSize(*size);
    // The pixel size is part of the key, so one file has separate rasters for different scales.
    const std::string key = RasterCache::keyForDigest(digest, px.x, px.y);
    if (auto hit = cache.load(key)) {
        out.bitmap = std::move(*hit);
        out.fromCache = true;
        return;
    }
    auto bmp = rasterizeSvg(*bytes, px.x, px.y, &err);
    if (!bmp) {
        out.error = info.file + ": " + err;
        return;
    }
    out.bitmap = std::move(*bmp);
    cache.store(key, out.bitmap);
}

}  // namespace

std::vector<RasterizedSprite> rasterizeSprites(const DataFolder& data, const RasterCache& cache,
                                               const std::vector<SpriteInfo>& sprites, float scale,
                                               int threads, RasterStats* stats) {
    std::vector<RasterizedSprite> results(sprites.size());
    // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // An empty list gives 0 threads; work() then runs on the calling thread and ends at once.
    threads = std::min<int>(threads, static_cast<int>(sprites.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < sprites.size(); i = next++)
            rasterizeOne(data, cache, sprites[i], scale, results[i]);
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(static_cast<size_t>(threads));
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        for (auto& t : pool) t.join();
    }
    // Runs after the joins, when no worker can still be adding files to the index.
    cache.saveIndex();
    if (stats) {
        // Counts are added to what `stats` already holds, so one object can total several calls.
        for (auto& r : results) {
            if (!r.error.empty()) ++stats->failed;
            else if (r.fromCache) ++stats->fromCache;
            else ++stats->rasterized;
        }
    }
    return results;
}

}  // namespace engine
