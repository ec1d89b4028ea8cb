// The potions book on the shipped shell: ingredient cards (station signs,
// names, category frames, the brussels sprouts count), the short and long
// recipe pages, a pie's page, the cook button that stays dimmed while an
// ingredient is missing, and the grid's lifted card that goes back when
// the book closes.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "story/card_in_potions_book.h"
#include "story/couldron_in_book.h"
#include "story/create_string_in_potion_book.h"
#include "story/load_potion_book.h"
#include "story/recipt_control.h"

namespace {

using namespace tavelle;

// Scene paths the tests look up. The page sits under the book: kBook carries LoadPotionBook and
// the card grid, kPage carries ReciptControl and has the cards and the cook button below it.
constexpr const char* kBook = "ShellCanvas/BookScreen/Book";
constexpr const char* kPage = "ShellCanvas/BookScreen/Book/Page";

// The checks call static functions, so no scene is loaded. The ending picks the sign: DoubleBoiler
// 0, CoffeeGrinder 1, SpiceMortar 2, Drying 3, no known ending 4, and the Veg...Empty form 5. Name
// and origin can differ: VegPumpkinEmpty gives the name VegPumpkin, but its origin stays the whole
// identifier.
TEST(BookCards, SignsNamesAndOrigins) {
    struct Case {
        const char* id;
        int sign;
        const char* name;
        const char* origin;
    } cases[] = {
        {"hibiscusDrying", 3, "hibiscus", "hibiscus"},
        {"turmericCoffeeGrinder", 1, "turmeric", "turmeric"},
        {"valerianSpiceMortar", 2, "valerian", "valerian"},
        {"figsDoubleBoiler", 0, "figs", "figs"},
        {"Pine", 4, "Pine", "Pine"},
        {"VegPumpkinEmpty", 5, "VegPumpkin", "VegPumpkinEmpty"},
        // Not one of the listed processed forms: the book keeps the identifier.
        {"mastitisDrying", 3, "mastitis", "mastitisDrying"},
        // The word must follow a letter, not a digit.
        {"7Drying", 4, "7Drying", "7Drying"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardInPotionsBook::SignIndex(c.id), c.sign) << c.id;
        EXPECT_EQ(CardInPotionsBook::GetName(c.id), c.name) << c.id;
        EXPECT_EQ(CardInPotionsBook::GetOriginName(c.id), c.origin) << c.id;
    }
}

// The language is stored in the constructor, before open() loads the shell, because labels are
// compared with English text such as Nettle.
struct Book : gametest::GameScene {
    Book() : GameScene("book", "Shell") { prefs.setString("LangName", "en_US"); }
    ReciptControl* page() { return at(kPage)->getComponent<ReciptControl>(); }
    LoadPotionBook* book() { return at(kBook)->getComponent<LoadPotionBook>(); }
    std::string card(int i) { return std::string(kPage) + "/Cards/Card" + std::to_string(i); }
    std::string sprite(const std::string& path) { return at(path)->getComponent<engine::Image>()->sprite; }
    engine::Button* cook() { return at(std::string(kPage) + "/Cook")->getComponent<engine::Button>(); }
    // Stock that a test writes before this call is already in the store when the page is filled.
    // The two frames let the cards and the cook button update before the checks.
    void openAt(const std::string& potion) {
        open();
        book()->OpenRecipe(potion);
        e.frame(2);
    }
};

TEST_F(Book, AnIngredientCardShowsItsStationCategoryAndStock) {
    prefs.setInt("nettleDrying", 2);
    openAt("SerenityPotion");
    EXPECT_EQ(sprite(card(0) + "/Sign"), "badge_Drying");
    EXPECT_EQ(sprite(card(0)), "cardback_herbs");
    EXPECT_EQ(sprite(card(0) + "/Picture"), "nettle");
    EXPECT_EQ(at(card(0) + "/Name")->getComponent<engine::TextLabel>()->text, "Nettle");
    EXPECT_EQ(at(card(0) + "/Count/Value")->getComponent<engine::TextLabel>()->text, "2");
    // The pine cone: no station sign, the cones' frame.
    EXPECT_FALSE(at(card(2) + "/Sign")->getComponent<engine::Image>()->enabled());
    EXPECT_EQ(sprite(card(2)), "cardback_nuts_cones");
    // The stock label follows the store.
    prefs.setInt("nettleDrying", 5);
    // One frame is enough for the label to go from 2 to 5; the recipe is not opened again.
    e.frame();
    EXPECT_EQ(at(card(0) + "/Count/Value")->getComponent<engine::TextLabel>()->text, "5");
}

TEST_F(Book, ShortAndLongPages) {
    struct Case {
        const char* potion;
        bool shortPage;
        size_t cards;
    } cases[] = {{"PotionTired", true, 2}, {"SerenityPotion", false, 3}, {"PerfectPurity", false, 4}};
    open();
    // The same open book goes through all the cases, so cards hidden for the two ingredients of
    // PotionTired must come back for the three of SerenityPotion and the four of PerfectPurity.
    for (const Case& c : cases) {
        book()->OpenRecipe(c.potion);
        e.frame();
        EXPECT_EQ(shown(std::string(kPage) + "/ShortSheet"), c.shortPage) << c.potion;
        EXPECT_EQ(shown(std::string(kPage) + "/Sheet"), !c.shortPage) << c.potion;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(shown(card(static_cast<int>(i))), i < c.cards) << c.potion << i;
    }
    // An unknown name fills the page from the first recipe.
    book()->OpenRecipe("NoSuchPotion");
    e.frame();
    // The page before was PerfectPurity, so this proves a real fallback and not a page left
    // unchanged.
    EXPECT_EQ(page()->shown, "SerenityPotion");
}

TEST_F(Book, APiesPageHasNoConstellationAndLeadsToTheOven) {
    prefs.setInt("brusselsSprouts", 4);
    openAt("brusselsMystery");
    EXPECT_FLOAT_EQ(at(std::string(kPage) + "/Picture")->transform().localScale().x, 0.65f);
    EXPECT_FLOAT_EQ(at(std::string(kPage) + "/Stars")->transform().localScale().x, 0.f);
    EXPECT_EQ(sprite(std::string(kPage) + "/Picture"), "potion_brusselsMystery");
    auto* cooker = at(std::string(kPage) + "/Cook")->getComponent<CouldronInBook>();
    EXPECT_TRUE(cooker->d);
    EXPECT_EQ(cooker->Target(), "Bake");
    EXPECT_EQ(sprite(std::string(kPage) + "/Cook"), "cook_oven");
    // The brussels sprouts are counted under their greenhouse key.
    bool sprouts = false;
    // The place of the sprouts on the page is not assumed, so the loop looks for the identifier.
    // The card carries VegBrusselsSproutsEmpty, while the stock of 4 was stored under
    // brusselsSprouts.
    for (int i = 0; i < 4; ++i)
        if (at(card(i))->getComponent<CardInPotionsBook>()->nameIngridient == "VegBrusselsSproutsEmpty") {
            sprouts = true;
            EXPECT_EQ(at(card(i) + "/Count/Value")->getComponent<engine::TextLabel>()->text, "4");
            EXPECT_EQ(sprite(card(i) + "/Sign"), "badge_Greenhouse");
            EXPECT_EQ(sprite(card(i)), "cardback_vegetables");
        }
    // Without this flag a page lacking the sprouts card would pass, since the checks inside the
    // loop would not run.
    EXPECT_TRUE(sprouts);
}

TEST_F(Book, TheCookButtonIsDimmedWhileAnIngredientIsMissing) {
    // A four-ingredient page first: its hidden cards must not count later.
    openAt("PerfectPurity");
    EXPECT_FALSE(cook()->interactable);
    // PotionTired needs two ingredients. Only the lavender is in stock at first, so the button
    // must stay locked until the cinnamon is added below.
    prefs.setInt("lavenderDrying", 1);
    book()->OpenRecipe("PotionTired");
    e.frame(2);
    auto* image = at(std::string(kPage) + "/Cook")->getComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FALSE(cook()->interactable);
    EXPECT_EQ(cook()->lockedReason, "BookMissingIngredient");
    EXPECT_EQ(sprite(std::string(kPage) + "/Cook"), "cook_cauldron");
    prefs.setInt("cinnamonCoffeeGrinder", 1);
    // The recipe is not opened again; the button has to notice the new stock by itself and go from
    // alpha 0.5 to 1.
    e.frame(2);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_TRUE(cook()->interactable);
}

TEST_F(Book, ALiftedCardGoesBackWhenTheBookCloses) {
    open();
    book()->Open();
    seconds(0.5);
    auto* grid = at(kBook)->getComponent<CreateStringInPotionBook>();
    engine::GameObject* card = at(std::string(kBook) + "/View/Grid/Row 2/Card02");
    ASSERT_NE(card, nullptr);
    grid->AssignNewParentWithAnimation(card, 0.5f);
    // The lift takes 0.5 s, so after 0.2 s the card is still on its way. That is the state Close()
    // has to undo.
    seconds(0.2);
    ASSERT_EQ(grid->lifted(), card);
    EXPECT_TRUE(at(std::string(kBook) + "/Front")->getComponent<engine::Image>()->raycastTarget);
    // Closed half-way through the lift.
    book()->Close();
    e.frame();
    EXPECT_EQ(grid->lifted(), nullptr);
    EXPECT_FALSE(grid->moving());
    // The lift gives the card another parent, so a full return means being back under its row, not
    // just looking right on the screen.
    EXPECT_EQ(card->parent()->name(), "Row 2");
    EXPECT_FALSE(at(std::string(kBook) + "/Front")->getComponent<engine::Image>()->raycastTarget);
    book()->Open();
    seconds(0.3);
    EXPECT_TRUE(card->child(2)->activeSelf()) << "the card can be lifted again";
    grid->AssignNewParentWithAnimation(card, 0.5f);
    // 0.7 s outlasts the 0.5 s lift, so this time it runs to its end and the details in child 3
    // appear.
    seconds(0.7);
    EXPECT_EQ(grid->lifted(), card);
    EXPECT_TRUE(card->child(3)->activeSelf()) << "the lifted card shows its details";
}

}  // namespace
