#pragma once
// The result cards' entrance: over one second the full-screen background
// fades to alpha 0.7 and the card grows toward 1.2, each blended from its
// present value every frame, then both are set exactly (the card to
// `finalScale`). Either may be unset. Both are taken by reference (members
// of the awaiting panel, which outlive the routine), so the co_await holds no
// temporary of class type.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

inline engine::Routine RevealResultPanel(const engine::World& world,
                                         const engine::Ref<engine::Image>& backGround,
                                         const engine::Ref<engine::GameObject>& resPanel,
                                         glm::vec3 finalScale) {
    const glm::vec4 fromColor = backGround ? backGround->color : glm::vec4(1.f);
    const glm::vec4 toColor{fromColor.r, fromColor.g, fromColor.b, 0.7f};
    const glm::vec3 toScale{0.7f * 1.71429f};
    for (double t = 0;;) {
        t += world.time().deltaTime;
        if (t >= 1.0) break;
        const float k = static_cast<float>(t);
        if (backGround) backGround->color += (toColor - backGround->color) * k;
        if (resPanel) {
            const glm::vec3 s = resPanel->transform().localScale();
            resPanel->transform().setLocalScale(s + (toScale - s) * k);
        }
        co_await engine::nextFrame();
    }
    if (backGround) backGround->color = toColor;
    if (resPanel) resPanel->transform().setLocalScale(finalScale);
}

}  // namespace tavelle
