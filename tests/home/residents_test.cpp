// The residents of the shipped room: the bubble and the rest between
// conversations (across a clock set back too), the conversation panel with
// its moods, requests and their gifts, the Tubers' special gift and the
// final gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "shell/alert_tablo.h"
#include "story/home/speech_panel_home_ch.h"
#include "story/home/tubers.h"

namespace {

// Stands in for the first day's lesson part the panel reports to.
struct LessonProbe : engine::Component {
    // Holds one entry for each Count call, in call order, so a test can check both the reported
    // number and how often it was reported.
    std::vector<int> counts;
    int ends = 0;
    static void describe(engine::TypeBuilder<LessonProbe>&) {}
    void Count(int n) { counts.push_back(n); }
    void TheAnd() { ++ends; }
};

}  // namespace

// The panel is handed only the probe's GameObject and not its C++ type, so the operation names
// registered here are what tie a call to Count and TheAnd.
ENGINE_COMPONENT(LessonProbe, "TestResidentsLessonProbe")
ENGINE_OPERATION(LessonProbe, "Count", &LessonProbe::Count)
ENGINE_OPERATION(LessonProbe, "TheAnd", &LessonProbe::TheAnd)

namespace {

// Seconds, so 24 * kHour is 86400. Stored stamps are in ticks, so the tests cast a product to
// engine::Ticks and multiply it by kTicksPerSecond before comparing.
constexpr double kHour = 3600;

// Boots the game on prepared preferences. A test then writes a resident's keys, calls openRoom so
// that the room is built from them, and taps through real input. After changing a stamp or the
// clock it calls openRoom again before looking at the bubble.
struct Residents : ::testing::Test {
    enginetest::CoreEngine e{"residents", TAVELLE_SOURCE_DIR "/data"};
    engine::PrefStore& prefs() { return e->prefs(); }

    Residents() {
        // Static class state outlives one engine, so it is reset before the boot and again in the
        // destructor, and no test starts from what another one left.
        tavelle::ResetAllClassFields();
        // These must be stored before bootGame, so that the boot already finds them. The lesson
        // test below later replaces TutorStart with 1 and then 15.
        prefs().setInt("TuterCheck", 2);
        prefs().setInt("TutorStart", 18);
        // Lists ids0 to ids37 start empty, so an item that a test later finds owned was put there
        // by that test or by the game during it.
        for (int n = 0; n < 38; ++n)
            prefs().setString("ids" + std::to_string(n), tavelle::OwnershipList::empty());
        tavelle::bootGame(*e);
        e.frame(60);
    }
    ~Residents() override { tavelle::ResetAllClassFields(); }

    // Buys and places the resident of category n, as the store does.
    void moveIn(int n, const std::string& name) {
        // An owned item is stored as its own number at its own index, hence 63 at 63. The "id" key
        // then names the item that is placed. For n = 29 the two keys are ids29 and id29.
        tavelle::OwnershipList::setElement("ids" + std::to_string(n), 63, 63);
        prefs().setInt("id" + std::to_string(n), 63);
        // The stamp is the time at which the rest ends, so "0" lies in the past and the resident
        // can talk at once. A missing stamp means something else: never bought.
        prefs().setString(name + "SpeechLimetTimer", "0");
    }
    void openRoom() {
        // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test
        // carries on.
        ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
        e.frame(3);
    }
    // Records a failure for a missing object but still returns null, so callers have to cope with
    // it: shown answers false, and tapAt stops at its own check.
    engine::GameObject* at(const std::string& path) {
        engine::GameObject* o = e->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    bool bubble(int n) { return shown("Room/Residents/" + std::to_string(n) + "/Bubble"); }
    // Looks the panel up on each call, so it also works after the room was loaded again. Neither
    // lookup is checked for null, so openRoom must have run first.
    tavelle::SpeechPanelHomeCh& panel() {
        return *at("Canvas/StoreButton")->getComponent<tavelle::SpeechPanelHomeCh>();
    }
    void tapAt(engine::GameObject* o) {
        auto* input = e->system<engine::InputSystem>();
        auto p = o ? input->screenPointOf(*o) : std::nullopt;
        ASSERT_TRUE(p.has_value());
        // Press and release get a frame each at the same point, so the input system sees them as
        // two separate steps of one tap.
        input->pointerDown(*p);
        e.frame(1);
        input->pointerUp(*p);
        e.frame(1);
    }
    // A tap on the resident's figure, a little above its feet.
    void tapResident(int n) {
        auto* input = e->system<engine::InputSystem>();
        engine::GameObject* o = at("Room/Residents/" + std::to_string(n));
        ASSERT_NE(o, nullptr);
        const glm::vec2 p = input->worldToScreen(o->transform().position() + glm::vec3(0, 0.5f, 0));
        input->pointerDown(p);
        e.frame(1);
        input->pointerUp(p);
        e.frame(1);
    }
    // Taps the speech box until the panel closes; the lines read on the way.
    std::vector<std::string> readToTheEnd() {
        std::vector<std::string> lines;
        // The text is taken before each tap, so the line shown on opening is included. The limit
        // of 60 taps ends the loop if the panel never closes, and the check below then fails. A
        // panel that was not open gives an empty list without a failure, so tests that depend on
        // it assert isOpen first.
        for (int i = 0; i < 60 && panel().isOpen(); ++i) {
            lines.push_back(panel().shownText());
            tapAt(at("Canvas/Talk/Content/Box/NextLine"));
        }
        EXPECT_FALSE(panel().isOpen());
        return lines;
    }
    engine::Ticks stamp(const std::string& name) {
        // std::stoll throws on text that is not a number, so call this only when a numeric stamp
        // is stored.
        return std::stoll(prefs().getString(name + "SpeechLimetTimer"));
    }
    std::string alert() { return tavelle::PoolObjects::alertTablo->CurrentText(); }
};

TEST_F(Residents, ABoughtResidentTalksThenRestsOneToOneAndAHalfDays) {
    moveIn(29, "Buk");
    openRoom();
    EXPECT_TRUE(shown("Room/Residents/29/Figure0"));
    EXPECT_TRUE(bubble(29)) << "just bought: something to say";

    tapResident(29);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().shownMood(), "BukBase");
    EXPECT_TRUE(shown("Canvas/Talk/Content/Faces/BukBase"));
    EXPECT_FALSE(shown("Canvas/Talk/Content/Faces/TavelleBase"));
    EXPECT_FALSE(e->world().find("Room/Touch")->getComponent<engine::Collider2D>()->enabled())
        << "no tap reaches the residents behind the panel";
    // Taken before the lines are read, because the rest starts only when the conversation ends,
    // some frames later.
    const engine::Ticks before = tavelle::Game::now();
    const std::vector<std::string> lines = readToTheEnd();
    EXPECT_GE(lines.size(), 2u);

    EXPECT_EQ(prefs().getInt("Buk"), 1);
    EXPECT_EQ(prefs().getInt("BukSpecial"), 0) << "conversation 0 asks for nothing";
    // The stamp is counted from a moment after "before", so the difference can only be longer than
    // the rest itself. The lower limit therefore needs no slack, while the upper one allows 60
    // seconds for the reading: 35 * 3600 + 60 = 126060 seconds.
    const engine::Ticks rest = stamp("Buk") - before;
    EXPECT_GE(rest, static_cast<engine::Ticks>(24 * kHour) * engine::kTicksPerSecond);
    EXPECT_LE(rest, static_cast<engine::Ticks>(35 * kHour + 60) * engine::kTicksPerSecond);
    EXPECT_FALSE(bubble(29));
    EXPECT_TRUE(e->world().find("Room/Touch")->getComponent<engine::Collider2D>()->enabled());

    // Resting: a tap says why and opens nothing.
    tapResident(29);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(alert().empty());

    // A day and a half later the resident has something to say again.
    e->simulatedClock()->advanceSeconds(35 * kHour + 1);
    openRoom();
    EXPECT_TRUE(bubble(29));
}

TEST_F(Residents, AStampFurtherAheadThanTheLongestRestCountsAsTheLongestRest) {
    moveIn(14, "Ghost");
    // The clock was set back four days after the last conversation.
    prefs().setString("GhostSpeechLimetTimer",
                      std::to_string(tavelle::Game::now() +
                                     static_cast<engine::Ticks>(100 * kHour) * engine::kTicksPerSecond));
    openRoom();
    EXPECT_FALSE(bubble(14));
    // Reads the preference back, so this checks that the shortened stamp was stored and not just
    // used for the bubble. The clock has moved on a few frames since then, so slightly less than
    // 35 hours is left, which the 60 seconds in the lower limit allow for.
    const engine::Ticks bounded = stamp("Ghost") - tavelle::Game::now();
    EXPECT_LE(bounded, static_cast<engine::Ticks>(35 * kHour) * engine::kTicksPerSecond);
    EXPECT_GE(bounded, static_cast<engine::Ticks>(35 * kHour - 60) * engine::kTicksPerSecond);
    // With the stamp left at 100 hours, the resident would still have about 65 hours to rest at
    // this point.
    e->simulatedClock()->advanceSeconds(35 * kHour + 1);
    openRoom();
    EXPECT_TRUE(bubble(14));
}

TEST_F(Residents, WhoMayTalk) {
    struct Case {
        const char* what;
        const char* stamp;  // nullptr: none stored
        // The value for id4: 63 is the resident, another number is a furnishing in the same place.
        int placed;
        // The conversation counter. At 6 this resident has nothing left to say.
        int talked;
        // Expected for the bubble and also for whether a tap opens the panel, since the two must
        // agree.
        bool bubble;
    };
    const Case cases[] = {
        {"never bought: no stamp", nullptr, 63, 0, false},
        {"a furnishing stands in its place", "0", 1, 0, false},
        {"every conversation heard", "0", 63, 6, false},
        {"a damaged stamp does not silence it", "soon", 63, 0, true},
        {"bought a moment ago", "0", 63, 0, true},
    };
    // The rows share one engine, so each writes or deletes all three keys. Otherwise a stamp from
    // the row before would decide the result.
    for (const Case& c : cases) {
        prefs().setInt("id4", c.placed);
        prefs().setInt("Magictoad", c.talked);
        if (c.stamp) prefs().setString("MagictoadSpeechLimetTimer", c.stamp);
        else prefs().deleteKey("MagictoadSpeechLimetTimer");
        openRoom();
        EXPECT_EQ(bubble(4), c.bubble) << c.what;
        EXPECT_EQ(shown("Room/Residents/4/Figure0"), c.placed == 63) << c.what;
        tapResident(4);
        EXPECT_EQ(panel().isOpen(), c.bubble) << c.what;
        // Closes the panel so that the next row starts with it shut.
        if (panel().isOpen()) panel().OnBack();
    }
}

TEST_F(Residents, ARequestFollowsOnlyAConversationWithARequestLine) {
    moveIn(2, "MysteriousBoy");
    openRoom();
    tapResident(2);
    readToTheEnd();
    EXPECT_EQ(prefs().getInt("MysteriousBoy"), 1);
    EXPECT_EQ(prefs().getInt("MysteriousBoySpecial"), 0);

    prefs().setString("MysteriousBoySpeechLimetTimer", "0");
    openRoom();
    tapResident(2);
    readToTheEnd();
    EXPECT_EQ(prefs().getInt("MysteriousBoy"), 2);
    // The Special key holds the number of the conversation whose request is pending, and 0 means
    // none. The counter has already moved on, so it is one higher: 2 against 1 here.
    EXPECT_EQ(prefs().getInt("MysteriousBoySpecial"), 1) << "conversation 1 ends with a request";

    // The request is replayed when the resident is opened again.
    prefs().setString("MysteriousBoySpeechLimetTimer", "0");
    openRoom();
    tapResident(2);
    ASSERT_TRUE(panel().isOpen());
    // No line has been read since the tap: a pending request is shown directly on opening.
    EXPECT_TRUE(panel().requestShown());
    EXPECT_EQ(panel().shownMood(), "MysteriousBoyQuestioning");
}

TEST_F(Residents, APotionRequestIsAnsweredOnceAndRefusedWithoutThePotion) {
    moveIn(29, "Buk");
    // The state after conversation 3 was heard and its request left open: counter 4, pending
    // request 3.
    prefs().setInt("Buk", 4);
    prefs().setInt("BukSpecial", 3);
    prefs().setInt("PlayerMoneyCristals", 0);
    openRoom();
    tapResident(29);
    ASSERT_TRUE(panel().requestShown());

    tapAt(at("Canvas/Talk/Content/Box/Request/Give"));
    EXPECT_NE(alert().find(": "), std::string::npos) << "says which potion is missing";
    EXPECT_EQ(prefs().getInt("BukSpecial"), 3) << "the request stays pending";
    EXPECT_TRUE(panel().isOpen());

    // Two potions, so that a request answered twice would show: one answer leaves 1, two would
    // leave 0. The crystals started at 0 for the same reason, and a doubled gift would give 4
    // instead of 2.
    prefs().setInt("PotionOfHeat", 2);
    tapAt(at("Canvas/Talk/Content/Box/Request/Give"));
    // Called directly because the tap has already closed the panel, so the button can no longer be
    // pressed.
    panel().GetGift();  // a second press in the same moment
    EXPECT_EQ(prefs().getInt("PotionOfHeat"), 1);
    EXPECT_EQ(prefs().getInt("BukSpecial"), 0);
    EXPECT_EQ(prefs().getInt("BukLastSpeechComplete"), 1);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCristals"), 2) << "the gift of Buk3, once";
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(shown("Canvas/Gift/Screen"));

    // The conversation after the last request brings the final gift.
    prefs().setString("BukSpeechLimetTimer", "0");
    openRoom();
    tapResident(29);
    readToTheEnd();
    EXPECT_EQ(prefs().getInt("dafna"), 1);
}

TEST_F(Residents, TheTubersSpecialGiftCostsTwelveHundredCoins) {
    moveIn(16, "TalkingTubers");
    prefs().setInt("TalkingTubers", 5);
    prefs().setInt("TalkingTubersSpecial", 4);
    // One coin below the price. The refusal must leave the coins, the special flag and the pending
    // request as they were.
    prefs().setInt("PlayerMoneyCoins", 1199);
    openRoom();
    tapResident(16);
    ASSERT_TRUE(panel().requestShown());
    tapAt(at("Canvas/Talk/Content/Box/Request/Give"));
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 1199);
    EXPECT_EQ(prefs().getInt("id16special"), 0);
    EXPECT_EQ(prefs().getInt("TalkingTubersSpecial"), 4);
    EXPECT_FALSE(alert().empty()) << "not enough coins is said";

    prefs().setInt("PlayerMoneyCoins", 1200);
    // The room was not loaded again: the refused request is still on screen, and the same button
    // now succeeds, taking 1200 of 1200 coins.
    tapAt(at("Canvas/Talk/Content/Box/Request/Give"));
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 0);
    EXPECT_EQ(prefs().getInt("id16special"), 1);
    EXPECT_EQ(prefs().getInt("TalkingTubersSpecial"), 0);
    EXPECT_EQ(prefs().getInt("broom"), 0) << "the broom comes after the next conversation";
    EXPECT_TRUE(shown("Room/Residents/16/Figure1")) << "their second look";

    prefs().setString("TalkingTubersSpeechLimetTimer", "0");
    openRoom();
    tapResident(16);
    readToTheEnd();
    EXPECT_EQ(prefs().getInt("broom"), 1);
}

TEST_F(Residents, MoodsAreFoundByTryingEachName) {
    openRoom();
    auto& p = panel();
    auto line = p.GetEmotion("Buk~0~0~");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->second, "BukBase");
    EXPECT_FALSE(p.GetEmotion("Buk~0~999~").has_value());
    // GetEmotion was already asserted to find this key, so the check passes only if
    // GetEmotionspecial finds nothing.
    EXPECT_FALSE(p.GetEmotion("Buk~0~0~").has_value() && p.GetEmotionspecial("Buk~0~0~").has_value())
        << "a conversation line is not a request line";
    struct Case {
        const char* mood;
        const char* nameKey;
    };
    // The start of the mood decides the name, so TavelleWiz belongs to Tavelle. The rest has to be
    // a known mood as well: "Buk" alone and "BukHappyish" both give NoName.
    for (const Case& c : {Case{"TavelleWiz", "TavelleName"}, Case{"WizardFrowning", "WizardName"},
                          Case{"TalkingTubersLeft", "TalkingTubersName"}, Case{"Buk", "NoName"},
                          Case{"BukHappyish", "NoName"}, Case{"", "NoName"}})
        EXPECT_EQ(tavelle::SpeechPanelHomeCh::GetNameCharacter(c.mood), c.nameKey) << c.mood;
}

TEST_F(Residents, FinalGiftsAtTheEndOfAConversation) {
    moveIn(14, "Ghost");
    prefs().setInt("Ghost", 4);
    openRoom();
    tapResident(14);
    readToTheEnd();
    // The gift goes to category 20 and not to the Ghost's own 14. Index 62 is read without a
    // bounds check, so the list must hold at least 63 entries.
    EXPECT_EQ(tavelle::OwnershipList::read("ids20")[62], 62) << "the Ghost's gift unlocks a furnishing";
    EXPECT_EQ(prefs().getInt("Ghost"), 5);
}

TEST_F(Residents, TheFirstDaysLessonHearsTheWelcomesLinesAndTheEveningsEnd) {
    prefs().setInt("TutorStart", 1);
    openRoom();
    engine::GameObject* lesson = e->world().createObject("LessonProbe");
    auto* probe = lesson->addComponent<LessonProbe>();
    // Set on the panel of the room just loaded, so openRoom must not be called again in this test,
    // or the new panel would lack the probe.
    panel().tutor2 = lesson;

    // Duzadez's lesson shade covers the room, so the lines are read by the panel's own button operation.
    auto readAll = [&] {
        std::vector<std::string> lines;
        for (int i = 0; i < 60 && panel().isOpen(); ++i) {
            lines.push_back(panel().shownText());
            panel().Next();
        }
        return lines;
    };
    panel().OpenHomeCharacter();
    EXPECT_EQ(panel().shownMood(), "BrownieBase");
    EXPECT_EQ(readAll().size(), 12u);
    EXPECT_FALSE(panel().isOpen());
    // The braces make a list with the single element 12: Count was called once, with the number of
    // lines read.
    EXPECT_EQ(probe->counts, std::vector<int>{12});
    EXPECT_EQ(prefs().getInt("Brownie"), 1) << "the evening's conversation comes next";

    // No reload is needed, because OpenHomeCharacter goes by the TutorStart value at the time of
    // the call. Step 15 reports its end through TheAnd and adds no entry to counts.
    prefs().setInt("TutorStart", 15);
    panel().OpenHomeCharacter();
    EXPECT_TRUE(panel().isOpen());
    EXPECT_GE(readAll().size(), 1u);
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(probe->counts.size(), 1u);
    EXPECT_EQ(prefs().getInt("Brownie"), 1) << "the lesson's end does not move the counter";
}

}  // namespace
