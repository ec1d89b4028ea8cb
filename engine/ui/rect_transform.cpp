/*
 * Turns anchors, pivot, size and offset into a rectangle and a matrix from the element's own space
 * to output pixels. placeRect finds the place inside the parent, and layout moves it into a space
 * with the pivot at the origin and chains the object's transform onto the parent's matrix. Parents
 * must therefore be laid out before their children, and the conversion methods answer for the
 * latest layout, not for fields changed since.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(RectTransform, "RectTransform")

RectPlacement placeRect(const UiRect& p, const glm::vec2& aMin, const glm::vec2& aMax, const glm::vec2& pivot,
                        const glm::vec2& sizeDelta, const glm::vec2& pos) {
    // With a parent 1000 wide, anchors at 0 and 1, pivot 0.5 and sizeDelta.x -40, the width is
    // 960, the pivot lands at 500 and the left edge at 20.
    const glm::vec2 lo{p.x + p.w * aMin.x, p.y + p.h * aMin.y};
    const glm::vec2 hi{p.x + p.w * aMax.x, p.y + p.h * aMax.y};
    const glm::vec2 size = (hi - lo) + sizeDelta;
    // The anchor box's pivot point, moved by anchoredPosition.
    const glm::vec2 pivotPos = lo + (hi - lo) * pivot + pos;
    RectPlacement out;
    out.pivotInParent = pivotPos;
    out.rectInParent = {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
    return out;
}

void RectTransform::layout(const UiRect& parentRect, const glm::mat3& parentToScreen) {
    const RectPlacement pl = placeRect(parentRect, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition);
    // Scale and rotation act about the origin, so the pivot has to be there: a width of 100 with
    // pivot.x 0.25 runs from -25 to 75.
    rect_ = {-pivot.x * pl.rectInParent.w, -pivot.y * pl.rectInParent.h, pl.rectInParent.w,
             pl.rectInParent.h};
    glm::vec2 scale{1.f};
    float angle = 0;
    glm::vec2 offset{0.f};
    if (GameObject* o = gameObject()) {
        scale = {o->transform().localScale().x, o->transform().localScale().y};
        angle = glm::radians(o->transform().localEulerAngles().z);
        // The transform's position moves the element too (tweens move objects
        // by their transform); it is zero unless something moves it.
        offset = {o->transform().localPosition().x, o->transform().localPosition().y};
    }
    const float c = std::cos(angle), s = std::sin(angle);
    // Column-major: translate(pivot) * rotate(angle) * scale.
    glm::mat3 local(1.f);
    local[0] = glm::vec3(c * scale.x, s * scale.x, 0.f);
    local[1] = glm::vec3(-s * scale.y, c * scale.y, 0.f);
    local[2] = glm::vec3(pl.pivotInParent.x + offset.x, pl.pivotInParent.y + offset.y, 1.f);
    // The parent's matrix already holds its own scale and rotation, so these carry down to every
    // descendant.
    toScreen_ = parentToScreen * local;
    laidOut_ = true;
}

void RectTransform::setComputed(const UiRect& r, const glm::mat3& toScreen) {
    rect_ = r;
    toScreen_ = toScreen;
    laidOut_ = true;
}

glm::vec2 RectTransform::localToScreen(const glm::vec2& p) const {
    const glm::vec3 v = toScreen_ * glm::vec3(p, 1.f);
    return {v.x, v.y};
}

glm::vec2 RectTransform::screenToLocal(const glm::vec2& s) const {
    // Needs an invertible matrix, so no zero scale on the element or on a parent above it.
    const glm::vec3 v = glm::inverse(toScreen_) * glm::vec3(s, 1.f);
    return {v.x, v.y};
}

void RectTransform::screenCorners(glm::vec2 out[4]) const {
    out[0] = localToScreen({rect_.x, rect_.y});
    out[1] = localToScreen({rect_.x, rect_.y + rect_.h});
    out[2] = localToScreen({rect_.x + rect_.w, rect_.y + rect_.h});
    out[3] = localToScreen({rect_.x + rect_.w, rect_.y});
}

glm::vec4 RectTransform::screenBounds() const {
    glm::vec2 c[4];
    screenCorners(c);
    // Under rotation any corner can be the outermost one, so all four are compared.
    glm::vec2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
