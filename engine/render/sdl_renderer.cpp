/*
 * Implements the drawing back end on SDL_Renderer, either for a window or for a software surface
 * it owns. Callers hold numeric texture ids; textures_ maps them to SDL textures, and pixel or
 * filter changes are reported to the base class so its opacity, uniformity and version answers
 * stay current. A frame goes through clear or fillRect, then setClip and drawTriangles, and ends
 * with present. Clearing and filling both switch the clip off, so a clip has to be set after them.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

// drawTriangles casts Vertex pointers straight to SDL_Vertex, so size and member offsets have to
// agree; changing Vertex alone stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, bool vsync) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!r->renderer_) {
        log(std::string("render: no accelerated renderer (") + SDL_GetError() + "), using software");
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        r->software_ = true;
    }
    if (!r->renderer_) {
        log(std::string("render: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->renderer_, &info) == 0) {
        // The driver's own flags override the earlier guess, because keepsFrame() answers from
        // software_ and decides whether a frame may redraw just its changed parts.
        r->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log(std::string("render: using the \"") + info.name + "\" renderer");
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->software_ = true;
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        log(std::string("render: cannot create an offscreen surface: ") + SDL_GetError());
        // Dropping r runs the destructor, which copes with a renderer or surface that was never
        // made; the same holds for the return below.
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        log(std::string("render: cannot create a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

// The order matters: SDL_DestroyRenderer also frees the renderer's textures, so they go first, and
// the surface goes last because the software renderer draws into it.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Does nothing for a window renderer, which has no surface_, or when the size is unchanged.
// Otherwise all texture ids handed out before become unknown; next_ keeps counting, so new
// textures don't take over old ids.
void SdlRenderer::resizeOffscreen(int width, int height) {
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    // Textures belong to the renderer; keep their pixels by reading them back
    // is not possible, so the caller re-creates its textures after a resize.
    for (auto& [id, t] : textures_) {
        SDL_DestroyTexture(t.texture);
        forgetPixels(id);
    }
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

glm::ivec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

TextureId SdlRenderer::createTexture(int w, int h, const uint8_t* rgba, FilterMode filter) {
    // 0 is the failure result and never a real id, since the counter is incremented before use and
    // the first texture gets 1.
    if (!renderer_ || w <= 0 || h <= 0) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        log(std::string("render: cannot create a ") + std::to_string(w) + "x" + std::to_string(h) +
            " texture: " + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == FilterMode::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    const TextureId id = ++next_;
    textures_[id] = {t, w, h};
    // Without pixels the texture counts as neither opaque nor uniform until updateTexture supplies
    // some, but it still gets a version.
    notePixels(id, w, h, rgba);
    return id;
}

void SdlRenderer::updateTexture(TextureId id, const uint8_t* rgba) {
    auto it = textures_.find(id);
    if (it == textures_.end() || !rgba) return;
    SDL_UpdateTexture(it->second.texture, nullptr, rgba, it->second.w * 4);
    notePixels(id, it->second.w, it->second.h, rgba);
}

void SdlRenderer::setFilter(TextureId id, FilterMode filter) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_SetTextureScaleMode(it->second.texture,
                            filter == FilterMode::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The same pixels look different when scaled with another filter, so the version has to move
    // on as well.
    noteChanged(id);
}

void SdlRenderer::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    forgetPixels(id);
}

glm::ivec2 SdlRenderer::textureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : glm::ivec2(it->second.w, it->second.h);
}

void SdlRenderer::clear(const glm::vec4& c) {
    if (!renderer_) return;
    // Clamps before scaling so out-of-range colours can't wrap in a byte: 1.2 gives 255, and 0.5
    // gives 127.5, rounded to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::fillRect(const ClipRect& rect, const glm::vec4& c) {
    if (!renderer_ || rect.w <= 0 || rect.h <= 0) return;
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
    // With blending off the colour replaces what is there, alpha included, instead of mixing with
    // the previous frame's pixels. Blending is switched back on at the end, as the constructing
    // functions set it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setClip(const std::optional<ClipRect>& clip) {
    if (!renderer_) return;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Negative sizes, as from masks that don't overlap, become 0.
    SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (!renderer_ || indexCount <= 0) return;
    // With id 0 or an unknown id this stays null, and SDL fills the triangles with their vertex
    // colours alone.
    SDL_Texture* t = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        if (it != textures_.end()) t = it->second.texture;
    }
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
}

void SdlRenderer::present() {
    if (!renderer_) return;
    // An offscreen surface has no window to show; flushing runs SDL's queued commands so that the
    // pixels really are in the surface.
    if (surface_) SDL_RenderFlush(renderer_);
    else SDL_RenderPresent(renderer_);
}

bool SdlRenderer::readPixels(Bitmap& out) {
    if (!renderer_) return false;
    const glm::ivec2 size = outputSize();
    if (size.x <= 0 || size.y <= 0) return false;
    // From here on the caller's bitmap is already replaced, even if the read below fails and false
    // is returned.
    out = Bitmap(size.x, size.y);
    SDL_RenderFlush(renderer_);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), size.x * 4) ==
           0;
}

}  // namespace engine
