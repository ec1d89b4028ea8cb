#pragma once
// Alpha fades of the still's glowing pieces (the coil's slices, the glow
// rings): each fade blends a renderer's colour from its current colour
// toward a target alpha, rgb kept, with EasingInverseSquare of the elapsed
// fraction, and sets the target exactly at the end. A fade started on a
// renderer replaces the one this owner is running on it. The fades run as
// routines of the owner, so they stop with it.
#include <functional>
#include <map>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace tavelle {

class SliceFades {
public:
    explicit SliceFades(engine::Component& owner) : owner_(owner) {}

    // Fades `r` to `alpha` over `seconds`; `done` runs when the fade ends
    // (not when it is replaced or stopped). A null renderer is ignored.
    void fade(engine::SpriteRenderer* r, float alpha, double seconds, std::function<void()> done = {});
    // Stops every running fade of this owner.
    void stopAll();

private:
    engine::Component& owner_;
    std::map<const engine::SpriteRenderer*, engine::RoutineId> running_;
};

}  // namespace tavelle
