#pragma once
// Draws the world through the main camera and the interface canvases over
// it, once per frame, into a window (accelerated when there is a GPU) or,
// headless, into an offscreen software surface.
//
// A frame is first collected into a draw list; when it is identical to the
// last drawn frame (nothing moved, no text or texture changed) nothing is
// drawn or presented, so an idle screen costs almost nothing. On a surface
// that keeps its pixels (software), a changed frame redraws only the
// rectangles where it differs from the frame on the surface.
//
// For the input code:
//   hitTestUi(point)   interface elements that take touches under a window
//                      point (SDL window coordinates), front-most first;
//                      respects masks and inactive objects.
//   screenRect(obj)    an element's (or sprite's) rectangle on screen in
//                      window coordinates, from the last drawn frame.
//   Camera::main(world)->screenToWorld(point) for world points.
//   Button::press() / Button::setPressed(bool) for buttons.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/system.h"
#include "engine/render/dirty_region.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace engine {

class Engine;
class GameObject;
class SpriteStore;
class FontCatalog;
class TextCache;
class Camera;
class WritableTexture;

// A touch target recorded while the interface was drawn.
struct UiHitTarget {
    GameObject* object = nullptr;
    std::weak_ptr<char> alive;     // the object's token: hit tests skip destroyed objects
    glm::vec2 corners[4];          // output pixels
    std::optional<ClipRect> clip;  // enclosing masks
};

class RenderSystem : public System {
public:
    // `renderer` null: a window (or an offscreen surface when headless) is made.
    explicit RenderSystem(Engine& engine, std::unique_ptr<Renderer> renderer = nullptr);
    ~RenderSystem() override;

    void handleEvent(const SDL_Event& ev) override;
    void render() override;
    bool busy() const override { return changedLastFrame_; }

    // Builds and (when changed, or `force`) draws one frame now.
    void drawFrame(bool force = false);
    // Renders the current frame and writes it as a PNG. False (logged) on failure.
    bool saveScreenshot(const std::string& path);
    // Marks the next frame as changed even if it looks the same (window exposed).
    void requestRedraw() { forceRedraw_ = true; }
    // Called after each scene load: turns the window for landscape scenes
    // and rasterizes the scene's sprites up front.
    void onSceneLoaded();
    bool wantsLandscape() const { return wantLandscape_; }

    Renderer& renderer() { return *renderer_; }
    // Sprites rasterized for the interface's scale, and for the world camera's.
    SpriteStore& sprites() { return *sprites_; }
    SpriteStore& worldSprites();
    FontCatalog& fonts() { return *fonts_; }
    TextCache& text() { return *text_; }
    Engine& engine() { return engine_; }

    // Output size in pixels, and pixels per window coordinate (high DPI).
    glm::ivec2 outputSize() const;
    float pixelRatio() const;

    // The interface language; picks each label's font chain.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code);

    // Sorting layers, back to front. Default: Background, Default, Foreground, Effects.
    void setSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    int sortingLayerIndex(const std::string& name);

    std::vector<GameObject*> hitTestUi(const glm::vec2& windowPoint) const;
    std::optional<glm::vec4> screenRect(const GameObject& o) const;  // x, y, w, h (window coordinates)
    // Active in the hierarchy and something of it (or of its children) was
    // drawn inside the screen and its clip in the last frame.
    bool isDrawn(const GameObject& o) const;

    const DrawList& lastFrame() const { return list_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    // Pixels written by the last drawn frame (clear included; only the
    // changed part when that was all it redrew); over the
    // screen's pixel count it says how many screens a frame costs.
    double lastPixelsDrawn() const { return lastPixels_; }

    // Used by the interface pass.
    std::vector<UiHitTarget>& hitTargets() { return hits_; }

private:
    float uiArtScale() const;
    float worldArtScale(Camera* cam) const;
    void updateArtScales(Camera* cam);
    void buildFrame();
    // Writes the built frame's pixels: the whole frame, or only the part
    // that differs from the frame the surface holds.
    void rasterize(const glm::vec4& background);
    void applyOrientation();
    void resetGraphics();

    Engine& engine_;
    // The window's size at start (fitted to the display, or remembered), and
    // the size remembered for the next start.
    glm::ivec2 firstWindowSize() const;
    std::string storePath() const;
    void rememberWindowSize();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontCatalog> fonts_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<SpriteStore> worldSprites_;
    bool sharedWorldArt_ = true;
    DrawList list_;
    Camera* frameCamera_ = nullptr;  // the main camera of the frame being built
    std::vector<UiHitTarget> hits_;
    // Objects drawn in the last frame, watched: queries after the frame
    // skip objects destroyed since (their addresses may be reused).
    std::unordered_map<const GameObject*, std::weak_ptr<char>> drawnSources_;
    bool drawnAlive(const GameObject* o) const;
    std::vector<std::string> layers_{"Background", "Default", "Foreground", "Effects"};
    std::set<std::string> warnedLayers_;
    std::string language_ = "en";
    uint64_t lastSignature_ = 0;
    uint64_t framesDrawn_ = 0;
    int lastDrawCalls_ = 0;
    double lastPixels_ = 0;
    bool forceRedraw_ = true;
    // The frame the surface holds (its pixel writers), to draw only changes.
    std::vector<FrameItem> drawnFrame_;
    bool drawnValid_ = false;
    glm::ivec2 drawnOutput_{0};
    bool changedLastFrame_ = true;
    bool screenshotRequested_ = false;
    bool wantLandscape_ = false;
    int screenshotCounter_ = 0;
    glm::ivec2 lastOutput_{0};
};

}  // namespace engine
