// Shop visitors on the shipped shop: a visitor who only talks leaves when the
// conversation ends; a visitor who asks waits on the request line until the
// potion is given from stock; each visitor of a step is placed from its own
// strings; the bell follows the first heard conversation.
#include "shop_fixture.h"

#include "core/store_conventions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "shell/alert_tablo.h"
#include "shell/bell_vizitors_logic.h"
#include "story/shop/charactet.h"

namespace {

using shoptest::Shop;
using tavelle::Charactet;

struct Visitors : Shop {
    Charactet* place(int slot) {
        auto* o = at("Visitors/Visitor" + std::to_string(slot + 1));
        return o ? o->getComponent<Charactet>() : nullptr;
    }
    // Plays the conversation to its end with the panel's next button.
    int readToEnd() {
        int lines = 1;
        while (panel().isOpen() && !panel().requestShown() && lines < 40) {
            panel().Next();
            ++lines;
        }
        return lines;
    }
};

TEST_F(Visitors, AVisitorWhoOnlyTalksLeavesAfterTheLastLineAndCountsAsServed) {
    visitors(3, {{"Tuk-tuk", "0", "Null"}});
    open();
    ASSERT_TRUE(shown("Visitors/Visitor1"));
    EXPECT_FALSE(shown("Visitors/Visitor2"));
    // The bell shows the waiting visitor (the shell asks it after a night).
    engine::Operations::call(*at("ShellCanvas/TopBar/Visitors"), "ShowCharacter", engine::Json("Tuk-tuk"));
    EXPECT_TRUE(shown("ShellCanvas/TopBar/Visitors/Bell"));

    place(0)->OpenSpeech();
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().shownText(), text("Tuk-tukTalk0~0"));
    EXPECT_TRUE(shown("ShopCanvas/Speech/Shade"));
    panel().Next();
    EXPECT_EQ(panel().shownText(), text("Tuk-tukTalk0~1"));
    EXPECT_FALSE(stored().CharacterInShopBool0);

    readToEnd();
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(stored().CharacterInShopWassLisenedBool0);
    EXPECT_TRUE(stored().CharacterInShopBool0);
    EXPECT_EQ(prefs.getInt("CharacterInShopLisened0"), 1);
    EXPECT_EQ(prefs.getInt("CharacterInShopLisenedBells"), 1);
    EXPECT_FALSE(shown("ShellCanvas/TopBar/Visitors/Bell"));
    seconds(1.2);
    EXPECT_FALSE(shown("Visitors/Visitor1"));
    EXPECT_FALSE(shown("ShopCanvas/Speech/Shade"));

    // Served visitors stay away when the shop opens again.
    open();
    EXPECT_FALSE(shown("Visitors/Visitor1"));
}

TEST_F(Visitors, AVisitorWhoAsksWaitsOnTheRequestUntilThePotionIsGiven) {
    visitors(45, {{"Mel", "2", "GoodLuckCharm"}});
    prefs.setInt("GoodLuckCharm", 0);
    const int crystals = prefs.getInt("PlayerMoneyCristals");
    open();
    place(0)->OpenSpeech();
    readToEnd();
    ASSERT_TRUE(panel().isOpen());
    ASSERT_TRUE(panel().requestShown());
    EXPECT_EQ(panel().shownText(), text("Mel~2~0~Special"));
    EXPECT_TRUE(shown("ShopCanvas/Speech/Panel/Request"));
    EXPECT_FALSE(shown("ShopCanvas/Speech/Panel/NextLine"));
    EXPECT_TRUE(stored().CharacterInShopWassLisenedBool0);
    EXPECT_FALSE(stored().CharacterInShopBool0);

    // Nothing in stock: an alert that says so, and the visitor keeps waiting.
    panel().Accept();
    EXPECT_EQ(tavelle::PoolObjects::alertTablo->CurrentText(),
              text("VisitorNoPotion") + ": " + text("GoodLuckCharm"));
    EXPECT_TRUE(panel().isOpen());
    EXPECT_FALSE(stored().CharacterInShopBool0);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), crystals);

    // Closed and tapped again: the conversation was heard, the request comes at once.
    panel().ClosePanel();
    EXPECT_FALSE(panel().isOpen());
    place(0)->OpenSpeech();
    EXPECT_TRUE(panel().requestShown());
    EXPECT_EQ(panel().shownText(), text("Mel~2~0~Special"));

    prefs.setInt("GoodLuckCharm", 2);
    panel().Accept();
    EXPECT_EQ(prefs.getInt("GoodLuckCharm"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), crystals + 1);  // "Mel2": one crystal
    EXPECT_TRUE(stored().CharacterInShopBool0);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(shown("ShopCanvas/Gift/Screen"));
    // A second press of the give button, as the panel hides, gives nothing more.
    panel().Accept();
    EXPECT_EQ(prefs.getInt("GoodLuckCharm"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), crystals + 1);
    seconds(1.2);
    EXPECT_FALSE(shown("Visitors/Visitor1"));
}

TEST_F(Visitors, ReplayingARequestBringsTheGiftOnlyWithThePotion) {
    // A visitor who asks, under a key whose gift also comes at the end of a
    // conversation: the replay and the end never add a second gift.
    visitors(360, {{"Kartulya", "4", "SweetDreams"}});
    prefs.setInt("SweetDreams", 1);
    const int crystals = prefs.getInt("PlayerMoneyCristals");
    open();
    place(0)->OpenSpeech();
    readToEnd();
    panel().Repeat();
    EXPECT_FALSE(panel().requestShown());
    EXPECT_EQ(panel().shownText(), text("KartulyaTalk4~0"));
    readToEnd();
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), crystals);
    panel().Accept();
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), crystals + 1);
}

TEST_F(Visitors, EachVisitorOfAStepIsPlacedFromItsOwnStrings) {
    visitors(52, {{"Krasnulya", "0", "Null"}, {"Mel", "2", "GoodLuckCharm"}});
    open();
    ASSERT_TRUE(shown("Visitors/Visitor1"));
    ASSERT_TRUE(shown("Visitors/Visitor2"));
    EXPECT_FALSE(shown("Visitors/Visitor3"));
    EXPECT_EQ(place(0)->characterName, "Krasnulya");
    EXPECT_EQ(place(1)->characterName, "Mel");
    EXPECT_EQ(place(1)->speechID, "2");
    EXPECT_EQ(place(1)->namePotion, "GoodLuckCharm");
    EXPECT_EQ(place(1)->spriteRenderer->sprite, "figure_Mel");

    // The second visitor's conversation and request are her own.
    place(1)->OpenSpeech();
    EXPECT_EQ(panel().shownText(), text("MelTalk2~0"));
    readToEnd();
    EXPECT_EQ(panel().shownText(), text("Mel~2~0~Special"));
    EXPECT_TRUE(stored().CharacterInShopWassLisenedBool1);
    EXPECT_FALSE(stored().CharacterInShopWassLisenedBool0);
    panel().ClosePanel();

    // The first only talks, and leaves; the second still waits.
    place(0)->OpenSpeech();
    readToEnd();
    EXPECT_TRUE(stored().CharacterInShopBool0);
    EXPECT_FALSE(stored().CharacterInShopBool1);
}

TEST_F(Visitors, ATapOnTheFigureOpensTheSpeechAndTheFigureRises) {
    visitors(3, {{"Tuk-tuk", "0", "Null"}});
    open();
    engine::GameObject* figure = at("Visitors/Visitor1/Figure");
    const float standing = figure->transform().localPosition().y;
    tap("Visitors/Visitor1/Figure/Touch");
    EXPECT_TRUE(panel().isOpen());
    EXPECT_GT(figure->transform().localPosition().y, standing);
    // While the panel is open the shop's other touch areas are off: the album stays shut.
    tap("Counter/Album");
    EXPECT_FALSE(shown("ShopCanvas/Album"));
    panel().ClosePanel();
    seconds(0.1);
    tap("Counter/Album");
    EXPECT_TRUE(shown("ShopCanvas/Album"));
}

}  // namespace

namespace {

TEST_F(Visitors, LeavingTheShopMidConversationGivesTheTopButtonsBack) {
    visitors(3, {{"Tuk-tuk", "0", "Null"}});
    open();
    engine::GameObject* gear = at("ShellCanvas/TopBar/Gear");
    place(0)->OpenSpeech();
    seconds(1.2);
    EXPECT_FLOAT_EQ(gear->transform().localScale().x, 0.f);
    ASSERT_TRUE(e->scenes().loadSceneNow("MainPerspective"));
    e.frame(2);
    EXPECT_FLOAT_EQ(gear->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(at("ShellCanvas/TopBar/Wallet")->transform().localScale().x, 1.f);
}

TEST_F(Visitors, TheBellShowsTheWaitingVisitorAndLeadsToTheShopExceptAtNight) {
    visitors(3, {{"Tuk-tuk", "0", "Null"}});
    engine::GameObject* bell = at("ShellCanvas/TopBar/Visitors");
    auto* logic = bell->getComponent<tavelle::BellVizitorsLogic>();
    logic->ShowCharacter("Tuk-tuk");
    EXPECT_TRUE(shown("ShellCanvas/TopBar/Visitors/Bell"));
    EXPECT_EQ(at("ShellCanvas/TopBar/Visitors/Bell/Face")->getComponent<engine::Image>()->sprite,
              "portrait_Tuk-tuk");

    // While the night runs the bell says why it does not open the shop.
    tavelle::TickStamp::write("DreamCTimer", tavelle::Game::now() + 30 * engine::kTicksPerSecond);
    logic->GoToShop();
    EXPECT_EQ(tavelle::PoolObjects::alertTablo->CurrentText(), text("LockedNotNow"));
    seconds(3);
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");

    tavelle::TickStamp::write("DreamCTimer", 0);
    logic->GoToShop();
    seconds(4);
    EXPECT_EQ(e->scenes().currentScene(), "Shop");

    // Once a conversation of the step has been heard the bell goes.
    prefs.setInt("CharacterInShopLisenedBells", 1);
    logic->ShowCharacter("Tuk-tuk");
    EXPECT_FALSE(shown("ShellCanvas/TopBar/Visitors/Bell"));
}

}  // namespace
