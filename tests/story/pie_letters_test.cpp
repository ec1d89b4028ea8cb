// The day's pie orders: two to four, four different customers, written once
// a day and shown one letter per order.
#include <gtest/gtest.h>

#include <set>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "story/delivery/delivery_selector.h"
#include "story/delivery/letter_manager_pie.h"

namespace {

using namespace tavelle;

// Checks how a day's pie orders are drawn, stored in four prefs slots as "customer|pie|state", and
// shown on the board. The drawing tests call GenerateOrders directly on emptied slots, while the
// board test stores its orders first and then activates the board. "PieBool" links the two:
// GenerateOrders sets it to 1, and a board that finds it at 1 leaves the stored orders alone.
const std::vector<std::string> kCustomers = {"WidowMarrow", "MayorPlumley", "SirReginald",
                                             "OldFinnegan", "PipAndPoppy",  "MissTansy"};
const std::vector<std::string> kPies = {"pumpkinPie", "witchCabbage"};

struct PieLetters : ::testing::Test {
    enginetest::CoreEngine e{"pie_letters"};
    PieLetters() {
        Game::attach(*e);
        ResetAllClassFields();
    }
    ~PieLetters() override { ResetAllClassFields(); }
    // The default equals an emptied slot, so a missing key and an empty order read the same.
    std::string slot(int i) { return e->prefs().getString("PieLetter" + std::to_string(i), "||"); }
    void newDay() {
        e->prefs().setInt("PieBool", 0);
        for (int i = 0; i < 4; ++i) e->prefs().setString("PieLetter" + std::to_string(i), "||");
    }
};

TEST_F(PieLetters, TwoToFourOrdersFromDifferentCustomersOnceADay) {
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // A fixed seed per round makes a failure repeatable; the seed is printed with it.
        e->random().seed(seed);
        newDay();
        LetterManagerPie::GenerateOrders(kCustomers, kPies);
        std::set<std::string> customers;
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            const PieOrder o = PieOrder::Parse(slot(i));
            if (o.customer.empty()) {
                // The orders fill slots from 0; the rest stay empty.
                for (int j = i; j < 4; ++j) EXPECT_EQ(slot(j), "||") << seed;
                break;
            }
            ++n;
            customers.insert(o.customer);
            EXPECT_NE(std::find(kPies.begin(), kPies.end(), o.pie), kPies.end());
            EXPECT_EQ(o.state, "0");
        }
        // The set drops repeats, so its size equals n only if no customer ordered twice.
        EXPECT_EQ(static_cast<int>(customers.size()), n) << "seed " << seed;
        counts.insert(n);
        EXPECT_EQ(e->prefs().getInt("PieBool"), 1);
    }
    // Over the 60 seeds each count must turn up at least once, and no other count may.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
}

TEST_F(PieLetters, TheBoardKeepsTheDaysOrdersAndShowsOneLetterEach) {
    engine::World& w = e->world();
    engine::GameObject* root = w.createObject("Board");
    // The board stays inactive until its letters, names and prefs are in place, so that its
    // start-up work finds them all when it is activated below.
    root->setActive(false);
    std::vector<LetterPie*> letters;
    for (int i = 0; i < 4; ++i) {
        auto* l = w.createObject("Order" + std::to_string(i), root)->addComponent<LetterPie>();
        l->id = i;
        letters.push_back(l);
    }
    auto* board = root->addComponent<LetterManagerPie>();
    board->names = kCustomers;
    board->namesPies = kPies;
    for (auto* l : letters) board->letters.emplace_back(l);
    e->prefs().setInt("PieBool", 1);
    e->prefs().setString("PieLetter0", "MissTansy|witchCabbage|0");
    // The gap between two orders shows that a letter follows the slot of its own id: letter 1
    // hides and letter 2 still shows slot 2.
    e->prefs().setString("PieLetter1", "||");
    e->prefs().setString("PieLetter2", "OldFinnegan|pumpkinPie|0");
    e->prefs().setString("PieLetter3", "||");
    root->setActive(true);
    e.frame(10);
    // "PieBool" 1: the stored orders stay as they are.
    EXPECT_EQ(slot(0), "MissTansy|witchCabbage|0");
    EXPECT_TRUE(letters[0]->gameObject()->activeSelf());
    EXPECT_FALSE(letters[1]->gameObject()->activeSelf());
    EXPECT_TRUE(letters[2]->gameObject()->activeSelf());
    EXPECT_FALSE(letters[3]->gameObject()->activeSelf());
    EXPECT_EQ(letters[2]->nameCh, "OldFinnegan");
    EXPECT_EQ(letters[2]->namePotion, "pumpkinPie");
    // The price is not part of the stored order; the letter fills it in itself.
    EXPECT_EQ(letters[2]->price, "60");
}

TEST_F(PieLetters, TooFewCustomersGiveFewerOrdersInsteadOfHanging) {
    engine::LogCapture log;
    newDay();
    // Three entries but only two different names. A draw of three or four orders could never find
    // enough distinct customers, so the count has to be cut to two.
    LetterManagerPie::GenerateOrders({"MissTansy", "MissTansy", "OldFinnegan"}, kPies);
    EXPECT_TRUE(log.contains("only 2 customers can order"));
    std::set<std::string> customers;
    for (int i = 0; i < 4; ++i)
        if (auto c = PieOrder::Parse(slot(i)).customer; !c.empty()) customers.insert(c);
    EXPECT_EQ(customers.size(), 2u);
    // The shortened day still counts as written.
    EXPECT_EQ(e->prefs().getInt("PieBool"), 1);
}

}  // namespace
