#pragma once
// The lesson's progress: the stage counter "TutorStart" and the rules the
// home panorama applies to it when it opens. Kept apart from the scene
// scripts so the rules read (and test) as plain functions.
#include <string>

namespace tavelle::tutor {

inline constexpr int kLessonOver = 18;

int Stage();
void SetStage(int stage);
// The opening story is over ("TuterCheck" 2): only then does the lesson own the save.
bool StoryFinished();

// The stage the panorama stores when it opens at `stage`: the first part
// starts again from a fresh save (1), the kitchen part from 7, the shop
// part from 12; every other stage stays.
int PanoramaRestartStage(int stage);
// Parts of the first day that are not in the game are passed over, so the
// player is never stuck: the letters and the recipe book (stages 2 .. 4 and
// 13 .. 14) while the game has no lesson for them.
int SkipMissingParts(int stage, bool hasLetters);

// Both, in the order the panorama applies them: the stage it stores, and
// whether it wipes the save first (below stage 5).
int PanoramaStage(int stage, bool hasLetters);
bool PanoramaResets(int stage, bool hasLetters);

// The help tour's data set for a screen of aspect width / height:
// "03" "04" "05" "06" "07" "08" "09" or "1".
std::string TourDataSet(float aspect);

}  // namespace tavelle::tutor
