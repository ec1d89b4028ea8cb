/*
 * Gives panel code one way to read and write positions and sizes, whether or not an object has a
 * RectTransform. Positions fall back to the local transform, while sizes exist just for
 * rectangles. A null object reads as zero and ignores writes.
 */
#include "garden/ui_place.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tavelle::ui_place {

glm::vec3 Position(const engine::GameObject* o) {
    if (!o) return glm::vec3(0.f);
    if (auto* rt = o->getComponent<engine::RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, o->transform().localPosition().z};
    return o->transform().localPosition();
}

void SetPosition(engine::GameObject* o, const glm::vec3& p) {
    if (!o) return;
    if (auto* rt = o->getComponent<engine::RectTransform>()) {
        rt->anchoredPosition = {p.x, p.y};
        glm::vec3 local = o->transform().localPosition();
        // Reads the local position back and replaces z alone, so the transform's own x and y are
        // not overwritten with anchored coordinates.
        local.z = p.z;
        o->transform().setLocalPosition(local);
        return;
    }
    o->transform().setLocalPosition(p);
}

glm::vec2 Size(const engine::GameObject* o) {
    auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->sizeDelta : glm::vec2(0.f);
}

void SetSize(engine::GameObject* o, const glm::vec2& s) {
    if (auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr) rt->sizeDelta = s;
}

float ScreenWidth(const engine::GameObject* o) {
    // Starts at the object itself and climbs; the nearest canvas decides.
    for (const engine::GameObject* p = o; p; p = p->parent()) {
        const auto* canvas = p->getComponent<engine::Canvas>();
        if (!canvas) continue;
        const float reference = canvas->referenceResolution.x;
        const auto* rt = p->getComponent<engine::RectTransform>();
        // With a reference of 1080, a canvas 1600 wide gives 1080 and one 900 wide gives 900; a
        // width still at 0 gives the reference.
        return rt && rt->size().x > 0 ? std::min(rt->size().x, reference) : reference;
    }
    return 1080.f;
}

}  // namespace tavelle::ui_place
