// The lesson's letter and recipe book on the shipped shell (stages 2 .. 5
// and 13 .. 15), the garden lesson's steps that wait for the garden's
// actions, the cauldron's step after brewing, and the panorama's restarts
// with the letters' lesson in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game_scene_fixture.h"
#include "app/game_entry.h"
#include "core/pool_objects.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "story/big_letter.h"
#include "story/home/speech_panel_home_ch.h"
#include "story/letter.h"
#include "story/load_story.h"
#include "tutorial/lesson_script.h"

namespace {

using namespace tavelle;

constexpr const char* kCard = "ShellCanvas/BigLetterScreen/Card";
constexpr const char* kBook = "ShellCanvas/BookScreen/Book";
constexpr const char* kSpeech = "LettersLesson/Tutorial/PanelSpeech";

struct ShellLesson : gametest::GameScene {
    explicit ShellLesson(int stage) : GameScene("tutorial-letters", "Shell"), stage_(stage) {
        prefs.setString("LangName", "en_US");
        prefs.setInt("SerenityPotionBool", 1);  // known from the first start
    }
    int stage_;
    // The shell opens the panorama, which prepares its own stage; the
    // lesson's stage is set once it is there.
    void openAtStage() {
        open();
        seconds(0.5);
        prefs.setInt("TutorStart", stage_);
    }
    std::string line() { return at(std::string(kSpeech) + "/Text")->getComponent<LocalizedText>()->key; }
    void press(const std::string& path) {
        auto* b = at(path)->getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->interactable) << path;
        b->press();
        e.frame();
    }
    void next() {
        seconds(1.25);
        press(std::string(kSpeech) + "/Next");
    }
    void openLetters() {
        at("ShellCanvas/LettersScreen")->setActive(true);
        e.frame();
    }
    void openCard() {
        at("ShellCanvas/LettersScreen/Panel/Fan/Letter0")->getComponent<Letter>()->OpenBigCard();
        e.frame();
    }
    bool lettersButtonShown() {
        UiButtonsController* bar = PoolObjects::uiButton.get();
        return bar && bar->buttons.size() > 2 && bar->buttons[2] && bar->buttons[2]->activeSelf();
    }
    // The lesson potion's card in the book's grid, wherever the grid put it.
    static engine::GameObject* named(engine::GameObject* o, const std::string& name) {
        if (!o) return nullptr;
        if (o->name() == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i)
            if (engine::GameObject* f = named(o->child(i), name)) return f;
        return nullptr;
    }
    engine::GameObject* lessonCard() {
        engine::GameObject* card = named(at(kBook), "Card00");
        if (!card) return nullptr;
        // A tap on the card lifts it and shows its open button.
        if (auto* lift = card->find("Lift")) lift->getComponent<engine::Button>()->press();
        e.frame();
        seconds(0.6);
        return card->find("Details/Open");
    }
};

struct FirstLetter : ShellLesson {
    FirstLetter() : ShellLesson(2) {}
};

TEST_F(FirstLetter, TheLetterThenTheBookThenHome) {
    openAtStage();
    openLetters();
    EXPECT_EQ(prefs.getInt("TutorStart"), 3);
    EXPECT_FALSE(shown("LettersLesson/Tutorial"));
    openCard();
    // Duzadez explains the letter in seven lines; the next button waits 1.2 s each time.
    ASSERT_TRUE(shown("LettersLesson/Tutorial"));
    EXPECT_EQ(line(), "DuzadezTutor4string1");
    EXPECT_FALSE(at(std::string(kSpeech) + "/Next")->getComponent<engine::Button>()->interactable);
    for (int i = 2; i <= 7; ++i) {
        next();
        EXPECT_EQ(line(), "DuzadezTutor4string" + std::to_string(i));
    }
    EXPECT_FALSE(shown("LettersLesson/ToBook"));
    next();
    EXPECT_EQ(prefs.getInt("TutorStart"), 4);
    EXPECT_FALSE(shown("LettersLesson/Tutorial"));
    // The way on is the recipe book: the letter and the letters panel close.
    ASSERT_TRUE(shown("LettersLesson/ToBook"));
    press("LettersLesson/ToBook");
    EXPECT_FALSE(shown("ShellCanvas/BigLetterScreen"));
    EXPECT_FALSE(shown("ShellCanvas/LettersScreen"));
    EXPECT_TRUE(shown("ShellCanvas/BookScreen"));
    EXPECT_FALSE(shown("LettersLesson/ToBook"));
    EXPECT_EQ(prefs.getInt("TutorStart"), 4);
    // Opening the lesson potion's page starts the book's four lines.
    engine::GameObject* open = lessonCard();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->activeInHierarchy());
    ASSERT_TRUE(open->getComponent<engine::Button>()->interactable);
    open->getComponent<engine::Button>()->press();
    e.frame();
    ASSERT_TRUE(shown("LettersLesson/Tutorial"));
    EXPECT_EQ(line(), "DuzadezTutor5string1");
    for (int i = 2; i <= 4; ++i) next();
    EXPECT_EQ(line(), "DuzadezTutor5string4");
    next();
    EXPECT_FALSE(shown("LettersLesson/Tutorial"));
    EXPECT_EQ(prefs.getInt("TutorStart"), 4);
    // The book's close button leads home: the letters button goes, the back button comes.
    press(std::string(kBook) + "/Close");
    EXPECT_EQ(prefs.getInt("TutorStart"), 5);
    EXPECT_FALSE(shown("ShellCanvas/BookScreen"));
    EXPECT_FALSE(lettersButtonShown());
}

TEST_F(FirstLetter, TheHintAlsoMovesTheLetterOn) {
    openAtStage();
    openLetters();
    openCard();
    ASSERT_EQ(line(), "DuzadezTutor4string1");
    seconds(0.1);
    at(kCard)->getComponent<BigLetter>()->Question(1);
    e.frame();
    EXPECT_EQ(line(), "DuzadezTutor4string2");
}

TEST_F(FirstLetter, ClosingTheBookAfterTheLessonChangesNothing) {
    prefs.setInt("TutorStart", 18);
    open();
    at("ShellCanvas/BookScreen")->setActive(true);
    e.frame();
    press(std::string(kBook) + "/Close");
    EXPECT_EQ(prefs.getInt("TutorStart"), 18);
}

struct AnswerLetter : ShellLesson {
    AnswerLetter() : ShellLesson(13) {}
};

TEST_F(AnswerLetter, OnlyASendThatWentThroughEndsTheLetter) {
    openAtStage();
    openLetters();
    EXPECT_EQ(prefs.getInt("TutorStart"), 14);
    openCard();
    EXPECT_FALSE(shown("LettersLesson/Tutorial"));
    BigLetter& card = *at(kCard)->getComponent<BigLetter>();
    // Without the potion the send is refused, and the lesson still waits here.
    prefs.setInt(card.namePotion, 0);
    card.Send();
    e.frame();
    EXPECT_EQ(prefs.getInt("TutorStart"), 14);
    EXPECT_TRUE(shown("ShellCanvas/BigLetterScreen"));
    prefs.setInt(card.namePotion, 1);
    card.Send();
    e.frame();
    EXPECT_EQ(prefs.getInt("TutorStart"), 15);
    EXPECT_EQ(prefs.getInt(card.namePotion), 0);
    EXPECT_TRUE(LoadStory::LoadProfile().letterBool(0));
    EXPECT_FALSE(shown("ShellCanvas/BigLetterScreen"));
    EXPECT_FALSE(shown("ShellCanvas/LettersScreen"));
    EXPECT_FALSE(lettersButtonShown());
}

TEST_F(AnswerLetter, ThePanoramaRestartsTheLessonsPartsWithTheLetters) {
    // stage -> the stage after the panorama opened (the letters' lesson is in the game)
    const std::vector<std::pair<int, int>> cases{{2, 1}, {3, 1}, {4, 1}, {13, 12}, {14, 12}, {15, 15}};
    for (const auto& [stage, after] : cases) {
        SCOPED_TRACE(stage);
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", stage);
        ASSERT_TRUE(e->scenes().loadSceneNow("Shell"));
        seconds(1);
        EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");
        EXPECT_EQ(prefs.getInt("TutorStart"), after);
    }
}

struct LessonButtons : ShellLesson {
    LessonButtons() : ShellLesson(6) {}
};

TEST_F(LessonButtons, APanelClosingDuringTheLessonLeavesTheSettingsAway) {
    // stage -> the settings button after a panel hid and brought back the top buttons
    for (const auto& [stage, gear] : std::vector<std::pair<int, bool>>{{6, false}, {12, false}, {18, true}}) {
        SCOPED_TRACE(stage);
        openAtStage();
        prefs.setInt("TutorStart", stage);
        for (int visit = 0; visit < 2; ++visit) {
            SceneSwitcher::ShowUiButtons(false);
            e.frame();
            SceneSwitcher::ShowUiButtons(true);
            e.frame();
            EXPECT_EQ(shown("ShellCanvas/TopBar/Gear"), gear) << visit;
            EXPECT_TRUE(shown("ShellCanvas/TopBar/Wallet")) << visit;
        }
    }
}

// The home in the whole game (its conversations need the language files).
struct HomeLesson : gametest::GameScene {
    HomeLesson() : GameScene("tutorial-home", "Home", false) {
        prefs.setString("LangName", "en_US");
        bootGame(*e);
        e.frame(60);
    }
    void open() {
        ASSERT_TRUE(e->scenes().loadSceneNow(scene));
        e.frame(2);
    }
    SpeechPanelHomeCh& panel() { return *at("Canvas/StoreButton")->getComponent<SpeechPanelHomeCh>(); }
    // Reads the open conversation to its end with the panel's own next.
    int readAll() {
        int n = 0;
        for (; n < 60 && panel().isOpen(); ++n) panel().Next();
        return n;
    }
};

TEST_F(HomeLesson, TheHomeCharactersTalksLeadToTheLettersAndToTheBed) {
    // The welcome: Duzadez's line, then the home character's conversation.
    prefs.setInt("TutorStart", 1);
    open();
    ASSERT_TRUE(shown("Lesson/Tutorial"));
    seconds(1.25);
    at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>()->press();
    e.frame();
    EXPECT_FALSE(shown("Lesson/Tutorial"));
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(prefs.getInt("TutorStart"), 1);
    EXPECT_EQ(readAll(), 12);
    EXPECT_EQ(prefs.getInt("TutorStart"), 2);
    // The evening: the conversation opens by itself; its end leads to the bed.
    prefs.setInt("TutorStart", 15);
    open();
    EXPECT_FALSE(panel().isOpen());
    seconds(1.25);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_GE(readAll(), 1);
    EXPECT_EQ(prefs.getInt("TutorStart"), 16);
    // Outside the lesson the home opens no conversation by itself.
    prefs.setInt("TutorStart", 18);
    open();
    EXPECT_FALSE(panel().isOpen());
}

struct GardenLesson : gametest::GameScene {
    GardenLesson() : GameScene("tutorial-garden", "Garden") {
        prefs.setInt("TutorStart", 6);
        prefs.setInt("PlayerMoneyCoins", 3000);
    }
    LessonScript& beds() { return *at("Lessons/Beds")->getComponent<LessonScript>(); }
    std::string line() { return at("Lesson/Tutorial/PanelSpeech/Text")->getComponent<LocalizedText>()->key; }
};

TEST_F(GardenLesson, StepsWaitForWhatDuzadezAsks) {
    open();
    beds().Begin();
    e.frame();
    EXPECT_EQ(line(), "DuzadezTutor6string3");
    EXPECT_TRUE(shown("Lesson/Tutorial/Shade"));
    seconds(1.25);
    at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>()->press();
    e.frame();
    // "Buy the spice bed": the scene can be played, and only the purchase goes on.
    EXPECT_EQ(line(), "DuzadezTutor6string4");
    EXPECT_EQ(beds().waiting(), "BuyBed");
    EXPECT_FALSE(shown("Lesson/Tutorial/Shade"));
    EXPECT_FALSE(shown("Lesson/Tutorial/PanelSpeech/Next"));
    for (const char* other : {"", "Water", "Harvest"}) beds().NextStep(other);
    EXPECT_EQ(line(), "DuzadezTutor6string4");
    seconds(1.25);
    beds().Next();
    EXPECT_EQ(line(), "DuzadezTutor6string4");
    for (const char* a : {"BuyBed", "OpenSelector", "Plant"}) beds().NextStep(a);
    EXPECT_EQ(line(), "DuzadezTutor6string7");
    EXPECT_EQ(beds().waiting(), "Water");
    // The real watering of the lesson's spot: its need indicator's tap.
    prefs.setInt("herbs11Erth10Condition", 1);
    prefs.setString("herbs11Erth10Name", "nettle");
    engine::Operations::call(*at("Garden/Beds/herbs11Erth1/Ground/Slot0/Proces"), "Tap");
    e.frame();
    EXPECT_EQ(line(), "DuzadezTutor6string8");
    // The rest of the lesson, action by action, to its last line and stage 7.
    for (const char* a :
         {"Fertilize", "Ripe", "Harvest", "OpenSelector", "Plant", "Water", "Fertilize", "Ripe", "Harvest"})
        beds().NextStep(a);
    EXPECT_EQ(line(), "DuzadezTutor6string17");
    EXPECT_TRUE(shown("Lesson/Tutorial/Shade"));
    seconds(1.25);
    at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>()->press();
    EXPECT_EQ(prefs.getInt("TutorStart"), 7);
}

struct CauldronLesson : gametest::GameScene {
    CauldronLesson() : GameScene("tutorial-cauldron", "Cauldron") {}
};

TEST_F(CauldronLesson, TheBrewedPotionStoresTwelveOnlyAtEleven) {
    for (const auto& [stage, after] : std::vector<std::pair<int, int>>{{11, 12}, {10, 10}, {18, 18}}) {
        SCOPED_TRACE(stage);
        prefs.setInt("TutorStart", stage);
        open();
        EXPECT_EQ(prefs.getInt("TutorStart"), stage);
        at("CauldronCanvas/Success/Card")->setActive(true);
        e.frame();
        EXPECT_EQ(prefs.getInt("TutorStart"), after);
    }
}

}  // namespace
