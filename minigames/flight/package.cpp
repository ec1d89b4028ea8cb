/*
 * Runs one throw of the box from activation to its return to the hand. Throw only activates the
 * object; onEnable reads `isCaught` and `landTarget` and starts the tweens, so both must be set
 * before Throw. The flight tween's completion calls ReturnToPool, which deactivates the box and
 * makes the next throw possible.
 */
#include "minigames/flight/package.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_system.h"
#include "minigames/flight/camera_borders.h"

namespace tavelle {

// x and z are halfway, while y is the start height plus half the full distance plus yOffset. From
// (0, 0, 0) to (4, -3, 0) with yOffset 0.5, L is 5 and the point is (2, 3, 0). A near-zero
// distance skips the division.
glm::vec3 Package::MiddlePoint(const glm::vec3& start, const glm::vec3& land, float yOffset) {
    const glm::vec3 d = land - start;
    const float L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const glm::vec3 n = L > 0.00001f ? d / L : glm::vec3(0.f);
    return {start.x + L * n.x * 0.5f, start.y + L * 0.5f + yOffset, start.z + L * n.z * 0.5f};
}

void Package::Throw() {
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
}

void Package::onEnable() {
    engine::GameObject& box = *gameObject();
    engine::TweenManager& tw = engine::tweens(box);
    tw.kill(&box);
    // Off the hand, so it no longer moves with the heroine.
    box.setParent(nullptr, true);
    // The last throw may have left the box at full size, so growth restarts from zero.
    box.transform().setLocalScale(glm::vec3(0.f));
    tw.scale(box, glm::vec3(maxScale), minScale).setEase(engine::Ease::Flash);
    const glm::vec3 start = box.transform().position();
    if (isCaught) {
        tw.path(box, {start, MiddlePoint(start, landTarget, yOffset), landTarget}, duration,
                engine::PathType::CatmullRom, 10)
            .setEase(engine::Ease::Linear)
            .onComplete([this] { ReturnToPool(); });
        tw.scale(box, glm::vec3(0.f), 1.0).setDelay(3.0).setEase(engine::Ease::Flash);
    } else {
        const glm::vec3 bottom{start.x, -CameraBorders::GetBorderY(world()) / 2.f, start.z};
        tw.move(box, bottom, duration).setEase(engine::Ease::Linear).onComplete([this] { ReturnToPool(); });
    }
}

void Package::ReturnToPool() {
    engine::GameObject& box = *gameObject();
    engine::tweens(box).kill(&box);
    box.setActive(false);
    if (parentTransform) box.setParent(parentTransform.get(), false);
    // Zeroed after the parent is set, so that it means the hand's position.
    box.transform().setLocalPosition(glm::vec3(0.f));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Package, "Package")
