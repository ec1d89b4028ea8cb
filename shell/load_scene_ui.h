#pragma once
// The iris transition over every scene change: the white cover fades in
// while the iris closes, the next scene loads behind it, then the iris opens
// again. A new transition cancels one in progress and starts over. From the
// start of the closing until the next scene is loaded the cover takes every
// touch, so nothing of the scene being left reacts to a late tap; while the
// iris opens the new scene is live.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class SceneSwitcher;

class LoadSceneUI : public engine::Component {
public:
    engine::Ref<engine::Image> Circle;  // full-screen white cover
    engine::Ref<engine::Image> Main;    // the iris; its uniform scale opens (40) and closes (0.02) it
    engine::Ref<SceneSwitcher> sceneSwitcher;

    static void describe(engine::TypeBuilder<LoadSceneUI>& t);

    enum class Phase { Idle, Closing, Loading, Opening };

    void SetOn(const std::string& nameScene);
    void SetOff();
    // True while any half of a transition runs.
    bool Running() const { return phase_ != Phase::Idle; }
    Phase phase() const { return phase_; }

    void start() override;
    void onDisable() override;

private:
    engine::Routine closeAndLoad(std::string name);
    engine::Routine open();
    void setMainScale(float s);
    float mainScale() const;
    void setPhase(Phase p);
    Phase phase_ = Phase::Idle;
};

}  // namespace tavelle
