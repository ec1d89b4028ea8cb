#pragma once
// The flying heroine. The steering buttons, the keyboard or the held throw
// area move her up and down within the screen and tilt her (15 degrees at
// full steering). An obstacle costs a heart and makes her blink for 5.2 s,
// in which nothing else hurts her; with no heart left the game-over panel
// shows and the flight stops.
//
//   joystick        the throw area's stick (its vertical steers while held)
//   speed           vertical speed, units per second
//   maxHpCount      hearts at start; currentHpCount hearts left
//   _fallPunel      the game-over panel
//   createHearts, catchZone
//   bild            the house in the scene now (set by the house)
#include "engine/joystick/joystick.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CreateHearts;
class CatchZone;
class Bild;

class CharacterController : public engine::Component {
public:
    static constexpr float kTiltDegrees = 15.f;
    // World units kept between her sprite and the screen's left edge.
    static constexpr float kScreenMargin = 0.3f;

    engine::Ref<engine::Joystick> joystick;
    int speed = 5;
    int maxHpCount = 3;
    float currentHpCount = 3.f;
    engine::Ref<engine::GameObject> _fallPunel;
    engine::Ref<CreateHearts> createHearts;
    engine::Ref<Bild> bild;
    engine::Ref<CatchZone> catchZone;
    float spriteHalfHeight = 0.5f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float initialBlinkDuration = 0.5f;
    float minBlinkDuration = 0.1f;
    float blinkAcceleration = 0.05f;
    float blinkInterval = 0.15f;
    float blinkDuration = 5.f;

    static void describe(engine::TypeBuilder<CharacterController>& t);

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::GameObject& other) override;

    // A tap on the throw area: a box toward the catch zone while a house is here.
    void ThrowBox();
    void HandleDamage();
    int GetHeartsCount() const { return maxHpCount; }
    bool blinking() const { return blinking_; }
    // The steering in -1 .. 1 this frame.
    float Steering() const;

private:
    engine::Routine blink();
    bool blinking_ = false;
};

}  // namespace tavelle
