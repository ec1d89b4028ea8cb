// Rewarded videos: the sleep panel's offer paid once and ending the sleep,
// the built-in clip (closing early pays nothing), the "no video" note, the
// daily news limit and the flight's replay offer.
#include <gtest/gtest.h>

#include <functional>

#include "../game_scene_fixture.h"
#include "core/dream_controller.h"
#include "core/game_manager.h"
#include "core/store_conventions.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "outreach/ad_clip.h"
#include "outreach/ad_provider.h"
#include "outreach/news_count_watched.h"
#include "outreach/play_add.h"
#include "outreach/watch_add_to_next_play.h"
#include "shell/alert_tablo.h"
#include "story/letter_manager.h"
#include "story/load_story.h"

namespace {

using namespace tavelle;

// Follows a rewarded video from the offer to the payout. An offer arms a reward in PlayAdd, the
// completed video pays it into the preferences at once, and the frames after that let the sleep or
// a waiting replay offer react to the shared _complite flag. Most tests put a fake provider in
// place after open() and choose the moment of completion themselves; without one, the clip built
// into the scene plays in real steps of time. Stored day numbers decide whether a news video may
// still be shown.
constexpr const char* kPanel = "GameManager/SleepCanvas/SleepPanel";
constexpr const char* kClip = "GameManager/AdCanvas/AdLayer/Clip";

// A provider that reports a finished video whenever the test says so, as an
// outside service would, possibly more than once.
struct FakeProvider : AdProvider {
    bool loaded = true;
    int shown = 0;
    // Kept after the video ends, so a test can report the same completion again. It is empty until
    // the first show, and calling it then would throw.
    std::function<void()> done;
    bool IsRewardedVideoLoaded() override { return loaded; }
    void ShowRewardedVideo(std::function<void()> watchedToEnd) override {
        ++shown;
        done = std::move(watchedToEnd);
    }
};

struct Ads : gametest::GameScene {
    FakeProvider fake;
    Ads() : GameScene("ads", "Shell") {
        prefs.setString("LangName", "en_US");
        // Gives all ten slots of both story tables a single plain entry, in place of loaded story
        // text, before any test starts a new cycle.
        for (int k = 0; k < 10; ++k) {
            LoadStory::transformPositionLetters[k] = {"0"};
            LoadStory::transformCharacters[k] = {"0"};
        }
    }
    // This and the two lookups below find the live objects anew on each call without a null check,
    // so they are used only after open().
    PlayAdd* ads() { return PlayAdd::instance.get(); }
    AdClip* clip() { return at(kClip)->getComponent<AdClip>(); }
    std::string alert() { return at("ShellCanvas/Alert")->getComponent<AlertTablo>()->CurrentText(); }
    // Starts the new cycle directly through LetterManager; the frame lets the sleep panel come up
    // before a test looks for it.
    void goToBed() {
        LetterManager::SendNewCicle();
        e.frame();
    }
    void tapOffer() { at(kPanel)->getComponent<DreamController>()->LoadAdd(); }
};

TEST_F(Ads, SleepOfferPaysOnceAndEndsTheSleep) {
    open();
    PlayAdd::providerOverride = &fake;
    prefs.setInt("PlayerProfileKey", 6);
    prefs.setInt("PlayerMoneyCoins", 1000);
    prefs.setInt("PlayerMoneyCristals", 2);
    goToBed();
    ASSERT_TRUE(shown(kPanel));
    EXPECT_EQ(fake.shown, 0) << "no video starts without a tap";
    tapOffer();
    ASSERT_EQ(fake.shown, 1);
    EXPECT_TRUE(shown(kPanel)) << "the sleep goes on while the video plays";
    // The service reports the end twice: one crystal, once.
    fake.done();
    fake.done();
    // Two reports raise the crystals from 2 to 3, not 4: the first one uses up the armed reward.
    // No frame has run yet, so the payment does not wait for one.
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), 3);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 1000);
    EXPECT_EQ(prefs.getInt("NoWatchAds"), 0);
    EXPECT_TRUE(PlayAdd::_complite);
    // Unlike the payment, the end of the sleep needs frames to run after the completion.
    e.frame(3);
    EXPECT_FALSE(GameManager::SleepRuns());
    EXPECT_FALSE(shown(kPanel));
    // A later completion with nothing armed pays nothing.
    fake.done();
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), 3);
}

TEST_F(Ads, BuiltInClipPaysOnlyWhenWatchedToTheEnd) {
    open();
    prefs.setInt("PlayerProfileKey", 6);
    prefs.setInt("PlayerMoneyCoins", 1000);
    prefs.setInt("PlayerMoneyCristals", 0);
    goToBed();
    tapOffer();
    ASSERT_TRUE(shown(kClip));
    // One second in, the counter reads 5 and Close is still hidden. Another 2.5 s, 3.5 s in all,
    // brings the button up.
    seconds(1);
    EXPECT_FALSE(shown(std::string(kClip) + "/Close")) << "not skippable yet";
    EXPECT_EQ(at(std::string(kClip) + "/Badge/Countdown")->getComponent<engine::TextLabel>()->text, "5");
    seconds(2.5);
    ASSERT_TRUE(shown(std::string(kClip) + "/Close"));
    clip()->Close();
    e.frame();
    EXPECT_FALSE(shown(kClip));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), 0) << "closing early pays nothing";
    // The sleep has to survive an early close, because the second offer below is made from the
    // same panel.
    EXPECT_TRUE(GameManager::SleepRuns()) << "and does not end the sleep";
    EXPECT_TRUE(shown(kPanel));
    // The offer again, watched to the end this time.
    tapOffer();
    EXPECT_FALSE(shown(std::string(kClip) + "/Close")) << "a new clip starts from its beginning";
    // Runs a little past the end of the clip, which then hides itself and pays, taking the
    // crystals from 0 to 1.
    seconds(6.2);
    EXPECT_FALSE(shown(kClip));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), 1);
    e.frame(2);
    EXPECT_FALSE(shown(kPanel));
}

TEST_F(Ads, NoVideoShowsTheNoteAndPaysNothing) {
    open();
    prefs.setInt("AdsNoVideo", 1);
    prefs.setInt("PlayerMoneyCoins", 10);
    ads()->ShowAdNews();
    // The news reward must not stay armed when there is no video, or a later one could pay it.
    EXPECT_FALSE(PlayAdd::itsNews);
    EXPECT_FALSE(shown(kClip));
    EXPECT_TRUE(shown("GameManager/AdCanvas/AdLayer/NoAds"));
    // The note goes away by itself within this time; nothing dismisses it.
    seconds(3);
    EXPECT_FALSE(shown("GameManager/AdCanvas/AdLayer/NoAds"));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 10);
    // A video that was not shown does not use up one of the day's ten.
    EXPECT_EQ(prefs.getInt("DayOfWathcingNewsCount"), 0);
}

TEST_F(Ads, NewsVideosAreLimitedToTenACalendarDay) {
    struct Case {
        int storedDay, count;  // the day the count belongs to, and the count
        bool shows;
        int countAfter;
    } cases[] = {
        {1, 9, true, 10},    // the tenth of the day
        {1, 10, false, 10},  // all ten watched: refused with a reason
        {0, 10, true, 1},    // yesterday's ten: the count starts again today
    };
    open();
    // The rows rely on today being day 1: a stored day of 1 means today's count and 0 means an
    // earlier day's.
    ASSERT_EQ(prefs.getInt("CountDay"), 1);
    PlayAdd::providerOverride = &fake;
    for (const Case& c : cases) {
        // Labels the rows 109, 110 and 10, so a failure tells which one it was.
        SCOPED_TRACE(c.storedDay * 100 + c.count);
        prefs.setInt("DayOfWathcingNews", c.storedDay);
        prefs.setInt("DayOfWathcingNewsCount", c.count);
        prefs.setInt("PlayerMoneyCoins", 0);
        fake.shown = 0;
        ads()->ShowAdNews();
        EXPECT_EQ(fake.shown, c.shows ? 1 : 0);
        // Completion is reported only where a video was shown; in the refused row the fake still
        // holds the callback from the row before.
        if (c.shows) fake.done();
        else EXPECT_EQ(alert(), "That was all the news for today. Come back tomorrow!");
        EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), c.shows ? 125 : 0);
        EXPECT_EQ(prefs.getInt("DayOfWathcingNewsCount"), c.countAfter);
        // Holds for all three rows: the third moves the stored day from 0 to 1 as its count
        // restarts.
        EXPECT_EQ(prefs.getInt("DayOfWathcingNews"), 1);
    }
}

TEST_F(Ads, NewsCounterLabelShowsTheDaysCount) {
    open();
    prefs.setInt("DayOfWathcingNews", 0);
    // Seven were watched on stored day 0 while today is 1, so the label must ignore them.
    prefs.setInt("DayOfWathcingNewsCount", 7);
    engine::GameObject* label = e->world().createObject("NewsCount", at("Shell"));
    label->addComponent<engine::TextLabel>();
    label->addComponent<NewsCountWatched>();
    e.frame();
    EXPECT_EQ(label->getComponent<engine::TextLabel>()->text, "0 / 10") << "a new day starts at 0";
    PlayAdd::providerOverride = &fake;
    ads()->ShowAdNews();
    fake.done();
    // No frame runs between the completion and this check, so the label has to be refreshed by the
    // completion itself.
    EXPECT_EQ(label->getComponent<engine::TextLabel>()->text, "1 / 10");
    // Shown again after the night: the new day's count, not yesterday's.
    label->setActive(false);
    prefs.setInt("DayOfWathcingNewsCount", 10);
    // The stored day stays at 1 while today becomes 2, so the ten counted there no longer apply.
    prefs.setInt("CountDay", prefs.getInt("CountDay") + 1);
    // Showing the label again must be enough to refresh it, as no frame follows before the text is
    // read.
    label->setActive(true);
    EXPECT_EQ(label->getComponent<engine::TextLabel>()->text, "0 / 10");
}

TEST_F(Ads, ReplayOfferFliesAgainAfterTheVideoAndEndsASleep) {
    open();
    PlayAdd::providerOverride = &fake;
    engine::GameObject* panel = e->world().createObject("ReplayPanel", at("Shell"));
    auto* replay = panel->addComponent<WatchAddToNextPlay>();
    replay->scene = "NoSuchFlight";  // the load is only asked for
    e.frame();
    // With no crystals, paying for the replay is refused with an alert, which leaves the video as
    // the other way.
    prefs.setInt("PlayerMoneyCristals", 0);
    replay->Cristal();
    EXPECT_EQ(alert(), "Oh dear, your purse is a little too light for that.");
    goToBed();
    ASSERT_TRUE(GameManager::SleepRuns());
    // Asked for during a sleep on purpose: one completion has to serve both the waiting offer and
    // the sleep.
    replay->Add();
    EXPECT_TRUE(replay->Waiting());
    e.frame(2);
    EXPECT_TRUE(replay->Waiting()) << "it waits for the video's end";
    fake.done();
    e.frame();
    EXPECT_FALSE(replay->Waiting());
    // The flag is cleared once used, so the same video cannot grant a second replay.
    EXPECT_FALSE(PlayAdd::_complite) << "the replay offer took the completion";
    EXPECT_FALSE(GameManager::SleepRuns()) << "any completed video ends a sleep";
}

TEST(AdKeys, ApplicationKeysAreFortyEightLowerCaseHexDigits) {
    EXPECT_TRUE(PlayAdd::ValidKey("3f9c2a7e51b04d86a1e7c09b5d2f48e6a0c3b7d91e2f5a84"));
    // The same 48 digits in capitals are refused, and the next line drops the last digit to leave
    // 47, so both case and exact length count.
    EXPECT_FALSE(PlayAdd::ValidKey("3F9C2A7E51B04D86A1E7C09B5D2F48E6A0C3B7D91E2F5A84"));
    EXPECT_FALSE(PlayAdd::ValidKey("3f9c2a7e51b04d86a1e7c09b5d2f48e6a0c3b7d91e2f5a8"));
    EXPECT_FALSE(PlayAdd::ValidKey(""));
}

}  // namespace
