#pragma once
// Sprites ready to draw: the art manifest plus one texture per sprite,
// rasterized for the current screen scale. A scene's sprites are prepared
// together when it loads (in parallel, through the disk cache); a sprite
// asked for later is rasterized on the spot. A missing or broken sprite
// becomes a placeholder, logged once with its name and who asked for it.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/art/raster_cache.h"
#include "engine/art/sprite_manifest.h"
#include "engine/render/renderer.h"

namespace engine {

class DataFolder;

struct Sprite {
    std::string name;
    TextureId texture = 0;
    glm::vec2 size{64.f};  // reference pixels
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100.f;
    glm::vec4 border{0.f};  // left, top, right, bottom (reference pixels)
    bool placeholder = false;
    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

class SpriteStore {
public:
    SpriteStore(Renderer& renderer, const DataFolder& data, RasterCache cache);
    ~SpriteStore();

    SpriteManifest& manifest() { return manifest_; }
    // Screen pixels per reference pixel. A change of more than a few percent
    // drops the textures so they are rasterized again, crisp, at the new size.
    void setScale(float scale);
    float scale() const { return scale_; }

    // Prepares these sprites at once (threads, disk cache). Unknown names are skipped.
    void preload(const std::vector<std::string>& names);
    // The sprite, loading it if needed; a placeholder for unknown names.
    // `user` names the asking object for the log line.
    const Sprite& get(std::string_view name, std::string_view user = {});
    // The striped texture of placeholders.
    TextureId placeholderTexture();
    bool has(std::string_view name) const { return manifest_.find(name) != nullptr; }
    // Drops every texture (the renderer was recreated).
    void releaseTextures();
    int rasterizedCount() const { return rasterized_; }
    int cacheHits() const { return cacheHits_; }

private:
    void install(const struct RasterizedSprite& r, const SpriteInfo& info);
    const Sprite& placeholder(std::string_view name, std::string_view user, const std::string& why);

    Renderer& renderer_;
    const DataFolder& data_;
    RasterCache cache_;
    SpriteManifest manifest_;
    float scale_ = 0.5f;
    std::map<std::string, Sprite, std::less<>> loaded_;
    std::set<std::string, std::less<>> warned_;
    TextureId placeholderTexture_ = 0;
    int rasterized_ = 0;
    int cacheHits_ = 0;
};

}  // namespace engine
