#pragma once
// The letters of the story and the order cycle that runs when Tavelle goes
// to bed: the day counters and the sleep start, then optional letters for
// answered slots, the completion check of the story step, the 6-hour story
// pause after every fifth completed step, and the repeat orders of earlier
// steps (`FarmRandom`). On the letters panel it fills one small letter per
// letter of the current story step (`LoadInfo`).
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "story/player_profile.h"

namespace tavelle {

class Letter;
class OpenAndCloseMassageWings;

class LetterManager : public engine::Component {
public:
    std::vector<engine::Ref<Letter>> letters;  // the four small letters, slot order
    std::vector<std::string> names;            // character name -> face picture
    std::vector<std::string> favicones;
    std::vector<int> keys;                        // copied to keyss; not used
    engine::Ref<OpenAndCloseMassageWings> wings;  // the fan of letters
    engine::Ref<engine::GameObject> emptyNote;    // shown on a day without letters
    std::map<std::string, std::string> fNames;

    static inline std::vector<int> keyss;
    // The story profile as the last order cycle left it.
    static inline SaveDate::PlayerProfile profileP;

    static constexpr int kLastStep = 561;
    static constexpr int kPauseAfterSteps = 5;
    static constexpr double kPauseHours = 6.0;
    static constexpr double kSleepSeconds = 30.0;
    static constexpr int kSlots = 4;

    static void describe(engine::TypeBuilder<LetterManager>& t);
    void awake() override;
    void onEnable() override;

    // Fills the letters panel for the current story step. The letters show
    // while the fan is open; closed, they wait under the bundle, hidden.
    void LoadInfo();
    // Shows the step's letters (the bundle is being opened).
    void ShowLetters();
    // The face picture of a character; a character missing from the lists
    // is logged and gets none.
    std::string FaceOf(const std::string& name);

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

private:
    void buildFaces();
    void fill(bool showLetters);
    void centreFewLetters(int count);
    std::vector<glm::vec3> openPlaces_;  // the fan's four open places as the scene gives them
};

}  // namespace tavelle
