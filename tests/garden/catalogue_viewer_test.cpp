// The catalogue viewer: slides fill the big card and its route, the pager
// wraps at both ends and reads a page's slides.
#include <gtest/gtest.h>

#include "../shell/localization_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "garden/load_favicon_herbs.h"
#include "garden/switch_next_herbs.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// Drives the herb pager and its slides on a small hand-built object tree instead of a shipped
// scene. The fixture writes the texts, builds a card, five routes and three slides, and wakes the
// tree while the viewer is still inactive. Activating the viewer then selects the first slide.
// Paging, or SetInfo on a slide, fills the shared card and switches the routes, and the tests read
// the result back from the card's children by position.
std::string labelOf(GameObject* o) { return o->getComponent<engine::TextLabel>()->text; }

// The raw pointers only refer to objects of the fixture's world, which owns them. The tests change
// the same objects that the constructor wired up.
struct Viewer : l10ntest::LocalizationTest {
    GameObject* viewer = nullptr;
    GameObject* bigCard = nullptr;
    GameObject* road = nullptr;
    SwitchNextHerbs* pager = nullptr;
    std::vector<GameObject*> slides;

    Viewer() {
        // The texts must be on disk and the language chosen before the manager is created for
        // "ingredients". A description is stored under the name plus "Desc".
        e.write("Localization/en_US/ingredients.json",
                l10ntest::languageFile({{"barosma", "Barosma"},
                                        {"barosmaDesc", "Smells of blackcurrant."},
                                        {"nutMuscat", "Nutmeg"},
                                        {"nutMuscatDesc", "A warm nut."},
                                        {"conesPine", "Pine cone"},
                                        {"conesPineDesc", "Sticky and kind."}}));
        prefs.setString("LangName", "en_US");
        manager({"ingredients"});
        // Lifecycle calls are held while the tree is half built; wake at the end comes after the
        // references between pager, slides and card are set.
        world.holdLifecycle();
        viewer = world.createObject("Viewer");
        // Left inactive so that each test decides when the viewer opens.
        viewer->setActive(false);
        bigCard = world.createObject("BigCard", viewer);
        // Creation order matters: Back, Picture, Name and Description become children 0 to 3 of
        // the card, and they are read by those numbers.
        for (const char* part : {"Back", "Picture"})
            world.createObject(part, bigCard)->addComponent<engine::Image>();
        for (const char* part : {"Name", "Description"})
            world.createObject(part, bigCard)->addComponent<engine::TextLabel>();
        road = world.createObject("Road", viewer);
        // A route's child position is its route index, so Route3 is the one for index 3.
        for (int k = 0; k < 5; ++k) world.createObject("Route" + std::to_string(k), road);
        pager = viewer->addComponent<SwitchNextHerbs>();
        pager->left.reset(world.createObject("Left", viewer));
        pager->right.reset(world.createObject("Right", viewer));
        // Starts hidden so that the opening test can see the pager switch it on.
        pager->left->setActive(false);
        const std::pair<const char*, const char*> herbs[] = {{"barosma", "cardback_herbs"},
                                                             {"nutMuscat", "cardback_nuts_cones"},
                                                             {"conesPine", "cardback_nuts_cones"}};
        for (int k = 0; k < 3; ++k)
            slides.push_back(slide(world.createObject("Slides", viewer), herbs[k].first, herbs[k].second, k));
        for (auto* s : slides) pager->slidsStart.emplace_back(s);
        wake(viewer);
    }
    // Builds one slide wired to the shared card and road. The id has to equal the slide's place in
    // the pager's list, because a tap on the slide moves the pager's count to it.
    GameObject* slide(GameObject* parent, const std::string& name, const std::string& back, int id) {
        auto* o = world.createObject("Slide_" + name, parent);
        o->addComponent<engine::Image>()->sprite = name + "_icon";
        auto* h = o->addComponent<LoadFaviconHerbs>();
        h->bigCard.reset(bigCard);
        h->nameFlower = name;
        h->cardBack = back;
        h->id = id;
        h->_roadCard.reset(road);
        return o;
    }
    // Gives the index of the one active route, -1 when none is active and -2 when several are, so
    // a route left on from the previous slide fails the check. It reads each route's own flag,
    // whatever the state of its parents.
    int shownRoute() const {
        int shown = -1, n = 0;
        for (size_t k = 0; k < road->childCount(); ++k)
            if (road->child(k)->activeSelf()) shown = static_cast<int>(k), ++n;
        return n > 1 ? -2 : shown;
    }
    std::string shownName() const { return labelOf(bigCard->child(2)); }
};

TEST_F(Viewer, OpeningShowsTheFirstSlideAndPagingWraps) {
    viewer->setActive(true);
    EXPECT_TRUE(pager->left->activeSelf());
    EXPECT_EQ(pager->count, 0);
    EXPECT_EQ(shownName(), "Barosma");
    EXPECT_EQ(labelOf(bigCard->child(3)), "Smells of blackcurrant.");
    EXPECT_EQ(bigCard->child(0)->getComponent<engine::Image>()->sprite, "cardback_herbs");
    EXPECT_EQ(bigCard->child(1)->getComponent<engine::Image>()->sprite, "barosma_icon");
    EXPECT_EQ(shownRoute(), 0) << "spice mortar";

    // With three slides the step from 0 by -1 lands on 2, and the step from 2 by 1 lands on 0.
    pager->Next(-1);  // back from the first: the last
    EXPECT_EQ(pager->count, 2);
    EXPECT_EQ(shownName(), "Pine cone");
    EXPECT_EQ(shownRoute(), 4) << "no station";
    pager->Next(1);  // forward from the last: the first
    EXPECT_EQ(pager->count, 0);
    EXPECT_EQ(shownName(), "Barosma");
    pager->Next(1);
    EXPECT_EQ(shownName(), "Nutmeg");
    EXPECT_EQ(shownRoute(), 3) << "coffee grinder";

    // A tap on a slide moves the pager there too.
    slides[2]->getComponent<LoadFaviconHerbs>()->SetInfo();
    EXPECT_EQ(pager->count, 2);
}

TEST_F(Viewer, ANameOutsideTheRouteTableHidesEveryRoute) {
    viewer->setActive(true);
    auto* h = slides[1]->getComponent<LoadFaviconHerbs>();
    // SetInfo reads the name at the time of the call, so changing the field after opening is
    // enough. "Muscat" has neither a route nor a text in the language file.
    h->nameFlower = "Muscat";  // the identifier, not the catalogue name
    h->SetInfo();
    EXPECT_EQ(shownRoute(), -1);
    EXPECT_EQ(shownName(), "Muscat") << "no text: the key is shown and logged";
}

TEST_F(Viewer, PageSlidesAreReadColumnByColumn) {
    viewer->setActive(true);
    // page / view / columns / cells / entries / slide
    auto* page = world.createObject("Page");
    auto* columns = world.createObject("Columns", world.createObject("View", page));
    // Indexed by column, then row. Read down the columns the slides are conesPine, barosma,
    // nutMuscat, conesPine; read across the rows, position 2 would be barosma instead.
    const char* names[2][2] = {{"conesPine", "barosma"}, {"nutMuscat", "conesPine"}};
    for (int c = 0; c < 2; ++c) {
        auto* column = world.createObject("Column", columns);
        for (int r = 0; r < 2; ++r)
            slide(world.createObject("Entry", world.createObject("Cell", column)), names[c][r], "",
                  c * 2 + r);
    }
    // Moves the count to 1 first, so the 0 expected after SetSlides proves a reset.
    pager->Next(1);
    pager->SetSlides(page);
    ASSERT_EQ(pager->slids.size(), 4u);
    EXPECT_EQ(pager->count, 0);
    EXPECT_EQ(shownName(), "Pine cone");
    pager->Next(-1);
    EXPECT_EQ(pager->count, 3);
    // From 3 back to 2, the top of the second column, which tells the two reading orders apart.
    pager->Next(-1);
    EXPECT_EQ(shownName(), "Nutmeg");

    pager->SetSlides(nullptr);  // logged, nothing to page through
    // Paging an empty list must return without touching a slide.
    pager->Next(1);
    EXPECT_TRUE(pager->slids.empty());
}

}  // namespace
