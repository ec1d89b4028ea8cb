/*
 * Moves a content element inside a view by dragging and lets it glide on after release. Pointer
 * events become reference-pixel deltas for dragBy, which shifts the content, clamps it and tracks
 * a velocity; once the drag ends, update spends that velocity frame by frame. Both paths go
 * through clampContent, which keeps the content against the view's edges.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect, "ScrollRect")

void ScrollRect::beginDrag() {
    dragging_ = true;
    // Catching the content stops a glide still under way.
    velocity_ = glm::vec2(0.f);
}

void ScrollRect::endDrag() { dragging_ = false; }

void ScrollRect::dragBy(const glm::vec2& d, float dt) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 delta{horizontal ? d.x : 0.f, vertical ? d.y : 0.f};
    c->anchoredPosition += delta;
    clampContent();
    // From rest, 10 pixels in 0.02 s is a speed of 500, which gives 300, then 420 if repeated. One
    // uneven frame therefore cannot set the release speed alone.
    if (dt > 0) velocity_ = glm::mix(velocity_, delta / dt, 0.6f);  // smoothed
}

glm::vec2 ScrollRect::clampContent() {
    RectTransform* c = content.get();
    RectTransform* view = getComponent<RectTransform>();
    if (!c || !view || !c->laidOut() || !view->laidOut()) return glm::vec2(0.f);
    // Content bounds in the view's space: its pivot sits at anchoredPosition
    // relative to the anchor point; the size is the laid-out size.
    const RectPlacement pl = placeRect(view->rect(), c->anchorMin, c->anchorMax, c->pivot, c->sizeDelta,
                                       c->anchoredPosition);
    const UiRect v = view->rect(), r = pl.rectInParent;
    glm::vec2 fix{0.f};
    // Larger content: no gap at either side. Smaller: pinned to the top/left.
    if (r.w > v.w) {
        if (r.x > v.x) fix.x = v.x - r.x;
        else if (r.x + r.w < v.x + v.w) fix.x = (v.x + v.w) - (r.x + r.w);
    } else {
        fix.x = v.x - r.x;
    }
    if (r.h > v.h) {
        // A content top at 80 under a view top at 100 is moved up by 20. Content taller than the
        // view can leave a gap at only one end, so one correction is enough.
        if (r.y + r.h < v.y + v.h) fix.y = (v.y + v.h) - (r.y + r.h);
        else if (r.y > v.y) fix.y = v.y - r.y;
    } else {
        fix.y = (v.y + v.h) - (r.y + r.h);
    }
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    c->anchoredPosition += fix;
    return fix;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* view = getComponent<RectTransform>();
    if (!c || !view) return glm::vec2(1.f);
    const RectPlacement pl = placeRect(view->rect(), c->anchorMin, c->anchorMax, c->pivot, c->sizeDelta,
                                       c->anchoredPosition);
    const UiRect v = view->rect(), r = pl.rectInParent;
    glm::vec2 out{1.f};
    if (r.w > v.w) out.x = std::clamp((v.x - r.x) / (r.w - v.w), 0.f, 1.f);
    // With a view 200 high, content 500 high and its top 90 above the view's, y is 1 - 90 / 300 =
    // 0.7. An axis on which the content fits stays at 1.
    if (r.h > v.h) out.y = std::clamp(1.f - ((r.y + r.h) - (v.y + v.h)) / (r.h - v.h), 0.f, 1.f);
    return out;
}

void ScrollRect::onPointerDown(const PointerEvent&) { beginDrag(); }

void ScrollRect::onDrag(const PointerEvent& e) {
    // Covers a drag that arrives without a press on this component first.
    if (!dragging_) beginDrag();
    // Window movement -> reference pixels (y up).
    const RectTransform* view = getComponent<RectTransform>();
    float ratio = 1.f;
    if (Engine* en = engine())
        if (auto* rs = en->system<RenderSystem>()) ratio = rs->pixelRatio();
    const float scale = view ? view->canvasScale() : 1.f;
    // A movement of 10 at pixel ratio 2 and canvas scale 4 is 5 reference pixels.
    const glm::vec2 d = e.delta * ratio / scale;
    dragBy({d.x, -d.y}, static_cast<float>(world().time().deltaTime));
}

void ScrollRect::onPointerUp(const PointerEvent&) {
    endDrag();
    if (!inertia) velocity_ = glm::vec2(0.f);
}

void ScrollRect::update() {
    if (dragging_ || !inertia) return;
    // The decay below never reaches zero by itself, so slow motion is cut off here.
    if (glm::length(velocity_) < 1.f) {
        velocity_ = glm::vec2(0.f);
        return;
    }
    const float dt = static_cast<float>(world().time().deltaTime);
    RectTransform* c = content.get();
    if (!c) return;
    c->anchoredPosition += glm::vec2(horizontal ? velocity_.x : 0.f, vertical ? velocity_.y : 0.f) * dt;
    const glm::vec2 fix = clampContent();
    // A correction means an edge was hit, so the glide ends on that axis only.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
    // Raising to dt makes the slowdown independent of frame rate: two steps of 0.5 s at 0.135
    // multiply by about 0.367 each, or 0.135 together.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
}

}  // namespace engine
