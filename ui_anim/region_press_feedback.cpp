/*
 * Tests a press against the rectangles between marker pairs and shows the hit region as pressed
 * until release, movement or disabling. Every way out goes through release(), which undoes show()
 * using the region index and prop scale saved there.
 */
#include "ui_anim/region_press_feedback.h"

#include "engine/scene/events.h"
#include "engine/scene/game_object.h"

namespace tavelle {

int RegionPressFeedback::RegionAt(const glm::vec3& p) const {
    for (size_t i = 0; 2 * i + 1 < points.size(); ++i) {
        engine::GameObject* a = points[2 * i].get();
        engine::GameObject* b = points[2 * i + 1].get();
        // A region with an unset marker is skipped but keeps its index, so props and glows stay
        // aligned.
        if (!a || !b) continue;
        const glm::vec3 lt = a->transform().position();
        const glm::vec3 rb = b->transform().position();
        if (p.x > lt.x && p.x < rb.x && p.y > rb.y && p.y < lt.y) return static_cast<int>(i);
    }
    return -1;
}

void RegionPressFeedback::show(int region) {
    // Ending the previous press first keeps propScale_ from saving an already shrunken scale.
    release();
    if (region < 0) return;
    pressed_ = region;
    const auto i = static_cast<size_t>(region);
    if (i < props.size() && props[i]) {
        propScale_ = props[i]->transform().localScale();
        props[i]->transform().setLocalScale(propScale_ * pressedScale);
    }
    if (i < glows.size() && glows[i]) glows[i]->setActive(true);
}

void RegionPressFeedback::release() {
    if (pressed_ < 0) return;
    const auto i = static_cast<size_t>(pressed_);
    if (i < props.size() && props[i]) props[i]->transform().setLocalScale(propScale_);
    if (i < glows.size() && glows[i]) glows[i]->setActive(false);
    pressed_ = -1;
}

void RegionPressFeedback::onPointerDown(const engine::PointerEvent& e) {
    start_ = e.world;
    show(RegionAt(e.world));
}

void RegionPressFeedback::onDrag(const engine::PointerEvent& e) {
    const glm::vec3 d = e.world - start_;
    // Squared lengths are compared, so a move of about 0.00001 world units ends the press until
    // the next pointer down.
    if (glm::dot(d, d) >= 1e-10f) release();
}

void RegionPressFeedback::onPointerUp(const engine::PointerEvent&) { release(); }

void RegionPressFeedback::onDisable() { release(); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::RegionPressFeedback, "RegionPressFeedback")
