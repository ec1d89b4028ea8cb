/*
 * Reads and writes the lesson's saved counters and maps a stage to the one to store, using plain
 * functions without state.
 */
#include "tutorial/tutor_stage.h"

#include "core/game.h"

namespace tavelle::tutor {

int Stage() { return Game::prefs().getInt("TutorStart"); }
void SetStage(int stage) { Game::prefs().setInt("TutorStart", stage); }
bool StoryFinished() { return Game::prefs().getInt("TuterCheck") == 2; }

int PanoramaRestartStage(int stage) {
    if (stage < 5) return 1;
    if (stage >= 7 && stage <= 11) return 7;
    if (stage >= 12 && stage <= 14) return 12;
    return stage;
}

int SkipMissingParts(int stage, bool hasLetters) {
    if (hasLetters) return stage;
    if (stage >= 2 && stage <= 4) return 5;
    if (stage == 13 || stage == 14) return 15;
    return stage;
}

// Skipping must come first: without letters, stage 3 becomes 5 and stays 5, while restarting first
// would give 1.
int PanoramaStage(int stage, bool hasLetters) {
    return PanoramaRestartStage(SkipMissingParts(stage, hasLetters));
}

bool PanoramaResets(int stage, bool hasLetters) { return SkipMissingParts(stage, hasLetters) < 5; }

// Upper bounds are inclusive up to 0.9, so 0.5 gives "04" and 0.9 gives "08"; exactly 1 gives "1".
std::string TourDataSet(float aspect) {
    if (aspect <= 0.4f) return "03";
    if (aspect <= 0.5f) return "04";
    if (aspect <= 0.6f) return "05";
    if (aspect <= 0.7f) return "06";
    if (aspect <= 0.8f) return "07";
    if (aspect < 1.f) return aspect > 0.9f ? "09" : "08";
    return "1";
}

}  // namespace tavelle::tutor
