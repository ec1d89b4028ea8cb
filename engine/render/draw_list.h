#pragma once
// One frame's drawing, collected before anything is drawn. Each item is a
// run of triangles with one texture and one clip rectangle. World items are
// sorted by sorting layer, then order in layer, then depth (larger z is
// farther and drawn first), then submission order; interface items keep
// submission (tree) order and come after the world. Neighbouring items that
// share texture and clip are drawn in one call, which gets only its own
// vertices and indices (the software renderer's cost grows with what a call
// is handed). Everything under the last full-screen opaque quad is hidden
// and not drawn at all.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class GameObject;

struct DrawKey {
    int pass = 0;     // 0 world, 1.. interface canvases (by their sort order)
    int layer = 0;    // sorting layer index
    int order = 0;    // order in layer
    float depth = 0;  // world z (farther first)
};

struct DrawItem {
    DrawKey key;
    uint32_t sequence = 0;
    TextureId texture = 0;
    int clip = -1;  // index into clips(), -1 = none
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    const GameObject* source = nullptr;
    // The content version of a painted texture: a repainted canvas under the
    // same texture id must still change the frame's signature.
    uint64_t revision = 0;
};

class DrawList {
public:
    void clear();

    // Starts an item; vertices and indices (relative to the item's first
    // vertex) follow through addQuad / addVertex / addIndex.
    void begin(const DrawKey& key, TextureId texture, int clip, const GameObject* source);
    // Sets the content version of the item being built (painted textures).
    void setRevision(uint64_t revision) { current_.revision = revision; }
    uint32_t addVertex(const Vertex& v);
    void addIndex(uint32_t relative);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void end();

    int addClip(const ClipRect& r);
    const std::vector<ClipRect>& clips() const { return clips_; }

    // Sorts and issues the draw calls from the first visible item on;
    // returns the number of calls.
    int submit(Renderer& renderer);
    // After sort: draws the items from `first` on, only inside `region`
    // (what a frame redraws when little changed); returns the calls.
    int submitInside(Renderer& renderer, size_t first, const ClipRect& region);
    // Sorts items into drawing order (submit does this too).
    void sort();
    // After sort: the index of the last item that covers the whole screen
    // of this size with opaque pixels (nothing before it shows), if any.
    std::optional<size_t> coverItem(glm::ivec2 screen, const Renderer& renderer) const;
    // Pixels the last submit (or submitInside) drew (triangle areas inside their clips and
    // the screen), to compare with the screen's size.
    double lastPixels() const { return lastPixels_; }

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // A digest of everything that would be drawn, to skip unchanged frames.
    uint64_t signature() const;

private:
    int drawFrom(Renderer& renderer, size_t first, const ClipRect* region);

    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> batch_;
    std::vector<Vertex> batchVertices_;
    double lastPixels_ = 0;
    std::vector<ClipRect> clips_;
    DrawItem current_;
    bool open_ = false;
    uint32_t sequence_ = 0;
};

}  // namespace engine
