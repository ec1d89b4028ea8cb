// The orders file: the two maps, counts out of range, missing members, and
// damaged files that must stop the load without touching the store.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "story/load_story.h"

namespace {

using tavelle::LoadStory;

// Feeds order texts to LoadStory and checks the two maps, the error text and the saved profile. A
// good text fills transformPositionLetters and transformCharacters by step number; a bad one
// returns false and leaves its reason in loadError. Maps, error and profile are static and outlive
// a test, so they are reset on both sides of each one. The last test does without the fixture and
// runs the load through a component in a world.
struct Story : ::testing::Test {
    enginetest::CoreEngine e{"story"};
    Story() {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
    }
    ~Story() override { tavelle::ResetAllClassFields(); }
};

// In each step, cO says how many letters follow and cC how many visitors. Members of a letter end
// in its number, so the second letter has n2, np2, p2 and d2.
const char* kOrders = R"({"items": [
  {"k": 0, "cO": "0", "cC": "1", "nC1": "Duzadez", "nS1": "0", "nCP1": "Null", "nCPP1": "0", "CG1": ""},
  {"k": 1, "cO": "2", "n1": "Mira", "np1": "PotionTired", "p1": "90", "d1": "R",
           "n2": "Bram", "np2": "Ariel", "p2": "100", "d2": "ArielDR2", "cC": "7"}
]})";

TEST_F(Story, MapsHoldCountsThenTheMembersOfEachLetterAndVisitor) {
    ASSERT_TRUE(LoadStory::LoadFromText(kOrders, "Orders.json"));
    // Each list begins with its count as text. No letters gives just "0", while two letters give 1
    // + 2 * 4 = 9 entries.
    EXPECT_EQ(LoadStory::transformPositionLetters[0], std::vector<std::string>{"0"});
    EXPECT_EQ(LoadStory::transformPositionLetters[1],
              (std::vector<std::string>{"2", "Mira", "PotionTired", "90", "R", "Bram", "Ariel", "100",
                                        "ArielDR2"}));
    EXPECT_EQ(LoadStory::transformCharacters[0],
              (std::vector<std::string>{"1", "Duzadez", "0", "Null", "0", ""}));
    EXPECT_EQ(LoadStory::transformCharacters.count(1), 0u) << "a visitor count of 7 adds no entry";
    EXPECT_TRUE(LoadStory::loadError.empty());
}

TEST_F(Story, AByteOrderMarkBeforeTheFileIsAccepted) {
    // The three bytes EF BB BF are the UTF-8 byte order mark, which JSON parsers may otherwise
    // refuse as an unexpected character.
    ASSERT_TRUE(LoadStory::LoadFromText(std::string("\xEF\xBB\xBF") + kOrders, "Orders.json"))
        << LoadStory::loadError;
    EXPECT_EQ(LoadStory::transformPositionLetters.size(), 2u);
}

TEST_F(Story, FaultsStopTheLoadAndSayWhere) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {R"({"items": [{"k": 3, "cO": "3", "n1": "a", "np1": "b", "p1": "1", "d1": "R", "n2": "a", "np2": "b", "p2": "1", "d2": "R", "cC": "0"}]})",
         "letter 3 has no \"n3\""},
        {R"({"items": [{"k": 3, "cO": "two", "cC": "0"}]})", "\"cO\" is not a decimal number"},
        {R"({"items": [{"k": 3, "cO": "0", "cC": "0"}, {"k": 3, "cO": "0", "cC": "0"}]})",
         "step 3 appears twice"},
        {"{\"items\": [\n  {\"k\": 1, \"cO\": \"0\" \"cC\": \"0\"}\n]}", "Orders.json:2:"},
        {R"({"steps": []})", "no array \"items\""},
        {"{\"items\": [\n  {\"k\": 1e400, \"cO\": \"0\", \"cC\": \"0\"}]}",
         "Orders.json:2:9: the number 1e400 is too large"},
        {R"({"items": [{"k": "3", "cO": "0", "cC": "0"}]})", "a step needs a number \"k\""},
        // Step numbers an int cannot hold would wrap onto another step.
        {R"({"items": [{"k": 4294967299, "cO": "0", "cC": "0"}]})",
         "the step number 4294967299 is out of range"},
        {R"({"items": [{"k": -5000000000, "cO": "0", "cC": "0"}]})",
         "the step number -5000000000 is out of range"},
        {R"({"items": [{"k": 1e20, "cO": "0", "cC": "0"}]})", "a step needs a number \"k\""},
    };
    for (const Case& c : cases) {
        // Clears the maps and the error left by the case before, so that each message found
        // belongs to the text just loaded.
        LoadStory::ResetStatics();
        engine::LogCapture logs;
        EXPECT_FALSE(LoadStory::LoadFromText(c.text, "Orders.json")) << c.message;
        EXPECT_NE(LoadStory::loadError.find(c.message), std::string::npos) << LoadStory::loadError;
        EXPECT_TRUE(logs.contains("Orders.json")) << c.message;
    }
}

TEST_F(Story, MissingOrdersFileKeepsTheStore) {
    e->prefs().setInt("PlayerProfileKey", 12);
    e->prefs().setInt("PlayerMoneyCoins", 400);
    LoadStory::LoadStoryInfo();
    EXPECT_NE(LoadStory::loadError.find("Orders.json"), std::string::npos);
    // Counting the keys also catches a load that would add something to the store, not only one
    // that changes or deletes the two values.
    EXPECT_EQ(e->prefs().keys().size(), 2u);
    EXPECT_EQ(e->prefs().getInt("PlayerProfileKey"), 12);
}

TEST_F(Story, ProfileStartsWithConstructorValuesAndRoundTrips) {
    auto& p = LoadStory::LoadProfile();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(p.letter(n), "Null");
        EXPECT_EQ(p.optionalLetter(n), "Null");
        EXPECT_EQ(p.letterPrice(n), 0);
        EXPECT_FALSE(p.letterBool(n));
        EXPECT_FALSE(p.characterInShopBool(n));
    }
    // letterPrice(2) returns a reference into the profile, so the assignment is seen later in the
    // member letterPrice2.
    p.letterPrice(2) = 104;
    // Too large for 32 bits, and a double could not hold it exactly either, so this value only
    // survives if it is saved and read as a 64-bit integer.
    p.timerInterval = 639335855220856820LL;
    LoadStory::SaveProfile();
    // Empties the copy in memory, so the values checked next must have come from the store.
    LoadStory::profile = {};
    EXPECT_EQ(LoadStory::LoadProfile().letterPrice2, 104);
    EXPECT_EQ(LoadStory::profile.timerInterval, 639335855220856820LL);
    const std::string text = e->prefs().getString("PlayerProfile");
    // Pins the order in which members are written, so moving a member in the saved text makes this
    // fail even if the values still load.
    EXPECT_LT(text.find("\"key\""), text.find("\"countCircle\""));
    EXPECT_LT(text.find("\"CharacterInShopWassLisenedBool3\""), text.find("\"CharacterInShopBool0\""));
}

}  // namespace

namespace {

TEST(StoryError, ADamagedFileShowsThePanelAndKeepsTheSave) {
    enginetest::CoreEngine e{"storyerr"};
    tavelle::Game::attach(*e);
    tavelle::LoadStory::ResetStatics();
    e.write("PotionsOrders/Orders.json", "{\"items\": [\n {\"k\": 0,, }\n]}");
    e->prefs().setInt("PlayerProfileKey", 7);
    auto& w = e->world();
    auto* panel = w.createObject("StoryError");
    panel->setActive(false);
    auto* detail = w.createObject("Detail", panel);
    // Holds back the start calls while the component is added, since it needs both error objects
    // assigned before it loads. Activating the holder after the release then runs the load.
    w.holdLifecycle();
    auto* holder = w.createObject("Shell");
    auto* story = holder->addComponent<tavelle::LoadStory>();
    story->errorPanel.reset(panel);
    story->errorDetail.reset(detail);
    w.releaseLifecycle();
    engine::LogCapture logs;
    w.activateTree(holder);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NE(tavelle::LoadStory::loadError.find("Orders.json:2:"), std::string::npos)
        << tavelle::LoadStory::loadError;
    // Only the key written above may be left, with its value unchanged: the failed load shows the
    // panel and writes nothing.
    EXPECT_EQ(e->prefs().keys(), std::vector<std::string>{"PlayerProfileKey"});
    EXPECT_EQ(e->prefs().getInt("PlayerProfileKey"), 7);
    tavelle::LoadStory::ResetStatics();
}

}  // namespace
