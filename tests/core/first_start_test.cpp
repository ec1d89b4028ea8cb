// The first start of the game on a new store: the first-run defaults are in
// the store before the shell's localization manager reads the language, so
// a new player's very first frame is in English; and a start that skips the
// lessons (--finish-tutorial) still begins with the defaults of a new game.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/store_conventions.h"
#include "shell/localization/localization_manager.h"

namespace {

struct FirstStart : ::testing::Test {
    enginetest::CoreEngine e{"firststart", TAVELLE_SOURCE_DIR "/data"};
    engine::PrefStore& prefs = e->prefs();
    FirstStart() { tavelle::ResetAllClassFields(); }
    ~FirstStart() override { tavelle::ResetAllClassFields(); }

    tavelle::LocalizationManager* shellLocalization() {
        return tavelle::LocalizationManager::Find(e->world());
    }
};

TEST_F(FirstStart, ANewStoreShowsEnglishFromTheFirstFrame) {
    ASSERT_FALSE(prefs.hasKey("LangName"));
    tavelle::bootGame(*e);
    tavelle::LocalizationManager* m = shellLocalization();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->currentLanguage, "en_US") << "the shell's manager woke before the defaults were written";
    EXPECT_EQ(m->GetLocalizedValue("Language"), "Language");
    e.frame(1);
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 3000);
}

TEST_F(FirstStart, AStoredLanguageIsKept) {
    prefs.setString("LangName", "de_DE");
    tavelle::bootGame(*e);
    ASSERT_NE(shellLocalization(), nullptr);
    EXPECT_EQ(shellLocalization()->currentLanguage, "de_DE");
}

TEST_F(FirstStart, FinishingTheTutorialOnANewStoreWritesTheDefaultsFirst) {
    tavelle::bootGame(*e, tavelle::BootOptions{true});
    e.frame(2);
    EXPECT_EQ(prefs.getInt("TuterCheck"), 2);
    EXPECT_EQ(prefs.getInt("TutorStart"), 18);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 3000);
    EXPECT_EQ(prefs.getInt("herbs11Erth1"), 1) << "the first herb bed is owned";
    EXPECT_EQ(prefs.getInt("Veg1"), 1);
    EXPECT_EQ(prefs.getInt("PotionTiredBool"), 1);
    EXPECT_EQ(prefs.getString("LangName"), "en_US");
    EXPECT_EQ(prefs.getString("ids5"), tavelle::OwnershipList::firstOwned());
    EXPECT_EQ(prefs.getString("ids0"), tavelle::OwnershipList::empty());
    ASSERT_NE(shellLocalization(), nullptr);
    EXPECT_EQ(shellLocalization()->currentLanguage, "en_US");
}

TEST_F(FirstStart, FinishingTheTutorialKeepsAPlayersAmounts) {
    prefs.setInt("TuterCheck", 1);
    prefs.setInt("PlayerMoneyCoins", 17);
    prefs.setString("LangName", "Ja_JP");
    tavelle::bootGame(*e, tavelle::BootOptions{true});
    e.frame(1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 17);
    EXPECT_EQ(prefs.getString("LangName"), "Ja_JP");
    EXPECT_EQ(prefs.getInt("TuterCheck"), 2);
}

}  // namespace
