// The stations' ingredient sheet on its shipped templates: which card is
// committed and what the commit writes in each station flavour, the drying
// slot, the mortar presets, one ingredient per visit, an empty stock, and
// the success panel's count and look.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "garden/card_get_to_inventar_or_selector.h"
#include "garden/load_inventar.h"
#include "shell/localization/localized_text.h"
#include "stations/empty_stock_notice.h"
#include "stations/head_icon_in_selector.h"
#include "stations/hide_pluse_in_games.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/last_woter.h"
#include "stations/mortar_presets.h"
#include "stations/open_selector_in_mini_games.h"
#include "stations/open_succeed_mini_game_panel.h"
#include "stations/stamp_logic.h"

namespace tavelle {

// Counts the operations a station answers the sheet with: a drying slot's
// redraw ("GetTime") and a mortar preset's board ("SetInfo").
class SheetCallRecorder : public engine::Component {
public:
    // Neither count is ever set back, so an expected value covers the whole life of the recorder,
    // not just the last action.
    int getTime = 0;
    int setInfo = 0;
    static void describe(engine::TypeBuilder<SheetCallRecorder>&) {}
    // No test calls this or SetInfo directly. A count above zero means the sheet reached the
    // object through the registered operation name.
    void GetTime() { ++getTime; }
    void SetInfo() { ++setInfo; }
};

}  // namespace tavelle

// The macros stand outside any namespace, so the type is written with its full name. The strings
// are the names the operations are found by, so renaming a method must leave them alone.
ENGINE_COMPONENT(tavelle::SheetCallRecorder, "SheetCallRecorder")
ENGINE_OPERATION(tavelle::SheetCallRecorder, "GetTime", &tavelle::SheetCallRecorder::GetTime)
ENGINE_OPERATION(tavelle::SheetCallRecorder, "SetInfo", &tavelle::SheetCallRecorder::SetInfo)

namespace {

using namespace tavelle;
using engine::GameObject;

// Runs one sheet template by itself instead of a whole station scene. What a station would supply
// (holders, slots, preset boards) is built by each test and wired into the head by hand.
struct Sheet : ::testing::Test {
    // Must stay declared before prefs, whose initializer already goes through the engine; members
    // are initialized in declaration order.
    enginetest::CoreEngine e{"sheet", TAVELLE_SOURCE_DIR "/data"};
    engine::PrefStore& prefs = e->prefs();
    // Null until open() has run. at(), and with it get(), head(), record() and list(), reads the
    // root's name, so a test calls open() before any of them.
    GameObject* root = nullptr;

    Sheet() {
        Game::attach(*e);
        // Class fields such as OpenSelectorInMiniGames::panelOpen are static and outlive a test.
        // They are reset here and again in the destructor, so no test inherits or leaves behind an
        // open panel.
        ResetAllClassFields();
        prefs.setInt("TutorStart", 18);
    }
    ~Sheet() override { ResetAllClassFields(); }

    void open(const char* templ = "StationSheet") {
        root = e->scenes().instantiateTemplate(templ);
        // A failed ASSERT leaves only this helper, not the test that called it, and root is then
        // null.
        ASSERT_NE(root, nullptr);
        e.frame(2);
    }
    // The path is relative to the template's root. An absent object is recorded as a failure but
    // still comes back as null, which get() passes on and a caller that dereferences it does not
    // survive.
    GameObject* at(const std::string& rel) {
        GameObject* o = e->world().find(root->name() + "/" + rel);
        EXPECT_NE(o, nullptr) << rel;
        return o;
    }
    template <class T>
    T* get(const std::string& rel) {
        GameObject* o = at(rel);
        return o ? o->getComponent<T>() : nullptr;
    }
    HeadIconInSelector* head() { return get<HeadIconInSelector>("IngredientSheet/Head"); }
    IngridInMiniGames* record() { return get<IngridInMiniGames>("Record"); }
    LoadInventar* list() { return get<LoadInventar>("IngredientSheet/Well/List"); }

    // The station's list offers `ids` (their icons are their own sprites);
    // the list is rebuilt as an opening of the sheet does.
    void offer(const std::vector<std::string>& ids) {
        GameObject* l = at("IngredientSheet/Well/List");
        // The list is off while its ids are swapped, and awake() is called by hand to build it
        // from the new ones. Stock has to be in the prefs before offer() is called: the
        // empty-stock test sets hyssop to 1 and must offer again before the notice goes away.
        l->setActive(false);
        e.frame();
        list()->designations = ids;
        list()->favicons = ids;
        list()->awake();
        l->setActive(true);
        if (auto* n = get<EmptyStockNotice>("IngredientSheet/Well")) n->Refresh();
        e.frame();
    }
    // Presses the icon of the card that shows `id`, as a finger would.
    void tapCard(const std::string& id) {
        std::vector<CardGetToInventarOrSelector*> cards;
        at("IngredientSheet/Well/List")->getComponentsInChildren(cards);
        for (auto* c : cards) {
            // Cards that are inactive, themselves or through a parent, are passed over, so a tap
            // can only land on a card that is showing. The first match is pressed and the search
            // ends.
            if (c->desName != id || !c->gameObject()->activeInHierarchy()) continue;
            c->image->gameObject()->getComponent<engine::Button>()->press();
            e.frame();
            return;
        }
        ADD_FAILURE() << "no card shows " << id;
    }
    void press(const std::string& rel) {
        auto* b = get<engine::Button>(rel);
        ASSERT_NE(b, nullptr) << rel;
        b->press();
        e.frame();
    }
    // Turns seconds into frames at 60 per second. The added 0.5 rounds to the nearest frame, so a
    // product that lands just under a whole number loses none: 1.05 s gives 63 frames.
    void seconds(double s) { e.frame(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(Sheet, TheLastTappedCardIsCommittedAndOnlyItsCountDrops) {
    // The double boiler's holder takes raw + "DoubleBoiler", the grinder's raw + "CoffeeGrinder".
    struct Case {
        const char* name;
        const char* other;
        bool boiler;
        const char* holderName;
    };
    // The two rows take different paths: the boiler's holder hangs on the head's woter, the
    // grinder's on s with the record's game name changed. Muscat also shows that the capital
    // letter survives into the holder's name.
    for (const Case& c : {Case{"hyssop", "nettle", true, "hyssopDoubleBoiler"},
                          Case{"Muscat", "turmeric", false, "MuscatCoffeeGrinder"}}) {
        SCOPED_TRACE(c.name);
        // Both rows run inside one test, so the static fields are cleared between them as well.
        // The prefs are not, which is why the rows use different ingredients.
        ResetAllClassFields();
        open();
        prefs.setInt(c.name, 3);
        prefs.setInt(c.other, 2);
        offer({c.other, c.name});
        GameObject* holderObject = e->world().createObject("Holder");
        auto* holder = holderObject->addComponent<LastWoter>();
        if (c.boiler) {
            head()->woter = engine::Ref<LastWoter>(holder);
        } else {
            head()->s = engine::Ref<LastWoter>(holder);
            record()->nameGame = "CoffeeGrinder";
        }

        // The other card is tapped first, so a head that kept its first choice would fail the name
        // check below and take from the wrong count.
        tapCard(c.other);
        tapCard(c.name);
        EXPECT_EQ(prefs.getInt(c.name), 3) << "nothing leaves the stock before the select button";
        EXPECT_EQ(head()->nameFlower, c.name);
        // The select button fades in after a tap. The wait lets it reach full alpha before it is
        // pressed.
        seconds(1.1);
        EXPECT_FLOAT_EQ(head()->select_->color.a, 1.f);
        EXPECT_TRUE(head()->select_->raycastTarget);

        press("IngredientSheet/Head/Select");
        // Only the chosen stock drops, 3 to 2; the card tapped before it keeps its 2.
        EXPECT_EQ(prefs.getInt(c.name), 2);
        EXPECT_EQ(prefs.getInt(c.other), 2);
        EXPECT_EQ(record()->nameFlower, c.name);
        EXPECT_EQ(holder->nameFlower, c.holderName);
        EXPECT_EQ(get<engine::Animator>("IngredientSheet")->currentState(), "CloseIngridList");

        // One ingredient per visit: the open button fades out and takes no touches.
        seconds(1.1);
        auto* openButton = get<engine::Image>("SheetButton");
        EXPECT_FLOAT_EQ(openButton->color.a, 0.f);
        EXPECT_FALSE(openButton->raycastTarget);
        EXPECT_FALSE(get<engine::Button>("SheetButton")->interactable);
        EXPECT_EQ(head()->nameFlower, "") << "the closed sheet cancels the head";
        // The next row instantiates the same template and at() looks objects up by the root's
        // name, so the old sheet has to go first or its objects could be found instead.
        e->world().destroy(root);
        e->world().destroy(holderObject);
        e.frame();
    }
}

TEST_F(Sheet, CancelClearsTheHeadAndItsButtonsStopTakingTouches) {
    open();
    prefs.setInt("nettle", 1);
    offer({"nettle"});
    tapCard("nettle");
    press("IngredientSheet/Head/Cancel");
    EXPECT_EQ(head()->nameFlower, "");
    // Touches are refused within a frame of the cancel, while the icon is still fading; its alpha
    // is checked only after the fade has had its time.
    EXPECT_FALSE(head()->select_->raycastTarget);
    EXPECT_FALSE(head()->close_->raycastTarget);
    seconds(1.1);
    EXPECT_FLOAT_EQ(head()->favi->color.a, 0.f);
    // A select that still arrives (from code) commits nothing.
    head()->Drop();
    // A Drop that ignored the cancel would take from a count, either nettle's or one keyed by the
    // cleared name itself, so both are checked.
    EXPECT_EQ(prefs.getInt("nettle"), 1);
    EXPECT_FALSE(prefs.hasKey(""));
}

TEST_F(Sheet, AStationWithNothingInStockSaysSoAndOffersTheGarden) {
    open();
    // Neither id has a count in the prefs, which is what brings up the notice.
    offer({"nettle", "hyssop"});
    EXPECT_TRUE(at("IngredientSheet/Well/EmptyNotice")->activeInHierarchy());
    auto* line = get<LocalizedText>("IngredientSheet/Well/EmptyNotice/Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->key, "StationNothingInStock");
    auto* toGarden = at("IngredientSheet/Well/EmptyNotice/ToGarden");
    ASSERT_NE(toGarden, nullptr);
    EXPECT_NE(toGarden->getComponent<engine::Button>(), nullptr);

    // One of the two offered ingredients in stock is enough to remove the notice.
    prefs.setInt("hyssop", 1);
    offer({"nettle", "hyssop"});
    EXPECT_FALSE(at("IngredientSheet/Well/EmptyNotice")->activeInHierarchy());
}

TEST_F(Sheet, DryingSlotThreeWritesPluse3AndRedrawsOnlyThatSlot) {
    open("StationSheetDrying");
    prefs.setInt("nettle", 2);
    offer({"nettle"});
    // Five slot pluses in the world, each the child of its slot.
    std::vector<OpenSelectorInMiniGames*> openers;
    std::vector<SheetCallRecorder*> slots;
    std::vector<engine::Ref<GameObject>> pluses;
    // All five pluses are made before any opener, because each opener is handed the complete list
    // in mainButtons and blocks every plus on it, not just its own.
    for (int k = 0; k < 5; ++k) {
        GameObject* slot = e->world().createObject("Slot" + std::to_string(k));
        // The recorder sits on the slot, the parent of the plus, because the redraw is asked of
        // the slot.
        slots.push_back(slot->addComponent<SheetCallRecorder>());
        GameObject* plus = e->world().createObject("Plus", slot);
        plus->addComponent<engine::SpriteRenderer>()->sprite = "button_plus";
        plus->addComponent<engine::BoxCollider2D>();
        pluses.emplace_back(plus);
    }
    std::vector<engine::Ref<IngridInMiniGames>> records;
    for (int k = 0; k < 5; ++k) {
        GameObject* r = e->world().createObject("SlotRecord" + std::to_string(k));
        auto* rec = r->addComponent<IngridInMiniGames>();
        rec->nameGame = "Drying";
        records.emplace_back(rec);
    }
    for (int k = 0; k < 5; ++k) {
        // idPluse counts from 0 while the pref keys count from 1, so the opener with k = 2 belongs
        // to "Pluse3".
        auto* o = pluses[static_cast<size_t>(k)]->addComponent<OpenSelectorInMiniGames>();
        o->itsDrying = true;
        o->idPluse = k;
        o->mainButtons = pluses;
        o->head = engine::Ref<HeadIconInSelector>(head());
        o->sheet = engine::Ref<engine::Animator>(get<engine::Animator>("IngredientSheet"));
        o->buttonClose = engine::Ref<GameObject>(at("SheetClose"));
        o->ancor = engine::Ref<GameObject>(at("SheetAnchor"));
        openers.push_back(o);
    }
    head()->selectorInMiniGames = engine::Ref<OpenSelectorInMiniGames>(openers[0]);
    // The records are looked up by slot index: a commit for idPluse 2 goes to records[2] and
    // leaves its neighbour blank.
    head()->ingrids = records;
    GameObject* writer = e->world().createObject("Writer");
    head()->dryingSetTime = engine::Ref<DryingSetTime>(writer->addComponent<DryingSetTime>());
    e.frame();

    // The third slot opens the sheet although the head's own opener is the first. The slot written
    // must therefore come from the idPluse handed over on opening.
    openers[2]->OpenSelector();
    e.frame();
    EXPECT_TRUE(OpenSelectorInMiniGames::panelOpen);
    EXPECT_EQ(head()->idPluse, 2);
    for (auto& p : pluses)
        EXPECT_FALSE(p->getComponent<engine::BoxCollider2D>()->enabled()) << "openers blocked";
    seconds(1.05);
    EXPECT_FLOAT_EQ(at("SheetClose")->transform().localEulerAngles().z, 45.f);

    tapCard("nettle");
    press("IngredientSheet/Head/Select");
    EXPECT_EQ(prefs.getString("Pluse3"), "nettle");
    // The default of -1 tells a condition written as 0 from a key that was never written.
    EXPECT_EQ(prefs.getInt("Pluse3Condition", -1), 0);
    // "Pluse2" is what the bare index would give, so this catches a key built without adding one.
    EXPECT_FALSE(prefs.hasKey("Pluse2"));
    EXPECT_FALSE(pluses[2]->activeSelf());
    EXPECT_EQ(slots[2]->getTime, 1);
    // The counts cannot go below zero, so a sum of 0 means that neither neighbour was redrawn.
    EXPECT_EQ(slots[1]->getTime + slots[3]->getTime, 0);
    EXPECT_EQ(records[2]->nameFlower, "nettle");
    EXPECT_EQ(records[1]->nameFlower, "");
    EXPECT_EQ(prefs.getInt("nettle"), 1);
    // The panel flag drops with the commit itself, but the pluses take touches again only once the
    // close button has flown back, hence the wait before the colliders are checked.
    EXPECT_FALSE(OpenSelectorInMiniGames::panelOpen);

    seconds(1.0);  // the close button's flight back
    EXPECT_FALSE(at("SheetClose")->activeSelf());
    // The loop includes the plus that the commit switched off: its collider must be enabled again
    // too, ready for when the plus returns.
    for (auto& p : pluses) EXPECT_TRUE(p->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(head()->favi->enabled()) << "TimeClose clears the icon";
}

TEST_F(Sheet, ACommitIntoTheSlotOfTheHeadsOwnOpenerStillClosesTheSheet) {
    // The head closes the sheet through the first slot's plus, and the
    // commit switches that very plus off: the close button still flies back
    // and the other pluses take touches again.
    open("StationSheetDrying");
    prefs.setInt("nettle", 1);
    offer({"nettle"});
    std::vector<engine::Ref<GameObject>> pluses;
    std::vector<OpenSelectorInMiniGames*> openers;
    for (int k = 0; k < 2; ++k) {
        GameObject* slot = e->world().createObject("Slot" + std::to_string(k));
        slot->addComponent<SheetCallRecorder>();
        GameObject* plus = e->world().createObject("Plus", slot);
        plus->addComponent<engine::BoxCollider2D>();
        pluses.emplace_back(plus);
    }
    for (int k = 0; k < 2; ++k) {
        auto* o = pluses[static_cast<size_t>(k)]->addComponent<OpenSelectorInMiniGames>();
        o->itsDrying = true;
        o->idPluse = k;
        o->mainButtons = pluses;
        o->head = engine::Ref<HeadIconInSelector>(head());
        o->sheet = engine::Ref<engine::Animator>(get<engine::Animator>("IngredientSheet"));
        o->buttonClose = engine::Ref<GameObject>(at("SheetClose"));
        o->ancor = engine::Ref<GameObject>(at("SheetAnchor"));
        openers.push_back(o);
    }
    head()->selectorInMiniGames = engine::Ref<OpenSelectorInMiniGames>(openers[0]);
    // Both slots share the template's record, as this test does not look at which record a commit
    // reaches.
    head()->ingrids = {engine::Ref<IngridInMiniGames>(record()), engine::Ref<IngridInMiniGames>(record())};
    e.frame();

    // Opener 0 is both the slot being filled and the head's way of closing the sheet, the one
    // combination the five-slot test leaves out.
    openers[0]->OpenSelector();
    seconds(1.05);
    tapCard("nettle");
    press("IngredientSheet/Head/Select");
    EXPECT_FALSE(pluses[0]->activeSelf());
    seconds(1.0);
    EXPECT_FALSE(at("SheetClose")->activeSelf());
    EXPECT_TRUE(pluses[1]->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(head()->favi->enabled());
}

TEST_F(Sheet, MortarPresetsByExactName) {
    // The match is exact, case and suffix included: "boldo" gives 3, while "Boldo" and
    // "boldoSpiceMortar" give 228, as does an ingredient without a preset.
    const std::pair<const char*, int> table[] = {
        {"periwinkle", 0}, {"boldo", 3}, {"oyster", 21},  {"honey", 20},
        {"Boldo", 228},    {"", 228},    {"nettle", 228}, {"boldoSpiceMortar", 228}};
    for (const auto& [name, index] : table) EXPECT_EQ(stations::MortarPresetIndex(name), index) << name;

    open();
    head()->itsSpiceMorter = true;
    std::vector<SheetCallRecorder*> boards;
    // The boards are added in index order, so a board's place in selestors is its preset index.
    // Boldo maps to 3, and only the fourth board may receive SetInfo.
    for (int k = 0; k < stations::kMortarPresetCount; ++k) {
        GameObject* b = e->world().createObject("Preset" + std::to_string(k));
        boards.push_back(b->addComponent<SheetCallRecorder>());
        head()->selestors.emplace_back(b);
    }
    prefs.setInt("boldo", 1);
    prefs.setInt("nettle", 1);
    offer({"boldo", "nettle"});
    tapCard("boldo");
    press("IngredientSheet/Head/Select");
    for (int k = 0; k < stations::kMortarPresetCount; ++k)
        EXPECT_EQ(boards[static_cast<size_t>(k)]->setInfo, k == 3 ? 1 : 0) << k;
    EXPECT_EQ(prefs.getInt("boldo"), 0);
}

TEST_F(Sheet, SuccessPanelCountsItsRecordOncePerOpeningAndShowsWithoutOne) {
    open();
    auto* panel = get<OpenSucceedMiniGamePanel>("SucceedPanel");
    auto* veil = get<engine::Image>("SucceedPanel/Veil");

    // Without a record (and before any commit) nothing is counted; the panel shows.
    panel->ingridInMiniGames = {};
    panel->OpenPanel();
    EXPECT_TRUE(at("SucceedPanel/Card")->activeSelf());
    seconds(1.05);
    EXPECT_FLOAT_EQ(veil->color.a, 0.7f);
    EXPECT_FLOAT_EQ(at("SucceedPanel/Card")->transform().localScale().x, 1.2f);
    panel->Close();
    EXPECT_FALSE(at("SucceedPanel/Card")->activeSelf());

    panel->ingridInMiniGames = engine::Ref<IngridInMiniGames>(record());
    panel->OpenPanel();
    EXPECT_FALSE(prefs.hasKey("SpiceMortar")) << "an uncommitted record counts nothing";

    // The key is the ingredient's name followed by nameGame, here "boldoSpiceMortar", so the game
    // name is set before the panel counts.
    record()->nameGame = "SpiceMortar";
    record()->SetParam("boldo", "boldo");
    // Each call counts, even without a Close in between: two openings take the count from 0 to 2.
    panel->OpenPanel();
    panel->OpenPanel();
    EXPECT_EQ(prefs.getInt("boldoSpiceMortar"), 2);
}

TEST_F(Sheet, TheStampLandsAfterThreeQuartersOfASecond) {
    open();
    GameObject* stamp = at("SucceedPanel/Card/Stamp");
    auto* image = stamp->getComponent<engine::Image>();
    at("SucceedPanel/Card")->setActive(true);
    // The three waits add up to 0.7, 0.8 and 1.15 s after the card is switched on: just before the
    // stamp starts, just after it with the scale at 2 and the alpha still rising, and once it is
    // fully visible.
    seconds(0.7);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    seconds(0.1);
    EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 2.f);
    EXPECT_LT(image->color.a, 1.f);
    seconds(0.35);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

// Needs no template, so open() is not called and root stays null; at() and the helpers built on it
// cannot be used here.
TEST_F(Sheet, TheWalletButtonHidesDuringAStationGame) {
    GameObject* wallet = e->world().createObject("WalletButton");
    auto* image = wallet->addComponent<engine::Image>();
    // A static reference, set before the game object exists so that the component finds the button
    // when it starts. The fixture's destructor resets it.
    MoneyController::collider2Dsd = engine::Ref<GameObject>(wallet);
    GameObject* game = e->world().createObject("Game");
    game->addComponent<HidePluseInGames>();
    e.frame();
    // Only the image is switched off, not the wallet object. It returns as soon as the game object
    // is deactivated, with no frame in between.
    EXPECT_FALSE(image->enabled());
    game->setActive(false);
    EXPECT_TRUE(image->enabled());
    // Without a wallet button it only logs.
    MoneyController::collider2Dsd = {};
    // Both the hiding and the restoring path run with the reference cleared. There is nothing to
    // compare; the test passes by getting through them.
    game->setActive(true);
    game->setActive(false);
}

}  // namespace
