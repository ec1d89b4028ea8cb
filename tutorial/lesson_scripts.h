#pragma once
// The lesson scripts of the first day's scenes by their names. Each is a
// LessonScript whose scene data says at which stages it acts, what
// Duzadez reads and which stage it stores:
//   SceneLoadedTutor2   the home (stage 1)
//   SceneLoadedTutor3   the letters panel (stages 2 and 13)
//   SceneLoadedTutor4   the big letter (stage 3)
//   SceneLoadedTutor5   the recipe book (stage 4)
//   SceneLoadedTutor6   the garden (stages 5 and 6)
//   SceneLoadedTutor7   the kitchen (stages 7 .. 12)
//   SceneLoadedTutor8   the coffee grinder and after brewing (8 -> 9, 11 -> 12)
//   SceneLoadedTutor9   the drying rack (stages 9 and 10)
//   SceneLoadedTutor10  the cauldron (stage 10)
//   SceneLoadedTutor11  the shop (stage 12)
#include "tutorial/lesson_script.h"

namespace tavelle {

#define TAVELLE_LESSON_SCRIPT(Name)                                                             \
    class Name : public LessonScript {                                                          \
    public:                                                                                     \
        static void describe(engine::TypeBuilder<Name>& t) { LessonScript::describeLesson(t); } \
    };

TAVELLE_LESSON_SCRIPT(SceneLoadedTutor2)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor3)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor4)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor5)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor6)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor7)
// Moves the stage on as its object becomes active (the grinder at 8, the
// brewed potion at 11) and greys its next button there: that part has no
// lines, so the button is not the way on.
class SceneLoadedTutor8 : public LessonScript {
public:
    static void describe(engine::TypeBuilder<SceneLoadedTutor8>& t) { LessonScript::describeLesson(t); }
    void start() override;
    void onEnable() override;

private:
    void greyNext();
};

TAVELLE_LESSON_SCRIPT(SceneLoadedTutor9)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor10)
TAVELLE_LESSON_SCRIPT(SceneLoadedTutor11)

#undef TAVELLE_LESSON_SCRIPT

}  // namespace tavelle
