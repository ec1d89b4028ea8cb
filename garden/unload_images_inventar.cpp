/*
 * Compares a row's height with two anchors each frame and switches its slots to match. update
 * gathers the three heights and waits until all are known; Apply then makes the decision from
 * plain numbers.
 */
#include "garden/unload_images_inventar.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "garden/active_mark.h"

namespace tavelle {
namespace {

// Vertical position, larger is higher: on screen for laid-out interface
// elements, in the world otherwise; nullopt before the first layout.
std::optional<float> verticalPosition(const engine::GameObject& o) {
    if (auto* rt = o.getComponent<engine::RectTransform>()) {
        if (!rt->laidOut()) return std::nullopt;
        // Screen y grows downwards, so the sign is turned: 200 becomes -200, which is higher than
        // 800 as -800.
        return -rt->localToScreen({0.f, 0.f}).y;
    }
    return o.transform().position().y;
}

}  // namespace

void UnloadImagesInventar::update() {
    if (!AncorUp || !AncorDown) {
        if (!warned_)
            engine::log("UnloadImagesInventar on " + gameObject()->path() + ": anchors are not set");
        warned_ = true;
        return;
    }
    auto y = verticalPosition(*gameObject());
    auto down = verticalPosition(*AncorDown);
    auto up = verticalPosition(*AncorUp);
    if (!y || !down || !up) return;  // not laid out yet
    Apply(*y, *down, *up);
}

void UnloadImagesInventar::Apply(float y, float down, float up) {
    engine::GameObject* row = gameObject();
    if (!(y > down && y < up)) {
        // The row itself stays on, so its update can bring the slots back later.
        for (auto& slot : row->children()) slot->setActive(false);
        return;
    }
    size_t unmarked = 0;
    for (auto& slot : row->children()) {
        auto* mark = slot->getComponent<ActiveMark>();
        if (mark && mark->active) {
            slot->setActive(true);
            unmarked = 0;
        } else {
            // Counts unmarked slots since the last marked one, so it reaches the child count only
            // if none is marked: with three slots and the second marked it goes 1, 0, 1.
            ++unmarked;
            if (unmarked == row->childCount()) row->setActive(false);
        }
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::UnloadImagesInventar, "UnloadImagesInventar")
