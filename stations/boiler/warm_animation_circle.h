#pragma once
// The glow of the still while the fire burns: a start sequence lights its
// slices one after another, hands over to a loop that goes round while the
// fire keeps burning, and a stop sequence dims it when the fire fails. Each
// sequence moves one slice every 1.5 s with 1 s fades. An instance whose
// `number` is -1 starts checking the fire by itself, 2 s after the scene
// starts and every 2 s; a companion instance is reset and set checking
// when this one's loop or stop sequence begins.
//
//   number               -1: starts by itself
//   slicesStart, slicesCircle, slicesStop   the three sequences' renderers
//   fire                 the fire whose condition is checked
//   warmAnimationCircle  the companion instance (may be unset)
//   count                the sequence's next slice; kStopped after a finished stop
//   play                 the glow is on (start or loop running)
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "stations/boiler/fire_logic.h"
#include "stations/boiler/slice_fades.h"

namespace tavelle {

class WarmAnimationCircle : public engine::Component {
public:
    int number = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> slicesStart;
    std::vector<engine::Ref<engine::SpriteRenderer>> slicesCircle;
    std::vector<engine::Ref<engine::SpriteRenderer>> slicesStop;
    engine::Ref<FireLogic> fire;
    engine::Ref<WarmAnimationCircle> warmAnimationCircle;
    int count = 0;
    bool play = false;

    static constexpr int kStopped = 127;  // the stop sequence has finished
    static constexpr double kStepSeconds = 1.5;
    static constexpr double kFadeSeconds = 1.0;
    static constexpr double kCheckSeconds = 2.0;

    static void describe(engine::TypeBuilder<WarmAnimationCircle>& t) {
        t.field("number", &WarmAnimationCircle::number)
            .field("slicesStart", &WarmAnimationCircle::slicesStart)
            .field("slicesCircle", &WarmAnimationCircle::slicesCircle)
            .field("slicesStop", &WarmAnimationCircle::slicesStop)
            .field("fire", &WarmAnimationCircle::fire)
            .field("warmAnimationCircle", &WarmAnimationCircle::warmAnimationCircle)
            .field("count", &WarmAnimationCircle::count)
            .field("play", &WarmAnimationCircle::play);
    }

    void start() override;
    // Starts (or restarts) the checks every 2 s, the first 2 s from now.
    void BeginChecks();
    // Starts the glow when the fire burns, dims it when it fails.
    void Check();

    bool startRunning() const { return isInvoking("StartSequence"); }
    bool loopRunning() const { return isInvoking("LoopSequence"); }
    bool stopRunning() const { return isInvoking("StopSequence"); }

private:
    enum class Kind { Start, Loop, Stop };
    void run(Kind kind);
    void step(Kind kind);
    std::vector<engine::Ref<engine::SpriteRenderer>>& set(Kind kind);
    void fadeAll(std::vector<engine::Ref<engine::SpriteRenderer>>& s);
    SliceFades fades_{*this};
    bool firstStep_ = false;
};

}  // namespace tavelle
