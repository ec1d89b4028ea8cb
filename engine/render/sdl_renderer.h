#pragma once
// Draws through SDL_Renderer: hardware accelerated in a window when the
// machine has a GPU, or the software renderer on an offscreen surface
// (headless runs, screenshots without a display, benchmarks).
#include <memory>
#include <unordered_map>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // A window renderer (accelerated when possible, else software).
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, bool vsync);
    // A software renderer drawing into its own surface of this size.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    ~SdlRenderer() override;

    SDL_Renderer* native() const { return renderer_; }
    bool software() const { return software_; }
    bool isOffscreen() const { return surface_ != nullptr; }
    // Offscreen only: a new surface of this size (window renderers follow their window).
    void resizeOffscreen(int width, int height);

    glm::ivec2 outputSize() const override;
    TextureId createTexture(int w, int h, const uint8_t* rgba, FilterMode filter) override;
    void updateTexture(TextureId id, const uint8_t* rgba) override;
    void setFilter(TextureId id, FilterMode filter) override;
    void destroyTexture(TextureId id) override;
    glm::ivec2 textureSize(TextureId id) const override;
    void clear(const glm::vec4& color) override;
    void fillRect(const ClipRect& rect, const glm::vec4& color) override;
    bool keepsFrame() const override { return software_; }
    void setClip(const std::optional<ClipRect>& clip) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void present() override;
    bool readPixels(Bitmap& out) override;

private:
    SdlRenderer() = default;
    struct Tex {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool software_ = false;
    TextureId next_ = 0;
    std::unordered_map<TextureId, Tex> textures_;
};

}  // namespace engine
