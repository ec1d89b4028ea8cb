#pragma once
// The letters of the story and the order cycle that runs when Tavelle goes
// to bed: the day counters and the sleep start, then optional letters for
// answered slots, the completion check of the story step, the 6-hour story
// pause after every fifth completed step, and the repeat orders of earlier
// steps (`FarmRandom`).
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "story/player_profile.h"

namespace tavelle {

class LetterManager : public engine::Component {
public:
    std::vector<int> keys;  // copied to keyss; not used

    static inline std::vector<int> keyss;
    // The story profile as the last order cycle left it.
    static inline SaveDate::PlayerProfile profileP;

    static constexpr int kLastStep = 561;
    static constexpr int kPauseAfterSteps = 5;
    static constexpr double kPauseHours = 6.0;
    static constexpr double kSleepSeconds = 30.0;
    static constexpr int kSlots = 4;

    static void describe(engine::TypeBuilder<LetterManager>& t) { t.field("keys", &LetterManager::keys); }
    void awake() override { keyss = keys; }

    // Going to bed (the bed region of the main room).
    static void SendNewCicle();
    // The step's visitors served? Then LetsCheck.
    static void LetsCheckCharacters();
    // Completes the step, or begins the story pause.
    static void LetsCheck();
    // A repeat order of a letter of an earlier step, "sender~potion~price~key",
    // or "Null" before step 5.
    static std::string FarmRandom();

    // A story pause runs while the profile's timerInterval is not before now.
    static bool PauseRuns(const SaveDate::PlayerProfile& p);
    // The letter count of a step, or -1 (logged) when the step is missing.
    static int LetterCount(int step);
    static void ResetStatics();
};

}  // namespace tavelle
