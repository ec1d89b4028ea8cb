/*
 * Takes a frame from the scene to pixels. buildFrame collects world and interface items into one
 * sorted list, drawFrame compares its signature with the last one, and on a change rasterize
 * repaints the parts that differ. The list, the hit areas and the record of drawn objects stay
 * after the frame, so hit tests, screen rectangles and visibility checks answer from the last
 * build. Loading a scene settles orientation and art scales before it prepares the sprites.
 */
#include "engine/render/render_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/art/raster_cache.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"
#include "engine/render/camera.h"
#include "engine/render/dirty_region.h"
#include "engine/render/input_bridge.h"
#include "engine/render/null_renderer.h"
#include "engine/render/renderable.h"
#include "engine/render/screenshot.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_store.h"
#include "engine/render/window_size.h"
#include "engine/render/writable_texture.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pass.h"

namespace engine {

ENGINE_SYSTEM(900, "render", [](Engine& e) { e.addSystem(std::make_unique<RenderSystem>(e)); })

glm::u8vec4 toColor8(const glm::vec4& c) {
    // Clamping comes before the cast, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5,
    // rounded to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A renderer passed in is used as it is. Otherwise a window is tried first, then the null renderer
// if a headless run asks for it, then an offscreen surface. The choice must be settled before the
// caches below take their reference to it.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer)
    : engine_(engine), renderer_(std::move(renderer)) {
    const EngineConfig& cfg = engine.config();
    if (!cfg.lang.empty()) language_ = cfg.lang;
    if (!renderer_) {
        if (!cfg.headless && SDL_WasInit(SDL_INIT_VIDEO)) {
            const glm::ivec2 size = firstWindowSize();
            window_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (!window_) log(std::string("render: cannot open a window: ") + SDL_GetError());
            else renderer_ = SdlRenderer::forWindow(window_, true);
        }
        if (!renderer_ && cfg.headless && cfg.nullRenderer)
            renderer_ = std::make_unique<NullRenderer>(
                glm::ivec2(std::max(1, cfg.width), std::max(1, cfg.height)));
        if (!renderer_) {
            renderer_ = SdlRenderer::offscreen(std::max(1, cfg.width), std::max(1, cfg.height));
        }
    }
    fonts_ = std::make_unique<FontCatalog>();
    fonts_->load(engine.data());
    text_ = std::make_unique<TextCache>(*renderer_, *fonts_);
    sprites_ = std::make_unique<SpriteStore>(*renderer_, engine.data(),
                                             RasterCache(RasterCache::defaultDir()));
    worldSprites_ = std::make_unique<SpriteStore>(*renderer_, engine.data(),
                                                  RasterCache(RasterCache::defaultDir()));
    connectInput(*this);
    engine.scenes().addLoadedListener([this](const std::string&) { onSceneLoaded(); });
    engine.addObjectAnnotator([this](const GameObject& o) -> std::string {
        auto r = screenRect(o);
        if (!r) return "";
        char buf[96];
        std::snprintf(buf, sizeof buf, "rect=(%.0f,%.0f %.0fx%.0f)", r->x, r->y, r->z, r->w);
        return buf;
    });
}

// Picks the remembered size, or the configured one if none can be read, and fits it to the
// display's usable area. An explicitly given size skips both steps, and so does a failed display
// query.
glm::ivec2 RenderSystem::firstWindowSize() const {
    const EngineConfig& cfg = engine_.config();
    const glm::ivec2 configured(cfg.width, cfg.height);
    if (cfg.sizeGiven) return configured;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return configured;
    const glm::ivec2 wanted = readWindowSize(windowSizeFile(storePath())).value_or(configured);
    const glm::ivec2 size = fitWindowToDisplay(wanted, {usable.w, usable.h});
    log("render: window " + std::to_string(size.x) + "x" + std::to_string(size.y) + " on a display of " +
        std::to_string(usable.w) + "x" + std::to_string(usable.h) + " usable pixels");
    return size;
}

std::string RenderSystem::storePath() const {
    const EngineConfig& cfg = engine_.config();
    return cfg.prefsPath.empty() ? defaultPrefsPath() : cfg.prefsPath;
}

// Needs the window to exist still, so the destructor calls it first. Runs with a given size or
// in-memory preferences leave the stored size alone.
void RenderSystem::rememberWindowSize() {
    if (!window_ || engine_.config().sizeGiven || engine_.config().prefsInMemory) return;
    // A maximized or full-screen window says nothing about the size the player likes.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w >= 64 && h >= 64) writeWindowSize(windowSizeFile(storePath()), {w, h});
}

RenderSystem::~RenderSystem() {
    rememberWindowSize();
    // The caches hold on to the renderer, so they go before it, and the text cache goes before the
    // fonts it was built with. The window goes last because the renderer may still draw into it.
    text_.reset();
    sprites_.reset();
    worldSprites_.reset();
    fonts_.reset();
    if (renderer_) WritableTexture::forgetRenderer(*renderer_);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 RenderSystem::outputSize() const { return renderer_->outputSize(); }

// Output pixels per window unit, measured on the width: 1080 pixels across a window 540 wide give
// 2. Without a window the ratio is 1 and coordinates pass through unchanged.
float RenderSystem::pixelRatio() const {
    if (!window_) return 1.f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(outputSize().x) / static_cast<float>(w) : 1.f;
}

void RenderSystem::setLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    forceRedraw_ = true;
}

// Index 1 stands for Default: empty and unknown names both get it. An unknown name is logged once,
// as insert tells whether it is new.
int RenderSystem::sortingLayerIndex(const std::string& name) {
    if (name.empty()) return 1;
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    if (warnedLayers_.insert(name).second)
        log("render: unknown sorting layer \"" + name + "\", using Default");
    return 1;
}

void RenderSystem::handleEvent(const SDL_Event& ev) {
    if (ev.type == SDL_WINDOWEVENT) {
        forceRedraw_ = true;
    } else if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F12 && !ev.key.repeat) {
        // This only marks the request; the next drawFrame takes the picture. The forced redraw is
        // needed because an unchanged frame would not reach that code.
        screenshotRequested_ = true;
        forceRedraw_ = true;
    } else if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
        resetGraphics();
    }
}

// Drops sprite textures, cached text and writable textures made for this renderer. With
// drawnValid_ false the next rasterize paints the whole screen, since the surface no longer
// matches the recorded frame.
void RenderSystem::resetGraphics() {
    sprites_->releaseTextures();
    worldSprites_->releaseTextures();
    text_->clear();
    WritableTexture::forgetRenderer(*renderer_);
    forceRedraw_ = true;
    drawnValid_ = false;
}

// The order matters: turning the screen changes the output size, that size decides the art scales,
// and the sprites are prepared at those scales.
void RenderSystem::onSceneLoaded() {
    bool landscape = false;
    for (Canvas* c : engine_.world().findComponents<Canvas>()) landscape = landscape || c->landscape;
    wantLandscape_ = landscape;
    applyOrientation();
    // Rasterize everything the new scene names at once, on several threads.
    std::vector<std::string> uiNames, worldNames;
    engine_.world().forEachObject([&](GameObject& o) {
        for (auto& c : o.components())
            if (auto* u = dynamic_cast<SpriteUser*>(c.get()))
                u->listSprites(u->inWorld() ? worldNames : uiNames);
    });
    updateArtScales(Camera::main(engine_.world()));
    auto counts = [this] {
        return std::make_pair(sprites_->rasterizedCount() + worldSprites_->rasterizedCount(),
                              sprites_->cacheHits() + worldSprites_->cacheHits());
    };
    const auto before = counts();
    const auto t0 = SDL_GetTicks64();
    // With shared art the world names join the interface's list, because sprites_ then serves
    // both; otherwise each store prepares its own at its own scale.
    if (sharedWorldArt_) uiNames.insert(uiNames.end(), worldNames.begin(), worldNames.end());
    else worldSprites_->preload(worldNames);
    sprites_->preload(uiNames);
    const auto after = counts();
    const int rasterized = after.first - before.first, cached = after.second - before.second;
    if (rasterized + cached > 0)
        log("render: " + std::to_string(rasterized + cached) + " sprites ready (" +
            std::to_string(rasterized) + " rasterized, " + std::to_string(cached) + " from the cache) in " +
            std::to_string(SDL_GetTicks64() - t0) + " ms");
    forceRedraw_ = true;
}

void RenderSystem::applyOrientation() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, wantLandscape_ ? "LandscapeLeft LandscapeRight" : "Portrait");
    const glm::ivec2 out = outputSize();
    const bool isLandscape = out.x > out.y;
    // Only a mismatch swaps the sides: a portrait 540x1080 output becomes 1080x540 for a landscape
    // scene. A square output is left alone.
    if (isLandscape == wantLandscape_ || out.x == out.y) return;
    if (window_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_SetWindowSize(window_, h, w);
    } else if (auto* sdl = dynamic_cast<SdlRenderer*>(renderer_.get()); sdl && sdl->isOffscreen()) {
        resetGraphics();
        sdl->resizeOffscreen(out.y, out.x);
    } else if (auto* none = dynamic_cast<NullRenderer*>(renderer_.get())) {
        none->setOutputSize({out.y, out.x});
    }
}

float RenderSystem::uiArtScale() const {
    // Interface art is drawn at the canvas scale.
    const glm::vec2 out(outputSize());
    return std::min(4.f,
                    canvasScale(out, out.x > out.y ? glm::vec2(2160, 1080) : glm::vec2(1080, 2160), 0.5f));
}

float RenderSystem::worldArtScale(Camera* cam) const {
    // World art at the camera's pixels per unit over the art's 100 reference
    // pixels per unit.
    if (cam) {
        CameraView v = cam->view();
        v.screen = glm::vec2(outputSize());
        // A view of 150 pixels per unit gives 1.5; 500 would give 5 and is held at 4.
        return std::min(4.f, v.pixelsPerUnit() / 100.f);
    }
    return uiArtScale();
}

// Has to run before drawing or preloading, since sharedWorldArt_ decides which store
// worldSprites() hands out.
void RenderSystem::updateArtScales(Camera* cam) {
    const float ui = uiArtScale(), world = worldArtScale(cam);
    sprites_->setScale(ui);
    // The usual case: the camera shows art at the interface's scale, and
    // one texture per sprite serves both.
    sharedWorldArt_ = std::fabs(world - ui) <= 0.05f * ui;
    // At an interface scale of 1.0, a world scale of 1.04 is still shared, while 1.1 is more than
    // 5 percent off and uses its own store.
    if (!sharedWorldArt_) worldSprites_->setScale(world);
}

SpriteStore& RenderSystem::worldSprites() { return sharedWorldArt_ ? *sprites_ : *worldSprites_; }

// Collects and sorts the frame without drawing a pixel. Without a main camera only the interface
// is collected.
void RenderSystem::buildFrame() {
    list_.clear();
    hits_.clear();
    World& world = engine_.world();
    const glm::vec2 out(outputSize());
    // The main camera is looked up once per frame: the search walks the world.
    frameCamera_ = Camera::main(world);
    updateArtScales(frameCamera_);
    if (Camera* cam = frameCamera_) {
        CameraView view = cam->view();
        view.screen = out;
        WorldDrawContext ctx{*this, list_, view};
        for (WorldRenderable* r : world.findComponents<WorldRenderable>()) {
            auto* c = dynamic_cast<Component*>(r);
            if (c && c->enabled()) r->drawWorld(ctx);
        }
    }
    drawInterface(*this, world, list_);
    list_.sort();
    drawnSources_.clear();
    const GameObject* last = nullptr;
    for (const DrawItem& it : list_.items())
        if (it.source && it.source != last) {
            last = it.source;
            drawnSources_.try_emplace(it.source, it.source->aliveToken());
        }
}

// Looks up the address without following it, so the object may already be destroyed. A new object
// at a reused address is not mistaken for the drawn one, because the stored token belonged to the
// old object and has expired.
bool RenderSystem::drawnAlive(const GameObject* o) const {
    auto it = drawnSources_.find(o);
    return it != drawnSources_.end() && !it->second.expired();
}

// Builds in any case, then draws only if forced or if the signature or output size changed. The
// force argument gets past the unseen-frame shortcut but does not by itself repaint the whole
// screen: rasterize decides that from forceRedraw_ and the state of the surface.
void RenderSystem::drawFrame(bool force) {
    buildFrame();
    const glm::ivec2 out = outputSize();
    uint64_t sig = list_.signature() ^ (static_cast<uint64_t>(out.x) << 32 | static_cast<uint32_t>(out.y));
    const bool changed = force || forceRedraw_ || sig != lastSignature_ || out != lastOutput_;
    changedLastFrame_ = changed;
    if (changed && !engine_.config().drawUnseenFrames && !force && !screenshotRequested_) {
        // Nobody sees this frame: it stays built (hit testing, drawn state)
        // and counts as drawn; its pixels are made when a screenshot asks.
        ++framesDrawn_;
        lastSignature_ = sig;
        lastOutput_ = out;
        forceRedraw_ = false;
    } else if (changed) {
        glm::vec4 bg{0.11f, 0.09f, 0.14f, 1.f};
        if (frameCamera_) bg = frameCamera_->backgroundColor;
        rasterize(bg);
        if (screenshotRequested_) {
            screenshotRequested_ = false;
            Bitmap shot;
            const std::string path = engine_.config().outDir + "/screenshot-" +
                                     std::to_string(++screenshotCounter_) + ".png";
            std::string err;
            if (renderer_->readPixels(shot) && savePng(shot, path, &err)) log("render: screenshot " + path);
            else logFailure("render: screenshot failed: " + err);
        }
        renderer_->present();
        ++framesDrawn_;
        lastSignature_ = sig;
        lastOutput_ = out;
        forceRedraw_ = false;
    }
    // Runs on unchanged frames as well, so the text cache is told of each frame that was built.
    text_->endFrame();
}

// Relies on the list being sorted already, since coverItem returns an index in drawing order.
// Repaints either everything or only the rectangles that differ from drawnFrame_.
void RenderSystem::rasterize(const glm::vec4& background) {
    const glm::ivec2 out = outputSize();
    const double screen = double(out.x) * double(out.y);
    // Under a full-screen opaque cover neither the background nor anything
    // before the cover shows.
    const std::optional<size_t> cover = list_.coverItem(out, *renderer_);
    const size_t first = cover.value_or(0);
    std::vector<FrameItem> frame = summarizeFrame(list_, *renderer_, out, first, !cover, background);
    // The surface holds the last frame drawn: only what differs from it is
    // drawn again, unless the surface may have lost it.
    bool whole = forceRedraw_ || !drawnValid_ || out != drawnOutput_ || !renderer_->keepsFrame();
    DirtyRegion region;
    if (!whole) {
        // On a 540x1080 output, 583200 pixels, the limit below is 408240: a larger region is drawn
        // as a whole frame.
        region = diffFrames(drawnFrame_, frame);
        enclosePartialItems(region, frame);
        // Past most of the screen, one pass over everything is cheaper.
        whole = region.area() > 0.7 * screen;
    }
    renderer_->resetStats();
    if (whole) {
        if (!cover) renderer_->clear(background);
        list_.submit(*renderer_);
        lastPixels_ = list_.lastPixels() + (cover ? 0.0 : screen);
    } else {
        lastPixels_ = 0;
        // An empty region draws nothing and the surface keeps its picture. Each rectangle gets its
        // background before its items, as old pixels would otherwise show through transparent
        // parts.
        for (const ClipRect& r : region.rects()) {
            if (!cover) {
                renderer_->fillRect(r, background);
                lastPixels_ += double(r.w) * double(r.h);
            }
            list_.submitInside(*renderer_, first, r);
            lastPixels_ += list_.lastPixels();
        }
    }
    lastDrawCalls_ = renderer_->drawCalls();
    // Replaced only here, so after frames that were counted but not drawn the next diff still
    // starts from what the surface really holds.
    drawnFrame_ = std::move(frame);
    drawnValid_ = true;
    drawnOutput_ = out;
}

void RenderSystem::render() { drawFrame(false); }

// Forces the frame because its pixels may not exist yet: with unseen frames switched off,
// drawFrame only builds and counts them.
bool RenderSystem::saveScreenshot(const std::string& path) {
    drawFrame(true);
    Bitmap shot;
    if (!renderer_->readPixels(shot)) {
        logFailure("render: cannot read the frame's pixels for " + path);
        return false;
    }
    std::string err;
    if (!savePng(shot, path, &err)) {
        logFailure("render: cannot write " + path + ": " + err);
        return false;
    }
    return true;
}

// Reads hits_ from its last entry back, so the object recorded last comes first. An object is
// listed once, and entries whose object died or went inactive since the build are passed over.
std::vector<GameObject*> RenderSystem::hitTestUi(const glm::vec2& windowPoint) const {
    const glm::vec2 p = windowPoint * pixelRatio();
    std::vector<GameObject*> out;
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (!it->object || it->alive.expired() || !it->object->activeInHierarchy()) continue;
        if (it->clip) {
            const ClipRect& c = *it->clip;
            if (p.x < c.x || p.y < c.y || p.x > c.x + c.w || p.y > c.y + c.h) continue;
        }
        // Inside the (convex) quad when on the same side of all four edges.
        int pos = 0, neg = 0;
        // For a square from (0, 0) to (10, 10), the point (5, 5) gives 50 on all four edges and
        // hits; (15, 5) gives 50 on the top edge but -50 on the right one and misses. A point on
        // an edge gives 0 there, which counts for neither side.
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 a = it->corners[i], b = it->corners[(i + 1) % 4];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            if (cross > 0) ++pos;
            else if (cross < 0) ++neg;
        }
        // A quad without area (scaled to zero) takes no touch.
        if ((pos == 0 || neg == 0) && pos + neg > 0)
            if (std::find(out.begin(), out.end(), it->object) == out.end()) out.push_back(it->object);
    }
    return out;
}

// Gives x, y, width and height in window units. A laid-out RectTransform answers directly;
// otherwise the box encloses the vertices the object itself put into the last built list, children
// not included. Pixels from 100 to 300 at a ratio of 2 give x 50 and width 100.
std::optional<glm::vec4> RenderSystem::screenRect(const GameObject& o) const {
    if (!o.activeInHierarchy()) return std::nullopt;
    const float ratio = pixelRatio();
    if (auto* rt = o.getComponent<RectTransform>(); rt && rt->laidOut()) return rt->screenBounds() / ratio;
    bool any = false;
    glm::vec2 lo(0.f), hi(0.f);
    const auto& verts = list_.vertices();
    for (const DrawItem& it : list_.items()) {
        if (it.source != &o || !drawnAlive(it.source)) continue;
        for (uint32_t i = 0; i < it.vertexCount; ++i) {
            const glm::vec2 p = verts[it.firstVertex + i].position;
            if (!any) lo = hi = p;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return glm::vec4(lo, hi - lo) / ratio;
}

bool RenderSystem::isDrawn(const GameObject& o) const {
    if (!o.activeInHierarchy()) return false;
    const glm::vec2 out(outputSize());
    const auto& verts = list_.vertices();
    for (const DrawItem& it : list_.items()) {
        // Items of descendants count for the object too. drawnAlive has to be tested before
        // isChildOf, which is called on the source and needs it alive.
        if (!it.source || !drawnAlive(it.source) || (it.source != &o && !it.source->isChildOf(&o))) continue;
        glm::vec2 lo(1e30f), hi(-1e30f);
        bool visibleAlpha = false;
        for (uint32_t i = 0; i < it.vertexCount; ++i) {
            const Vertex& v = verts[it.firstVertex + i];
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            visibleAlpha = visibleAlpha || v.color.a > 0;
        }
        // An item with zero alpha at every vertex is on the list but shows nothing.
        if (!visibleAlpha) continue;
        glm::vec2 clo(0.f), chi = out;
        if (it.clip >= 0) {
            const ClipRect& c = list_.clips()[static_cast<size_t>(it.clip)];
            clo = glm::max(clo, glm::vec2(c.x, c.y));
            chi = glm::min(chi, glm::vec2(c.x + c.w, c.y + c.h));
        }
        // The comparisons are strict: a box from x -20 to 0 only touches the screen's left edge
        // and doesn't count.
        if (hi.x > clo.x && hi.y > clo.y && lo.x < chi.x && lo.y < chi.y) return true;
    }
    return false;
}

}  // namespace engine
