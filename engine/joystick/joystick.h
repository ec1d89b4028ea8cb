#pragma once
// Joystick: an on-screen stick driven by pointer events in screen pixels.
//
// Modes:
//   Fixed (0)     the stick stays where it is placed; its centre on screen is `fixedCenter`.
//   Floating (1)  a press puts the stick's centre under the finger; it stays there until release.
//   Dynamic (2)   like Floating, and when the finger goes past `moveThreshold` radii
//                 the centre follows it, so the stick never runs out of travel.
//
// Output: a vector with x to the right and y up, each in -1..1 and at most 1
// long; it reads as 0 below `deadZone` (a fraction of full travel) and
// while not held.
//
// Visuals: the child objects `background` and `handle` (the handle normally
// a child of the background). The joystick sets the background's local
// position (its rest position, remembered at start, plus the centre's offset
// from `fixedCenter`) and the handle's local position (its rest position plus
// the stick's offset, up to `radius` × `handleRange` pixels), both converted with `unitsPerPixel`
// and y turned up. In Floating and Dynamic mode with `hideWhenReleased`,
// the background is shown only while held.
//
// The pointer hooks call press / dragTo / release; game code may call those
// itself (for example to delay a press).
#include <glm/glm.hpp>

#include "engine/scene/registry.h"

namespace engine {

enum class JoystickMode { Fixed = 0, Floating = 1, Dynamic = 2 };

class Joystick : public Component {
public:
    JoystickMode mode = JoystickMode::Fixed;
    float radius = 100.f;        // full travel, in screen pixels
    float handleRange = 1.f;     // how far the handle is drawn, as a fraction of the radius
    float deadZone = 0.f;        // 0..1 of full travel
    float moveThreshold = 1.f;   // Dynamic: radii of travel before the centre follows
    glm::vec2 fixedCenter{0.f};  // the centre on screen at rest (pixels, origin top-left)
    float unitsPerPixel = 1.f;   // local units of the visuals per screen pixel
    bool hideWhenReleased = true;
    Ref<GameObject> background;
    Ref<GameObject> handle;

    static void describe(TypeBuilder<Joystick>& t) {
        t.field("mode", &Joystick::mode)
            .field("radius", &Joystick::radius)
            .field("handleRange", &Joystick::handleRange)
            .field("deadZone", &Joystick::deadZone)
            .field("moveThreshold", &Joystick::moveThreshold)
            .field("fixedCenter", &Joystick::fixedCenter)
            .field("unitsPerPixel", &Joystick::unitsPerPixel)
            .field("hideWhenReleased", &Joystick::hideWhenReleased)
            .field("background", &Joystick::background)
            .field("handle", &Joystick::handle);
    }

    void start() override;
    void onPointerDown(const PointerEvent& e) override { press(e.screen); }
    void onDrag(const PointerEvent& e) override { dragTo(e.screen); }
    void onPointerUp(const PointerEvent&) override { release(); }

    void press(const glm::vec2& screen);
    void dragTo(const glm::vec2& screen);
    void release();
    // Floating and Dynamic: puts the stick's centre at this screen point.
    void moveCenterTo(const glm::vec2& screen);

    glm::vec2 output() const { return output_; }
    float horizontal() const { return output_.x; }
    float vertical() const { return output_.y; }
    bool held() const { return held_; }
    // The stick's centre on screen now.
    glm::vec2 center() const { return center_; }

    void show();
    void hide();
    bool visible() const;

private:
    void rememberRest();
    void placeVisuals();
    glm::vec3 toLocal(const glm::vec2& screenOffset) const;

    bool restKnown_ = false;
    glm::vec3 backgroundRest_{0.f};
    glm::vec3 handleRest_{0.f};
    glm::vec2 center_{0.f};
    glm::vec2 stick_{0.f};  // clamped stick offset in radii, y up
    glm::vec2 output_{0.f};
    bool held_ = false;
};

}  // namespace engine
