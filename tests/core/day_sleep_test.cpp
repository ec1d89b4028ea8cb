// The day and the sleep: the calendar day, the review rule, the sleep panel's
// pay-out, offer, hint and pictures, the clock that ends the sleep, and a
// sleep that outlives closing the game.
#include <gtest/gtest.h>

#include <climits>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/clock_dream.h"
#include "core/dream_controller.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "shell/open_game.h"
#include "story/letter_manager.h"
#include "story/load_story.h"

namespace {

using tavelle::GameManager;
using tavelle::LetterManager;

// Each test gets its own engine over the real data folder. Nothing from the scene exists until
// startGame is called, so panel, dream, text and shown all need that call first. Stored
// preferences stay with the engine for the whole test, which is what lets a second startGame act
// as a restart of the same saved game.
struct Day : ::testing::Test {
    enginetest::CoreEngine e{"day", TAVELLE_SOURCE_DIR "/data"};
    engine::GameObject* manager = nullptr;

    Day() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
        // Story steps without letters or visitors: the order cycle stays out of the way.
        for (int k = 0; k < 10; ++k) {
            tavelle::LoadStory::transformPositionLetters[k] = {"0"};
            tavelle::LoadStory::transformCharacters[k] = {"0"};
        }
        auto& p = e->prefs();
        p.setInt("TuterCheck", 2);
        p.setInt("TutorStart", 18);
    }
    // Class fields are static and outlive the fixture, so they are reset here as well as in the
    // constructor; otherwise the story steps filled in above would leak into later tests.
    ~Day() override { tavelle::ResetAllClassFields(); }

    auto& prefs() { return e->prefs(); }
    // A second call stands for closing and reopening the game: the old manager goes, the store and
    // the clock stay. Pointers taken from the old manager's objects must not be used afterwards.
    // The ASSERT leaves only this helper, so the calling test carries on after a failure.
    void startGame() {
        if (manager) e->world().destroy(manager);
        e.frame();
        manager = e->scenes().instantiateTemplate("GameManager");
        ASSERT_NE(manager, nullptr);
    }
    // Looked up anew on each call, so it follows the current manager after a restart. The lookup
    // also has to find the panel while it is inactive, since tests ask for it when the sleep is
    // over.
    engine::GameObject* panel() { return manager->find("SleepCanvas/SleepPanel"); }
    tavelle::DreamController* dream() { return panel()->getComponent<tavelle::DreamController>(); }
    // A missing object or label comes back as readable text, so a failed comparison names the path
    // instead of dereferencing null.
    std::string text(const std::string& path) {
        engine::GameObject* o = panel()->find(path);
        if (!o) return "(no " + path + ")";
        auto* t = o->getComponent<engine::TextLabel>();
        return t ? t->text : "(no label)";
    }
    // False for a missing path and also when a parent is hidden, so a true result proves that the
    // panel itself is open.
    bool shown(const std::string& path) {
        engine::GameObject* o = panel()->find(path);
        return o && o->activeInHierarchy();
    }
    void goToBed() { LetterManager::SendNewCicle(); }
    // The sleep lasts 30 s. The clock jumps one second past that, and the frame lets the panel
    // notice.
    void wake() {
        e.engine->simulatedClock()->advanceSeconds(31);
        e.frame();
    }
};

TEST_F(Day, CalendarDayIsCountedOncePerStartAfterMidnight) {
    startGame();
    EXPECT_EQ(prefs().getInt("CountDay"), 1);
    const engine::Ticks midnight = engine::parseIsoLocal("2026-12-24T00:00:00").value();
    EXPECT_EQ(tavelle::TickStamp::read("DateTimeTomorow"), midnight);
    // Later the same day: nothing changes.
    e.engine->simulatedClock()->advanceSeconds(3600 * 10);
    GameManager::SumVizitor();
    EXPECT_EQ(prefs().getInt("CountDay"), 1);
    EXPECT_EQ(tavelle::TickStamp::read("DateTimeTomorow"), midnight);
    // Three days later: one more day, not three.
    e.engine->simulatedClock()->advanceSeconds(86400 * 3);
    // The next midnight is worked out from the present time. Adding one day to the old stamp would
    // leave it in the past, and the next call would count again.
    GameManager::SumVizitor();
    EXPECT_EQ(prefs().getInt("CountDay"), 2);
    EXPECT_EQ(tavelle::TickStamp::read("DateTimeTomorow"), engine::tomorrowMidnight(tavelle::Game::now()));
    // A damaged stamp counts as a new game, never a crash.
    prefs().setString("DateTimeTomorow", "1000");
    // The text is a valid number, but 1000 ticks is only a tenth of a millisecond, so the damage
    // lies in the value and not in its form. The count falls from 2 back to 1.
    GameManager::SumVizitor();
    EXPECT_EQ(prefs().getInt("CountDay"), 1);
}

TEST_F(Day, CalendarDayKeepsCountingAfterAFarFutureDateAndAtTheTop) {
    startGame();
    auto* clock = e.engine->simulatedClock();
    const engine::Ticks today = clock->nowTicks();
    // The clock is set years ahead for a moment: one more day, and the next
    // midnight lies in that future.
    clock->set(engine::parseIsoLocal("2031-06-01T12:00:00").value());
    GameManager::SumVizitor();
    EXPECT_EQ(prefs().getInt("CountDay"), 2);
    // Back to the true date: the stored midnight is pulled in to tomorrow's,
    // so the days go on counting.
    clock->set(today + 86400 * engine::kTicksPerSecond);
    // This call only pulls the stamp in and counts nothing: the count stays 2, and the call a day
    // later makes it 3.
    GameManager::SumVizitor();
    EXPECT_EQ(tavelle::TickStamp::read("DateTimeTomorow"), engine::tomorrowMidnight(tavelle::Game::now()));
    clock->advanceSeconds(86400);
    GameManager::SumVizitor();
    EXPECT_EQ(prefs().getInt("CountDay"), 3);
    // A count at the top of its range stays there.
    prefs().setInt("CountDay", INT_MAX);
    clock->advanceSeconds(86400);
    GameManager::SumVizitor();
    // A midnight has passed, so a day is due, but adding one to INT_MAX would overflow a signed
    // int.
    EXPECT_EQ(prefs().getInt("CountDay"), INT_MAX);
}

TEST_F(Day, ReviewIsOfferedOncePerGame) {
    // The first four rows leave step and deliveryLesson at 0. In the second row the language hides
    // the panel yet the flag is still set, so the single offer is used up. Where the flag stays 0,
    // the offer is only put off.
    struct Case {
        int stage, days;
        const char* language;
        bool shown;
        int flag;
        int step = 0, deliveryLesson = 0;
    } cases[] = {{18, 2, "", true, 1},
                 {18, 2, "ua_UA", false, 1},
                 {17, 5, "", false, 0},
                 {18, 1, "", false, 0},
                 // Duzadez's delivery lesson is due: the prompt waits for it.
                 {18, 2, "", false, 0, 1, 0},
                 {18, 2, "", true, 1, 1, 1}};
    startGame();
    auto* gm = manager->getComponent<GameManager>();
    engine::GameObject* review = manager->find("SleepCanvas/ReviewPanel");
    ASSERT_NE(review, nullptr);
    for (const Case& c : cases) {
        prefs().setInt("TutorStart", c.stage);
        prefs().setInt("CountDay", c.days);
        prefs().setString("LangName", c.language);
        prefs().setInt("ReviewShowed", 0);
        prefs().setInt("PlayerProfileKey", c.step);
        prefs().setInt("DuzadezDeliveryTutorial", c.deliveryLesson);
        // Rew leaves the panel open when it shows it, so it is hidden before each row. Every key
        // is rewritten too, which keeps the rows independent.
        review->setActive(false);
        gm->Rew();
        EXPECT_EQ(review->activeSelf(), c.shown)
            << c.stage << " " << c.days << " " << c.language << " step " << c.step;
        EXPECT_EQ(prefs().getInt("ReviewShowed"), c.flag);
    }
    review->setActive(false);
    gm->Rew();  // the flag is set: never again
    EXPECT_FALSE(review->activeSelf());
}

TEST_F(Day, SleepPaysTheDayWithTheMinimumIncome) {
    // The minimum of 150 is paid only for an empty reserve and a low balance that depends on the
    // step: at step 3, 400 coins become 550, while 550 coins get nothing. A reserve of 80 is paid
    // as 80 and is not raised to 150.
    struct Case {
        int step, coins, reserve, paid;
    } cases[] = {{3, 400, 0, 150}, {3, 600, 0, 0},   {3, 550, 0, 0},  {7, 100, 0, 150},
                 {5, 151, 0, 0},   {3, 400, 80, 80}, {7, 100, 80, 80}};
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + ", " + std::to_string(c.coins) + " coins, reserve " +
                     std::to_string(c.reserve));
        prefs().setInt("PlayerProfileKey", c.step);
        prefs().setInt("PlayerMoneyCoins", c.coins);
        prefs().setInt("MoneyReserve", c.reserve);
        prefs().setInt("HerbsReserve", 4);
        prefs().setInt("PotionsReserve", 3);
        prefs().setString("PieLetter2", "Pie|40|1");
        prefs().setInt("PieBool", 1);
        goToBed();
        ASSERT_TRUE(panel()->activeSelf());
        EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), c.coins + c.paid);
        EXPECT_EQ(text("Reserves/CoinsBlock/Coins"), std::to_string(c.paid));
        EXPECT_EQ(text("Reserves/HerbsBlock/Herbs"), "4");
        EXPECT_EQ(text("Reserves/PotionsBlock/Potions"), "3");
        EXPECT_EQ(text("Offer/NoWatchAdd/CoinsAdd"), c.paid ? std::to_string(c.paid) + " x2" : "0");
        EXPECT_EQ(text("DayRibbon/Day"), "NumberDayCounter: " + std::to_string(c.step));
        // The default of -1 tells a key stored as 0 from one that was deleted; the sleep must
        // store the 0.
        for (const char* key : {"MoneyReserve", "HerbsReserve", "PotionsReserve", "PieBool"})
            EXPECT_EQ(prefs().getInt(key, -1), 0) << key;
        // The emptied pie keeps its two separators, so the text still splits into three fields.
        EXPECT_EQ(prefs().getString("PieLetter2"), "||");
        wake();
        EXPECT_FALSE(panel()->activeSelf());
    }
}

TEST_F(Day, OfferHintAndPicturesAlternateOverSleeps) {
    startGame();
    prefs().setInt("PlayerProfileKey", 7);
    std::vector<std::string> hints;
    std::vector<bool> firstPicture, crystalOffer;
    // Coins every night; a video is watched after the fourth night.
    for (int night = 0; night < 11; ++night) {
        // Set again each night because the 60 is added to the balance and the sleep empties the
        // reserve.
        prefs().setInt("PlayerMoneyCoins", 1000);
        prefs().setInt("MoneyReserve", 60);
        if (night == 4) prefs().setInt("NoWatchAds", 0);
        goToBed();
        hints.push_back(text("Hint/Clue"));
        firstPicture.push_back(shown("Tavelle/Asleep1"));
        crystalOffer.push_back(shown("Offer/WatchAdd"));
        // Exactly one of the two offers is visible on any night.
        EXPECT_NE(shown("Offer/WatchAdd"), shown("Offer/NoWatchAdd"));
        EXPECT_EQ(dream()->cristal, 1);
        EXPECT_EQ(dream()->count, crystalOffer.back() ? 0 : 60);
        wake();
    }
    for (int i = 0; i < 11; ++i) EXPECT_EQ(hints[i], "ClueTavelleDream" + std::to_string(i % 10));
    // The stored number is the next hint to show: after eleven nights, 11 mod 10 is 1.
    EXPECT_EQ(prefs().getInt("ClueTavelleDream"), 1);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(firstPicture[i], i % 2 == 0) << i;
    EXPECT_EQ(crystalOffer,
              (std::vector<bool>{true, false, false, false, true, false, false, false, false, false, false}));
    // Nothing earned: always the crystal offer.
    prefs().setInt("PlayerMoneyCoins", 1000);
    // The last sleep emptied the reserve, and 1000 coins are too many for the minimum, so this
    // night pays 0.
    goToBed();
    EXPECT_TRUE(shown("Offer/WatchAdd"));
}

TEST_F(Day, SleepOutlivesClosingTheGameAndTheClockEndsIt) {
    startGame();
    EXPECT_FALSE(panel()->activeSelf());
    prefs().setInt("PlayerProfileKey", 3);
    prefs().setInt("PlayerMoneyCoins", 400);
    ASSERT_TRUE(tavelle::OpenGame::SendNewCicle) << "the game manager gives the bed its day cycle";
    tavelle::OpenGame::SendNewCicle();
    EXPECT_TRUE(panel()->activeSelf());
    e.frame(600);  // ten seconds into the sleep
    // At 60 frames a second, 600 frames are 10 s, leaving 20 of 30. The hand makes one turn per
    // sleep, so a third is 120 degrees, negative because it runs clockwise, and the ring is a
    // third full.
    EXPECT_EQ(text("Seconds"), "20");
    auto* minute = panel()->find("Clock/MinuteHand");
    auto* ring = panel()->find("Clock/Ring")->getComponent<engine::Image>();
    EXPECT_NEAR(minute->transform().localEulerAngles().z, -120.f, 2.f);
    EXPECT_NEAR(ring->fillAmount, 1.f / 3.f, 0.01f);

    // The game is closed and started again: the sleep screen is back and pays nothing twice.
    startGame();
    EXPECT_TRUE(panel()->activeSelf());
    // 400 coins plus the minimum of 150, paid once although the panel was opened twice.
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 550);
    // That makes about 29 s in all, just short of the end; the 70 frames after it cross the 30 s
    // mark.
    e.frame(19 * 60);
    EXPECT_TRUE(panel()->activeSelf());
    e.frame(70);
    EXPECT_FALSE(panel()->activeSelf()) << "the clock closes the sleep when its time is up";
    EXPECT_TRUE(prefs().getInt("CountDayCicle") == 1);
}

TEST_F(Day, PauseCountdownOnTheHintLine) {
    EXPECT_EQ(tavelle::DreamController::FormatTimeLeft(6LL * 3600 * engine::kTicksPerSecond), "06:00:00");
    // 3662 seconds and 5 ticks: the part of a second is dropped, not rounded up.
    EXPECT_EQ(tavelle::DreamController::FormatTimeLeft((3600LL + 62) * engine::kTicksPerSecond + 5),
              "01:01:02");
    EXPECT_EQ(tavelle::DreamController::FormatTimeLeft(-5), "00:00:00");
    startGame();
    SaveDate::PlayerProfile p;
    p.timerInterval = engine::addHours(tavelle::Game::now(), 6);
    tavelle::S::Save("PlayerProfile", p);
    goToBed();
    e.frame(2);
    // A moment has passed since the stamp was set, so slightly under six hours remain and cutting
    // the fraction gives 05:59:59.
    EXPECT_EQ(text("Hint/Clue"), "GoldenLettersStart\n05:59:59");
}

TEST_F(Day, ClockMovedBackNeverLengthensTheSleepOrThePause) {
    startGame();
    goToBed();
    e.frame(600);  // ten seconds into the sleep
    auto* clock = e.engine->simulatedClock();
    clock->set(clock->nowTicks() - 3600 * engine::kTicksPerSecond);  // an hour back
    e.frame(60);
    EXPECT_TRUE(panel()->activeSelf());
    // Without the bound, about 3619 seconds would be left here. The wait is cut to 30 s from the
    // new time, and one second of frames has run since.
    const int shownSeconds = std::stoi(text("Seconds"));
    EXPECT_GE(shownSeconds, 28);
    EXPECT_LE(shownSeconds, 30) << "at most one sleep's length left";
    // The stored stamp must be shortened as well as the display, or a restart would bring the long
    // wait back.
    EXPECT_LE(tavelle::TickStamp::read("DreamCTimer"), tavelle::Game::now() + 30 * engine::kTicksPerSecond);
    e.frame(31 * 60);
    EXPECT_FALSE(panel()->activeSelf()) << "the sleep ends within its own 30 s";

    // The story pause: 6 hours at most, whatever the clock did.
    SaveDate::PlayerProfile p;
    p.timerInterval = tavelle::Game::now() + 30LL * 3600 * engine::kTicksPerSecond;
    tavelle::S::Save("PlayerProfile", p);
    goToBed();
    e.frame(2);
    EXPECT_EQ(text("Hint/Clue"), "GoldenLettersStart\n05:59:59");
    // The 30 hours were cut to six in the saved profile too, not just in the hint text.
    EXPECT_LE(tavelle::LoadStory::LoadProfile().timerInterval,
              tavelle::Game::now() + 6LL * 3600 * engine::kTicksPerSecond);
}

}  // namespace
