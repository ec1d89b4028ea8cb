#pragma once
// What changed on screen between two frames, so a frame redraws only that.
//
// A frame is summarized as the sequence of things that write pixels (the
// clear, then each visible draw item), each with a digest of everything
// that decides its pixels and the box of pixels it may touch. Two frames
// are lined up item by item; the boxes of the items found in only one of
// them make the dirty region. A pixel outside it is touched by the same
// items, identical and in the same order, in both frames, so it keeps its
// colour.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine {

class DrawList;

struct FrameItem {
    uint64_t digest = 0;
    ClipRect box;        // pixels it may write, inside the screen
    bool exact = false;  // drawn the same when clipped to any rectangle
};

// The frame's pixel writers from item `first` of the (sorted) draw list
// on; `clear` adds the clear to `background` in front. Items that can write
// no pixel are left out.
std::vector<FrameItem> summarizeFrame(const DrawList& list, const Renderer& renderer, glm::ivec2 screen,
                                      size_t first, bool clear, const glm::vec4& background);

// The pixel box an item may touch: its vertices' bounds rounded out,
// inside its clip and the screen (empty when it touches nothing).
ClipRect itemBox(const DrawList& list, size_t item, glm::ivec2 screen);

// Whether clipping the item to a rectangle leaves its pixels inside
// exactly as they are unclipped. True for an untransformed copy of texels
// (an axis-aligned quad at whole pixels, one texel per pixel, one colour)
// and for a filled rectangle (no texture, or one of a single colour);
// the software renderer steps scaled or turned drawings from where a clip
// starts them, so those may come out a little different.
bool exactUnderClip(const DrawList& list, size_t item, const Renderer& renderer);

ClipRect intersect(const ClipRect& a, const ClipRect& b);
inline bool isEmpty(const ClipRect& r) { return r.w <= 0 || r.h <= 0; }

// A few rectangles whose union holds every changed pixel. Overlapping
// rectangles are merged; past the limit the two whose union wastes least
// are merged, so the list stays short.
class DirtyRegion {
public:
    static constexpr size_t kMaxRects = 8;

    void add(ClipRect r);
    const std::vector<ClipRect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    double area() const;

private:
    std::vector<ClipRect> rects_;
};

// The region that differs between the frame `before` and the frame `after`.
DirtyRegion diffFrames(const std::vector<FrameItem>& before, const std::vector<FrameItem>& after);

// Grows the region until every item of `frame` that is not exact under a
// clip and reaches into it lies wholly inside one of its rectangles: such
// an item is then redrawn whole, unclipped, as in a full frame.
void enclosePartialItems(DirtyRegion& region, const std::vector<FrameItem>& frame);

}  // namespace engine
