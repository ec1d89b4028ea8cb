#pragma once
// The water in the double boiler's lower pot. Every 0.1 s it boils away by
// the fire's power x 0.001 and the bubbles follow the power; the level is
// shared class-wide, so the fire knows when the pot has run dry.
//
//   woter      the water surface; its world y is the level
//   fire       the fire under the pot
//   particls   the bubble emitters
//   maxSpeed   bubble speed at full power
//   woterStart the level at scene start (read from `woter`)
#include <vector>

#include "engine/anim/particles_system.h"
#include "engine/scene/registry.h"
#include "stations/boiler/fire_logic.h"

namespace tavelle {

class WoterLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> woter;
    engine::Ref<FireLogic> fire;
    std::vector<engine::Ref<engine::ParticleSystem>> particls;
    float maxSpeed = 1.f;
    float woterStart = 0.f;

    // The current water level (world y of the surface).
    static inline float woterPosY = 0.f;

    // Water boiled away per 0.1 s step and unit of power.
    static constexpr float kBoilPerPower = 0.001f;

    static void describe(engine::TypeBuilder<WoterLogic>& t) {
        t.field("woter", &WoterLogic::woter)
            .field("fire", &WoterLogic::fire)
            .field("particls", &WoterLogic::particls)
            .field("maxSpeed", &WoterLogic::maxSpeed);
    }

    void awake() override;
    void start() override;
    void onEnable() override;
    // One step: the bubbles, then the level falls.
    void Worm();
    // The current level of this pot's water.
    float Level() const;

    static void ResetStatics();

private:
    bool started_ = false;
};

}  // namespace tavelle
