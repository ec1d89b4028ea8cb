#pragma once
// The two steering buttons ("UpButton" and "DownButton"): held, they steer
// the heroine up (+1) or down (-1); both held cancel out. On a desktop the
// arrow keys and W / S steer the same way, and the space bar throws.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class FlyButtons : public engine::Component {
public:
    float speed = 1.f;
    bool isIncreasing = false, isDecreasing = false;

    static inline float valueUp = 0.f;
    static inline float valueDown = 0.f;
    static inline float value = 0.f;

    static void describe(engine::TypeBuilder<FlyButtons>& t) { t.field("speed", &FlyButtons::speed); }
    static void ResetStatics() { valueUp = valueDown = value = 0.f; }

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    // A hidden button is let go.
    void onDisable() override;

    // The keyboard's steering (-1, 0 or 1) and whether the throw key went
    // down since the last call.
    static float KeyboardSteering();
    static bool KeyboardThrow();

private:
    void set(float v);
    static inline bool throwKeyHeld_ = false;
};

}  // namespace tavelle
