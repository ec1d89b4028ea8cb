/*
 * Shows a preset on the board and animates the change. ReloadSprite() copies the look of another
 * image, marks the board as holding a preset and starts pop(), which runs a short list of scale
 * legs one after another. Clear() undoes the look and the mark, while WorldPosition() turns the
 * board's canvas place into a world point.
 */
#include "stations/mortar/tabloid_of_selector.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "shell/volume_value.h"
#include "stations/mortar/ingridient_logoc.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

void TabloidOfSelector::describe(engine::TypeBuilder<TabloidOfSelector>& t) {
    t.field("image", &TabloidOfSelector::image)
        .field("ingridient", &TabloidOfSelector::ingridient)
        .field("selected", &TabloidOfSelector::selected);
}

void TabloidOfSelector::awake() {
    // A picture set in the scene wins; the board's own Image is only the fallback.
    if (!image) image = engine::Ref<engine::Image>(getComponent<engine::Image>());
}

void TabloidOfSelector::ReloadSprite(const engine::Image& from) {
    const glm::vec3 s = transform().localScale();
    // Any scale other than exactly 1 adds the shrinking leg, so a board resting at 0.6 after an
    // earlier pop takes it too.
    const bool shrinkFirst = s != glm::vec3(1.f);
    selected = true;
    if (image) {
        image->sprite = from.sprite;
        image->color = from.color;
        image->raycastTarget = from.raycastTarget;
        image->type = from.type;
        image->preserveAspect = from.preserveAspect;
    }
    VolumeValue::PlaySFX("little_click");
    // Two pops running together would both write the scale, so the earlier one ends first.
    stopRoutine(pop_);
    pop_ = startRoutine(pop(shrinkFirst));
}

void TabloidOfSelector::Clear() {
    selected = false;
    if (image) {
        image->sprite.clear();
        image->color = glm::vec4(0.f);
    }
}

glm::vec3 TabloidOfSelector::WorldPosition() const {
    auto* rt = getComponent<engine::RectTransform>();
    engine::Camera* cam = engine::Camera::main(world());
    // Without a rect, a main camera or a finished layout there is no screen place to convert, so
    // the plain transform position serves.
    if (!rt || !cam || !rt->laidOut()) return transform().position();
    // The layout is in output pixels; the camera takes window points.
    const engine::UiRect& r = rt->rect();
    float pixelRatio = 1.f;
    if (engine::Engine* e = engine())
        if (auto* rs = e->system<engine::RenderSystem>()) pixelRatio = rs->pixelRatio();
    const glm::vec2 px = rt->localToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    // At a pixel ratio of 2, output pixel (800, 600) becomes window point (400, 300).
    const glm::vec3 w = cam->screenToWorld(px / pixelRatio);
    return {w.x, w.y, 0.f};
}

engine::Routine TabloidOfSelector::pop(bool shrinkFirst) {
    // Each leg blends from the scale at its start toward its target.
    struct Leg {
        float to;
        double seconds;
    };
    std::vector<Leg> legs;
    if (shrinkFirst) legs.push_back({0.6f, 1.0 / 20.0});
    legs.push_back({0.7f, 0.1});
    legs.push_back({0.6f, 0.1});
    for (const Leg& leg : legs) {
        // Read per leg, so each starts at the scale actually reached.
        const float from = transform().localScale().x;
        for (double t = 0;;) {
            // t is the share of the leg done: a 0.025 s frame adds a quarter to a 0.1 s leg.
            t = std::min(1.0, t + world().time().deltaTime / leg.seconds);
            const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(t));
            const float s = from + (leg.to - from) * k;
            transform().setLocalScale({s, s, 1.f});
            if (t >= 1.0) break;
            co_await engine::nextFrame();
        }
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TabloidOfSelector, "TabloidOfSelector")
