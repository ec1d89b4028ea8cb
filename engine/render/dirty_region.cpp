/*
 * Finds the screen rectangles that differ between two frames. summarizeFrame reduces a draw list
 * to digests and boxes, diffFrames lines up two such summaries and collects the boxes of unmatched
 * items in a DirtyRegion, and enclosePartialItems then widens that region around items that cannot
 * be clipped exactly. The order of items counts as part of the picture, so the list has to be
 * sorted before it is summarized.
 */
#include "engine/render/dirty_region.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

uint64_t mix(uint64_t h, uint64_t v) {
    // A 64-bit hash combine (the constant is the golden ratio's bits).
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Hashes raw bytes, so values that compare equal but differ in bits, such as 0.0 and -0.0, usually
// get different digests; that costs a redraw, not a wrong picture.
uint64_t bytesDigest(const void* data, size_t n) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), n));
}

// Both inputs should be non-empty, since the position of an empty rectangle would still stretch
// the result.
ClipRect unite(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

double areaOf(const ClipRect& r) { return isEmpty(r) ? 0.0 : double(r.w) * double(r.h); }

// Counts shared edges and corners too: {0,0,10,10} and {10,0,5,10} have no pixel in common, yet
// they touch and can merge into {0,0,15,10} without waste.
bool touches(const ClipRect& a, const ClipRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely share an edge give the empty result here, unlike in touches.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Works by elimination: the item must be one quad of a single colour on whole pixels, with
// unskewed texture coordinates and two triangles that fill it. After that, a textured quad must
// also map texels to pixels one to one.
bool exactUnderClip(const DrawList& list, size_t item, const Renderer& renderer) {
    const DrawItem& it = list.items()[item];
    if (it.vertexCount != 4 || it.indexCount != 6) return false;
    const Vertex* v = &list.vertices()[it.firstVertex];
    glm::vec2 lo = v[0].position, hi = v[0].position;
    for (int k = 1; k < 4; ++k) {
        lo = glm::min(lo, v[k].position);
        hi = glm::max(hi, v[k].position);
        if (v[k].color != v[0].color) return false;
    }
    if (lo != glm::floor(lo) || hi != glm::floor(hi) || !(hi.x > lo.x && hi.y > lo.y)) return false;
    // Each corner on the box, and the texture coordinates growing with it.
    const glm::vec2 size = glm::vec2(renderer.textureSize(it.texture));
    glm::vec2 uvLo(0.f), uvHi(0.f);
    int seen = 0;
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 p = v[k].position;
        if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
        // Each corner sets one bit: 0 for lo, 1 for the corner at hi.x, 2 for the one at hi.y, 3
        // for hi. All four bits set means four distinct corners, so two vertices on the same
        // corner are rejected below.
        seen |= 1 << ((p.x == hi.x ? 1 : 0) + (p.y == hi.y ? 2 : 0));
        if (p == lo) uvLo = v[k].uv;
        if (p == hi) uvHi = v[k].uv;
    }
    if (seen != 0b1111) return false;
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 p = v[k].position;
        // A corner must take u from its x side and v from its y side. This turns away rotated or
        // skewed texture coordinates; mirrored ones pass here and fail the size comparison at the
        // end unless the fill is uniform.
        const glm::vec2 expect((p.x == lo.x ? uvLo : uvHi).x, (p.y == lo.y ? uvLo : uvHi).y);
        if (v[k].uv != expect) return false;
    }
    // Two triangles splitting it along a diagonal.
    const int* idx = &list.indices()[it.firstIndex];
    int uses[4] = {0, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        // Indices count from the start of the whole frame's vertices, so one outside 0..3 after
        // this step belongs to another item.
        const int r = idx[k] - static_cast<int>(it.firstVertex);
        if (r < 0 || r > 3) return false;
        ++uses[r];
    }
    for (int t = 0; t < 6; t += 3)
        if (idx[t] == idx[t + 1] || idx[t + 1] == idx[t + 2] || idx[t] == idx[t + 2]) return false;
    int shared[2], nShared = 0;
    for (int k = 0; k < 4; ++k) {
        // Six indices over four corners: the two ends of the diagonal are used twice and the other
        // two once.
        if (uses[k] == 0 || uses[k] > 2) return false;
        if (uses[k] == 2) shared[nShared++] = k;
    }
    if (nShared != 2) return false;
    const glm::vec2 a = v[shared[0]].position, b = v[shared[1]].position;
    // If the shared corners lay along one side, the triangles would overlap and leave part of the
    // box unfilled.
    if (a.x == b.x || a.y == b.y) return false;
    if (it.texture == 0 || renderer.textureUniform(it.texture)) return true;  // a filled rectangle
    // One texel per pixel, from whole texel positions.
    const glm::vec2 t0 = uvLo * size, t1 = uvHi * size;
    // With a texture 64 texels wide, u from 0.25 to 0.5 gives texels 16 to 32, so the quad must be
    // exactly 16 pixels wide to pass.
    if (t0 != glm::floor(t0) || t1 != glm::floor(t1)) return false;
    return t1 - t0 == hi - lo;
}

ClipRect itemBox(const DrawList& list, size_t item, glm::ivec2 screen) {
    const DrawItem& it = list.items()[item];
    const auto& vertices = list.vertices();
    glm::vec2 lo(1e30f), hi(-1e30f);
    bool visible = false;
    for (uint32_t k = 0; k < it.vertexCount; ++k) {
        const Vertex& v = vertices[it.firstVertex + k];
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        visible = visible || v.color.a > 0;
    }
    // Fully transparent vertex colours write nothing (every draw blends).
    if (!visible || !(lo.x <= hi.x && lo.y <= hi.y)) return {};
    // Rounded out by a pixel: filtering and edge rules may touch a pixel
    // whose centre lies just outside the exact bounds.
    const float limit = 1e6f;
    // Clamped before the casts, because converting a float outside the range of int is undefined.
    // Bounds of 10.2 to 20.5 become 9 to 22, a box 13 pixels wide.
    lo = glm::clamp(glm::floor(lo) - 1.f, -limit, limit);
    hi = glm::clamp(glm::ceil(hi) + 1.f, -limit, limit);
    ClipRect box{static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                 static_cast<int>(hi.y - lo.y)};
    box = intersect(box, {0, 0, screen.x, screen.y});
    if (it.clip >= 0) box = intersect(box, list.clips()[static_cast<size_t>(it.clip)]);
    return box;
}

std::vector<FrameItem> summarizeFrame(const DrawList& list, const Renderer& renderer, glm::ivec2 screen,
                                      size_t first, bool clear, const glm::vec4& background) {
    std::vector<FrameItem> out;
    // The min keeps the unsigned subtraction from wrapping when first lies past the end; the extra
    // one is for the clear.
    out.reserve(list.items().size() - std::min(first, list.items().size()) + 1);
    if (clear)
        out.push_back(
            {mix(bytesDigest(&background, sizeof background), 1), {0, 0, screen.x, screen.y}, true});
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    std::vector<int> relative;
    for (size_t n = first; n < list.items().size(); ++n) {
        const ClipRect box = itemBox(list, n, screen);
        // Items off the screen or fully transparent leave no entry, so a change in them causes no
        // redraw.
        if (isEmpty(box)) continue;
        const DrawItem& it = list.items()[n];
        // The version is mixed in beside the id, so a texture whose version moves on changes the
        // digest even though the item's geometry stays the same.
        uint64_t h = mix(it.texture, renderer.textureVersion(it.texture));
        h = mix(h, it.revision);
        if (it.clip >= 0) {
            const ClipRect& c = list.clips()[static_cast<size_t>(it.clip)];
            // Hashes the rectangle itself and not its number, which shifts when another clip is
            // added earlier in the frame.
            h = mix(h, bytesDigest(&c, sizeof c));
        }
        h = mix(h, bytesDigest(vertices.data() + it.firstVertex, it.vertexCount * sizeof(Vertex)));
        // Indices relative to the item's own vertices: an item added in
        // front must not change the digests of those after it.
        relative.assign(indices.begin() + it.firstIndex, indices.begin() + it.firstIndex + it.indexCount);
        for (int& i : relative) i -= static_cast<int>(it.firstVertex);
        h = mix(h, bytesDigest(relative.data(), relative.size() * sizeof(int)));
        out.push_back({h, box, exactUnderClip(list, n, renderer)});
    }
    return out;
}

void DirtyRegion::add(ClipRect r) {
    if (isEmpty(r)) return;
    for (size_t i = 0; i < rects_.size();) {
        if (touches(rects_[i], r)) {
            r = unite(r, rects_[i]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now touch ones already passed, so the search starts again.
            // This keeps the rule that no two stored rectangles touch.
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    size_t bestA = 0, bestB = 1;
    double bestWaste = 1e300;
    for (size_t a = 0; a < rects_.size(); ++a)
        for (size_t b = a + 1; b < rects_.size(); ++b) {
            // Waste is the area the union adds: two 10x10 boxes side by side with a gap of 5 give
            // 250 - 200 = 50.
            const double waste = areaOf(unite(rects_[a], rects_[b])) - areaOf(rects_[a]) - areaOf(rects_[b]);
            if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
    const ClipRect merged = unite(rects_[bestA], rects_[bestB]);
    // bestB is the larger index, so erasing it first leaves bestA valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The merged box may touch others, so it goes through add again. Two of nine rectangles were
    // just removed, so the list ends at eight or fewer and this recursion goes one level deep.
    add(merged);
}

double DirtyRegion::area() const {
    double sum = 0;
    // Stored rectangles never overlap, so no pixel is counted twice.
    for (const ClipRect& r : rects_) sum += areaOf(r);
    return sum;
}

DirtyRegion diffFrames(const std::vector<FrameItem>& before, const std::vector<FrameItem>& after) {
    // Lines the frames up in order: each item of `after` is matched with
    // the next equal item of `before`, unless that would skip many items
    // for a match that is not followed by more (an item moved far in the
    // order is better redrawn than everything it jumped over).
    constexpr size_t kNearSkip = 16, kAnchorRun = 4;
    std::unordered_map<uint64_t, std::vector<size_t>> where;
    // Positions are pushed in rising order, which the binary search below relies on.
    for (size_t j = 0; j < before.size(); ++j) where[before[j].digest].push_back(j);
    DirtyRegion region;
    // The first item of `before` neither matched nor passed over. It only moves forward, so
    // matches keep the same order in both frames.
    size_t next = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        auto found = where.find(after[i].digest);
        bool matched = false;
        if (found != where.end()) {
            const auto& at = found->second;
            auto j = std::lower_bound(at.begin(), at.end(), next);
            if (j != at.end()) {
                size_t run = 1;
                while (run < kAnchorRun && i + run < after.size() && *j + run < before.size() &&
                       after[i + run].digest == before[*j + run].digest)
                    ++run;
                // Running into the end of `after` also counts, as a match near the end has too few
                // followers to reach the full run.
                const bool anchored = run == kAnchorRun || i + run == after.size();
                if (*j - next <= kNearSkip || anchored) {
                    // Items jumped over are gone from this place in the order. With before A B C
                    // and after A C, matching C skips B, and B's box becomes dirty.
                    for (size_t k = next; k < *j; ++k) region.add(before[k].box);
                    next = *j + 1;
                    matched = true;
                }
            }
        }
        if (!matched) region.add(after[i].box);
    }
    // Whatever remains of the old frame was not drawn again, so its pixels must be repainted too.
    for (size_t k = next; k < before.size(); ++k) region.add(before[k].box);
    return region;
}

void enclosePartialItems(DirtyRegion& region, const std::vector<FrameItem>& frame) {
    // Adding one box can make the region reach further items, so passes repeat until nothing
    // changes. This ends because an added item stays inside a rectangle from then on, as
    // rectangles only grow or merge.
    for (bool grew = true; grew;) {
        grew = false;
        for (const FrameItem& item : frame) {
            if (item.exact) continue;
            for (const ClipRect& r : region.rects()) {
                if (isEmpty(intersect(item.box, r)) || intersect(item.box, r) == item.box) continue;
                region.add(item.box);
                grew = true;
                // add changes the list being looped over, so the loop must be left at once.
                break;
            }
        }
    }
}

}  // namespace engine
