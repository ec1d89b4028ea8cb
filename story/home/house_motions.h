#pragma once
// The house's small decorative motions.
//
// TavellePositionChanger: Tavelle's figure (`tavelle`) floats up and down:
//   its height is drawn towards -1.09, then towards -1.19, each phase 10 s
//   (the pull grows by frame time / 10 and is applied to the current height
//   every frame, so the figure eases in).
// SpinBack: turns its object about the screen axis by 32 x `r` degrees a
//   second and, from the moment it is shown, pulses its scale between `res0`
//   and `res1`, 0.25 s each way, easing in and out (`s`: growing towards res1).
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class TavellePositionChanger : public engine::Component {
public:
    engine::Ref<engine::GameObject> tavelle;

    static constexpr float kHigh = -1.09f;
    static constexpr float kLow = -1.19f;
    static constexpr float kPhaseSeconds = 10.f;

    static void describe(engine::TypeBuilder<TavellePositionChanger>& t) {
        t.field("tavelle", &TavellePositionChanger::tavelle);
    }
    void update() override;
    bool goingUp() const { return up_; }

private:
    bool up_ = true;
    float progress_ = 0.f;
};

class SpinBack : public engine::Component {
public:
    int r = 1;
    glm::vec3 res0{1.f};
    glm::vec3 res1{1.1f, 1.1f, 1.f};
    bool s = true;

    static constexpr float kDegreesPerSecond = 32.f;
    static constexpr float kPulseSeconds = 0.25f;

    static void describe(engine::TypeBuilder<SpinBack>& t) {
        t.field("r", &SpinBack::r).field("res0", &SpinBack::res0).field("res1", &SpinBack::res1);
    }
    void onEnable() override;
    void update() override;

private:
    float t_ = 0.f;
};

}  // namespace tavelle
