// The lesson's stage rules, the opening story, the panorama's preparation by
// stage and the lesson parts' step pattern, on the shipped scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game_scene_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/localization/localized_text.h"
#include "tutorial/lesson_script.h"
#include "tutorial/tutor_move.h"
#include "tutorial/tutor_stage.h"

namespace {

using namespace tavelle;

// Opening the panorama in the middle of a part moves the stage back to that part's start, as 10
// and 11 both go to 7. Stages 3 and 4 depend on the letters' lesson: with it they go back to 1 and
// wipe the save, without it they go on to 5 and keep it. In this table a wipe goes with a stored
// stage of 1 and with no other.
TEST(TutorStage, RestartsAndPassesByStage) {
    // stage, stored with the letters' lesson, and without it; wipes the save
    struct Case {
        int stage, withLetters, withoutLetters;
        bool resets, resetsWithout;
    };
    const std::vector<Case> cases{
        {0, 1, 1, true, true},      {1, 1, 1, true, true},      {3, 1, 5, true, false},
        {4, 1, 5, true, false},     {5, 5, 5, false, false},    {6, 6, 6, false, false},
        {7, 7, 7, false, false},    {10, 7, 7, false, false},   {11, 7, 7, false, false},
        {12, 12, 12, false, false}, {13, 12, 15, false, false}, {14, 12, 15, false, false},
        {15, 15, 15, false, false}, {16, 16, 16, false, false}, {17, 17, 17, false, false},
        {18, 18, 18, false, false}};
    // The stage is streamed into each check because the loop goes on after a failure and the
    // message must name the row.
    for (const Case& c : cases) {
        EXPECT_EQ(tutor::PanoramaStage(c.stage, true), c.withLetters) << c.stage;
        EXPECT_EQ(tutor::PanoramaStage(c.stage, false), c.withoutLetters) << c.stage;
        EXPECT_EQ(tutor::PanoramaResets(c.stage, true), c.resets) << c.stage;
        EXPECT_EQ(tutor::PanoramaResets(c.stage, false), c.resetsWithout) << c.stage;
    }
}

// A round tenth from 0.4 to 0.9 belongs to the set below it: 0.4 still gives "03" and 0.45 gives
// "04". The ends differ, as 0.3 gives "03" and 1 or more gives "1".
TEST(TutorStage, TourDataSetByAspect) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.3f, "03"},  {0.4f, "03"},  {0.45f, "04"}, {0.5f, "04"}, {0.55f, "05"}, {0.6f, "05"},
        {0.65f, "06"}, {0.7f, "06"},  {0.75f, "07"}, {0.8f, "07"}, {0.85f, "08"}, {0.9f, "08"},
        {0.95f, "09"}, {0.99f, "09"}, {1.f, "1"},    {1.6f, "1"}};
    for (const auto& [aspect, set] : cases) EXPECT_EQ(tutor::TourDataSet(aspect), set) << aspect;
}

// At 0.7 and 0.75 the slide's y gains 300, 14400 becoming 14700. At 0.5 and 0.45 it is unchanged,
// and just below, at 0.44, y becomes 6343, so 0.45 itself still counts as the middle range.
TEST(TutorMoveRules, LastSlideFollowsTheScreenShape) {
    const glm::vec3 p{0.f, 14400.f, 0.f};
    EXPECT_EQ(TutorMove::AdaptLastSlide(p, 0.75f), glm::vec3(0.f, 14700.f, 0.f));
    EXPECT_EQ(TutorMove::AdaptLastSlide(p, 0.7f), glm::vec3(0.f, 14700.f, 0.f));
    EXPECT_EQ(TutorMove::AdaptLastSlide(p, 0.5f), p);
    EXPECT_EQ(TutorMove::AdaptLastSlide(p, 0.45f), p);
    EXPECT_EQ(TutorMove::AdaptLastSlide(p, 0.44f), glm::vec3(0.f, 6343.f, 0.f));
}

// The keys are written in the constructor, before a test calls open(), so the scene already finds
// both at 0 when it loads.
struct OpeningStory : gametest::GameScene {
    OpeningStory() : GameScene("tutorial-story", "OpeningStory") {
        prefs.setInt("TuterCheck", 0);
        prefs.setInt("TutorStart", 0);
    }
    // Looks the component up in the loaded scene on each call, so it can be used only after
    // open().
    TutorMove& story() { return *at("StoryCanvas/Story")->getComponent<TutorMove>(); }
};

TEST_F(OpeningStory, SevenSlidesThenTheLessonStarts) {
    open();
    EXPECT_EQ(story().pos.size(), 7u);
    // Next() stores 1 at once: the check below runs before any frame has passed.
    story().Next();
    EXPECT_EQ(prefs.getInt("TuterCheck"), 1);
    // The next button is away while the strip moves.
    EXPECT_FALSE(shown("StoryCanvas/Story/Next"));
    seconds(1.2);
    EXPECT_TRUE(shown("StoryCanvas/Story/Next"));
    // One move is already made, so five more bring the strip from the second slide to the seventh.
    // Each wait lets the move end before the next call.
    for (int i = 0; i < 5; ++i) {
        story().Next();
        seconds(1.2);
    }
    EXPECT_EQ(prefs.getInt("TuterCheck"), 1);
    // The last slide: only an age button goes on, the next button stays away.
    EXPECT_FALSE(shown("StoryCanvas/Story/Next"));
    // The age button does three things in one press: it stores its own number, raises TuterCheck
    // from 1 to 2 and leaves TutorStart at 0, the stage from which the panorama then begins the
    // lesson.
    at("StoryCanvas/Story/Back/Strip/Slide7/Page/Age2")->getComponent<engine::Button>()->press();
    EXPECT_EQ(prefs.getInt("Age"), 2);
    EXPECT_EQ(prefs.getInt("TuterCheck"), 2);
    EXPECT_EQ(prefs.getInt("TutorStart"), 0);
    // A second press while it fades changes nothing.
    story().Next();
    // The count still equals the number of slides, which shows that the extra Next() was ignored
    // and did not step past the end of pos.
    EXPECT_EQ(story().count, 7);
}

struct Panorama : gametest::GameScene {
    Panorama() : GameScene("tutorial-panorama", "MainPerspective") {}
    // A door is open when its collider is enabled. A door object without a collider counts as
    // closed, but the object itself must exist in the scene.
    bool doorOpen(const std::string& door) {
        auto* c = at("Panorama/House/" + door)->getComponent<engine::Collider2D>();
        return c && c->enabled();
    }
};

// Stage 1 is one of the stages that wipe the save. The language and the age must outlive the wipe,
// and TuterCheck must read 2, the value the opening story leaves at its end, while coins and
// ingredients are lost.
TEST_F(Panorama, ALessonStartedAgainBeforeTheGardenStartsFromAFreshSave) {
    prefs.setInt("TutorStart", 1);
    prefs.setString("LangName", "de_DE");
    prefs.setInt("Age", 3);
    prefs.setInt("PlayerMoneyCoins", 5);
    prefs.setInt("Pine", 9);
    open();
    EXPECT_EQ(prefs.getInt("TutorStart"), 1);
    EXPECT_EQ(prefs.getString("LangName"), "de_DE");
    EXPECT_EQ(prefs.getInt("Age"), 3);
    EXPECT_EQ(prefs.getInt("TuterCheck"), 2);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 3000);  // the first-run defaults again
    // Asks for the key itself, as a stored 0 would not prove that the save was wiped.
    EXPECT_FALSE(prefs.hasKey("Pine"));
}

// Stage 0 would normally wipe the save and become 1, as the stage table shows. A TuterCheck of 1
// holds back both, so Pine keeps its 9 and the stage stays 0.
TEST_F(Panorama, NoResetWhileTheOpeningStoryRuns) {
    prefs.setInt("TuterCheck", 1);
    prefs.setInt("TutorStart", 0);
    prefs.setInt("Pine", 9);
    open();
    EXPECT_EQ(prefs.getInt("Pine"), 9);
    EXPECT_EQ(prefs.getInt("TutorStart"), 0);
}

// For each stage only one place may be lit, and only the door of that name may be open. At stage
// 16 the lit place is the bed, which is not among the doors, so all four must be closed.
TEST_F(Panorama, EveryStageOpensExactlyOneWayOn) {
    // stage -> the stage after the panorama opened, the one place lit
    struct Case {
        int stage, after;
        const char* lit;
    };
    // The steps from 4 to 5 and from 13 to 15 are those the stage table gives without the letters'
    // lesson.
    const std::vector<Case> cases{{0, 1, "Home"},   {1, 1, "Home"},    {4, 5, "Garden"},  {5, 5, "Garden"},
                                  {6, 6, "Garden"}, {7, 7, "Kitchen"}, {9, 7, "Kitchen"}, {11, 7, "Kitchen"},
                                  {12, 12, "Shop"}, {13, 15, "Home"},  {15, 15, "Home"},  {16, 16, "Bed"}};
    const std::vector<std::string> doors{"Home", "Garden", "Kitchen", "Shop"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Both keys are written again for every row, because opening the panorama may store
        // another stage: the row for 9 leaves 7 behind.
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", c.stage);
        open();
        EXPECT_EQ(prefs.getInt("TutorStart"), c.after);
        for (const auto& d : doors) {
            EXPECT_EQ(doorOpen(d), d == c.lit) << d;
            EXPECT_EQ(shown("Panorama/House/Lights/" + d), d == c.lit) << d;
        }
        // The std::string is needed here: comparing lit with a literal directly would compare two
        // addresses, not the text.
        EXPECT_EQ(shown("Panorama/House/Lights/Bed"), std::string(c.lit) == "Bed");
        // These two stay closed in every row, whatever place is lit.
        EXPECT_FALSE(doorOpen("Trees"));
        EXPECT_FALSE(doorOpen("Delivery"));
    }
}

// A stage of 10 falls back to 7, so what the part had used up must be there again: Pine and nettle
// return from 0 to 1, and the ground turmeric is taken away while plain turmeric is given.
TEST_F(Panorama, TheKitchenPartStartsAgainWithItsIngredients) {
    prefs.setInt("TutorStart", 10);
    prefs.setInt("Pine", 0);
    prefs.setInt("nettle", 0);
    prefs.setInt("turmericCoffeeGrinder", 1);
    prefs.setString("Pluse2", "nettle");
    prefs.setInt("Pluse2Condition", 2);
    open();
    EXPECT_EQ(prefs.getInt("TutorStart"), 7);
    EXPECT_EQ(prefs.getInt("Pine"), 1);
    EXPECT_EQ(prefs.getInt("nettle"), 1);
    EXPECT_EQ(prefs.getInt("turmeric"), 1);
    EXPECT_EQ(prefs.getInt("turmericCoffeeGrinder"), 0);
    // The cleared value is the text "Null", not an empty string, and its condition goes back to 0
    // with it.
    EXPECT_EQ(prefs.getString("Pluse2"), "Null");
    EXPECT_EQ(prefs.getInt("Pluse2Condition"), 0);
}

// Trees, closed at every stage tried above, opens here too, and the stage is left as it was.
TEST_F(Panorama, AfterTheLessonEveryDoorOpens) {
    prefs.setInt("TutorStart", 18);
    open();
    EXPECT_EQ(prefs.getInt("TutorStart"), 18);
    for (const char* d : {"Home", "Garden", "Kitchen", "Shop", "Trees"}) EXPECT_TRUE(doorOpen(d)) << d;
    EXPECT_FALSE(shown("Panorama/House/Lights/Kitchen"));
}

struct KitchenLesson : gametest::GameScene {
    KitchenLesson() : GameScene("tutorial-kitchen", "Kitchen") { prefs.setInt("TutorStart", 7); }
    // Returns the localization key and not the translated text, so the checks hold in any
    // language.
    std::string line() { return at("Lesson/Tutorial/PanelSpeech/Text")->getComponent<LocalizedText>()->key; }
    engine::Button& next() { return *at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>(); }
};

TEST_F(KitchenLesson, LinesWaitForTheNextButtonAndStoreTheStage) {
    open();
    ASSERT_TRUE(shown("Lesson/Tutorial/Shade"));
    EXPECT_EQ(line(), "DuzadezTutor7string1");
    // The next button stays off for 1.2 s after each line.
    EXPECT_FALSE(next().interactable);
    // This press comes while the button is off and must be ignored, so the first line stays.
    next().press();
    EXPECT_EQ(line(), "DuzadezTutor7string1");
    seconds(1.25);
    ASSERT_TRUE(next().interactable);
    next().press();
    EXPECT_EQ(line(), "DuzadezTutor7string2");
    seconds(1.25);
    next().press();
    // The introduction is over: the help button is the way on.
    EXPECT_FALSE(shown("Lesson/Tutorial"));
    // Closing the panel does not raise the stage. It becomes 8 only when the help button is
    // pressed, and then at once, before the tour has run.
    EXPECT_EQ(prefs.getInt("TutorStart"), 7);
    ASSERT_TRUE(shown("Lesson/Help"));
    at("Lesson/Help")->getComponent<engine::Button>()->press();
    EXPECT_EQ(prefs.getInt("TutorStart"), 8);
    // The kitchen's tour, to its end.
    auto& tourNext = *at("Lesson/Tour/Next")->getComponent<engine::Button>();
    // The presses follow each other without a wait, as the tour's button is not held back after
    // each step like the lesson's.
    for (int i = 0; i < 5; ++i) tourNext.press();
    EXPECT_FALSE(shown("Lesson/Help"));
    // Stage 8 and its one line, not skipped by the press that began it.
    EXPECT_EQ(line(), "DuzadezTutor7string3");
    EXPECT_TRUE(shown("Lesson/Tutorial"));
    seconds(1.25);
    next().press();
    EXPECT_FALSE(shown("Lesson/Tutorial"));
    // Reading the line leaves the stage at 8, the stage from which the grinder's lesson goes on.
    EXPECT_EQ(prefs.getInt("TutorStart"), 8);
}

TEST_F(KitchenLesson, NoPartOutsideItsStages) {
    // Overrides the 7 from the constructor, which works because the scene is not open yet.
    prefs.setInt("TutorStart", 18);
    open();
    EXPECT_FALSE(shown("Lesson/Tutorial"));
}

struct GrinderLesson : gametest::GameScene {
    GrinderLesson() : GameScene("tutorial-grinder", "CoffeeGrinder") { prefs.setInt("TutorStart", 8); }
};

// Opening the scene is enough to move the stage from 8 to 9, with no press needed.
TEST_F(GrinderLesson, OpeningStoresNineAndGreysTheNextButton) {
    open();
    EXPECT_EQ(prefs.getInt("TutorStart"), 9);
    engine::GameObject* next = at("Lesson/Tutorial/PanelSpeech/Next");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->getComponent<engine::Button>()->interactable);
    // The conversion to vec3 drops the alpha, so only the three colour channels are compared with
    // grey.
    EXPECT_EQ(glm::vec3(next->getComponent<engine::Image>()->color), glm::vec3(0.5f));
}

struct DryingLesson : gametest::GameScene {
    DryingLesson() : GameScene("tutorial-drying", "Drying") { prefs.setInt("TutorStart", 9); }
};

TEST_F(DryingLesson, OpeningStoresTenAndTheCollectShowsTheLastLine) {
    open();
    EXPECT_EQ(prefs.getInt("TutorStart"), 10);
    // This part is a second script on the same scene. It stays idle after opening, then NextStep()
    // starts it and its line appears in the same speech panel the first part has just closed.
    auto* collected = at("Lessons/Collected")->getComponent<LessonScript>();
    ASSERT_NE(collected, nullptr);
    EXPECT_FALSE(collected->running());
    seconds(1.25);
    at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>()->press();
    EXPECT_FALSE(shown("Lesson/Tutorial"));
    // The drying rack's collect calls the waiting part.
    collected->NextStep();
    EXPECT_TRUE(collected->running());
    EXPECT_EQ(at("Lesson/Tutorial/PanelSpeech/Text")->getComponent<LocalizedText>()->key,
              "DuzadezTutor7string6");
}

}  // namespace

namespace {

// With PlayerProfileKey at 1 and the lesson not yet done, the panorama opens with the kitchen
// closed. Four lines follow, each needing its wait before the press counts, and the fourth press
// stores the lesson as done.
TEST_F(Panorama, TheDeliveryLessonHoldsTheHouseUntilDuzadezIsDone) {
    prefs.setInt("PlayerProfileKey", 1);
    open();
    ASSERT_TRUE(shown("Lesson/Tutorial"));
    EXPECT_FALSE(doorOpen("Kitchen"));
    auto& next = *at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>();
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(at("Lesson/Tutorial/PanelSpeech/Text")->getComponent<LocalizedText>()->key,
                  "DuzadezDeliveryLesson" + std::to_string(line));
        seconds(1.25);
        next.press();
    }
    EXPECT_EQ(prefs.getInt("DuzadezDeliveryTutorial"), 1);
    // The stored key is checked right after the press, but the panel and the doors only after one
    // more frame.
    e.frame(1);
    EXPECT_FALSE(shown("Lesson/Tutorial"));
    EXPECT_TRUE(doorOpen("Kitchen"));
    EXPECT_TRUE(shown("Panorama/House/Delivery"));
}

TEST_F(Panorama, NoDeliveryLessonOnTheFirstDayOrOnceDone) {
    // One number sets both keys: 0 is the first day with the lesson not done, 1 is a later day
    // with it done. Either alone must keep the lesson away and the kitchen open.
    for (int day : {0, 1}) {
        prefs.setInt("PlayerProfileKey", day);
        prefs.setInt("DuzadezDeliveryTutorial", day);
        open();
        EXPECT_FALSE(shown("Lesson/Tutorial")) << day;
        EXPECT_TRUE(doorOpen("Kitchen")) << day;
    }
}

}  // namespace
