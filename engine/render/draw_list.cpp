/*
 * Records a frame's triangles as items and sends them to the renderer in batches. Between begin
 * and end, vertices and indices are appended to arrays shared by the whole frame, and an item just
 * remembers its ranges in them. sort puts the items in paint order, and drawFrom then joins
 * neighbours with the same texture and clip into one call. submit sorts by itself; submitInside
 * does not, so its caller must have sorted the list and taken `first` from that order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/dirty_region.h"

namespace engine {

// An item still open is dropped here, not closed.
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
    // The item's ranges start at the current ends of the shared arrays, and end() measures them
    // from here. That works because one item at most is open at a time.
    current_.firstVertex = static_cast<uint32_t>(vertices_.size());
    current_.firstIndex = static_cast<uint32_t>(indices_.size());
    open_ = true;
}

// Returns the vertex's number within the open item, the form addIndex expects; addIndex turns it
// into a position in the whole frame's array.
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
    // Triangles a-b-c and a-c-d share the diagonal a-c, so the corners must be given in order
    // around the outline. Adding i lets one item hold several quads.
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) addIndex(i + k);
}

void DrawList::end() {
    if (!open_) return;
    current_.vertexCount = static_cast<uint32_t>(vertices_.size()) - current_.firstVertex;
    current_.indexCount = static_cast<uint32_t>(indices_.size()) - current_.firstIndex;
    // An item without indices is not recorded; its vertices stay in the array with nothing
    // pointing at them.
    if (current_.indexCount > 0) items_.push_back(current_);
    open_ = false;
}

// The returned number is what begin takes as `clip`; a negative number there means unclipped.
int DrawList::addClip(const ClipRect& r) {
    clips_.push_back(r);
    return static_cast<int>(clips_.size() - 1);
}

void DrawList::sort() {
    if (open_) end();
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key.pass != b.key.pass) return a.key.pass < b.key.pass;
        // Layer, order and depth count in pass 0 alone; other passes keep the order in which items
        // were recorded.
        if (a.key.pass == 0) {
            if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
            if (a.key.order != b.key.order) return a.key.order < b.key.order;
            // Greater depth sorts first, so items of smaller depth are painted over it.
            if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        }
        return a.sequence < b.sequence;
    });
}

namespace {

// Pixels an item covers: the area of its triangles, bounded by its box
// inside the clip and the screen.
double itemPixels(const DrawItem& it, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                  const ClipRect* clip, glm::ivec2 screen) {
    double area = 0;
    for (uint32_t k = 0; k + 2 < it.indexCount; k += 3) {
        const glm::vec2 a = vertices[static_cast<size_t>(indices[it.firstIndex + k])].position;
        const glm::vec2 b = vertices[static_cast<size_t>(indices[it.firstIndex + k + 1])].position;
        const glm::vec2 c = vertices[static_cast<size_t>(indices[it.firstIndex + k + 2])].position;
        // Half the cross product of two edges; fabs makes the winding direction irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (uint32_t k = 0; k < it.vertexCount; ++k) {
        lo = glm::min(lo, vertices[it.firstVertex + k].position);
        hi = glm::max(hi, vertices[it.firstVertex + k].position);
    }
    glm::vec2 clo(0.f), chi(screen);
    if (clip) {
        clo = glm::max(clo, glm::vec2(clip->x, clip->y));
        chi = glm::min(chi, glm::vec2(clip->x + clip->w, clip->y + clip->h));
    }
    lo = glm::max(lo, clo);
    hi = glm::min(hi, chi);
    const double box = hi.x > lo.x && hi.y > lo.y ? double(hi.x - lo.x) * double(hi.y - lo.y) : 0.0;
    // The triangle area ignores clipping and the box ignores shape, so the smaller is the better
    // estimate. A 200x100 quad half off the screen has area 20000 but a visible box of 10000, and
    // counts as 10000.
    return std::min(area, box);
}

}  // namespace

// Finds the topmost item that hides the whole screen, so that drawing can start there and leave
// out what lies beneath. An item that fails any test is passed over, which costs speed but never
// changes the picture.
std::optional<size_t> DrawList::coverItem(glm::ivec2 screen, const Renderer& renderer) const {
    for (size_t n = items_.size(); n-- > 0;) {
        const DrawItem& it = items_[n];
        // One axis-aligned quad: four corners, each on the box's edges.
        if (it.vertexCount != 4 || it.indexCount != 6) continue;
        // Texture 0 stands for no texture, in which case the vertex alpha alone decides.
        if (it.texture != 0 && !renderer.textureOpaque(it.texture)) continue;
        glm::vec2 lo(1e30f), hi(-1e30f);
        bool opaque = true;
        for (uint32_t k = 0; k < 4; ++k) {
            const Vertex& v = vertices_[it.firstVertex + k];
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            opaque = opaque && v.color.a == 255;
        }
        if (!opaque) continue;
        bool aligned = true;
        for (uint32_t k = 0; k < 4; ++k) {
            const glm::vec2 p = vertices_[it.firstVertex + k].position;
            aligned = aligned && (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y);
        }
        // The two triangles must split the quad along a diagonal: together
        // they use all four corners and share two opposite ones.
        int uses[4] = {0, 0, 0, 0};
        bool inRange = true;
        for (uint32_t k = 0; k < 6; ++k) {
            const int v = indices_[it.firstIndex + k] - static_cast<int>(it.firstVertex);
            inRange = inRange && v >= 0 && v < 4;
            // Counting stops at the first foreign index, which would otherwise write outside uses.
            if (inRange) ++uses[v];
        }
        for (uint32_t t = 0; t < 6 && inRange; t += 3) {
            const int* tri = &indices_[it.firstIndex + t];
            inRange = tri[0] != tri[1] && tri[1] != tri[2] && tri[0] != tri[2];
        }
        bool halves = inRange;
        std::vector<int> shared;
        for (int v = 0; v < 4 && halves; ++v) {
            if (uses[v] == 0 || uses[v] > 2) halves = false;
            else if (uses[v] == 2) shared.push_back(v);
        }
        if (halves && shared.size() == 2) {
            const glm::vec2 p = vertices_[it.firstVertex + static_cast<uint32_t>(shared[0])].position;
            const glm::vec2 q = vertices_[it.firstVertex + static_cast<uint32_t>(shared[1])].position;
            // Shared corners on one side would make the triangles overlap and leave a gap, so the
            // quad would not cover its box.
            halves = p.x != q.x && p.y != q.y;
        } else {
            halves = false;
        }
        if (!aligned || !halves) continue;
        if (lo.x > 0.f || lo.y > 0.f || hi.x < static_cast<float>(screen.x) ||
            hi.y < static_cast<float>(screen.y))
            continue;
        if (it.clip >= 0) {
            const ClipRect& c = clips_[static_cast<size_t>(it.clip)];
            // A clip smaller than the screen would let items underneath show at the edges.
            if (c.x > 0 || c.y > 0 || c.x + c.w < screen.x || c.y + c.h < screen.y) continue;
        }
        return n;
    }
    return std::nullopt;
}

int DrawList::submit(Renderer& renderer) {
    sort();
    lastPixels_ = 0;
    // Looked up after sorting, because the result is a position in paint order. With no covering
    // item, drawing starts from 0.
    const size_t first = coverItem(renderer.outputSize(), renderer).value_or(0);
    return drawFrom(renderer, first, nullptr);
}

int DrawList::submitInside(Renderer& renderer, size_t first, const ClipRect& region) {
    lastPixels_ = 0;
    return drawFrom(renderer, first, &region);
}

int DrawList::drawFrom(Renderer& renderer, size_t first, const ClipRect* region) {
    const glm::ivec2 screen = renderer.outputSize();
    int calls = 0;
    size_t i = first;
    auto skip = [&](size_t n) {
        // Inside a region, an item that cannot touch it is left out.
        if (!region) return false;
        return isEmpty(intersect(itemBox(*this, n, screen), *region));
    };
    // Inside a region, an item exact under a clip is clipped to it; any
    // other item reaching into the region lies wholly inside it and is
    // drawn as in a full frame.
    auto clipped = [&](size_t n) { return region && exactUnderClip(*this, n, renderer); };
    while (i < items_.size()) {
        if (skip(i)) {
            ++i;
            continue;
        }
        const TextureId tex = items_[i].texture;
        const int clip = items_[i].clip;
        // The first item settles whether the batch is clipped to the region, since one call has a
        // single clip.
        const bool toRegion = clipped(i);
        std::optional<ClipRect> clipRect;
        if (clip >= 0) clipRect = clips_[static_cast<size_t>(clip)];
        if (toRegion) clipRect = clipRect ? intersect(*clipRect, *region) : *region;
        batch_.clear();
        batchVertices_.clear();
        size_t j = i;
        // Only a run of neighbours is joined: reaching past an item with another texture or clip
        // would change what is painted over what.
        while (j < items_.size() && items_[j].texture == tex && items_[j].clip == clip) {
            if (skip(j)) {
                ++j;
                continue;
            }
            // Cannot happen for the first item of a batch, so a batch takes at least one item and
            // the outer loop moves on.
            if (clipped(j) != toRegion) break;
            const DrawItem& it = items_[j];
            // The item's indices point into the whole frame's vertices: move
            // them onto the call's own copy.
            const int shift = static_cast<int>(batchVertices_.size()) - static_cast<int>(it.firstVertex);
            batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.firstVertex,
                                  vertices_.begin() + it.firstVertex + it.vertexCount);
            // If the batch already holds 8 vertices and the item starts at vertex 20, shift is -12
            // and index 21 becomes 9.
            for (uint32_t k = 0; k < it.indexCount; ++k)
                batch_.push_back(indices_[it.firstIndex + k] + shift);
            lastPixels_ += itemPixels(it, vertices_, indices_, clipRect ? &*clipRect : nullptr, screen);
            ++j;
        }
        renderer.setClip(clipRect);
        renderer.drawTriangles(tex, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                               batch_.data(), static_cast<int>(batch_.size()));
        ++calls;
        i = j;
    }
    // Removes the last batch's clip, so that it does not cut off whatever is drawn next.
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
    // Items are hashed in their current order, so the value depends on whether sort has run. Their
    // indices are hashed as positions in the whole frame, so an extra item recorded in front
    // changes the input for those after it as well.
    for (const DrawItem& it : items_) {
        mix(&it.texture, sizeof it.texture);
        mix(&it.clip, sizeof it.clip);
        mix(&it.key, sizeof it.key);
        mix(&it.revision, sizeof it.revision);
        mix(vertices_.data() + it.firstVertex, it.vertexCount * sizeof(Vertex));
        mix(indices_.data() + it.firstIndex, it.indexCount * sizeof(int));
    }
    // Items hash just their clip's number, so the rectangles are added here; otherwise a moved
    // clip would go unnoticed.
    for (const ClipRect& c : clips_) mix(&c, sizeof c);
    return h;
}

}  // namespace engine
