// The order cycle at bedtime: optional letters for answered slots, the
// completion of a story step, the story pause after five steps, the end of
// the story, and the repeat orders of earlier steps.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "story/letter_manager.h"
#include "story/load_story.h"

namespace {

using SaveDate::PlayerProfile;
using tavelle::LetterManager;
using tavelle::LoadStory;

// Runs the bedtime call on a small made-up story and checks what it leaves in the prefs and the
// saved profile. A test sets the step, saves a profile where its content matters, calls
// SendNewCicle and reads both back; the repeat-order tests call FarmRandom directly. The story
// tables and the working profile are static, so the fixture resets them before filling the tables
// and again when the test ends.
struct OrderCycle : ::testing::Test {
    enginetest::CoreEngine e{"order-cycle"};
    OrderCycle() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
        // Every step: two letters of base price 90, one visitor; step 5 has one letter.
        for (int k = 0; k <= LetterManager::kLastStep; ++k) {
            // A row starts with its letter count, followed by sender, potion and price for each
            // letter. The step number is part of both names, so a test can tell which step a drawn
            // order came from.
            std::vector<std::string> letters = {
                "2", "Sender" + std::to_string(k), "Potion" + std::to_string(k), "90",
                "R", "Other" + std::to_string(k),  "Brew" + std::to_string(k),   "90",
                "d"};
            if (k == 5) letters = {"1", "Sender5", "Potion5", "90", "R"};
            LoadStory::transformPositionLetters[k] = letters;
            LoadStory::transformCharacters[k] = {"1", "Visitor", "0", "Null", "0", "0"};
        }
    }
    ~OrderCycle() override { tavelle::ResetAllClassFields(); }

    // "PlayerProfileKey" holds only the step number; the profile itself is saved apart under
    // "PlayerProfile". A test that needs both has to set both.
    void setStep(int step) { e->prefs().setInt("PlayerProfileKey", step); }
    int step() { return e->prefs().getInt("PlayerProfileKey"); }
    PlayerProfile stored() { return tavelle::S::Load<PlayerProfile>("PlayerProfile"); }
    void store(const PlayerProfile& p) { tavelle::S::Save("PlayerProfile", p); }
    // Marks the first `letters` slots as answered. The price 95 and the text in slot 0 are
    // markers: a test sees by them whether a sleep kept or cleared the old step's letters.
    PlayerProfile answered(int letters, bool visitorServed) {
        PlayerProfile p;
        for (int n = 0; n < letters; ++n) p.letterBool(n) = true;
        p.CharacterInShopBool0 = visitorServed;
        p.letterPrice0 = 95;
        p.letter0 = "Potion7DR2";
        return p;
    }
};

TEST_F(OrderCycle, RepeatOrdersComeFromEarlierStepsAtAThirdOfThePrice) {
    setStep(4);
    EXPECT_EQ(LetterManager::FarmRandom(), "Null");
    setStep(12);
    // Groups used below: 4 is the sender's step, 5 and 6 the potion's name and step, 7 the price,
    // 8 and 9 the name and step in the description. The outer bracket around the sender takes
    // group 1, so the numbers shift if a bracket is added.
    const std::regex shape(R"(((Sender)|(Other))(\d+)~(Potion|Brew)(\d+)~(\d+)~(Potion|Brew)(\d+)DR([1-4]))");
    std::set<int> prices, steps;
    // The sets below must contain all five prices and both ends of the step range, so the loop
    // needs enough draws to make a miss practically impossible.
    for (int i = 0; i < 300; ++i) {
        const std::string s = LetterManager::FarmRandom();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s, m, shape)) << s;
        EXPECT_EQ(m[4], m[6]) << "sender and potion of the same letter: " << s;
        EXPECT_EQ(m[5], m[8]) << "the description belongs to the potion: " << s;
        EXPECT_EQ(m[6], m[9]) << s;
        prices.insert(std::stoi(m[7]));
        steps.insert(std::stoi(m[4]));
    }
    EXPECT_EQ(prices, (std::set<int>{40, 41, 42, 43, 44}));  // 90 / 3 + 10 .. + 14
    EXPECT_EQ(*steps.begin(), 3);
    EXPECT_EQ(*steps.rbegin(), 10);  // step - 2
}

TEST_F(OrderCycle, RepeatOrderDiffersFromTheFirstThreeSlots) {
    // Step 6 can only draw from step 4: two letters, five prices, four keys.
    setStep(6);
    // A string the draw could really produce: 90 / 3 + 10 = 40. Of the 2 * 5 * 4 = 40 possible
    // strings, 200 even draws would hit this one about five times if it were not excluded.
    LoadStory::profile.optionalLetter0 = "Sender4~Potion4~40~Potion4DR1";
    for (int i = 0; i < 200; ++i) EXPECT_NE(LetterManager::FarmRandom(), LoadStory::profile.optionalLetter0);
}

TEST_F(OrderCycle, AnsweredSlotsGetOptionalLettersFromStepFiveOn) {
    // One step on each side of the limit: at 4 the answered slot is marked but its letter stays
    // "Null", at 7 it gets a real one.
    for (int s : {4, 7}) {
        setStep(s);
        PlayerProfile p;
        p.letterBool0 = true;  // slot 1 still open
        store(p);
        LetterManager::SendNewCicle();
        PlayerProfile q = stored();
        EXPECT_EQ(step(), s) << "an open letter keeps the step";
        EXPECT_TRUE(q.optionalletterBool0) << s;
        EXPECT_EQ(q.optionalLetter0 == "Null", s < 5) << q.optionalLetter0;
        EXPECT_FALSE(q.optionalletterBool1);
        EXPECT_EQ(q.optionalLetter1, "Null");
        EXPECT_EQ(q.optionalLetter2, "Null") << "slots above the letter count stay empty";
        // The static profile must match the saved one after the call, since code may read either.
        EXPECT_EQ(LetterManager::profileP.optionalLetter0, q.optionalLetter0);
    }
}

TEST_F(OrderCycle, StepAdvancesOnlyWithLettersAnsweredAndVisitorsServed) {
    setStep(7);
    // First sleep: both letters are answered but the visitor is not served, so price, answers and
    // potion id must all survive.
    store(answered(2, false));
    e->prefs().setInt("PotionlettersId0", 2);
    LetterManager::SendNewCicle();
    PlayerProfile q = stored();
    EXPECT_EQ(step(), 7) << "the visitor has not been served";
    EXPECT_TRUE(q.letterBool0 && q.letterBool1);
    EXPECT_EQ(q.optionalLetter0, "Null");
    EXPECT_EQ(q.optionalLetter1, "Null") << "no optional letters while the step waits for its visitor";
    EXPECT_EQ(q.letterPrice0, 95);
    EXPECT_EQ(e->prefs().getInt("PotionlettersId0"), 2);

    store(answered(2, true));
    e->prefs().setInt("CharacterInShopLisenedBells", 1);
    LetterManager::SendNewCicle();
    q = stored();
    EXPECT_EQ(step(), 8);
    EXPECT_EQ(q.countCircle, 1);
    EXPECT_FALSE(q.letterBool0 || q.letterBool1 || q.CharacterInShopBool0);
    EXPECT_EQ(q.letterPrice0, 0);
    EXPECT_EQ(q.letter0, "Null");
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(q.optionalLetter(n), "Null");
        EXPECT_FALSE(q.optionalletterBool(n));
        // The default -1 tells a key that was written as 0 from one that is missing.
        EXPECT_EQ(e->prefs().getInt("PotionlettersId" + std::to_string(n), -1), 0);
    }
    EXPECT_EQ(e->prefs().getInt("CharacterInShopLisenedBells"), 0);

    // Step 5 counts its first three letter slots as answered.
    setStep(5);
    // No letter is marked here, only the visitor, and the step still completes.
    PlayerProfile open;
    open.CharacterInShopBool0 = true;
    store(open);
    LetterManager::SendNewCicle();
    EXPECT_EQ(step(), 6);
}

TEST_F(OrderCycle, FiveCompletedStepsBringASixHourPause) {
    setStep(9);
    PlayerProfile p = answered(2, true);
    p.countCircle = 5;
    store(p);
    // Taken before the call; the simulated clock is not advanced in between, so the pause's end
    // can be compared exactly.
    const engine::Ticks bedtime = tavelle::Game::now();
    LetterManager::SendNewCicle();
    PlayerProfile q = stored();
    EXPECT_EQ(step(), 9) << "the pause holds the step";
    EXPECT_EQ(q.countCircle, 0);
    EXPECT_EQ(q.timerInterval, engine::addHours(bedtime, 6));
    // The answers stay, so after the pause only the visitor is needed to complete the step.
    EXPECT_TRUE(q.letterBool0 && q.letterBool1);
    EXPECT_FALSE(q.CharacterInShopBool0) << "the step's visitor comes again";
    EXPECT_EQ(q.letterPrice0, 0);
    // In the pause all four slots are filled, also 2 and 3, which lie above this step's two
    // letters.
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(q.optionalletterBool(n));
        EXPECT_NE(q.optionalLetter(n), "Null");
    }
    EXPECT_NE(q.optionalLetter0, q.optionalLetter1);

    // Another sleep during the pause: only optional letters.
    e.engine->simulatedClock()->advanceSeconds(3600);
    // Even with letters answered and visitor served, the step must hold: only one of the six hours
    // has passed.
    q.CharacterInShopBool0 = true;
    store(q);
    LetterManager::SendNewCicle();
    EXPECT_EQ(step(), 9);
    EXPECT_NE(stored().optionalLetter3, "Null");

    // After the pause the first sleep completes the step once its visitor is served.
    e.engine->simulatedClock()->advanceSeconds(5 * 3600 + 1);
    q = stored();
    q.CharacterInShopBool0 = true;
    store(q);
    LetterManager::SendNewCicle();
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(stored().countCircle, 1);
}

// Everything is answered and served, which would complete an earlier step; here the step number
// must not pass kLastStep and the circle count stays 0.
TEST_F(OrderCycle, TheLastStepOnlyBringsOptionalLetters) {
    setStep(LetterManager::kLastStep);
    store(answered(2, true));
    LetterManager::SendNewCicle();
    PlayerProfile q = stored();
    EXPECT_EQ(step(), LetterManager::kLastStep);
    for (int n = 0; n < 4; ++n) EXPECT_NE(q.optionalLetter(n), "Null") << n;
    EXPECT_EQ(q.countCircle, 0);
}

TEST_F(OrderCycle, BedtimeStartsTheSleepAndCountsTheGameDay) {
    setStep(7);
    LetterManager::SendNewCicle();
    LetterManager::SendNewCicle();
    // Both sleeps count as days although the step did not move: the day count does not depend on
    // the story's progress.
    EXPECT_EQ(e->prefs().getInt("CountDayCicle"), 2);
    EXPECT_TRUE(tavelle::GameManager::SleepRuns());
    e.engine->simulatedClock()->advanceSeconds(30.01);
    EXPECT_FALSE(tavelle::GameManager::SleepRuns());
    // A step missing from the orders file is logged and changes no step.
    LoadStory::transformPositionLetters.erase(7);
    LetterManager::SendNewCicle();
    EXPECT_EQ(step(), 7);
}

}  // namespace
