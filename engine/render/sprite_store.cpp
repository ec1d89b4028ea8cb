/*
 * Keeps a map from sprite name to drawable entry, filled in bulk by preload() or one at a time by
 * get(), both through the same rasterizer and install(). Sprites that fail are entered as
 * placeholders sharing one texture, so later requests find them in the map and do not try again
 * until the textures are released. A reference returned by get() points into that map and is dead
 * once releaseTextures() or an accepted setScale() has run.
 */
#include "engine/render/sprite_store.h"

#include <cmath>

#include "engine/art/placeholder.h"
#include "engine/art/sprite_rasterizer.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"

namespace engine {

SpriteStore::SpriteStore(Renderer& renderer, const DataFolder& data, RasterCache cache)
    : renderer_(renderer), data_(data), cache_(std::move(cache)) {
    manifest_.load(data);
}

SpriteStore::~SpriteStore() { releaseTextures(); }

void SpriteStore::releaseTextures() {
    // Placeholder entries share one texture id; it is skipped here and destroyed once after the
    // loop.
    for (auto& [n, s] : loaded_)
        if (s.texture && s.texture != placeholderTexture_) renderer_.destroyTexture(s.texture);
    if (placeholderTexture_) renderer_.destroyTexture(placeholderTexture_);
    placeholderTexture_ = 0;
    loaded_.clear();
}

void SpriteStore::setScale(float scale) {
    if (scale <= 0) return;
    // The change is measured against the last accepted scale: from 0.5, a move to 0.52 (4%) is
    // ignored and one to 0.53 (6%) is taken. Ignored steps leave scale_ alone, so a slow drift
    // still gets through in the end.
    if (std::fabs(scale - scale_) / scale_ < 0.05f) return;
    scale_ = scale;
    std::vector<std::string> names;
    // The names are copied before the release empties the map. Placeholders are left out, so they
    // are tried again when next asked for.
    for (auto& [n, s] : loaded_)
        if (!s.placeholder) names.push_back(n);
    releaseTextures();
    preload(names);
}

void SpriteStore::install(const RasterizedSprite& r, const SpriteInfo& info) {
    Sprite s;
    s.name = info.name;
    s.size = r.nativeSize;
    s.pivot = info.pivot;
    s.pixelsPerUnit = info.pixelsPerUnit;
    s.border = info.border;
    s.texture = renderer_.createTexture(r.bitmap.width, r.bitmap.height, r.bitmap.pixels.data());
    if (r.fromCache) ++cacheHits_;
    else ++rasterized_;
    loaded_[info.name] = std::move(s);
}

void SpriteStore::preload(const std::vector<std::string>& names) {
    std::vector<SpriteInfo> todo;
    std::set<std::string> seen;
    for (auto& n : names) {
        // A name listed twice must be installed once: a second install would overwrite the entry
        // and lose the first texture's id, leaving it undestroyed.
        if (loaded_.count(n) || !seen.insert(n).second) continue;
        if (const SpriteInfo* info = manifest_.find(n)) todo.push_back(*info);
    }
    if (todo.empty()) return;
    auto results = rasterizeSprites(data_, cache_, todo, scale_);
    // Results are matched to requests by index, so both lists must keep the same order.
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i].error.empty()) {
            placeholder(todo[i].name, {}, results[i].error);
            continue;
        }
        install(results[i], todo[i]);
    }
}

const Sprite& SpriteStore::placeholder(std::string_view name, std::string_view user, const std::string& why) {
    const std::string n(name);
    // The set of warned names survives a release, so a sprite that fails again after a scale
    // change is not logged again.
    if (!warned_.count(n)) {
        warned_.insert(n);
        logFailure("render: sprite \"" + n + "\"" +
                   (user.empty() ? "" : " (used by " + std::string(user) + ")") + " " + why +
                   "; drawing a placeholder");
    }
    Sprite s;
    s.name = n;
    s.texture = placeholderTexture();
    // At the default 100 pixels per unit this is 1.6 world units a side.
    s.size = {160.f, 160.f};
    s.placeholder = true;
    return loaded_[n] = s;
}

TextureId SpriteStore::placeholderTexture() {
    if (!placeholderTexture_) {
        Bitmap b = makePlaceholderBitmap();
        placeholderTexture_ = renderer_.createTexture(b.width, b.height, b.pixels.data());
    }
    return placeholderTexture_;
}

const Sprite& SpriteStore::get(std::string_view name, std::string_view user) {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    const SpriteInfo* info = manifest_.find(name);
    if (!info) return placeholder(name, user, "is not in the art folder");
    auto results = rasterizeSprites(data_, cache_, {*info}, scale_, 1);
    if (!results[0].error.empty()) return placeholder(name, user, "failed to load: " + results[0].error);
    install(results[0], *info);
    // install() files the entry under info->name, so the manifest's entry must carry the name it
    // was found by.
    return loaded_.find(name)->second;
}

}  // namespace engine
