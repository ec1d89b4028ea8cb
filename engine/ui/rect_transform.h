#pragma once
// The placement of an interface element inside its parent's rectangle.
// Units are reference pixels of the canvas (a 1080 x 2160 portrait screen,
// scaled to the real window); y points up, (0, 0) is the bottom-left.
//
//   anchorMin/anchorMax  corners of the anchor box, as fractions of the
//                        parent's rectangle (equal: a point; apart: stretch)
//   pivot                the point of this rectangle (0..1) that sits at
//                        anchoredPosition and that scale and rotation turn about
//   sizeDelta            size added to the anchor box (the size itself when
//                        the anchors are one point)
//   anchoredPosition     the pivot's offset from the anchor box's pivot point
// The object's transform adds its local position (x, y, as an extra offset),
// its local scale and its z rotation about the pivot.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

// A rectangle: x, y of the bottom-left corner, width and height.
struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(const glm::vec2& p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.f, 100.f};
    glm::vec2 anchoredPosition{0.f, 0.f};

    static void describe(TypeBuilder<RectTransform>& t) {
        t.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("sizeDelta", &RectTransform::sizeDelta)
            .field("anchoredPosition", &RectTransform::anchoredPosition);
    }

    // Lays this element out in a parent rectangle (in the parent's own
    // units) whose local -> output-pixel mapping is `parentToScreen`.
    void layout(const UiRect& parentRect, const glm::mat3& parentToScreen);

    // Results of the last layout (the last drawn frame).
    // The rectangle in its own space: the pivot is at (0, 0).
    const UiRect& rect() const { return rect_; }
    glm::vec2 size() const { return {rect_.w, rect_.h}; }
    // Own space -> output pixels (y down), and back.
    const glm::mat3& toScreen() const { return toScreen_; }
    glm::vec2 localToScreen(const glm::vec2& p) const;
    glm::vec2 screenToLocal(const glm::vec2& screenPx) const;
    // Corners in output pixels: bottom-left, top-left, top-right, bottom-right.
    void screenCorners(glm::vec2 out[4]) const;
    // Axis-aligned bounds in output pixels: x, y (top-left), w, h.
    glm::vec4 screenBounds() const;
    bool laidOut() const { return laidOut_; }
    // Output pixels per reference pixel of the canvas this element was laid out in.
    float canvasScale() const { return canvasScale_; }
    void setCanvasScale(float s) { canvasScale_ = s; }
    // Marks the element as the full canvas rectangle (canvas roots).
    void setComputed(const UiRect& r, const glm::mat3& toScreen);

    // Helpers for code: the element's width and height from sizeDelta when
    // the anchors are one point.
    void setSize(const glm::vec2& s) { sizeDelta = s; }

private:
    UiRect rect_;
    glm::mat3 toScreen_{1.f};
    float canvasScale_ = 1.f;
    bool laidOut_ = false;
};

// The pure rectangle maths of RectTransform::layout: the rectangle in the
// parent's space and the pivot's position there.
struct RectPlacement {
    UiRect rectInParent;  // x, y, w, h in the parent's units
    glm::vec2 pivotInParent{0.f};
};
RectPlacement placeRect(const UiRect& parent, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                        const glm::vec2& pivot, const glm::vec2& sizeDelta,
                        const glm::vec2& anchoredPosition);

}  // namespace engine
