#pragma once
// The pulse source of the double boiler: every 0.01 of water boiled away
// sends one glowing pulse into the coil, at most one every 0.01 s. From 2 s
// after the scene starts it counts the pulses due once a second and sends
// the next one every 0.01 s. While it is active the shell's third top-bar
// button steps aside.
//
//   pref          the pulse prototype (an inactive object with WarmPlayAnim)
//   slices        the coil's renderers, from the first turn to the outlet
//   fire          the fire
//   woterLogic    the water in the pot
//   woterCounter  pulses due: 0.01 steps the water has fallen
//   warmCounter   pulses sent
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "stations/boiler/fire_logic.h"
#include "stations/boiler/woter_logic.h"

namespace tavelle {

class LastWarm : public engine::Component {
public:
    engine::Ref<engine::GameObject> pref;
    std::vector<engine::Ref<engine::SpriteRenderer>> slices;
    engine::Ref<FireLogic> fire;
    engine::Ref<WoterLogic> woterLogic;
    int woterCounter = 0;
    int warmCounter = 0;

    // The coil's renderers, shared with every pulse.
    static inline std::vector<engine::Ref<engine::SpriteRenderer>> slicess;

    static constexpr float kWaterPerPulse = 0.01f;

    static void describe(engine::TypeBuilder<LastWarm>& t) {
        t.field("pref", &LastWarm::pref)
            .field("slices", &LastWarm::slices)
            .field("fire", &LastWarm::fire)
            .field("woterLogic", &LastWarm::woterLogic)
            .field("woterCounter", &LastWarm::woterCounter)
            .field("warmCounter", &LastWarm::warmCounter);
    }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // Pulses due from the water boiled away so far.
    void CheckPower();
    void Play() { CheckPower(); }
    // Sends one pulse when one is due.
    void CheckDrop();

    static void ResetStatics();

private:
    void startTimers();
    bool started_ = false;
};

}  // namespace tavelle
