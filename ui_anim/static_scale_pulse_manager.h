#pragma once
// Makes chosen objects breathe to draw the player's attention: every frame
// each listed object's scale follows a triangle wave between 1 and
// `scaleMultiplier`, with a period of 2 / `pulseSpeed` seconds.
//
// One manager lives for the whole run: the first one created survives scene
// changes; any later one destroys itself at once. The class-wide operations
// work on that instance and do nothing when none exists.
//
//   pulseSpeed       wave speed (0.75)
//   scaleMultiplier  the largest scale (1.2)
#include <vector>

#include "engine/scene/registry.h"

namespace tavelle {

class StaticScalePulseManager : public engine::Component {
public:
    float pulseSpeed = 0.75f;
    float scaleMultiplier = 1.2f;
    std::vector<engine::Ref<engine::GameObject>> pulsingObjects;

    static inline engine::Ref<StaticScalePulseManager> _instance;

    static void describe(engine::TypeBuilder<StaticScalePulseManager>& t) {
        t.field("pulseSpeed", &StaticScalePulseManager::pulseSpeed)
            .field("scaleMultiplier", &StaticScalePulseManager::scaleMultiplier);
    }

    // Adding an object already listed does nothing.
    static void AddObjectToPulse(engine::GameObject* obj);
    // Restores the object's scale to 1; an object never added is left alone.
    static void RemoveObjectFromPulse(engine::GameObject* obj);
    // From the last object to the first, each back to scale 1.
    static void RemoveAllObjectFromPulse();

    // The wave at `seconds` since start: 0 .. 1 .. 0 over 2 / speed seconds.
    static float Wave(double seconds, float speed);

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void ResetStatics();

private:
    double elapsed_ = 0.0;
};

}  // namespace tavelle
