// Inventory lists: rows from the template, counts, station signs, a broken
// card among good ones, reopening, row visibility, and the card tap.
#include <gtest/gtest.h>

#include "../shell/localization_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "garden/active_mark.h"
#include "garden/card_get_to_inventar_or_selector.h"
#include "garden/choice_item_in_selector.h"
#include "garden/load_inventar.h"
#include "garden/set_pos_types.h"
#include "garden/unload_images_inventar.h"
#include "stations/head_icon_in_selector.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// A null object or a missing label gives a marker text instead of a null access, so a broken
// lookup fails its comparison and names the cause.
std::string labelOf(GameObject* o) {
    auto* t = o ? o->getComponent<engine::TextLabel>() : nullptr;
    return t ? t->text : "<no label>";
}

// Builds a small inventory by hand: a four-slot row template, two anchors, a closed list and the
// Content object that receives the rows. A card sits in a slot, the slot in a row and the row in
// Content, so Content, which carries the choice component, is the card's grandparent; the card tap
// relies on that depth.
struct Inventory : l10ntest::LocalizationTest {
    GameObject* content = nullptr;
    GameObject* rowTemplate = nullptr;
    GameObject* listObject = nullptr;
    LoadInventar* list = nullptr;
    ChoiceItemInSelector* choice = nullptr;

    Inventory() {
        // The gaps here matter to the tests: willow has no text in any form, nettleDrying has none
        // but nettle does, and hypoxia has different texts raw and steamed, so a test can tell
        // which of the two names a card took.
        e.write("Localization/en_US/ingredients.json",
                l10ntest::languageFile({{"hypoxia", "Hypoxis"},
                                        {"hypoxiaDoubleBoiler", "Steamed Hypoxis"},
                                        {"Muscat", "Nutmeg"},
                                        {"MuscatCoffeeGrinder", "Ground Nutmeg"},
                                        {"nettle", "Nettle"},
                                        {"barosma", "Barosma"},
                                        {"Pine", "Pine cone"}}));
        prefs.setString("LangName", "en_US");
        manager({"ingredients"});

        // Components are added and wired while the lifecycle is held; wake(root) at the end lets
        // them start with their references in place.
        world.holdLifecycle();
        auto* root = world.createObject("Sheet");
        content = world.createObject("Content", world.createObject("Viewport", root));
        choice = content->addComponent<ChoiceItemInSelector>();
        rowTemplate = world.createObject("Row", root);
        rowTemplate->addComponent<UnloadImagesInventar>();
        for (int k = 0; k < 4; ++k) addSlot(rowTemplate, "Card" + std::to_string(k), true);
        // The template stays off and sits outside Content, so rows() does not count it.
        rowTemplate->setActive(false);
        auto* up = world.createObject("AncorUp", root);
        auto* down = world.createObject("AncorDown", root);
        listObject = world.createObject("List", root);
        list = listObject->addComponent<LoadInventar>();
        list->strings.reset(rowTemplate);
        list->parant.reset(content);
        list->AncorUp.reset(up);
        list->AncorDown.reset(down);
        // Four distinct badge names, so a sign picked for the wrong station shows up as a wrong
        // sprite.
        list->doubleBoiler = "badge_DoubleBoiler";
        list->coffeeGrinder = "badge_CoffeeGrinder";
        list->spiceMortar = "badge_SpiceMortar";
        list->drying = "badge_Drying";
        listObject->setActive(false);  // opened by the tests
        wake(root);
    }

    // Makes one slot with its card fully wired and everything visible switched off: the slot,
    // icon, button, badge and sign. Whatever a test later finds switched on was therefore switched
    // on by the code under test. It is static and takes the row, so it also serves for a card
    // outside the list.
    static GameObject* addSlot(GameObject* row, const std::string& name, bool withName) {
        auto& w = row->world();
        auto* slot = w.createObject(name, row);
        auto* card = slot->addComponent<CardGetToInventarOrSelector>();
        slot->addComponent<ActiveMark>();
        auto* icon = w.createObject("Icon", slot);
        card->image.reset(icon->addComponent<engine::Image>());
        icon->addComponent<engine::Button>()->setEnabled(false);
        card->image->setEnabled(false);
        auto* badge = w.createObject("Badge", slot);
        card->countDown.reset(badge);
        auto* count = w.createObject("Count", badge);
        count->addComponent<engine::TextLabel>();
        card->countPress.reset(count);
        badge->setActive(false);
        if (withName) {
            auto* label = w.createObject("Name", slot);
            label->addComponent<engine::TextLabel>();
            // The reference is set only when the label exists; a slot made without a name leaves
            // nameFlower empty.
            card->nameFlower.reset(label);
        }
        auto* sign = w.createObject("Sign", slot);
        card->sign.reset(sign->addComponent<engine::Image>());
        sign->setActive(false);
        slot->setActive(false);
        return slot;
    }

    // Both lists must be in place before the object is activated, because activation is what fills
    // the rows. The two run in parallel: the icon at an index belongs to the identifier at the
    // same index.
    void open(std::vector<std::string> ids, std::vector<std::string> icons) {
        list->designations = std::move(ids);
        list->favicons = std::move(icons);
        listObject->setActive(true);
    }
    std::vector<GameObject*> rows() const {
        std::vector<GameObject*> out;
        // A row being destroyed can still be among the children until the destruction is carried
        // out, so those are passed over. The returned pointers are borrowed from the world and go
        // stale once the list closes.
        for (auto& r : content->children())
            if (!r->isPendingDestroy()) out.push_back(r.get());
        return out;
    }
    // Slot k must exist in the row. The result is null when the slot carries no card component,
    // which the broken-card test brings about on purpose.
    static CardGetToInventarOrSelector* card(GameObject* row, int k) {
        return row->child(static_cast<size_t>(k))->getComponent<CardGetToInventarOrSelector>();
    }
};

// Seven identifiers go in; the counts 0 and -3 drop two of them, and the remaining five fill four
// slots and then one slot of a second row.
TEST_F(Inventory, FiveShownItemsInAFourSlotTemplateMakeTwoRows) {
    prefs.setInt("nettle", 2);
    prefs.setInt("barosma", 0);  // not listed
    prefs.setInt("boldo", -3);   // not listed
    prefs.setInt("Pine", 1);
    prefs.setInt("hypoxia", 4);
    prefs.setInt("Muscat", 7);
    prefs.setInt("willow", 1);  // no icon configured for it
    open({"nettle", "barosma", "boldo", "Pine", "hypoxia", "Muscat", "willow"},
         {"nettle", "barosma", "boldo", "Pine", "hypoxia", "Muscat"});

    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->transform().localScale(), glm::vec3(0.97f));
    auto* unload = r[0]->getComponent<UnloadImagesInventar>();
    EXPECT_EQ(unload->AncorUp.get(), list->AncorUp.get());
    EXPECT_EQ(unload->AncorDown.get(), list->AncorDown.get());

    // The dropped identifiers leave no gap: Pine is at index 3 of the input but lands in slot 1.
    // Its sprite must still be Pine, so the icon has to follow the identifier's index and not the
    // slot's.
    const char* first[] = {"nettle", "Pine", "hypoxia", "Muscat"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(first[k]);
        auto* c = card(r[0], k);
        EXPECT_EQ(c->desName, first[k]);
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_TRUE(c->getComponent<ActiveMark>()->active);
        EXPECT_TRUE(c->image->enabled());
        EXPECT_EQ(c->image->sprite, first[k]);
        EXPECT_EQ(c->image->color, glm::vec4(1.f));
        EXPECT_TRUE(c->image->gameObject()->getComponent<engine::Button>()->enabled());
        EXPECT_TRUE(c->countDown->activeSelf());
    }
    EXPECT_EQ(labelOf(card(r[0], 0)->countPress.get()), "2");
    EXPECT_EQ(labelOf(card(r[0], 3)->countPress.get()), "7");
    EXPECT_EQ(labelOf(card(r[0], 3)->nameFlower.get()), "Nutmeg");

    // The second row holds one card; its other slots stay as the template has them.
    auto* last = card(r[1], 0);
    // Willow is at index 6 while the icon list ends at index 5, so there is no icon to look up for
    // it.
    EXPECT_EQ(last->desName, "willow");
    EXPECT_FALSE(last->image->enabled()) << "no icon in the table: none shown";
    EXPECT_EQ(labelOf(last->countPress.get()), "1") << "the rest of the card is still filled";
    for (int k = 1; k < 4; ++k) {
        EXPECT_FALSE(r[1]->child(static_cast<size_t>(k))->activeSelf());
        EXPECT_FALSE(card(r[1], k)->getComponent<ActiveMark>()->active);
        EXPECT_TRUE(card(r[1], k)->desName.empty());
    }
}

// The station ending of an identifier picks the sign, and the name shown is that of the identifier
// without the ending. hypoxiaDoubleBoiler has a text of its own, "Steamed Hypoxis", yet its card
// must read "Hypoxis".
TEST_F(Inventory, StationSignAndTheRawIngredientsName) {
    const char* ids[] = {"hypoxiaDoubleBoiler", "MuscatCoffeeGrinder", "nettleDrying", "barosmaSpiceMortar",
                         "Pine"};
    for (auto* id : ids) prefs.setInt(id, 1);
    // The braces hold two pointers into the array, which selects the vector's range constructor:
    // five strings, not two.
    open({ids, ids + 5}, {ids, ids + 5});
    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    struct Want {
        int row, slot;
        const char* sign;  // nullptr: hidden
        const char* name;
    };
    // Five items at four to a row put Pine at row 1, slot 0. It has no station ending, so its sign
    // must stay hidden.
    const Want want[] = {{0, 0, "badge_DoubleBoiler", "Hypoxis"},
                         {0, 1, "badge_CoffeeGrinder", "Nutmeg"},
                         {0, 2, "badge_Drying", "Nettle"},
                         {0, 3, "badge_SpiceMortar", "Barosma"},
                         {1, 0, nullptr, "Pine cone"}};
    for (auto& w : want) {
        auto* c = card(r[static_cast<size_t>(w.row)], w.slot);
        SCOPED_TRACE(c->desName);
        EXPECT_EQ(labelOf(c->nameFlower.get()), w.name);
        EXPECT_EQ(c->sign->gameObject()->activeSelf(), w.sign != nullptr);
        if (w.sign) {
            EXPECT_EQ(c->sign->sprite, w.sign);
        }
    }
}

TEST_F(Inventory, ABrokenCardDoesNotStopTheList) {
    // The second slot has no name label and the template's third slot no card
    // at all; "nettleDrying" has no text of its own (only "nettle" has).
    world.destroy(rowTemplate->child(1)->find("Name"));
    // The reference is cleared along with the label it pointed to, so the card is left with no
    // name label at all.
    card(rowTemplate, 1)->nameFlower.reset();
    world.destroy(rowTemplate->child(2)->getComponent<CardGetToInventarOrSelector>());
    // Lets the two destructions take effect before the list copies the template; otherwise the
    // rows could still carry the removed parts.
    e.frame();
    const char* ids[] = {"willowSpiceMortar", "hypoxia", "Pine", "nettleDrying"};
    for (auto* id : ids) prefs.setInt(id, 3);
    // Four identifiers meet four slots, the third without a card. Pine's turn is used up by that
    // slot: nettleDrying is still expected in slot 3 and no second row appears.
    open({ids, ids + 4}, {ids, ids + 4});
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    auto* c0 = card(r[0], 0);
    EXPECT_EQ(c0->desName, "willowSpiceMortar") << "neither it nor its raw name has a text";
    EXPECT_TRUE(c0->sign->gameObject()->activeSelf()) << "the sign still shows";
    EXPECT_EQ(card(r[0], 1)->desName, "hypoxia");
    EXPECT_EQ(labelOf(card(r[0], 3)->nameFlower.get()), "Nettle");
    EXPECT_EQ(card(r[0], 3)->sign->sprite, "badge_Drying");
}

// The rows are made from the stored counts at opening, so changes made while the list is closed
// must show the next time it opens.
TEST_F(Inventory, RebuiltFromTheStoreOnEveryOpening) {
    prefs.setInt("nettle", 1);
    open({"nettle", "Pine", "hypoxia"}, {"nettle", "Pine", "hypoxia"});
    EXPECT_EQ(rows().size(), 1u);
    listObject->setActive(false);
    // One frame carries out the destruction that closing asked for.
    e.frame();
    EXPECT_TRUE(rows().empty()) << "closing destroys the rows";

    // Nettle goes from 1 to 0 and drops out, and Pine goes from 0 to 5 in five steps. On reopening
    // Pine therefore moves up to slot 0, hypoxia follows in slot 1 and slot 2 stays off.
    LoadInventar::AddOrTakeCount("nettle", -1);
    for (int k = 0; k < 5; ++k) LoadInventar::AddOrTakeCount("Pine", 1);
    prefs.setInt("hypoxia", 2);
    listObject->setActive(true);
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(card(r[0], 0)->desName, "Pine");
    EXPECT_EQ(labelOf(card(r[0], 0)->countPress.get()), "5");
    EXPECT_EQ(card(r[0], 1)->desName, "hypoxia");
    EXPECT_FALSE(r[0]->child(2)->activeSelf());
}

// A count may go negative, as the store keeps a debt, but a sum past either end of the int range
// stays at that end instead of wrapping round.
TEST_F(Inventory, CountsGoBelowZeroAndStopAtTheEndsOfTheirRange) {
    EXPECT_EQ(LoadInventar::GetCount("dill"), 0);
    LoadInventar::AddOrTakeCount("dill", -1);
    // The default of 99 tells a stored -1 from a key that was not written.
    EXPECT_EQ(prefs.getInt("dill", 99), -1);
    // -1 plus -32768 is -32769. Read as unsigned, the same 16 bits would add 32768 and give 32767.
    LoadInventar::AddOrTakeCount("dill", int16_t(-32768));
    EXPECT_EQ(LoadInventar::GetCount("dill"), -32769) << "sign-extended 16-bit amount";
    prefs.setInt("dill", 2147483647);
    LoadInventar::AddOrTakeCount("dill", 1);
    EXPECT_EQ(LoadInventar::GetCount("dill"), 2147483647) << "a harvest at the top keeps the top";
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int before
    // the minus sign is applied.
    prefs.setInt("dill", -2147483647 - 1);
    LoadInventar::AddOrTakeCount("dill", int16_t(-5));
    EXPECT_EQ(LoadInventar::GetCount("dill"), -2147483647 - 1);
}

// Calls Apply directly with a height and the two bounds, so the result does not depend on where
// the layout puts the row.
TEST_F(Inventory, RowsOutsideTheAnchorsSwitchTheirSlotsOff) {
    prefs.setInt("nettle", 1);
    prefs.setInt("Pine", 1);
    open({"nettle", "Pine"}, {"nettle", "Pine"});
    GameObject* row = rows().at(0);
    auto* unload = row->getComponent<UnloadImagesInventar>();
    for (float y : {-100.f, 0.f, 100.f, 250.f}) {  // the bounds themselves are outside
        unload->Apply(y, 0.f, 100.f);
        for (auto& slot : row->children()) EXPECT_FALSE(slot->activeSelf()) << y;
    }
    // Coming back between the bounds must restore just the two slots in use. Their marks tell them
    // apart, since by now the four slots are equally switched off.
    unload->Apply(50.f, 0.f, 100.f);
    EXPECT_TRUE(row->child(0)->activeSelf());
    EXPECT_TRUE(row->child(1)->activeSelf());
    EXPECT_FALSE(row->child(2)->activeSelf()) << "unused slots stay off";
    EXPECT_TRUE(row->activeSelf());

    // With the marks cleared, the same height that showed the row a moment ago has nothing left to
    // show.
    for (auto& slot : row->children()) slot->getComponent<ActiveMark>()->active = false;
    unload->Apply(50.f, 0.f, 100.f);
    EXPECT_FALSE(row->activeSelf()) << "a row without a used slot switches itself off";
}

// The cauldron's head as the tap sees it.
class RecordingHead : public IngredientCardTarget {
public:
    // Hold the arguments of the latest call; an empty name means that no tap has arrived since the
    // start or the last clear.
    std::string favicon, name;
    void SetInformation(const std::string& f, const std::string& n) override {
        favicon = f;
        name = n;
    }
};

TEST_F(Inventory, CardTapGoesToTheHeadNamedTwoLevelsUp) {
    prefs.setInt("hypoxiaDoubleBoiler", 1);
    auto* headObject = world.createObject("Head");
    auto* head = headObject->addComponent<HeadIconInSelector>();
    auto* cauldron = world.createObject("Cauldron")->addComponent<RecordingHead>();
    // Both targets are wired from the outset, so the flags alone decide which of them receives the
    // tap.
    choice->headIcon.reset(head);
    choice->cauldronHead.reset(cauldron);
    // The icon name differs from the identifier, so swapping the two arguments on the way to the
    // head would be noticed.
    open({"hypoxiaDoubleBoiler"}, {"icon_hypoxia_steamed"});
    auto* c = card(rows().at(0), 0);

    c->SetInform();  // neither flag: nothing
    EXPECT_TRUE(head->nameFlower.empty());
    EXPECT_TRUE(cauldron->name.empty());

    choice->ItsCauldron = true;
    c->SetInform();
    EXPECT_EQ(cauldron->name, "hypoxiaDoubleBoiler");
    EXPECT_EQ(cauldron->favicon, "icon_hypoxia_steamed");
    EXPECT_TRUE(head->nameFlower.empty());

    choice->ItsSelector = true;  // the selector wins
    // Without this the name left from the previous tap would look like a second delivery to the
    // cauldron.
    cauldron->name.clear();
    c->SetInform();
    EXPECT_EQ(head->nameFlower, "hypoxiaDoubleBoiler");
    EXPECT_TRUE(cauldron->name.empty());

    // A card whose grandparent has no choice context only logs.
    auto* loose = Inventory::addSlot(world.createObject("Loose"), "Card", true);
    // The card's parent is Loose, which was created without a parent, so there is no grandparent
    // to ask. Nothing is asserted afterwards; the call just has to return.
    loose->getComponent<CardGetToInventarOrSelector>()->SetInform();
}

TEST_F(Inventory, HeadCardBackFollowsTheGroup) {
    world.holdLifecycle();
    auto* o = world.createObject("Head");
    auto* head = o->addComponent<HeadIconInSelector>();
    // names and favicons are matched by index, so hypoxiaDoubleBoiler at index 5 takes the icon
    // hypoxia.
    head->names = {"barosma", "honey", "figs", "dill", "Pine", "hypoxiaDoubleBoiler"};
    head->favicons = {"barosma", "honey", "figs", "dill", "Pine", "hypoxia"};
    head->backCards = {"cardback_herbs", "cardback_mushrooms", "cardback_berries", "cardback_spices",
                       "cardback_nuts_cones"};
    auto* nameInCard = world.createObject("Name", o);
    nameInCard->addComponent<engine::TextLabel>();
    head->nameInCard.reset(nameInCard);
    head->backCard.reset(world.createObject("Back", o)->addComponent<engine::Image>());
    head->backCardFavicon.reset(world.createObject("Icon", o)->addComponent<engine::Image>());
    wake(o);

    // The order counts: the last case expects the back that Pine left behind, so it has to come
    // straight after Pine.
    const std::pair<const char*, const char*> cases[] = {
        {"barosma", "cardback_herbs"},
        {"honey", "cardback_mushrooms"},
        {"figs", "cardback_berries"},
        {"dill", "cardback_spices"},
        {"Pine", "cardback_nuts_cones"},
        {"hypoxiaDoubleBoiler", "cardback_nuts_cones"},  // outside the table: the back stays
    };
    for (auto& [name, back] : cases) {
        head->SetCardImage(name);
        EXPECT_EQ(head->backCard->sprite, back) << name;
    }
    // These look at the last case of the loop. The head shows the prepared item's own text, where
    // a card in the list would show the raw ingredient's name.
    EXPECT_EQ(head->backCardFavicon->sprite, "hypoxia");
    EXPECT_EQ(labelOf(nameInCard), "Steamed Hypoxis");

    // In this mode the icon still changes but the back does not: barosma would otherwise bring
    // cardback_herbs.
    head->itsCouldron = true;
    head->SetCardImage("barosma");
    EXPECT_EQ(head->backCardFavicon->sprite, "barosma");
    EXPECT_EQ(head->backCard->sprite, "cardback_nuts_cones") << "the cauldron's card has no back";

    // itsCouldron is still set here, and the drying flag must win: honey changes nothing and
    // barosma's icon stays.
    head->itsDrying = true;
    head->SetCardImage("honey");
    EXPECT_EQ(head->backCardFavicon->sprite, "barosma") << "the drying rack's head shows no big card";
}

// Parking lowers y by 20000 and sets z to 0, so 7 becomes -19993 while x stays 5. The steps share
// one panel, and each starts from the position the previous one left.
TEST(SetPosTypesTest, ParksAndBringsBack) {
    engine::World w;
    auto* panel = w.createObject("Panel");
    panel->transform().setLocalPosition({5.f, 7.f, 3.f});
    auto* helper = w.createObject("Helper")->addComponent<SetPosTypes>();
    helper->gmobj.reset(panel);
    helper->SetPos();
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(5.f, -19993.f, 0.f));
    // With X set, x takes the value of len and y is left alone; lowering it again would give
    // -39993.
    helper->X = true;
    helper->len = 12.f;
    helper->SetPos();
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(12.f, -19993.f, 0.f));
    // The overload with a height sets y outright, which brings the panel back. The static call
    // then parks it from there: 40 - 20000 = -19960.
    helper->SetPos(40.f);
    EXPECT_EQ(panel->transform().localPosition().y, 40.f);
    SetPosTypes::SetPosStatic(panel);
    EXPECT_EQ(panel->transform().localPosition().y, -19960.f);

    auto* self = w.createObject("Self");
    // Switched off first so that thisObject is set before the component starts; activation alone
    // then parks the object, from 0 to -20000.
    self->setActive(false);
    auto* own = self->addComponent<SetPosTypes>();
    own->thisObject = true;
    self->setActive(true);
    EXPECT_EQ(self->transform().localPosition().y, -20000.f);
}

}  // namespace
