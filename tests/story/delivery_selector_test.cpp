// The delivery selector packs one ready box per order the pie stock covers,
// from box 0 in slot order, counting the pies promised to earlier boxes.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "core/bounded_wait.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "story/delivery/delivery_selector.h"
#include "story/delivery/delivery_selector_open.h"

namespace {

using namespace tavelle;

// Builds a selector with four boxes by hand and checks which of them it packs. Orders are read
// from the PieLetter keys and stock from one key per pie, and packing runs when the selector
// becomes active, so a test sets the preferences first and then calls show(). The second fixture
// further down repeats the main cases on the shipped scene, through the deck that opens the board.
struct Selector : ::testing::Test {
    enginetest::CoreEngine e{"delivery_selector"};
    DeliverySelector* selector = nullptr;
    DeliveryBox* boxes[4] = {};
    engine::GameObject* start = nullptr;

    Selector() {
        Game::attach(*e);
        ResetAllClassFields();
        engine::World& w = e->world();
        engine::GameObject* root = w.createObject("Selector");
        // Inactive while it is put together, so the selector does not run before its boxes and
        // start object are assigned.
        root->setActive(false);
        start = w.createObject("Start", root);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* o = w.createObject("Box" + std::to_string(i), root);
            auto* b = o->addComponent<DeliveryBox>();
            b->box = w.createObject("Box", o);
            b->seal = w.createObject("Seal", o);
            b->frame = w.createObject("Frame", o);
            b->faviconOfCharacter = w.createObject("Face", o)->addComponent<engine::Image>();
            // Names and favicons are matched by index, so both lists must keep the same order.
            b->names = {"WidowMarrow", "MayorPlumley", "SirReginald"};
            b->favicons = {"portrait_WidowMarrow", "portrait_MayorPlumley", "portrait_SirReginald"};
            boxes[i] = b;
        }
        selector = root->addComponent<DeliverySelector>();
        for (auto* b : boxes) selector->boxs.emplace_back(b);
        selector->delivery = start;
    }
    ~Selector() override { ResetAllClassFields(); }

    // Writes the orders to slots 0, 1, 2 and so on. Slots past the end of the list keep whatever
    // they held before.
    void orders(std::initializer_list<const char*> slots) {
        int s = 0;
        for (const char* o : slots) e->prefs().setString("PieLetter" + std::to_string(s++), o);
    }
    // Switching off first makes the second call a real activation even if the selector is already
    // showing, so each call packs again from the current preferences.
    void show() {
        selector->gameObject()->setActive(false);
        selector->gameObject()->setActive(true);
    }
    std::string face(int i) { return boxes[i]->faviconOfCharacter->sprite; }
};

TEST_F(Selector, OrdersTheStockCannotCoverAreSkippedWithoutAGap) {
    orders({"WidowMarrow|pumpkinPie|0", "MayorPlumley|witchCabbage|0", "SirReginald|pumpkinPie|0", "||"});
    const struct {
        // The stock is promised in slot order. With one pumpkin pie the third order goes without,
        // as the first has taken it. With two, it moves up into box 1, because the cabbage order
        // between them is skipped and leaves no empty box.
        int pumpkin, cabbage;
        std::vector<std::string> faces;
    } cases[] = {
        {1, 0, {"portrait_WidowMarrow"}},
        {2, 0, {"portrait_WidowMarrow", "portrait_SirReginald"}},
        {1, 1, {"portrait_WidowMarrow", "portrait_MayorPlumley"}},
        {2, 1, {"portrait_WidowMarrow", "portrait_MayorPlumley", "portrait_SirReginald"}},
    };
    for (const auto& c : cases) {
        e->prefs().setInt("pumpkinPie", c.pumpkin);
        e->prefs().setInt("witchCabbage", c.cabbage);
        show();
        for (size_t i = 0; i < 4; ++i) {
            // Ready boxes always come first, so the number of expected faces is enough to tell
            // which boxes are packed; the rest show only their frame.
            const bool ready = i < c.faces.size();
            EXPECT_EQ(boxes[i]->GetReady(), ready) << c.pumpkin << c.cabbage << " box " << i;
            EXPECT_EQ(boxes[i]->box->activeSelf(), ready);
            EXPECT_EQ(boxes[i]->seal->activeSelf(), ready);
            EXPECT_EQ(boxes[i]->frame->activeSelf(), !ready);
            if (ready) {
                EXPECT_EQ(face(static_cast<int>(i)), c.faces[i]);
            }
        }
        EXPECT_TRUE(start->activeSelf());
    }
}

TEST_F(Selector, NoDeliverableOrderHidesTheStartAndEmptiesOldBoxes) {
    orders({"WidowMarrow|pumpkinPie|0"});
    e->prefs().setInt("pumpkinPie", 1);
    show();
    ASSERT_TRUE(boxes[0]->GetReady());
    // The pie is gone (delivered or eaten) and the other slots hold nothing.
    e->prefs().setInt("pumpkinPie", 0);
    // The first order is still there but has no pie left, so box 0, packed a moment ago, must be
    // emptied again along with its seal.
    orders({"WidowMarrow|pumpkinPie|0", "||", "||", "||"});
    show();
    for (auto* b : boxes) EXPECT_FALSE(b->GetReady());
    EXPECT_FALSE(start->activeSelf());
    EXPECT_EQ(selector->readyCount(), 0);
}

TEST_F(Selector, ACustomerWithoutAFaceIsAContentFault) {
    orders({"Stranger|pumpkinPie|0"});
    e->prefs().setInt("pumpkinPie", 1);
    engine::LogCapture log;
    // The stock covers the order, so the box is packed all the same. The unknown customer leaves
    // the face sprite empty and the log names them.
    show();
    EXPECT_TRUE(log.contains("no face for the customer \"Stranger\""));
    EXPECT_TRUE(boxes[0]->GetReady());
    EXPECT_EQ(face(0), "");
}

// Missing fields come out empty and anything after the third is dropped: "A|b" has no state, and
// "A|b|1|extra" keeps "1" as its state.
TEST(PieOrderText, SplitsIntoThreeFields) {
    const struct {
        const char* text;
        PieOrder want;
    } cases[] = {{"WidowMarrow|pumpkinPie|0", {"WidowMarrow", "pumpkinPie", "0"}},
                 {"||", {"", "", ""}},
                 {"", {"", "", ""}},
                 {"A|b", {"A", "b", ""}},
                 {"A|b|1|extra", {"A", "b", "1"}}};
    for (const auto& c : cases) {
        const PieOrder o = PieOrder::Parse(c.text);
        EXPECT_EQ(o.customer, c.want.customer) << c.text;
        EXPECT_EQ(o.pie, c.want.pie) << c.text;
        EXPECT_EQ(o.state, c.want.state) << c.text;
    }
}

// The delivery point on the shipped panorama: the landing deck opens the
// board over the house, with the day's orders and the packed boxes; it is
// shut while the heroine sleeps.
struct DeliveryPoint : gametest::GameScene {
    DeliveryPoint() : GameScene("delivery_point", "MainPerspective") {
        // Written in the constructor so that both values are in the store before a test calls
        // open().
        prefs.setInt("DuzadezDeliveryTutorial", 1);
        prefs.setInt("PlayerProfileKey", 1);
    }
    engine::Collider2D* deck() { return at("Panorama/House/Delivery")->getComponent<engine::Collider2D>(); }
};

TEST_F(DeliveryPoint, TheDeckOpensTheBoardWithTheReadyBoxesAndCloses) {
    prefs.setInt("PieBool", 1);
    prefs.setString("PieLetter0", "WidowMarrow|pumpkinPie|0");
    prefs.setString("PieLetter1", "MayorPlumley|pumpkinPie|0");
    // One pie for two orders shows the difference between the lists: both orders are on the board,
    // but only Box0 is packed and Box1 shows its empty frame.
    prefs.setInt("pumpkinPie", 1);
    open();
    ASSERT_TRUE(deck()->isActiveAndEnabled());
    ASSERT_FALSE(shown("DeliveryCanvas/Board"));
    at("Panorama/House/Delivery")->getComponent<DeliverySelectorOpen>()->Open();
    // Opening is not checked at once; the board and its boxes get ten frames to appear.
    e.frame(10);
    EXPECT_TRUE(shown("DeliveryCanvas/Board"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/Orders/Order0"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/Orders/Order1"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/Boxes/Box0/Box"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/Boxes/Box1/Frame"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/Fly"));
    EXPECT_FALSE(shown("DeliveryCanvas/Board/Panel/NothingReady"));
    // The house behind takes no taps while the board is open.
    EXPECT_FALSE(deck()->isActiveAndEnabled());
    // The open board's selector is reached through the static pool reference. Closing it must also
    // give the deck its collider back, or the board could not be opened a second time.
    PoolObjects::deliverySelector->Close();
    e.frame(2);
    EXPECT_FALSE(shown("DeliveryCanvas/Board"));
    EXPECT_TRUE(deck()->isActiveAndEnabled());
}

TEST_F(DeliveryPoint, WithNoPieBakedTheBoardSaysWhyThereIsNoStart) {
    prefs.setInt("PieBool", 1);
    // An order without stock: the board opens as usual, but the message takes the place of the
    // start button.
    prefs.setString("PieLetter0", "WidowMarrow|pumpkinPie|0");
    open();
    at("Panorama/House/Delivery")->getComponent<DeliverySelectorOpen>()->Open();
    e.frame(10);
    EXPECT_FALSE(shown("DeliveryCanvas/Board/Panel/Fly"));
    EXPECT_TRUE(shown("DeliveryCanvas/Board/Panel/NothingReady"));
}

TEST_F(DeliveryPoint, TheDeckIsShutWhileTheHeroineSleeps) {
    // Stores an end time that is still ahead, and does so before open(), so the deck is already
    // shut when the scene comes up.
    prefs.setString("DreamCTimer", std::to_string(BoundedWait::FromNow(30)));
    open();
    EXPECT_FALSE(deck()->isActiveAndEnabled());
}

}  // namespace
