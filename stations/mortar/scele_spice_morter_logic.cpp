/*
 * Drives the gauge panel and its arrows for either kind of object, canvas or world, by choosing
 * the position to write from whether a RectTransform is present. Show() decides the direction from
 * the panel's measured height, records it in slidingIn_ and hands the movement to slide().
 * UpdateArrow() is independent of the sliding.
 */
#include "stations/mortar/scele_spice_morter_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {

// Interface objects move by their anchored position, world objects by their
// local position.
void setLocalX(engine::GameObject& o, float x) {
    if (auto* rt = o.getComponent<engine::RectTransform>()) {
        rt->anchoredPosition.x = x;
        return;
    }
    glm::vec3 p = o.transform().localPosition();
    p.x = x;
    o.transform().setLocalPosition(p);
}

}  // namespace

void SceleSpiceMorterLogic::awake() { slidingIn_ = std::abs(panelY() - kShownY) < 0.5f; }

void SceleSpiceMorterLogic::UpdateArrow(float f, float max) {
    // A zero maximum would divide by zero; the arrows then stay put. With f 0.3 and max 0.6 an
    // arrow lands at 320 - 320 = 0, mid-scale. f is not clamped.
    if (max == 0.f) return;
    for (auto& a : arrow)
        if (a) setLocalX(*a, f * 640.f / max - 320.f);
}

float SceleSpiceMorterLogic::panelY() const {
    if (auto* rt = getComponent<engine::RectTransform>()) return rt->anchoredPosition.y;
    return transform().localPosition().y;
}

void SceleSpiceMorterLogic::setPanelY(float y) {
    if (auto* rt = getComponent<engine::RectTransform>()) {
        rt->anchoredPosition.y = y;
        return;
    }
    glm::vec3 p = transform().localPosition();
    p.y = y;
    transform().setLocalPosition(p);
}

void SceleSpiceMorterLogic::Show() {
    stopRoutine(slide_);
    // The panel's height tells whether it stands in view.
    const bool shown = std::abs(panelY() - kShownY) < 0.5f;
    // Set before the slide starts, so IsShown() reports the destination, not the present place.
    slidingIn_ = !shown;
    slide_ = shown ? startRoutine(slide(kShownY, kHiddenY)) : startRoutine(slide(kHiddenY, kShownY));
}

engine::Routine SceleSpiceMorterLogic::slide(float from, float to) {
    for (double t = 0;;) {
        t = std::min(1.0, t + 0.5 * world().time().deltaTime);
        if (t >= 1.0) break;
        setPanelY(from + (to - from) * MathAnimFunction::EasingInverseSquare(static_cast<float>(t)));
        co_await engine::nextFrame();
    }
    // Lands exactly on the target, whatever the easing returned last.
    setPanelY(to);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SceleSpiceMorterLogic, "SceleSpiceMorterLogic")
ENGINE_OPERATION(tavelle::SceleSpiceMorterLogic, "Show", &tavelle::SceleSpiceMorterLogic::Show)
