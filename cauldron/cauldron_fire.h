#pragma once
// The fire under the cauldron. Every press adds power (less the hotter it
// burns), the power sinks by 0.01 every 1.5 s, and the flame, the gauge's
// pointer and the fire's crackle follow it.
//
//   firePower       the power; 0 is dark, 1 is the top of the gauge
//   limit           presses at or above this power add nothing
//   Scale           the gauge pointer; its local x runs from startXPos (power 0) to 0 (power 1)
//   spriteRenderer  the flame; its alpha is the power
//   slids           the flame's frames, run forth and back
//   speed           seconds between two flame frames
//   Push            the "tap the fire" hint, hidden once the flame shows
//   count, slidsSw  the current frame and its direction
//   loopAudio       the fire loop may be started
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CauldronFire : public engine::Component {
public:
    float firePower = 0.f;
    float limit = 1.f;
    engine::Ref<engine::GameObject> Scale;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::string> slids;
    float speed = 0.1f;
    float startXPos = 0.f;
    engine::Ref<engine::GameObject> Push;
    int count = 0;
    bool slidsSw = true;
    bool loopAudio = true;

    static void describe(engine::TypeBuilder<CauldronFire>& t) {
        t.field("firePower", &CauldronFire::firePower)
            .field("limit", &CauldronFire::limit)
            .field("Scale", &CauldronFire::Scale)
            .field("spriteRenderer", &CauldronFire::spriteRenderer)
            .field("slids", &CauldronFire::slids)
            .field("speed", &CauldronFire::speed)
            .field("Push", &CauldronFire::Push)
            .field("count", &CauldronFire::count)
            .field("slidsSw", &CauldronFire::slidsSw)
            .field("loopAudio", &CauldronFire::loopAudio);
    }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const engine::PointerEvent&) override;

    // One press on the fire.
    void Press();
    // A flame tick: the loop sound, the gauge, the flame's alpha and frame.
    void Repeat();
    // The power's slow decay.
    void DownPower();

private:
    void startTimers();
    bool started_ = false;
};

}  // namespace tavelle
