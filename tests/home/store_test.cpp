// The interior store in the shipped room: buying, placing and taking away,
// paging over the empty entries to the gift item, the locked gift, and a
// resident bought with crystals after a confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/store_conventions.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "story/home/inerier_items.h"
#include "story/home/load_info_item.h"
#include "story/home/store_card_pages.h"

namespace {

const std::string kCards = "Canvas/Store/Cards/";

// Starts each test in the loaded room with three furnished categories. Ownership and placement are
// separate: the list "ids" + n says what is owned, and the number "id" + n says which item stands
// in the room.
struct Home : ::testing::Test {
    enginetest::CoreEngine e{"home", TAVELLE_SOURCE_DIR "/data"};
    engine::PrefStore& prefs() { return e->prefs(); }

    Home() {
        tavelle::ResetAllClassFields();
        prefs().setInt("TuterCheck", 2);
        prefs().setInt("TutorStart", 18);
        // The store as a new game writes it: three categories furnished.
        for (int n = 0; n < 38; ++n) {
            const bool furnished = n == 5 || n == 23 || n == 24;
            prefs().setString("ids" + std::to_string(n), furnished ? tavelle::OwnershipList::firstOwned()
                                                                   : tavelle::OwnershipList::empty());
            // Only furnished categories get a placed number. For the others the key stays unset,
            // and the tests read it as 0, nothing placed.
            if (furnished) prefs().setInt("id" + std::to_string(n), 1);
        }
        tavelle::bootGame(*e);
        e.frame(60);
        EXPECT_TRUE(e->scenes().loadSceneNow("Home"));
        e.frame(2);
    }
    ~Home() override { tavelle::ResetAllClassFields(); }

    engine::GameObject* at(const std::string& path) {
        engine::GameObject* o = e->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    void tap(const std::string& path) {
        auto* input = e->system<engine::InputSystem>();
        engine::GameObject* o = at(path);
        auto p = o ? input->screenPointOf(*o) : std::nullopt;
        // A failure here leaves only tap, so the test goes on with the checks that follow.
        ASSERT_TRUE(p.has_value()) << path;
        input->pointerDown(*p);
        e.frame(1);
        input->pointerUp(*p);
        e.frame(1);
    }
    // Opens the store on the card named `card` ("Card7", "Resident2").
    tavelle::InerierItems& open(const std::string& card) {
        tap("Canvas/StoreButton");
        e.frame(20);
        auto* pages = at("Canvas/Store/Cards")->getComponent<tavelle::StoreCardPages>();
        // ShowCard wants an index, while the tests know cards by name, so the list is searched and
        // empty slots are skipped. If no name matches, no card is turned to and the check below
        // reports it.
        for (size_t i = 0; i < pages->cards.size(); ++i)
            if (pages->cards[i] && pages->cards[i]->name() == card) pages->ShowCard(static_cast<int>(i));
        e.frame(2);
        EXPECT_TRUE(shown(kCards + card)) << card;
        // The reference belongs to the loaded scene, so do not use it after loading the room
        // again.
        return *at(kCards + card)->getComponent<tavelle::InerierItems>();
    }
    std::string placedSprite(int n) {
        // An empty name means that nothing is drawn for this category.
        return at("Room/Items/" + std::to_string(n))->getComponent<engine::SpriteRenderer>()->sprite;
    }
    int element(const std::string& list, int i) {
        std::vector<int> v = tavelle::OwnershipList::read(list);
        // A list too short for the index counts as not owned, which is also 0.
        return i < static_cast<int>(v.size()) ? v[i] : 0;
    }
};

TEST_F(Home, BuyPlaceTakeAwayAndPlaceAgainForFree) {
    prefs().setInt("PlayerMoneyCoins", 2000);
    auto& card = open("Card7");
    const std::string path = kCards + "Card7/";
    // The card opens on item 1, so two steps lead to item 3.
    card.Switch(1);
    card.Switch(1);
    e.frame(1);
    ASSERT_EQ(card.count, 3);
    // Prices are indexed by item number, not by position among the items on sale.
    const int price = card.prices[3];
    // An item not yet owned offers Price, an owned one Put, and the placed one Stay, so these
    // checks follow the item through its states.
    EXPECT_TRUE(shown(path + "Price"));
    EXPECT_FALSE(shown(path + "Put"));
    tap(path + "Price");
    e.frame(40);
    EXPECT_EQ(element("ids7", 3), 3);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 2000 - price);
    EXPECT_TRUE(shown(path + "Put"));
    EXPECT_FALSE(shown(path + "Price"));

    tap(path + "Put");
    EXPECT_EQ(prefs().getInt("id7"), 3);
    EXPECT_EQ(placedSprite(7), "home_ids7_3");
    EXPECT_TRUE(shown(path + "Stay"));

    // Removing clears only the placed number. The list still holds item 3, so the card offers Put
    // again and not Price.
    tap(path + "Stay/Remove");
    EXPECT_EQ(prefs().getInt("id7"), 0);
    EXPECT_EQ(placedSprite(7), "");
    EXPECT_EQ(element("ids7", 3), 3) << "a removed item stays owned";
    EXPECT_TRUE(shown(path + "Put"));

    tap(path + "Put");
    EXPECT_EQ(prefs().getInt("id7"), 3);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 2000 - price) << "placing again costs nothing";
}

TEST_F(Home, OneCoinShortBuysNothing) {
    auto& probe = open("Card9");
    const int price = probe.prices[1];
    // Set from the card's own price, so the test stays one coin short even if the price changes.
    prefs().setInt("PlayerMoneyCoins", price - 1);
    // A step of 0 stays on item 1, the one whose price was read above.
    probe.Switch(0);
    tap(kCards + "Card9/Price");
    e.frame(40);
    EXPECT_EQ(element("ids9", 1), 0);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), price - 1);
    EXPECT_TRUE(shown(kCards + "Card9/Price"));
}

TEST_F(Home, PagingSkipsEmptyEntriesToTheLockedGiftAndBack) {
    prefs().setInt("PlayerMoneyCoins", 5000);
    auto& card = open("Card7");  // three items on sale, then the gift at 62
    const std::string path = kCards + "Card7/";
    EXPECT_EQ(card.count, 1);
    EXPECT_FALSE(shown(path + "Back"));
    // Three steps go 1, 2, 3 and then straight to 62, because the entries between hold no item.
    // Back is hidden on the first item and Next on the last.
    card.Switch(1);
    card.Switch(1);
    card.Switch(1);
    e.frame(1);
    EXPECT_EQ(card.count, tavelle::InerierItems::kGiftItem);
    EXPECT_FALSE(shown(path + "Next"));
    // Locked: the lock says why, nothing is offered, and a buy is refused.
    EXPECT_TRUE(shown(path + "Mask"));
    EXPECT_FALSE(shown(path + "Price"));
    EXPECT_FALSE(shown(path + "Put"));
    // Both buttons are hidden, so the methods are called directly: they must refuse a locked item
    // themselves and not rely on the buttons.
    card.Buy();
    card.Put();
    EXPECT_EQ(element("ids7", 62), 0);
    EXPECT_EQ(prefs().getInt("id7"), 0);
    card.Switch(1);  // nothing further: stays on the gift
    EXPECT_EQ(card.count, 62);
    // Going back skips the same empty entries, from 62 to 3.
    card.Switch(-1);
    EXPECT_EQ(card.count, 3);

    // The gift unlocks the item: placed without paying.
    tavelle::OwnershipList::setElement("ids7", 62, 62);
    // The list was changed while the card stood on item 3, so paging onto the gift is what shows
    // it unlocked.
    card.Switch(1);
    e.frame(1);
    EXPECT_FALSE(shown(path + "Mask"));
    EXPECT_TRUE(shown(path + "Put"));
    tap(path + "Put");
    EXPECT_EQ(prefs().getInt("id7"), 62);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCoins"), 5000);
    EXPECT_EQ(placedSprite(7), "home_ids7_62");
}

TEST_F(Home, StartingCategoriesAreFurnishedAndShowNoLock) {
    for (int n : {5, 23, 24}) {
        EXPECT_EQ(prefs().getInt("id" + std::to_string(n)), 1) << n;
        EXPECT_EQ(placedSprite(n), "home_ids" + std::to_string(n) + "_1");
    }
    // Item 1 of category 5 is owned and placed from the start, so the card opens on Stay, and
    // GetIdInfo agrees with the stored id5.
    auto& card = open("Card5");
    EXPECT_TRUE(shown(kCards + "Card5/Stay"));
    EXPECT_FALSE(shown(kCards + "Card5/Mask"));
    EXPECT_EQ(card.GetIdInfo(), 1);
}

TEST_F(Home, ResidentIsBoughtWithCrystalsAfterAQuestion) {
    // A value that is easy to recognise: if it is still there later, the refused purchase did not
    // touch the stamp. A completed purchase replaces it with "0", which lets the resident talk at
    // once.
    prefs().setString("MysteriousBoySpeechLimetTimer", "99999");
    auto& card = open("Resident2");
    const std::string path = kCards + "Resident2/";
    // A resident is item 63 of its category, and its card opens directly on that item.
    const int price = card.prices[63];
    EXPECT_EQ(card.count, 63);

    // One crystal short: the alert, and the rest stamp is left alone.
    prefs().setInt("PlayerMoneyCristals", price - 1);
    tap(path + "Price");
    EXPECT_FALSE(shown(path + "Confirm"));
    EXPECT_EQ(element("ids2", 63), 0);
    EXPECT_EQ(prefs().getString("MysteriousBoySpeechLimetTimer"), "99999");

    // Enough: the question first, nothing spent until it is answered.
    prefs().setInt("PlayerMoneyCristals", price);
    // The balance is exactly the price, so the purchase has to end at 0 crystals, and answering No
    // must leave the full amount.
    tap(path + "Price");
    EXPECT_TRUE(shown(path + "Confirm"));
    tap(path + "Confirm/Box/No");
    EXPECT_FALSE(shown(path + "Confirm"));
    EXPECT_EQ(prefs().getInt("PlayerMoneyCristals"), price);
    EXPECT_EQ(element("ids2", 63), 0);

    // Price has to be pressed again, since No closed the question and kept nothing of the
    // purchase.
    tap(path + "Price");
    tap(path + "Confirm/Box/Yes");
    e.frame(40);
    EXPECT_EQ(element("ids2", 63), 63);
    EXPECT_EQ(prefs().getInt("PlayerMoneyCristals"), 0);
    EXPECT_EQ(prefs().getString("MysteriousBoySpeechLimetTimer"), "0");
    tap(path + "Put");
    EXPECT_EQ(prefs().getInt("id2"), 63);
    // Item 63 has no furnishing sprite. The resident is shown by its own objects under
    // Room/Residents/2, so the category's sprite goes empty.
    EXPECT_EQ(placedSprite(2), "") << "the window seat makes way";
    EXPECT_TRUE(shown("Room/Residents/2/Figure0")) << "the resident stands in the room";
    EXPECT_TRUE(shown("Room/Residents/2/Bubble")) << "and has something to say";
}

TEST_F(Home, DamagedPlacedNumberShowsNothingAndKeepsTheValue) {
    prefs().setInt("id9", 4000);
    // The fixture has already loaded the room once, so it is loaded again to make it read the new
    // number. No item 4000 exists: nothing is drawn, and the stored number must not be reset or
    // cut to a valid one.
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    e.frame(2);
    EXPECT_EQ(placedSprite(9), "");
    EXPECT_EQ(prefs().getInt("id9"), 4000);
}

}  // namespace
