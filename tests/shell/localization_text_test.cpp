// Texts on screen: labels and 3D texts following the language, the best-fit
// size rule, the language buttons with their highlight frames, and the
// readiness gate.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/click_binding.h"
#include "engine/ui/text_label.h"
#include "localization_fixture.h"
#include "shell/localization/btn_switch_lang.h"
#include "shell/localization/langs_frame_controller.h"
#include "shell/localization/langs_info_loader.h"
#include "shell/localization/load_manager.h"
#include "shell/localization/localized_text.h"
#include "shell/localization/set_fonts.h"

namespace {

using l10ntest::languageFile;
using tavelle::LocalizationManager;
using tavelle::LocalizedText;

// Each text ends in its language code, such as "Music-de_DE", so a failed check shows which table
// the text came from.
struct Texts : l10ntest::LocalizationTest {
    Texts() {
        for (const char* code : {"en_US", "de_DE", "Ja_JP"})
            e.write(std::string("Localization/") + code + "/ui.json",
                    languageFile(
                        {{"Music", std::string("Music-") + code}, {"Back", std::string("Back-") + code}}));
        // Stored before the manager is made, since it reads the code as it wakes.
        prefs.setString("LangName", "en_US");
        m = manager({"ui"});
    }
    LocalizationManager* m = nullptr;

    // A label with a LocalizedText, as a scene builds it.
    engine::TextLabel* label(const std::string& key, const std::string& font = "Roman", int maxSize = 100) {
        // The lifecycle is held until all fields are set, because LocalizedText takes maxSize as
        // its designed size when it wakes. Woken earlier, it would remember a default size.
        world.holdLifecycle();
        auto* o = world.createObject("Label " + key);
        auto* t = o->addComponent<engine::TextLabel>();
        t->font = font;
        t->bestFit = true;
        t->maxSize = maxSize;
        t->text = "designed";
        o->addComponent<LocalizedText>()->key = key;
        wake(o);
        return t;
    }
};

TEST(BestFit, ReducedSizeIsTheDesignedOneTimes0727272Truncated) {
    const std::pair<int, int> cases[] = {{100, 72}, {40, 29}, {11, 7}, {1, 0}, {0, 0}, {220, 159}};
    for (auto [designed, reduced] : cases)
        EXPECT_EQ(LocalizedText::AsiaFontSize(designed), reduced) << designed;
}

// The two sizes are taken at creation, the text arrives with the first frame, and later switches
// act inside the CurrentLanguage call. No frame is run between a switch and its checks.
TEST_F(Texts, LabelShowsItsTextOnTheFirstFrameAndFollowsEverySwitch) {
    engine::TextLabel* music = label("Music");
    auto* lt = music->gameObject()->getComponent<LocalizedText>();
    EXPECT_EQ(lt->originalFontSize, 100);
    EXPECT_EQ(lt->asiaFontSize, 72);
    EXPECT_EQ(music->text, "designed") << "nothing changes before the first frame";
    e.frame();
    EXPECT_EQ(music->text, "Music-en_US");

    m->CurrentLanguage("Ja_JP");
    EXPECT_EQ(music->text, "Music-Ja_JP") << "the event refreshes at once";
    EXPECT_EQ(music->font, "Arial") << "the CJK font slot";
    EXPECT_EQ(music->maxSize, 72);

    // Going back restores the remembered 100. Computing from the current 72 instead would make the
    // label shrink with each visit to an Asian language.
    m->CurrentLanguage("de_DE");
    EXPECT_EQ(music->text, "Music-de_DE");
    EXPECT_EQ(music->font, "Roman");
    EXPECT_EQ(music->maxSize, 100);
}

TEST_F(Texts, FontNamesDecideTheBestFitMaximum) {
    struct Case {
        const char* slot;
        int expected;
    };
    // The Latin slot in German: "Arial" is reduced, "Roman" and "Cirilic6"
    // keep the design, any other font name leaves the size as it was.
    const Case cases[] = {{"Arial", 72}, {"Roman", 100}, {"Cirilic6", 100}, {"Comfortaa", 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        LocalizationManager::Rus = c.slot;
        engine::TextLabel* t = label("Back");
        // 55 differs from both the designed 100 and its reduced 72, so the result tells the three
        // outcomes apart: reduced, restored or left alone.
        t->maxSize = 55;  // changed after creation: the designed size is already taken
        // Only the store is changed, without asking the manager to switch. UpdateText therefore
        // picks the font slot for German but still takes its text from the English table.
        prefs.setString("LangName", "de_DE");
        t->gameObject()->getComponent<LocalizedText>()->UpdateText();
        EXPECT_EQ(t->font, c.slot);
        EXPECT_EQ(t->maxSize, c.expected);
        EXPECT_EQ(t->text, "Back-en_US") << "the table is still English: only the font follows the store";
    }
}

// The component catches the lookup's exception, so one wrong key does not break the frame. The
// capture starts before the frame because the text is first looked up there.
TEST_F(Texts, MissingKeyKeepsThePreviousTextAndIsLogged) {
    engine::TextLabel* t = label("NoSuchKey");
    engine::LogCapture log;
    e.frame();
    EXPECT_EQ(t->text, "designed");
    EXPECT_TRUE(log.contains("Localized text with key \"NoSuchKey\" not found"));
    EXPECT_TRUE(log.contains("\"Label NoSuchKey\" keeps its text"));
}

TEST_F(Texts, DestroyedTextsUnsubscribe) {
    engine::TextLabel* t = label("Music");
    e.frame();
    // The label subscribes by its first frame at the latest, so the count is taken after one; this
    // also proves that the later 0 is a real removal.
    EXPECT_EQ(m->OnLanguageChanged.Count(), 1u);
    world.destroy(t->gameObject());
    e.frame();
    EXPECT_EQ(m->OnLanguageChanged.Count(), 0u);
    // A handler left behind would be called here on a component that no longer exists.
    m->CurrentLanguage("de_DE");  // nothing left to call
}

TEST_F(Texts, WorldTextIsSmallerInAsianLanguagesAndGetsItsFont) {
    world.holdLifecycle();
    auto* o = world.createObject("Jar label");
    auto* mesh = o->addComponent<engine::WorldText>();
    mesh->characterSize = 0.44f;
    auto* lt = o->addComponent<LocalizedText>();
    lt->key = "Music";
    // SetFonts gets its LocalizedText by hand while the lifecycle is held, so the reference is
    // already there when both wake.
    o->addComponent<tavelle::SetFonts>()->localizedText.reset(lt);
    wake(o);
    e.frame();
    EXPECT_EQ(mesh->text, "Music-en_US");
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.44f);
    EXPECT_EQ(mesh->font, "Roman");
    m->CurrentLanguage("Ja_JP");
    EXPECT_EQ(mesh->text, "Music-Ja_JP");
    // 3D texts use the factor 9/11 on the character size, 0.44 to 0.36, where labels reduce their
    // best-fit maximum. The German check below shows that the size returns to its original value.
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.44f * 9.f / 11.f);
    m->CurrentLanguage("de_DE");
    EXPECT_FLOAT_EQ(mesh->characterSize, 0.44f);
}

// The language screen: buttons named by code, each with its frame as first child.
struct LanguageScreen : Texts {
    // The two lists run in parallel: frames[i] is the first child of buttons[i], in the order of
    // the codes given to build.
    engine::GameObject* screen = nullptr;
    std::vector<engine::GameObject*> buttons;
    std::vector<engine::GameObject*> frames;

    void build(std::vector<std::string> codes) {
        world.holdLifecycle();
        screen = world.createObject("Languages");
        auto* loader = screen->addComponent<tavelle::LangsInfoLoader>();
        for (auto& code : codes) {
            auto* b = world.createObject(code, screen);
            frames.push_back(world.createObject("Frame", b));
            b->addComponent<engine::Button>();
            b->addComponent<tavelle::BtnSwitchLang>();
            b->addComponent<tavelle::LangsFrameController>();
            // The press is bound in the scene, as the language screen does it.
            b->addComponent<engine::ClickBinding>()->operation = "OnButtonClick";
            b->addComponent<engine::ClickBinding>()->operation = "Reload";
            loader->objs.emplace_back(b);
            buttons.push_back(b);
        }
        // A second pass, because each controller receives the frames of all buttons and these
        // exist only after the first loop. It has to come before the wake, which already sets the
        // highlight.
        for (auto* b : buttons)
            for (auto* f : frames) b->getComponent<tavelle::LangsFrameController>()->_frames.emplace_back(f);
        wake(screen);
    }
    // The flags come in the order of the codes, so {false, true, false} means that the second
    // language is highlighted.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (auto* f : frames) out.push_back(f->activeSelf());
        return out;
    }
};

// A TuterCheck of 0 marks the fresh game. Waking the screen is enough to replace the loaded German
// with English in both store and manager; no button is pressed. With the value 1, as in the next
// test, the same wake keeps the language.
TEST_F(LanguageScreen, FreshGameSwitchesToEnglishWhateverWasLoaded) {
    prefs.setInt("TuterCheck", 0);
    m->CurrentLanguage("de_DE");
    build({"en_US", "de_DE", "Ja_JP"});
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    EXPECT_EQ(m->CurrentLanguage(), "en_US");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(LanguageScreen, LaterGamesKeepTheLanguageAndHighlightIt) {
    prefs.setInt("TuterCheck", 1);
    m->CurrentLanguage("Ja_JP");
    build({"en_US", "de_DE", "Ja_JP"});
    EXPECT_EQ(m->CurrentLanguage(), "Ja_JP");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(LanguageScreen, PressingAButtonSwitchesAndMovesTheHighlight) {
    prefs.setInt("TuterCheck", 1);
    engine::TextLabel* back = label("Back");
    build({"en_US", "de_DE", "Ja_JP"});
    // Lets the label take its first text. After the press no further frame is run, so the store,
    // the label and the frames must all have changed within the press itself.
    e.frame();
    buttons[1]->getComponent<engine::Button>()->press();
    EXPECT_EQ(prefs.getString("LangName"), "de_DE");
    EXPECT_EQ(back->text, "Back-de_DE");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // UpdateInfo on its own turns every frame off and highlights none, so it must be followed by a
    // step that lights the current language's frame.
    screen->getComponent<tavelle::LangsInfoLoader>()->UpdateInfo();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// The fallbacks differ: a manager that finds no LangName starts in Russian, while this screen
// highlights English. The manager here had loaded English before the key was deleted.
TEST_F(LanguageScreen, WithoutLangNameTheFirstButtonIsHighlighted) {
    prefs.setInt("TuterCheck", 1);
    prefs.deleteKey("LangName");
    build({"en_US", "de_DE"});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false})) << "the screen's fallback is en_US";
}

// The readiness gate keeps its objects hidden until a load has completed.
struct Gate : l10ntest::LocalizationTest {
    engine::GameObject *content = nullptr, *indicator = nullptr;
    // Content and indicator both start inactive, so whichever is active later was turned on by the
    // gate. The references are set before the wake, since the gate may open during it.
    tavelle::LoadManager* gate() {
        world.holdLifecycle();
        auto* o = world.createObject("LoadManager");
        content = world.createObject("Content");
        content->setActive(false);
        indicator = world.createObject("Loading");
        indicator->setActive(false);
        auto* g = o->addComponent<tavelle::LoadManager>();
        g->objs.emplace_back(content);
        g->loadingIndicator.reset(indicator);
        wake(o);
        return g;
    }
};

// The stored language is English and its only file is broken, so the fallback to English fails too
// and the ready flag stays unset.
TEST_F(Gate, ShowsTheLoadingIndicatorUntilTheTextsAreReady) {
    e.write("Localization/en_US/ui.json", "{\"items\": [ broken");
    e.write("Localization/de_DE/ui.json", languageFile({{"Music", "Musik"}}));
    prefs.setString("LangName", "en_US");
    LocalizationManager* m = manager({"ui"});
    gate();
    // Many frames pass to show that the gate waits for the flag and does not open after some
    // delay.
    e.frame(30);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(indicator->activeSelf());
    m->CurrentLanguage("de_DE");
    // The gate notices the flag during a frame, so one is needed after the successful switch.
    e.frame(1);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(Gate, OpensAtOnceWhenAlreadyReady) {
    e.write("Localization/en_US/ui.json", languageFile({{"Music", "Music"}}));
    prefs.setString("LangName", "en_US");
    manager({"ui"});
    engine::LogCapture log;
    gate();
    // No frame has been run: when the flag is already set the gate opens while waking, and the
    // player does not see the loading indicator.
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_TRUE(log.contains("localizationManager.IsReady: True"));
}

}  // namespace
