/*
 * Pans the panorama from pointer events and keeps it within limits read from scene objects.
 * onDrag() moves it by the finger's step; update() then compares the camera's two edge markers
 * with the anchors and either stores the position as the last good one or puts x back.
 * IgnorCollaiderOnButton's flags link this to the buttons: check gates the drag, and backCheck is
 * lowered during it so that buttons crossed on the way do not stop it.
 */
#include "shell/camera_follow.h"

#include <algorithm>

#include "core/class_reset.h"
#include "engine/render/camera.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/tween/easing.h"
#include "shell/adaptation_location.h"
#include "shell/ignor_collaider_on_button.h"

namespace tavelle {
namespace {

engine::GameObject* anchorChild(size_t i) {
    // Null when there is no anchor or it has too few children, so callers must test the result.
    engine::GameObject* a = AdaptationLocation::staticAnchor.get();
    return a && i < a->childCount() ? a->child(i) : nullptr;
}

}  // namespace

engine::GameObject* CameraFollow::panorama() const { return GOnject ? GOnject.get() : gameObject(); }

void CameraFollow::start() {
    engine::GameObject* a0 = anchorChild(0);
    if (!a0) return;  // no bounds in this scene: nothing to place
    const float aspect = AdaptationLocation::ScreenAspect();
    const float x0 = a0->transform().position().x;
    // For x0 = -10 and an aspect of 0.5 this gives 4.995.
    leftX = -(x0 - aspect * x0 + 0.005f);
    glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({leftX, 0.f, p.z});
}

void CameraFollow::onPointerDown(const engine::PointerEvent& e) {
    engine::GameObject* pano = panorama();
    PressPosition = pano->transform().position();
    // Ends a running glide(), whose loop has no exit of its own and would go on writing the
    // position against the finger.
    stopAllRoutines();
    cancelInvoke();
    mZCoord = pano->transform().position().z;
    startPosMouse = e.world;
}

void CameraFollow::onDrag(const engine::PointerEvent& e) {
    if (dontMoove || !IgnorCollaiderOnButton::check) return;
    IgnorCollaiderOnButton::backCheck = false;
    engine::GameObject* pano = panorama();
    engine::GameObject* a0 = anchorChild(0);
    engine::GameObject* a1 = anchorChild(1);
    glm::vec3 pos = pano->transform().position();
    // startPosMouse is not advanced here, so the next accepted step covers the whole way the
    // finger has gone meanwhile.
    if (a0 && a1 && (pos.x > a1->transform().position().x || pos.x < a0->transform().position().x)) return;
    mOffset = e.world;
    const float p = e.world.x, q = startPosMouse.x;
    // The finger's way times 2.5, eased at one half: 1.25 times the way.
    const float factor = std::clamp(engine::easeInverseSquare(0.5f), 0.f, 1.f);
    // The two reversals cancel out: a finger going from 2 to 2.4 moves the panorama by +0.5.
    pos.x += (q - p) * -2.5f * factor;
    pano->transform().setPosition(pos);
    // The next step is measured from here; measuring from the press point would count the same way
    // twice.
    startPosMouse.x = p;
}

void CameraFollow::onPointerUp(const engine::PointerEvent&) { IgnorCollaiderOnButton::backCheck = true; }

void CameraFollow::update() {
    if (dontMoove || !check) return;
    engine::GameObject* pano = panorama();
    pano->transform().setLocalEulerAngles(glm::vec3(0.f));
    engine::Camera* cam = engine::Camera::main(world());
    engine::GameObject* a1 = anchorChild(1);
    engine::GameObject* a2 = anchorChild(2);
    if (!cam || !a1 || !a2 || cam->gameObject()->childCount() == 0) return;
    engine::GameObject* edges = cam->gameObject()->child(0);
    if (edges->childCount() < 2) return;
    const float L = edges->child(0)->transform().position().x;
    const float R = edges->child(1)->transform().position().x;
    // Inside means that neither marker has passed its anchor; standing exactly on it still counts
    // as inside.
    if (!(L < a2->transform().position().x) && !(R > a1->transform().position().x)) {
        ActualPosition = pano->transform().position();
    } else {
        glm::vec3 pos = pano->transform().position();
        // Sideways movement alone is undone; y and z stay as they are.
        pos.x = ActualPosition.x;
        pano->transform().setPosition(pos);
    }
}

void CameraFollow::StartAnim() { startRoutine(glide()); }

engine::Routine CameraFollow::glide() {
    // Chosen once per run from the stored height: -100 leads to -104.99, while -99 leads to -95.
    const float target = ActualPosition.y <= -100.f ? -104.99f : -95.f;
    double t = 0;
    for (;;) {
        t += world().time().deltaTime;
        const float k = engine::easeInverseSquare(static_cast<float>(std::clamp(t, 0.0, 1.0)));
        const glm::vec3 from = ActualPosition;
        panorama()->transform().setPosition(
            {ActualPosition.x, from.y + (target - from.y) * k, from.z * (1.f - k)});
        if (t >= 1.0) {
            panorama()->transform().setPosition({ActualPosition.x, target, 0.f});
            t = 0;
        }
        co_await engine::nextFrame();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CameraFollow, "CameraFollow")
ENGINE_OPERATION(tavelle::CameraFollow, "StartAnim", &tavelle::CameraFollow::StartAnim)

TAVELLE_CLASS_RESET(tavelle::CameraFollow, &tavelle::CameraFollow::ResetStatics)
