#pragma once
// The fire under the double boiler. A press feeds it (power +1 while the
// power is below its limit and there is water left above -2), the power
// sinks by 0.2 every `repit` s, and the flames, their size, the sparks and
// the boiling sound follow it. The coil's glow asks GetCondition whether
// the fire counts as burning.
//
//   firePower        the power; 0 is out, `limit` is the biggest flame
//   repit            seconds between two decay steps
//   limit            presses at or above this power add nothing
//   spriteRenderers  the flames; each shows the next frame of `sprites`
//   pivot            the flames' holder; its x and y scale are firePower / limit
//   particls         spark prototypes (inactive scene objects); the first four are used
//   powerTrans       the power as it was at the last snapshot (every 4 x repit s)
//   boilLoop         the boiling sound, faded in and out
//   Push             the "tap the fire" hint, hidden once the fire burns
//   receiver         the receiver: a press before an ingredient is loaded is refused
//   count            the next flame frame
//   courationePlaying  the boiling sound is fading out
//   loopAudio        the boiling sound may be started
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "stations/last_woter.h"

namespace tavelle {

class FireLogic : public engine::Component {
public:
    float firePower = 0.f;
    float repit = 0.1f;
    float limit = 5.f;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<std::string> sprites;
    engine::Ref<engine::GameObject> pivot;
    std::vector<engine::Ref<engine::GameObject>> particls;
    float powerTrans = 0.f;
    engine::Ref<engine::AudioSource> boilLoop;
    engine::Ref<engine::GameObject> Push;
    engine::Ref<LastWoter> receiver;
    int count = 0;
    bool courationePlaying = false;
    bool loopAudio = true;

    // The fire of the open scene (the sparks and the water read it).
    static inline engine::Ref<FireLogic> fireLogic;

    // Where a spark is born, in world units.
    static constexpr float kSparkX = -3.272f, kSparkY = -5.344f, kSparkZ = -1.37f;
    // Below this flame size the fire is out.
    static constexpr float kLit = 0.03f;

    static void describe(engine::TypeBuilder<FireLogic>& t);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerClick(const engine::PointerEvent&) override;

    // One press: +1 power when allowed; a press that cannot feed the fire
    // says why.
    void Press();
    // One spark at the fire's foot, sized and sped by the power.
    void Spark();
    void DownPower();
    void FixingTransPower();
    void UpdateSprite();
    // Burning: it had power at the last snapshot and is not weaker than
    // then, or it is still at half its limit or more.
    bool GetCondition() const;
    float GetPower() const { return firePower; }
    float GetLimit() const { return limit; }

    static void ResetStatics();

private:
    void startTimers();
    engine::Routine fadeBoil(float from, float to, double seconds, bool stopAtEnd);
    bool started_ = false;
};

}  // namespace tavelle
