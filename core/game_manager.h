#pragma once
// The game manager: the start of the game, the calendar day and the sleep.
// One per run, created with the shell and surviving every scene change.
#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class GameManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> Dream;       // the sleep panel
    engine::Ref<engine::GameObject> pieLetters;  // the pie-order letters
    engine::Ref<engine::GameObject> review;      // the review panel
    bool testMode = false;                       // not used

    static inline engine::Ref<engine::GameObject> DreamS;

    static constexpr const char* kNoStamp = "1000";
    static constexpr engine::Ticks kNoStampTicks = 1000;

    static void describe(engine::TypeBuilder<GameManager>& t) {
        t.field("Dream", &GameManager::Dream)
            .field("pieLetters", &GameManager::pieLetters)
            .field("review", &GameManager::review)
            .field("testMode", &GameManager::testMode);
    }

    void awake() override;
    void start() override;

    // Writes the first-run defaults. Constants are written unconditionally;
    // the rest only where the key is absent, so running it again on an
    // existing game changes nothing but the constants.
    static void SetStartInfo();
    // Counts a calendar day at the first start after the stored midnight.
    static void SumVizitor();
    // Offers the review prompt once per game, from the second calendar day on.
    void Rew();
    // Shows the sleep screen while the sleep timer runs, otherwise hides it
    // and gives the game back to the player.
    static void DreamOpen();
    static void DreamOpen(engine::GameObject* panel);
    // A sleep runs while now is before "DreamCTimer".
    static bool SleepRuns();
    // The end of the sleep: "DreamCTimer", at most one sleep's length ahead.
    static engine::Ticks SleepEnd();
    static void ResetStatics();

private:
    static void dreamOpen(engine::GameObject* panel, bool explicitPanel);
};

}  // namespace tavelle
