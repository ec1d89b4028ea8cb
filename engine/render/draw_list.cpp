#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace engine {

void DrawList::clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    open_ = false;
    sequence_ = 0;
}

void DrawList::begin(const DrawKey& key, TextureId texture, int clip, const GameObject* source) {
    if (open_) end();
    current_ = DrawItem{};
    current_.key = key;
    current_.texture = texture;
    current_.clip = clip;
    current_.source = source;
    current_.sequence = sequence_++;
    current_.firstVertex = static_cast<uint32_t>(vertices_.size());
    current_.firstIndex = static_cast<uint32_t>(indices_.size());
    open_ = true;
}

uint32_t DrawList::addVertex(const Vertex& v) {
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1 - current_.firstVertex);
}

void DrawList::addIndex(uint32_t relative) {
    indices_.push_back(static_cast<int>(current_.firstVertex + relative));
}

void DrawList::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const uint32_t i = addVertex(a);
    addVertex(b);
    addVertex(c);
    addVertex(d);
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) addIndex(i + k);
}

void DrawList::end() {
    if (!open_) return;
    current_.vertexCount = static_cast<uint32_t>(vertices_.size()) - current_.firstVertex;
    current_.indexCount = static_cast<uint32_t>(indices_.size()) - current_.firstIndex;
    if (current_.indexCount > 0) items_.push_back(current_);
    open_ = false;
}

int DrawList::addClip(const ClipRect& r) {
    clips_.push_back(r);
    return static_cast<int>(clips_.size() - 1);
}

void DrawList::sort() {
    if (open_) end();
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key.pass != b.key.pass) return a.key.pass < b.key.pass;
        if (a.key.pass == 0) {
            if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
            if (a.key.order != b.key.order) return a.key.order < b.key.order;
            if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        }
        return a.sequence < b.sequence;
    });
}

int DrawList::submit(Renderer& renderer) {
    sort();
    int calls = 0;
    size_t i = 0;
    while (i < items_.size()) {
        const TextureId tex = items_[i].texture;
        const int clip = items_[i].clip;
        batch_.clear();
        size_t j = i;
        while (j < items_.size() && items_[j].texture == tex && items_[j].clip == clip) {
            const DrawItem& it = items_[j];
            batch_.insert(batch_.end(), indices_.begin() + it.firstIndex,
                          indices_.begin() + it.firstIndex + it.indexCount);
            ++j;
        }
        if (clip >= 0) renderer.setClip(clips_[static_cast<size_t>(clip)]);
        else renderer.setClip(std::nullopt);
        renderer.drawTriangles(tex, vertices_.data(), static_cast<int>(vertices_.size()), batch_.data(),
                               static_cast<int>(batch_.size()));
        ++calls;
        i = j;
    }
    renderer.setClip(std::nullopt);
    return calls;
}

uint64_t DrawList::signature() const {
    // FNV-1a over the items' drawing state and their geometry.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const DrawItem& it : items_) {
        mix(&it.texture, sizeof it.texture);
        mix(&it.clip, sizeof it.clip);
        mix(&it.key, sizeof it.key);
        mix(&it.revision, sizeof it.revision);
        mix(vertices_.data() + it.firstVertex, it.vertexCount * sizeof(Vertex));
        mix(indices_.data() + it.firstIndex, it.indexCount * sizeof(int));
    }
    for (const ClipRect& c : clips_) mix(&c, sizeof c);
    return h;
}

}  // namespace engine
