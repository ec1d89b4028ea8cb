// Gifts by the table, the album's unlocking and card stack, the shop's
// recipe cards and the potion shelf, on the shipped shop.
#include "shop_fixture.h"

#include "core/store_conventions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "shell/alert_tablo.h"
#include "story/shop/cards_charactors.h"
#include "story/shop/gift_logic.h"
#include "story/shop/potion_in_shop_controller.h"

namespace {

using shoptest::Shop;
using tavelle::GiftLogic;
using tavelle::OwnershipList::setElement;

// visitors() stores the step and its list before open() loads the scene, and gift is looked up
// last because the component belongs to that scene. A test that opened the shop again would have
// to fetch it anew.
struct Gifts : Shop {
    GiftLogic* gift = nullptr;
    Gifts() {
        visitors(3, {});
        open();
        gift = at("ShopCanvas/Gift")->getComponent<GiftLogic>();
    }
    std::string picture() {
        return at("ShopCanvas/Gift/Screen/Card/Picture")->getComponent<engine::Image>()->sprite;
    }
    // A list of 62 elements or fewer gives -1, which keeps a list too short for position 62 apart
    // from 0, not owned, and from 62, owned.
    int element62(const std::string& list) {
        auto items = tavelle::OwnershipList::read(list);
        return items.size() > 62 ? items[62] : -1;
    }
};

TEST_F(Gifts, TheTableGivesCrystalsItemsAndFurnishings) {
    struct Case {
        const char* name;
        const char* talk;
        int crystals;
        const char* flag;  // set to 1, or null
        // A pointer to member, so each row is compared with the sprite name the live component
        // holds and a renamed sprite needs no change here.
        std::string GiftLogic::*picture;
    };
    const Case cases[] = {
        {"Mel", "2", 1, nullptr, &GiftLogic::Cristal},
        {"Buk", "3", 2, nullptr, &GiftLogic::Cristal},
        {"Spiders", "4", 1, nullptr, &GiftLogic::Spiders},
        {"Kartulya", "4", 1, nullptr, &GiftLogic::Kartulya},
        {"Tuk-tuk", "4", 0, "chicks", &GiftLogic::Tuk_tuk},
        {"MrToad", "2", 0, "MrThoad", &GiftLogic::MrToad1},
        // Both spellings of Mr. Gribochkin's last visit bring the flask.
        {"Gribockin", "4", 0, "flaskInASteamer", &GiftLogic::Gribockin},
        {"Gribochkin", "4", 0, "flaskInASteamer", &GiftLogic::Gribockin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.talk);
        // Taken anew for each row because the crystals add up over the loop: Mel brings 1, Buk
        // then 2 more, and the check is on the difference.
        const int before = prefs.getInt("PlayerMoneyCristals");
        // Cleared so that the 1 read after the call must come from this row; the two Gribochkin
        // spellings share one flag, and the second would otherwise pass on what the first had set.
        if (c.flag) prefs.setInt(c.flag, 0);
        gift->Hide();
        EXPECT_TRUE(gift->SetGift(c.name, c.talk));
        EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), before + c.crystals);
        if (c.flag) {
            EXPECT_EQ(prefs.getInt(c.flag), 1);
        }
        EXPECT_TRUE(shown("ShopCanvas/Gift/Screen"));
        EXPECT_EQ(picture(), gift->*c.picture);
    }
    // A crystal says nothing below its picture; a furnishing says where it waits.
    gift->SetGift("Mel", "2");
    EXPECT_EQ(at("ShopCanvas/Gift/Screen/Card/Description")->getComponent<engine::TextLabel>()->text, "");
    gift->SetGift("Safo", "4");
    EXPECT_EQ(at("ShopCanvas/Gift/Screen/Card/Description")->getComponent<engine::TextLabel>()->text,
              text("GiftWaitingStore"));
}

TEST_F(Gifts, KeysOutsideTheTableAndUnmetConditionsGiveAndShowNothing) {
    const int before = prefs.getInt("PlayerMoneyCristals");
    for (auto [name, talk] :
         {std::pair{"Mel", "0"}, {"Nobody", "4"}, {"TalkingTubers", "5"}, {"MysteriousBoy", "4"}}) {
        EXPECT_FALSE(gift->SetGift(name, talk)) << name << talk;
    }
    EXPECT_FALSE(shown("ShopCanvas/Gift/Screen"));
    EXPECT_EQ(prefs.getInt("PlayerMoneyCristals"), before);
    EXPECT_EQ(prefs.getInt("broom"), 0);
    // At most 0 covers both forms of not owned: a 0 at position 62, and the -1 that element62()
    // gives for a list too short to hold it.
    EXPECT_LE(element62("ids13"), 0);
    // With the resident's condition met, the same keys give.
    prefs.setInt("id16special", 1);
    // Same name and talk as in the refused round above; the one thing changed is id16special.
    EXPECT_TRUE(gift->SetGift("TalkingTubers", "5"));
    EXPECT_EQ(prefs.getInt("broom"), 1);
    EXPECT_EQ(prefs.getInt("TalkingTubersSpecial"), 0);
}

TEST_F(Gifts, AFurnishingIsGivenOnceAndADamagedListIsKept) {
    prefs.setString("ids22", tavelle::OwnershipList::empty());
    EXPECT_TRUE(gift->SetGift("Safo", "4"));
    EXPECT_EQ(element62("ids22"), 62);
    EXPECT_EQ(picture(), gift->Safo);

    // Offered again (or already owned some other way): shown, nothing changes.
    setElement("ids22", 62, 7);
    // The 7 is neither 0 nor 62, so a grant that wrote the element again would change the string.
    // Comparing whole strings also catches a change to any other element.
    const std::string list = prefs.getString("ids22");
    gift->Hide();
    EXPECT_TRUE(gift->SetGift("Safo", "4"));
    EXPECT_TRUE(shown("ShopCanvas/Gift/Screen"));
    EXPECT_EQ(prefs.getString("ids22"), list);

    prefs.setString("ids12", "0,1,0");
    // Three elements leave no place for position 62. The call still reports true, but the stored
    // string must stay as it is, neither padded nor replaced.
    EXPECT_TRUE(gift->SetGift("Pero", "4"));
    EXPECT_EQ(prefs.getString("ids12"), "0,1,0");

    // A list that was never written is the default one, nothing owned yet.
    prefs.deleteKey("ids35");
    EXPECT_TRUE(gift->SetGift("Rarashek", "4"));
    EXPECT_EQ(element62("ids35"), 62);
    EXPECT_EQ(tavelle::OwnershipList::read("ids35").size(), 64u);
}

struct Album : Shop {
    Album() {
        visitors(3, {});
        open();
    }
    engine::GameObject* stack() { return at("ShopCanvas/Album/Stack"); }
    // Child 0 is the back of the stack and the front card is the last but one child, so the very
    // last child is passed over. With fewer than two children the index would be out of range.
    engine::GameObject* frontCard() { return stack()->child(stack()->childCount() - 2); }
    float y(engine::GameObject* card) {
        return card->getComponent<engine::RectTransform>()->anchoredPosition.y;
    }
};

TEST_F(Album, ACardOpensAtItsVisitorsFirstStep) {
    // Steps on either side of Mira's threshold of 83: at 82 the lock shows, at 83 it is gone, so
    // the threshold itself already opens the card.
    for (auto [step, locked] : {std::pair{82, true}, {83, false}}) {
        prefs.setInt("PlayerProfileKey", step);
        at("ShopCanvas/Album")->setActive(true);
        e.frame(1);
        EXPECT_EQ(shown("ShopCanvas/Album/Stack/Mira/Lock"), locked) << step;
        at("ShopCanvas/Album")->setActive(false);
    }
    EXPECT_EQ(tavelle::CardsCharactors::Threshold("Mira"), 83);
    EXPECT_EQ(tavelle::CardsCharactors::Threshold("Nobody"), -1);
}

TEST_F(Album, TheCardTellsAboutItsVisitor) {
    at("ShopCanvas/Album")->setActive(true);
    e.frame(1);
    auto label = [&](const std::string& p) {
        return at("ShopCanvas/Album/Stack/Mira/" + p)->getComponent<engine::TextLabel>()->text;
    };
    EXPECT_EQ(label("Name"), text("Mira"));
    EXPECT_EQ(label("About"), text("MiraAbout"));
    // "Likes: …" is split at its colon into the label and the text below it.
    const std::string likes = text("MiraLikes");
    const size_t colon = likes.find(':');
    ASSERT_NE(colon, std::string::npos);
    // For a text "Likes: tea" the colon is at 5: the label keeps "Likes" and gets ": " put back,
    // and the part below starts at the first character after the colon that is not a space, here
    // 7.
    EXPECT_EQ(label("Likes"), likes.substr(0, colon) + ": ");
    EXPECT_EQ(label("Likes/Text"), likes.substr(likes.find_first_not_of(' ', colon + 1)));
}

TEST_F(Album, TheStackMovesOneCardAtATime) {
    at("ShopCanvas/Album")->setActive(true);
    e.frame(1);
    engine::GameObject* first = frontCard();
    EXPECT_EQ(first->name(), "Tuk-tuk");
    EXPECT_FLOAT_EQ(y(first), -355.f);
    auto buttonOn = [](engine::GameObject* card) {
        // The button is taken by its position among the card's children, so adding or moving a
        // child ahead of it breaks this lookup.
        return card->child(9)->getComponent<engine::Button>()->interactable;
    };
    EXPECT_TRUE(buttonOn(first));

    first->getComponent<tavelle::CardsCharactors>()->SetHirarchy();
    e.frame(1);
    EXPECT_FALSE(buttonOn(first));  // no button reacts while the cards move
    seconds(0.3);
    engine::GameObject* second = frontCard();
    EXPECT_EQ(second->name(), "Mel");
    EXPECT_FLOAT_EQ(y(second), -355.f);
    EXPECT_EQ(stack()->child(0), first);  // the old front card lies at the back
    EXPECT_FLOAT_EQ(y(first), 310.f);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 0.84f);
    EXPECT_TRUE(buttonOn(second));
    EXPECT_FALSE(buttonOn(first));

    second->getComponent<tavelle::CardsCharactors>()->SetHirarchyBack();
    seconds(0.3);
    EXPECT_EQ(frontCard(), first);
    EXPECT_FLOAT_EQ(y(first), -355.f);
}

struct Recipes : Shop {
    Recipes() {
        visitors(3, {});
        prefs.setInt("PlayerMoneyCoins", 1000);
        open();
    }
    std::string card(const std::string& potion) {
        return "ShopCanvas/Recipes/Sheet/List/Viewport/Content/" + potion;
    }
    tavelle::PotionInShopController* controller(const std::string& potion) {
        return at(card(potion))->getComponent<tavelle::PotionInShopController>();
    }
    void show() {
        at("ShopCanvas/Recipes")->setActive(true);
        e.frame(1);
    }
};

TEST_F(Recipes, AFreeRecipeUnlocksWhenItsCardIsShown) {
    // Set to 0 so that the unlocking has to come from showing the card; the unchanged 1000 coins
    // below prove that it cost nothing.
    prefs.setInt("PotionTiredBool", 0);
    show();
    EXPECT_EQ(prefs.getInt("PotionTiredBool"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 1000);
    EXPECT_FALSE(shown(card("PotionTired") + "/Price"));
    EXPECT_TRUE(at(card("PotionTired") + "/Open")->getComponent<engine::Button>()->interactable);
    // A known recipe opens in the potions book.
    controller("PotionTired")->SetRecipt();
    e.frame(1);
    EXPECT_TRUE(shown("ShellCanvas/BookScreen"));
}

TEST_F(Recipes, ARecipeIsBoughtForThePriceOnItsCard) {
    show();
    ASSERT_EQ(prefs.getInt("CourageTonicBool"), 0);
    EXPECT_TRUE(shown(card("CourageTonic") + "/Price"));
    EXPECT_FALSE(at(card("CourageTonic") + "/Open")->getComponent<engine::Button>()->interactable);
    EXPECT_EQ(controller("CourageTonic")->Price(), 150);
    controller("CourageTonic")->Buy();
    EXPECT_EQ(prefs.getInt("CourageTonicBool"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 850);
    EXPECT_FALSE(shown(card("CourageTonic") + "/Price"));

    // Too light a purse: the wallet says so and nothing is bought.
    prefs.setInt("PlayerMoneyCoins", 100);
    controller("PumpkinGlow")->Buy();
    EXPECT_EQ(prefs.getInt("PumpkinGlowBool"), 0);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 100);
    EXPECT_EQ(tavelle::PoolObjects::alertTablo->CurrentText(), text("NotMoney"));
}

TEST_F(Recipes, APotionCostsAHundredCoinsAndIsRefusedWithoutThem) {
    show();
    // 150 coins pay for one potion and leave 50, too few for a second, so the same call is first
    // accepted and then refused. ClearVoice holds the number in stock, while the recipe flags end
    // in Bool.
    prefs.setInt("PlayerMoneyCoins", 150);
    prefs.setInt("ClearVoice", 0);
    controller("ClearVoice")->BuyPotion();
    EXPECT_EQ(prefs.getInt("ClearVoice"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 50);
    controller("ClearVoice")->BuyPotion();
    EXPECT_EQ(prefs.getInt("ClearVoice"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 50);
}

TEST(RecipePreview, KeepsTheFirstWordsAndMarksTheCut) {
    using tavelle::PotionInShopController;
    // The dots follow the last kept word with no space and appear when words were dropped: 2 of 4
    // words give "one two...", while a limit of 5 on two words returns the text as it is.
    EXPECT_EQ(PotionInShopController::Preview("one two three four", 2), "one two...");
    EXPECT_EQ(PotionInShopController::Preview("one two", 5), "one two");
    EXPECT_EQ(PotionInShopController::Preview("", 3), "");
}

TEST_F(Recipes, TheShelfShowsKnownRecipesInColour) {
    prefs.setInt("SerenityPotionBool", 1);
    prefs.setInt("OwlsEyesBool", 0);
    // The fixture has already opened the shop once, so it is opened again to let the shelf pick up
    // the two flags just stored.
    open();
    auto colour = [&](const std::string& p) {
        return at("Counter/Shelf/" + p)->getComponent<engine::SpriteRenderer>()->color;
    };
    // White leaves the sprite its own colours; an unknown recipe is drawn as a black shape at 0.3
    // opacity.
    EXPECT_EQ(colour("SerenityPotion"), glm::vec4(1.f));
    EXPECT_EQ(colour("OwlsEyes"), glm::vec4(0.f, 0.f, 0.f, 0.3f));
}

}  // namespace
