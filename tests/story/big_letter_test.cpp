// Letter prices fixed once per slot, random descriptions kept with the slot.
#include <gtest/gtest.h>

#include <set>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "story/big_letter.h"
#include "story/load_story.h"

namespace {

using tavelle::BigLetter;
using tavelle::LoadStory;

// Checks the letter card's prices, descriptions and counts on a bare engine with no scene. Prices
// and drawn descriptions live in the saved profile under the letter's slot, while counts are plain
// integers in the preferences. The class fields are static, so they are reset before and after
// each test.
struct Card : ::testing::Test {
    enginetest::CoreEngine e{"bigletter"};
    Card() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
    }
    ~Card() override { tavelle::ResetAllClassFields(); }
};

TEST_F(Card, PriceIsFixedOnceWithinFifteenOfTheBase) {
    std::set<int> seen;
    for (int round = 0; round < 200; ++round) {
        // Without the stored profile, slot 2 has no price and the next call draws a new one.
        e->prefs().deleteKey("PlayerProfile");
        const int first = BigLetter::SetPrice(100, 2);
        EXPECT_GE(first, 85);
        EXPECT_LE(first, 115);
        seen.insert(first);
        // Opening the card again (or after a restart) shows the same price.
        EXPECT_EQ(BigLetter::SetPrice(100, 2), first);
        LoadStory::profile = {};
        // The memory copy was just cleared, so the price must come from the store. A new draw from
        // base 60 would give at most 75.
        EXPECT_EQ(BigLetter::SetPrice(60, 2), first);
        EXPECT_EQ(LoadStory::LoadProfile().letterPrice2, first);
    }
    EXPECT_TRUE(seen.count(85) && seen.count(115)) << "both ends can be drawn";
    // Slots run from 0 to 3, so slot 4 gets no price.
    EXPECT_EQ(BigLetter::SetPrice(100, 4), 0);
}

// Only "R" asks for a draw; other text comes back unchanged, and so does "R" for slot 7.
TEST_F(Card, RandomDescriptionIsDrawnOnceAndKept) {
    const std::string d = BigLetter::PotionDescriptionConnector("Ariel", "R", 1);
    EXPECT_EQ(d.rfind("ArielDR", 0), 0u);
    EXPECT_GE(d.back(), '1');
    EXPECT_LE(d.back(), '4');
    EXPECT_EQ(BigLetter::PotionDescriptionConnector("Ariel", "R", 1), d);
    EXPECT_EQ(BigLetter::PotionDescriptionConnector("Ariel", "LetterS3L0", 0), "LetterS3L0");
    EXPECT_EQ(BigLetter::PotionDescriptionConnector("Ariel", "R", 7), "R");
}

TEST_F(Card, CountsAddSixteenBitAmounts) {
    e->prefs().setInt("nettle", 0);
    BigLetter::AddOrTakeCount("nettle", -1);
    EXPECT_EQ(BigLetter::GetCount("nettle"), -1);
    BigLetter::AddOrTakeCount("nettle", 65535);  // -1 as a 16-bit amount
    EXPECT_EQ(BigLetter::GetCount("nettle"), -2);
}

}  // namespace
