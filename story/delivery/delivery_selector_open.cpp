/*
 * Tells a tap on the delivery point from a drag and opens the shared selector on a tap. Press,
 * drag and release are also handed to the CameraFollow above it, while the click is handled here
 * alone.
 */
#include "story/delivery/delivery_selector_open.h"

#include "core/game_manager.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/camera_follow.h"
#include "shell/closer_all_colider.h"
#include "shell/volume_value.h"
#include "story/delivery/delivery_selector.h"

namespace tavelle {

void DeliverySelectorOpen::onEnable() {
    if (GameManager::SleepRuns())
        if (auto* c = getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void DeliverySelectorOpen::onPointerDown(const engine::PointerEvent& e) {
    moved_ = false;
    pressScreen_ = e.screen;
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onPointerDown(e);
}

void DeliverySelectorOpen::onDrag(const engine::PointerEvent& e) {
    // More than 8 units from the press counts as a drag: a move of (6, 8) has length 10. The flag
    // stays set even if the finger returns, until the next press.
    if (glm::distance(e.screen, pressScreen_) > 8.f) moved_ = true;
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onDrag(e);
}

void DeliverySelectorOpen::onPointerUp(const engine::PointerEvent& e) {
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onPointerUp(e);
}

void DeliverySelectorOpen::onPointerClick(const engine::PointerEvent&) {
    if (!moved_) Open();
}

void DeliverySelectorOpen::Open() {
    DeliverySelector* selector = PoolObjects::deliverySelector.get();
    // Tested before ClickOff, since without a selector there would be no Close to switch the taps
    // on again.
    if (!selector) {
        engine::log("DeliverySelectorOpen " + gameObject()->path() + ": no delivery selector in this scene");
        return;
    }
    VolumeValue::PlaySFX("pop_up_open");
    CloserAllColider::ClickOff();
    selector->Show();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DeliverySelectorOpen, "DeliverySelectorOpen")
ENGINE_OPERATION(tavelle::DeliverySelectorOpen, "Open", &tavelle::DeliverySelectorOpen::Open)
