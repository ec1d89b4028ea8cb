#include "engine/art/sprite_rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/art/svg_rasterizer.h"
#include "engine/core/data_folder.h"

namespace engine {
namespace {

void rasterizeOne(const DataFolder& data, const RasterCache& cache, const SpriteInfo& info, float scale,
                  RasterizedSprite& out) {
    out.name = info.name;
    auto bytes = data.read(info.file);
    if (!bytes) {
        out.error = "cannot read " + info.file;
        return;
    }
    std::string err;
    auto size = svgNativeSize(*bytes, &err);
    if (!size) {
        out.error = info.file + ": " + err;
        return;
    }
    out.nativeSize = *size;
    const int w = std::max(1, static_cast<int>(std::ceil(size->x * scale - 0.01f)));
    const int h = std::max(1, static_cast<int>(std::ceil(size->y * scale - 0.01f)));
    const std::string key = RasterCache::keyFor(*bytes, w, h);
    if (auto hit = cache.load(key)) {
        out.bitmap = std::move(*hit);
        out.fromCache = true;
        return;
    }
    auto bmp = rasterizeSvg(*bytes, w, h, &err);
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
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
    if (stats) {
        for (auto& r : results) {
            if (!r.error.empty()) ++stats->failed;
            else if (r.fromCache) ++stats->fromCache;
            else ++stats->rasterized;
        }
    }
    return results;
}

}  // namespace engine
