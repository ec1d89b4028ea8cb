/*
 * Combines the steering inputs into one value each frame and uses it for both tilt and height,
 * then handles throws and hits. The static stop flag, shared with the spawner's success path, ends
 * movement and throwing. A hit switches the collider off, starts the blink routine and takes a
 * heart; the routine switches the collider on again when it ends.
 */
#include "minigames/flight/character_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "minigames/flight/bild.h"
#include "minigames/flight/camera_borders.h"
#include "minigames/flight/catch_zone.h"
#include "minigames/flight/create_hearts.h"
#include "minigames/flight/fly_buttons.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"
#include "shell/volume_value.h"

namespace tavelle {

void CharacterController::describe(engine::TypeBuilder<CharacterController>& t) {
    t.field("joystick", &CharacterController::joystick)
        .field("speed", &CharacterController::speed)
        .field("maxHpCount", &CharacterController::maxHpCount)
        .field("_fallPunel", &CharacterController::_fallPunel)
        .field("createHearts", &CharacterController::createHearts)
        .field("catchZone", &CharacterController::catchZone)
        .field("spriteRenderer", &CharacterController::spriteRenderer);
}

void CharacterController::start() {
    currentHpCount = static_cast<float>(maxHpCount);
    if (spriteRenderer)
        spriteHalfHeight = SpriteHeightOf(*spriteRenderer->gameObject(), 2.f * spriteHalfHeight) / 2.f;
    // A narrower screen (a 4:3 tablet) shows less of the sky's width: move
    // her right until her broom's tail is on screen.
    if (spriteRenderer) {
        engine::Transform& t = gameObject()->transform();
        glm::vec3 p = t.position();
        const float halfWidth = SpriteWidthOf(*spriteRenderer->gameObject(), 2.f) / 2.f;
        // Only ever moves her right. With half a sprite width of 1, a view 14.4 wide gives a limit
        // of 0.3 + 1 - 7.2 = -5.9, so a start at -8 becomes -5.9; a view 21.6 wide gives -9.5 and
        // she stays.
        p.x = std::max(p.x, kScreenMargin + halfWidth - CameraBorders::GetBorderX(world()) / 2.f);
        t.setPosition(p);
    }
}

float CharacterController::Steering() const {
    float v = FlyButtons::value + FlyButtons::KeyboardSteering();
    // One hand: a held throw area steers with its stick.
    if (joystick && joystick->held()) v += joystick->vertical();
    // The inputs add up, so opposite ones cancel, and two at full strength give 2, cut to 1.
    return std::clamp(v, -1.f, 1.f);
}

void CharacterController::update() {
    // Refreshed before the stop test, so the shared value stays current even after the flight has
    // ended.
    FlyButtons::value = FlyButtons::valueUp + FlyButtons::valueDown;
    if (OpenSucceedFlyGamePanel::stop) return;
    if (FlyButtons::KeyboardThrow()) ThrowBox();
    const float v = Steering();
    engine::Transform& t = gameObject()->transform();
    t.setLocalEulerAngles({0.f, 0.f, v * kTiltDegrees});
    glm::vec3 p = t.position();
    const float half = CameraBorders::GetBorderY(world()) / 2.f;
    // With a view 10.8 high and a half height of 0.5 she stays within -4.9 and 4.9. The sprite
    // must not be taller than the view, or the lower bound would pass the upper one, which
    // std::clamp does not allow.
    p.y = std::clamp(p.y + static_cast<float>(world().time().deltaTime) * v * static_cast<float>(speed),
                     spriteHalfHeight - half, half - spriteHalfHeight);
    t.setPosition(p);
}

void CharacterController::ThrowBox() {
    if (OpenSucceedFlyGamePanel::stop || !catchZone) return;
    catchZone->TryCatchTarget();
}

// The heart test matters after the game is lost: blink still turns the collider back on, and a
// later obstacle must not cost another heart.
void CharacterController::onTriggerEnter2D(engine::GameObject& other) {
    // Only obstacles hurt: the catch zone and the chimneys are triggers too.
    if (!other.compareTag("Obstacle") || blinking_ || currentHpCount <= 0.f) return;
    if (auto* c = getComponent<engine::Collider2D>()) c->setEnabled(false);
    VolumeValue::PlaySFX("cloud");
    startRoutine(blink());
    HandleDamage();
}

void CharacterController::HandleDamage() {
    currentHpCount -= 1.f;
    if (createHearts) createHearts->DeactivateHearts();
    if (currentHpCount <= 0.f) {
        if (_fallPunel) _fallPunel->setActive(true);
        OpenSucceedFlyGamePanel::stop = true;
        engine::log("Game Over");
    }
}

engine::Routine CharacterController::blink() {
    blinking_ = true;
    engine::SpriteRenderer* r = spriteRenderer.get();
    // Each round waits d twice, hidden and then shown, so the sprite ends visible. The rounds run
    // from 0.5 down to 0.15, eight in all; the next value falls just under 0.1 in float arithmetic
    // and ends the loop.
    for (float d = initialBlinkDuration; d >= minBlinkDuration; d -= blinkAcceleration) {
        if (r) r->setEnabled(false);
        co_await engine::waitSeconds(d);
        if (r) r->setEnabled(true);
        co_await engine::waitSeconds(d);
    }
    if (auto* c = getComponent<engine::Collider2D>()) c->setEnabled(true);
    blinking_ = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CharacterController, "CharacterController")
