#include "tutorial/mask_new_logic.h"

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/refused_tap.h"

namespace tavelle {
namespace {

// How far the panels reach past the hole (canvas units): beyond any
// screen's edge. Quads much larger than that are not drawn reliably, so a
// hole further out (parked far below) is taken as lying just off screen.
constexpr float kFar = 8000.f;
constexpr float kOffScreen = 3000.f;
// Where a closed spotlight is parked.
constexpr float kParked = -20000.f;
// The part of the ring's box, at each corner, that lies wholly outside its
// clear ellipse: 1 - 1/sqrt(2) of the half-size, a little less to be safe.
constexpr float kCornerShare = 0.14f;

}  // namespace

MaskNewLogic::Pieces MaskNewLogic::Around(glm::vec2 centre, glm::vec2 size) {
    size = glm::clamp(size, glm::vec2(0.f), glm::vec2(kFar * 0.5f));
    centre = glm::clamp(centre, glm::vec2(-kOffScreen), glm::vec2(kOffScreen));
    const glm::vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    Pieces p;
    p.top = {-kFar, hi.y, 2 * kFar, kFar};
    p.bottom = {-kFar, lo.y - kFar, 2 * kFar, kFar};
    p.left = {-kFar, lo.y, lo.x + kFar, size.y};
    p.right = {hi.x, lo.y, kFar, size.y};
    p.ring = {lo.x, lo.y, size.x, size.y};
    const glm::vec2 c = size * kCornerShare;
    p.corners = {engine::UiRect{lo.x, hi.y - c.y, c.x, c.y}, engine::UiRect{hi.x - c.x, hi.y - c.y, c.x, c.y},
                 engine::UiRect{lo.x, lo.y, c.x, c.y}, engine::UiRect{hi.x - c.x, lo.y, c.x, c.y}};
    return p;
}

void MaskNewLogic::HoleBox(const engine::GameObject* hole, glm::vec2& centre, glm::vec2& size) {
    centre = {0.f, kParked};
    size = {0.f, 0.f};
    if (!hole || !hole->activeInHierarchy()) return;
    const auto* rt = hole->getComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::Transform& t = hole->transform();
    centre = rt->anchoredPosition + glm::vec2(t.localPosition());
    size = rt->sizeDelta * glm::vec2(t.localScale());
}

void MaskNewLogic::place(engine::GameObject* o, const engine::UiRect& r) {
    if (!o) return;
    auto* rt = o->getComponent<engine::RectTransform>();
    if (!rt) return;
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.f, 0.f};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.w, r.h};
}

void MaskNewLogic::lateUpdate() {
    glm::vec2 centre, size;
    HoleBox(hole.get(), centre, size);
    const Pieces p = Around(centre, size);
    place(top.get(), p.top);
    place(bottom.get(), p.bottom);
    place(left.get(), p.left);
    place(right.get(), p.right);
    place(ring.get(), p.ring);
    for (size_t i = 0; i < corners.size() && i < p.corners.size(); ++i) place(corners[i].get(), p.corners[i]);
    if (engine::GameObject* f = finger.get()) {
        const bool show = pointing && size.x > 0.f && size.y > 0.f;
        if (f->activeSelf() != show) f->setActive(show);
        // The fingertip (the finger's pivot) rests a little below and right
        // of the hole's centre, so the finger does not hide what it shows.
        if (auto* rt = f->getComponent<engine::RectTransform>()) {
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->anchoredPosition = centre + glm::vec2(size.x * 0.12f, -size.y * 0.18f);
        }
    }
}

void MaskNewLogic::TapOutside() {
    ++refusals_;
    // The hint starts its swing again where it points.
    if (engine::GameObject* f = finger.get(); f && pointing) {
        f->setActive(false);
        f->setActive(true);
    }
    RefusedTap::Refuse(ring.get(), reason);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MaskNewLogic, "MaskNewLogic")
ENGINE_OPERATION(tavelle::MaskNewLogic, "TapOutside", &tavelle::MaskNewLogic::TapOutside)
