#pragma once
// A renderer that keeps texture sizes and counts draw calls but touches no
// pixels: for tests of what would be drawn and for measuring the engine's
// own per-frame cost.
#include <unordered_map>

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 size = {540, 1080}) : size_(size) {}
    void setOutputSize(glm::ivec2 s) { size_ = s; }

    glm::ivec2 outputSize() const override { return size_; }
    TextureId createTexture(int w, int h, const uint8_t* rgba, FilterMode) override {
        sizes_[++next_] = {w, h};
        notePixels(next_, w, h, rgba);
        return next_;
    }
    void updateTexture(TextureId id, const uint8_t* rgba) override {
        auto it = sizes_.find(id);
        if (it != sizes_.end() && rgba) notePixels(id, it->second.x, it->second.y, rgba);
    }
    void setFilter(TextureId, FilterMode) override {}
    void destroyTexture(TextureId id) override {
        sizes_.erase(id);
        forgetPixels(id);
    }
    glm::ivec2 textureSize(TextureId id) const override {
        auto it = sizes_.find(id);
        return it == sizes_.end() ? glm::ivec2(0) : it->second;
    }
    void clear(const glm::vec4&) override {}
    void fillRect(const ClipRect&, const glm::vec4&) override {}
    // Measures what a frame would draw as a software surface does.
    bool keepsFrame() const override { return true; }
    void setClip(const std::optional<ClipRect>&) override {}
    void drawTriangles(TextureId, const Vertex*, int, const int*, int indexCount) override {
        ++drawCalls_;
        triangles_ += indexCount / 3;
    }
    void present() override {}
    bool readPixels(Bitmap&) override { return false; }
    long long triangles() const { return triangles_; }
    size_t textureCount() const { return sizes_.size(); }

private:
    glm::ivec2 size_;
    TextureId next_ = 0;
    long long triangles_ = 0;
    std::unordered_map<TextureId, glm::ivec2> sizes_;
};

}  // namespace engine
