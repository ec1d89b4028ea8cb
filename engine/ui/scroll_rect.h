#pragma once
// A scrolling view: dragging moves `content` inside the view's rectangle
// (put a Mask on the view to clip it); released, the content glides on
// and slows down (inertia), and it always stays within the view's bounds.
//
//   content          the moving element, a direct child of the view (usually
//                    anchored to the view's top; a layout group with fitContent
//                    sizes it to its items)
//   horizontal, vertical   allowed directions
//   inertia          keep moving after release
//   decelerationRate fraction of speed kept per second (0.135 = stops softly)
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class ScrollRect : public Component, public UiGraphic {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    static void describe(TypeBuilder<ScrollRect>& t) {
        t.field("content", &ScrollRect::content)
            .field("horizontal", &ScrollRect::horizontal)
            .field("vertical", &ScrollRect::vertical)
            .field("inertia", &ScrollRect::inertia)
            .field("decelerationRate", &ScrollRect::decelerationRate);
    }

    // Moves the content by a drag of `delta` reference pixels (y up).
    void dragBy(const glm::vec2& delta, float dt);
    void beginDrag();
    void endDrag();
    const glm::vec2& velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // 0..1 scroll positions (1 = top / left edge shown), from the last layout.
    glm::vec2 normalizedPosition() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    bool takesChildDrags() const override { return true; }
    void onPointerUp(const PointerEvent& e) override;
    void update() override;
    void drawUi(UiDrawContext&) override {}
    bool isRaycastTarget() const override { return true; }

private:
    // Keeps the content inside the view; returns the correction applied.
    glm::vec2 clampContent();

    glm::vec2 velocity_{0.f};
    bool dragging_ = false;
};

}  // namespace engine
