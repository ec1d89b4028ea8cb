// The letters on the shipped shell: the panel's letters (golden for an
// unknown recipe), the big card's hints at 10 coins, sending with and
// without the potion, an answered letter that cannot be paid twice, a
// repeat order paid at its own price, and a send followed by a restart.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "shell/alert_tablo.h"
#include "story/big_letter.h"
#include "story/letter.h"
#include "story/letter_manager.h"
#include "story/load_story.h"

namespace {

using namespace tavelle;

constexpr const char* kCard = "ShellCanvas/BigLetterScreen/Card";
constexpr const char* kFan = "ShellCanvas/LettersScreen/Panel/Fan";

// Rewards land in MoneyReserve, while hints are paid from PlayerMoneyCoins, so the tests watch two
// separate keys. LangName is stored before the shell loads because labels and alerts are compared
// in English.
struct Letters : gametest::GameScene {
    Letters() : GameScene("letters", "Shell") { prefs.setString("LangName", "en_US"); }

    BigLetter* card() { return at(kCard)->getComponent<BigLetter>(); }
    Letter* letter(int slot) {
        return at(std::string(kFan) + "/Letter" + std::to_string(slot))->getComponent<Letter>();
    }
    LetterManager* panel() { return at("ShellCanvas/LettersScreen/Panel")->getComponent<LetterManager>(); }
    std::string label(const std::string& path) { return at(path)->getComponent<engine::TextLabel>()->text; }
    std::string alert() {
        AlertTablo* a = at("ShellCanvas/Alert")->getComponent<AlertTablo>();
        return a ? a->CurrentText() : "";
    }
    // Opens the letters panel and the card of `slot` as a player would.
    void openCard(int slot) {
        at("ShellCanvas/LettersScreen")->setActive(true);
        // The panel was just switched on and gets a frame to run before one of its letters opens
        // the card.
        e.frame();
        letter(slot)->OpenBigCard();
        e.frame();
    }
    // Call it before openCard(), so that the card is filled with this price.
    void fixPrice(int slot, int price) {
        // The profile is held by reference. SaveProfile() takes no argument and stores the shared
        // object changed here, so a change made to a copy would be lost.
        SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
        p.letterPrice(slot) = price;
        LoadStory::SaveProfile();
    }
};

TEST_F(Letters, AHintCostsTenCoins) {
    struct Case {
        int coins;
        bool sold;
    } cases[] = {{9, false}, {10, true}};
    open();
    for (const Case& c : cases) {
        // Both keys are set afresh for each case, so the second starts with no hint bought. With 9
        // coins nothing changes; with 10 the purse falls to 0 and the hint state rises to 1.
        prefs.setInt("PotionlettersId0", 0);
        prefs.setInt("PlayerMoneyCoins", c.coins);
        openCard(0);
        card()->Question(1);
        e.frame();
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), c.sold ? 0 : c.coins);
        EXPECT_EQ(prefs.getInt("PotionlettersId0"), c.sold ? 1 : 0);
        // Quest0 belongs to the unsold state and Quest to the bought one, so the two must swap.
        EXPECT_EQ(shown(std::string(kCard) + "/Hints/Quest0"), !c.sold);
        EXPECT_EQ(shown(std::string(kCard) + "/Hints/Quest"), c.sold);
        if (!c.sold) {
            EXPECT_EQ(alert(), "Oh dear, your purse is a little too light for that.");
        }
    }
}

TEST_F(Letters, HintsRevealTheConstellationInTwoSteps) {
    prefs.setInt("PlayerMoneyCoins", 100);
    open();
    openCard(0);
    auto* stars = at(std::string(kCard) + "/Hints/Window/Stars")->getComponent<engine::Image>();
    EXPECT_EQ(stars->sprite, "figure_SerenityPotion");
    EXPECT_FLOAT_EQ(stars->color.a, 0.f);
    // Question() changes the picture at once, without a frame: step 1 turns the invisible figure
    // into an opaque dark shape, step 2 tints it white, which leaves the sprite's own colours.
    // Each step takes 10 coins, so 100 ends at 80.
    card()->Question(1);
    EXPECT_NEAR(stars->color.r, 0.1333f, 1e-3);
    EXPECT_FLOAT_EQ(stars->color.a, 1.f);
    card()->Question(2);
    EXPECT_EQ(stars->color, glm::vec4(1.f));
    EXPECT_FALSE(stars->raycastTarget);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 80);
    // The hint state stays with the slot until the letter is sent.
    card()->CloseCard();
    openCard(0);
    EXPECT_EQ(stars->color, glm::vec4(1.f));
}

TEST_F(Letters, SendingWithoutThePotionChangesNothingAndSaysWhy) {
    open();
    fixPrice(0, 80);
    openCard(0);
    EXPECT_FLOAT_EQ(at(std::string(kCard) + "/Pay")->getComponent<engine::Image>()->color.a, 0.35f);
    EXPECT_FALSE(card()->bobbing());
    // Send() is called directly, past the button, so the refusal has to come from the method
    // itself.
    card()->Send();
    e.frame();
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 0);
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 0);
    EXPECT_FALSE(LoadStory::LoadProfile().letterBool0);
    EXPECT_EQ(alert(), "You have no such potion yet. Brew it in the cauldron first.");
}

TEST_F(Letters, SendingTheLastPotionPaysOnceAndClearsTheHint) {
    prefs.setInt("SerenityPotion", 1);
    prefs.setInt("PotionlettersId0", 2);
    open();
    fixPrice(0, 80);
    openCard(0);
    EXPECT_EQ(label(std::string(kCard) + "/Pay/Price"), "80");
    EXPECT_TRUE(card()->bobbing());
    card()->Send();
    e.frame();
    // One send does it all: the potion goes from 1 to 0, the 80 on the card is added to the
    // reserve, the hint state drops from 2 to 0, and the slot is marked as answered.
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 0);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 80);
    EXPECT_EQ(prefs.getInt("PotionlettersId0"), 0);
    EXPECT_TRUE(LoadStory::LoadProfile().letterBool0);
    EXPECT_TRUE(shown(std::string(kCard) + "/Done"));
    EXPECT_FALSE(shown(std::string(kCard) + "/Send"));

    // More potions later, the same answered letter: nothing is taken or paid.
    prefs.setInt("SerenityPotion", 3);
    card()->CloseCard();
    openCard(0);
    // The button is off, yet Send() is still called below: the second payment must be refused even
    // when the call does not come through the button.
    EXPECT_FALSE(at(std::string(kCard) + "/Send")->getComponent<engine::Button>()->interactable);
    card()->Send();
    e.frame();
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 3);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 80);
    EXPECT_TRUE(letter(0)->doneMark->activeSelf());
}

TEST_F(Letters, ARepeatOrderPaysThePriceOnItsOwnCard) {
    prefs.setInt("PlayerProfileKey", 6);
    prefs.setInt("Ariel", 1);
    open();
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    p.letterBool0 = true;
    p.letterPrice0 = 80;
    // The order is one string split by ~, with the sender, the potion and the price first. The
    // card must show the 37 from here, not the 80 kept in letterPrice0.
    p.optionalLetter0 = "MayorPlumley~Ariel~37~ArielDR2";
    // This flag runs opposite to letterBool0: true means the repeat order is still open, and the
    // send sets it to false. letterBool0 turns true once the first letter is answered, and a
    // repeat order leaves it so.
    p.optionalletterBool0 = true;
    LoadStory::SaveProfile();
    openCard(0);
    EXPECT_EQ(label(std::string(kCard) + "/Name"), "Mayor Plumley");
    EXPECT_EQ(label(std::string(kCard) + "/Pay/Price"), "37");
    EXPECT_TRUE(shown(std::string(kCard) + "/Pay"));
    card()->Send();
    e.frame();
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 37);
    EXPECT_EQ(prefs.getInt("Ariel"), 0);
    const SaveDate::PlayerProfile& after = LoadStory::LoadProfile();
    EXPECT_FALSE(after.optionalletterBool0);
    EXPECT_TRUE(after.letterBool0);
    EXPECT_EQ(after.letterPrice0, 80);
}

TEST_F(Letters, AnUnknownRecipeComesOnAGoldenLetter) {
    struct Case {
        int known;
        const char* envelope;
    } cases[] = {{1, "envelope_plain"}, {0, "envelope_gold"}};
    open();
    for (const Case& c : cases) {
        prefs.setInt("SerenityPotionBool", c.known);
        // LoadInfo() reads the recipe key again, so the envelope changes without the panel being
        // reopened, while the sender stays the same.
        panel()->LoadInfo();
        EXPECT_EQ(at(std::string(kFan) + "/Letter0")->getComponent<engine::Image>()->sprite, c.envelope);
        EXPECT_EQ(letter(0)->nameCh, "WidowMarrow");
        EXPECT_FALSE(shown(std::string(kFan) + "/Letter1"));
    }
}

TEST_F(Letters, ThePieOrderFormShowsTheOrderAsGiven) {
    prefs.setString("PieLetter1", "WidowMarrow|pumpkinPie|1");
    open();
    // A copy of the stored profile text. The form gets its values through SetInfo(), and the
    // comparison at the end proves that showing it changed nothing in the stored profile.
    const std::string before = prefs.getString("PlayerProfile");
    card()->SetInfo({}, "WidowMarrow", "pumpkinPie", "60", "Two pies, warm!", 1, true);
    e.frame();
    EXPECT_EQ(label(std::string(kCard) + "/Name"), "Mrs. Marrow");
    EXPECT_EQ(label(std::string(kCard) + "/Text"), "Two pies, warm!");
    EXPECT_EQ(label(std::string(kCard) + "/Pay/Price"), "60");
    EXPECT_TRUE(shown(std::string(kCard) + "/Pay"));
    EXPECT_FALSE(card()->bobbing());
    for (const char* part : {"/Send", "/Done", "/Hints/Quest", "/Hints/Quest0"})
        EXPECT_FALSE(shown(std::string(kCard) + part)) << part;
    EXPECT_NEAR(at(std::string(kCard) + "/Hints/Window/Stars")->getComponent<engine::Image>()->color.r,
                0.1333f, 1e-3);
    EXPECT_EQ(prefs.getString("PlayerProfile"), before);
}

TEST_F(Letters, TheStepsLettersFillTheirSlotsOnly) {
    prefs.setInt("PlayerProfileKey", 4);  // three letters
    open();
    at("ShellCanvas/LettersScreen")->setActive(true);
    e.frame();
    // Closed, the letters wait under the bundle; opening it shows them.
    EXPECT_FALSE(shown(std::string(kFan) + "/Letter0"));
    EXPECT_TRUE(shown(std::string(kFan) + "/Bundle"));
    panel()->ShowLetters();
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(shown(std::string(kFan) + "/Letter" + std::to_string(n)), n < 3) << n;
    EXPECT_EQ(letter(0)->nameCh, "MadameCroquette");
    EXPECT_EQ(letter(1)->namePotion, "Ariel");
    EXPECT_FALSE(shown("ShellCanvas/LettersScreen/Panel/Empty"));
}

// The potion, the money and the answered flag are written in the same
// frame, so the store keeps all of them or none; a restart after the send
// keeps all of them, once.
TEST(LetterRestart, ASendBeforeARestartIsCountedOnce) {
    // This engine supplies the data directory for the store; the two runs of the game boot their
    // own engines on that one file.
    enginetest::CoreEngine data{"letters-restart"};
    const std::string store = (data.dataDir / "prefs.db").string();
    // Each call builds a new engine with the same store, seed and clock, so the second run differs
    // from the first by what was saved.
    auto boot = [&] {
        engine::EngineConfig cfg;
        cfg.dataRoot = TAVELLE_SOURCE_DIR "/data";
        cfg.headless = true;
        cfg.openWindow = false;
        cfg.prefsPath = store;
        cfg.seedGiven = true;
        cfg.seed = 3;
        cfg.clockStart = engine::parseIsoLocal("2026-12-23T08:00:00");
        auto e = std::make_unique<engine::Engine>(cfg);
        Game::attach(*e);
        // Fields left in the classes by the run before could hide a value that did not reach the
        // store.
        ResetAllClassFields();
        e->prefs().setInt("TuterCheck", 2);
        e->prefs().setInt("TutorStart", 18);
        e->prefs().setString("LangName", "en_US");
        // EXPECT and not ASSERT: the lambda returns the engine, and a fatal gtest assertion needs
        // a void function.
        EXPECT_TRUE(e->scenes().loadSceneNow("Shell"));
        e->runFrames(3);
        return e;
    };
    // It ends right at Send() without running a frame; the caller decides whether one follows.
    auto sendNow = [](engine::Engine& e) {
        e.world().find("ShellCanvas/LettersScreen")->setActive(true);
        e.runFrames(1);
        e.world().find(std::string(kFan) + "/Letter0")->getComponent<Letter>()->OpenBigCard();
        e.runFrames(1);
        e.world().find(kCard)->getComponent<BigLetter>()->Send();
    };
    {
        auto e = boot();
        e->prefs().setInt("SerenityPotion", 1);
        SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
        p.letterPrice0 = 80;
        LoadStory::SaveProfile();
        sendNow(*e);
        // Closed straight after the send, before another frame runs.
        Game::detach();
    }
    {
        // The first engine was destroyed at the end of its block, and boot() resets the class
        // fields, so the values below have to come from the store.
        auto e = boot();
        EXPECT_EQ(e->prefs().getInt("SerenityPotion"), 0);
        EXPECT_EQ(e->prefs().getInt("MoneyReserve"), 80);
        EXPECT_TRUE(LoadStory::LoadProfile().letterBool0);
        // A fresh potion makes a second payment possible in principle: the answered flag read back
        // from the store must keep the potion at 1 and the reserve at 80.
        e->prefs().setInt("SerenityPotion", 1);
        sendNow(*e);
        e->runFrames(1);
        EXPECT_EQ(e->prefs().getInt("SerenityPotion"), 1);
        EXPECT_EQ(e->prefs().getInt("MoneyReserve"), 80);
        Game::detach();
    }
    // Leaves no class state behind for tests run later in the same process.
    ResetAllClassFields();
}

}  // namespace
