#pragma once
// A door handle that jiggles to say "this door opens": 1.5 s after it is
// shown it turns by `rotationAngle` degrees and back, `rotationCount`
// times, at `rotationSpeed` degrees a second. Shown again while it still
// jiggles, it finishes the jiggle it is in rather than starting another.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DoorHandleHint : public engine::Component {
public:
    float rotationAngle = 15.f;
    int rotationCount = 2;
    float rotationSpeed = 360.f;

    static void describe(engine::TypeBuilder<DoorHandleHint>& t) {
        t.field("rotationAngle", &DoorHandleHint::rotationAngle)
            .field("rotationCount", &DoorHandleHint::rotationCount)
            .field("rotationSpeed", &DoorHandleHint::rotationSpeed);
    }

    // The turn (degrees from rest) `seconds` after the jiggle began.
    float AngleAt(double seconds) const;
    double Length() const;
    bool jiggling() const { return running_; }

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    float rest_ = 0.f;
    bool running_ = false;
    double waited_ = 0.0;   // since it was shown
    double elapsed_ = 0.0;  // into the jiggle
};

}  // namespace tavelle
