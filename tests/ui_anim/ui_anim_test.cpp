// The interface animations: the message fan's card paths and turning
// around mid-way, the one pulse manager of a run, and the stars' cycle.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "ui_anim/open_and_close_massage_wings.h"
#include "ui_anim/stars_show.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace {

using namespace tavelle;
using engine::GameObject;

// Class fields are shared by all objects of a class and would carry over from one test to the
// next, so they are reset on both sides of each test. The destructor's body runs before the member
// e is destroyed, so the engine still exists during the last reset.
struct UiAnim : ::testing::Test {
    enginetest::CoreEngine e{"ui-anim"};
    UiAnim() {
        Game::attach(*e);
        ResetAllClassFields();
    }
    ~UiAnim() override { ResetAllClassFields(); }
    // Counts 60 frames to a second and adds 0.5 to round to the nearest frame: 0.25 gives 15
    // frames and 1.05 gives 63.
    void seconds(double s) { e.frame(static_cast<int>(s * 60 + 0.5)); }
};

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The path is a cubic curve whose weights at the middle are 1/8, 3/8, 3/8 and 1/8. Only the last
// point has x 100, which gives 12.5, while the last three have y 200, which gives 175.
TEST(FanPath, RisesToItsHeightFirstThenSlidesAcross) {
    const glm::vec3 from{0, 0, 0}, to{100, 200, 0};
    expectNear(OpenAndCloseMassageWings::CardPathPoint(from, to, 0.f), from);
    expectNear(OpenAndCloseMassageWings::CardPathPoint(from, to, 1.f), to);
    // Both inner control points sit at (from.x, to.y): at the middle the card
    // has covered 7/8 of the height but only 1/8 of the width.
    expectNear(OpenAndCloseMassageWings::CardPathPoint(from, to, 0.5f), {12.5f, 175.f, 0.f});
}

// Builds a fan with a single card by hand. The fields are filled after addComponent() but before
// the first frame, so the component's first frame already finds them.
struct Fan : UiAnim {
    OpenAndCloseMassageWings* fan = nullptr;
    GameObject* card = nullptr;
    GameObject* other = nullptr;
    GameObject* hint = nullptr;
    Fan() {
        GameObject* root = e->world().createObject("Fan");
        card = e->world().createObject("Card", root);
        other = e->world().createObject("Other", root);
        // The height of 40 lets the tests see that opening moves this object sideways only, to x
        // -600, while it shrinks to nothing.
        other->transform().setLocalPosition({0, 40, 0});
        hint = e->world().createObject("Hint", root);
        fan = root->addComponent<OpenAndCloseMassageWings>();
        fan->_objects = {engine::Ref<GameObject>(card)};
        fan->_positionStart = {{0, 0, 0}};
        fan->_scaleStart = {{1, 1, 1}};
        fan->_positionLast = {{300, 500, 0}};
        fan->_scaleLast = {{2, 2, 2}};
        fan->_enatherMessage = engine::Ref<GameObject>(other);
        fan->_orentation = 1.f;
        fan->_open1 = engine::Ref<GameObject>(hint);
        e.frame();
    }
};

// Opens fully, closes part of the way and opens again. The second opening must take the card's
// present place as its start, or the card would jump back to the closed place first.
TEST_F(Fan, OpeningWhileItClosesStartsFromWhereTheCardsAre) {
    fan->Open();
    seconds(1.05);
    expectNear(card->transform().localPosition(), {300, 500, 0});
    expectNear(card->transform().localScale(), {2, 2, 2});
    expectNear(other->transform().localPosition(), {-600, 40, 0});
    expectNear(other->transform().localScale(), {0, 0, 0});

    fan->Close();
    seconds(0.4);
    const glm::vec3 midway = card->transform().localPosition();
    // Makes sure the card really is between the closed height 0 and the open height 500, as the
    // checks after it would otherwise prove little.
    EXPECT_GT(midway.y, 1.f);
    EXPECT_LT(midway.y, 499.f);

    fan->Open();
    // Open() records the starting places at once, so they can be read before the next frame.
    ASSERT_EQ(fan->_position.size(), 1u);
    expectNear(fan->_position[0], midway);
    e.frame();
    // The closing routine no longer pulls: the card heads for the open place.
    EXPECT_GE(card->transform().localPosition().y, midway.y);
    seconds(1.05);
    expectNear(card->transform().localPosition(), {300, 500, 0});
    EXPECT_TRUE(fan->_itsOpen);
}

TEST_F(Fan, InstantCloseAndTheHint) {
    fan->Open();
    seconds(0.3);
    // Called 0.3 s into the opening, while the card is still on its way. The half second
    // afterwards shows that the broken-off opening no longer moves it.
    fan->FasClose();
    seconds(0.5);
    expectNear(card->transform().localPosition(), {0, 0, 0});
    expectNear(card->transform().localScale(), {1, 1, 1});
    // FasClose() puts the cards back but leaves _itsOpen set, so this call still takes the fan for
    // open and hides the hint. The hint appears only once the flag is cleared by hand.
    fan->OpenClose();
    EXPECT_FALSE(hint->activeSelf()) << "the fan is still marked open";
    fan->_itsOpen = false;
    fan->OpenClose();
    EXPECT_TRUE(hint->activeSelf());
}

// The first manager becomes the shared instance, and a second one removes itself with its object.
// The static calls then work on the first one's list.
TEST_F(UiAnim, OnePulseManagerPerRunLaterOnesDestroyThemselves) {
    GameObject* first = e->world().createObject("Pulse");
    auto* manager = first->addComponent<StaticScalePulseManager>();
    e.frame();
    ASSERT_EQ(StaticScalePulseManager::_instance.get(), manager);

    GameObject* target = e->world().createObject("Target");
    StaticScalePulseManager::AddObjectToPulse(target);
    StaticScalePulseManager::AddObjectToPulse(target);
    EXPECT_EQ(manager->pulsingObjects.size(), 1u) << "adding twice lists once";

    // Held in a Ref because the object is destroyed during the next frame: the Ref then tests as
    // false, where a plain pointer would dangle.
    engine::Ref<GameObject> second(e->world().createObject("Pulse"));
    second->addComponent<StaticScalePulseManager>();
    e.frame();
    EXPECT_FALSE(second) << "the later manager is gone";
    EXPECT_EQ(StaticScalePulseManager::_instance.get(), manager);
    EXPECT_TRUE(e->world().isPersistent(first));

    // The peak of the wave: 1 / 0.75 s after the start, scale 1.2.
    GameObject* stray = e->world().createObject("Stray");
    // The scale of 3 tells the two cases apart: removing an object that is not listed keeps its
    // scale, while removing a listed one sets it to 1.
    stray->transform().setLocalScale({3, 3, 3});
    StaticScalePulseManager::RemoveObjectFromPulse(stray);
    EXPECT_FLOAT_EQ(stray->transform().localScale().x, 3.f) << "never added: left alone";
    StaticScalePulseManager::RemoveObjectFromPulse(target);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.f);
    StaticScalePulseManager::AddObjectToPulse(target);
    StaticScalePulseManager::AddObjectToPulse(stray);
    e.frame();
    EXPECT_GT(target->transform().localScale().x, 1.f) << "objects added before keep pulsing";
    StaticScalePulseManager::RemoveAllObjectFromPulse();
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.f);
    // Goes to 1 and not back to the 3 it had before it was added: the earlier scale is not
    // restored.
    EXPECT_FLOAT_EQ(stray->transform().localScale().x, 1.f);
    EXPECT_TRUE(manager->pulsingObjects.empty());
}

// The wave repeats every 2 / 0.75 s, about 2.67 s. It climbs evenly from 0 to 1 in the first half
// and falls back in the second, so a quarter of the way in, at 0.5 / 0.75 s, it is 0.5.
TEST(PulseWave, TriangleBetweenOneAndOnePointTwo) {
    const std::pair<double, float> table[] = {
        {0.0, 0.f}, {1.0 / 0.75, 1.f}, {2.0 / 0.75, 0.f}, {0.5 / 0.75, 0.5f}, {3.0 / 0.75, 1.f}};
    for (const auto& [t, p] : table) EXPECT_NEAR(StaticScalePulseManager::Wave(t, 0.75f), p, 1e-5f) << t;
}

TEST_F(UiAnim, StarsLightOneByOneThenFlashTheGroupsThenPause) {
    GameObject* root = e->world().createObject("Stars");
    auto* stars = root->addComponent<StarsShow>();
    auto make = [&](const char* name) {
        auto* img = e->world().createObject(name, root)->addComponent<engine::Image>();
        // Every star starts switched off, so a 1 in the pattern can only come from the cycle.
        img->setEnabled(false);
        return engine::Ref<engine::Image>(img);
    };
    stars->stars0 = {make("a"), make("b")};
    stars->stars1 = {make("c")};
    stars->stars2 = {make("d"), make("e")};
    // Writes one digit for each star in the order a, b, c, d, e, so the last two digits are the
    // group stars2.
    auto pattern = [&] {
        std::string s;
        for (auto* group : {&stars->stars0, &stars->stars1, &stars->stars2})
            for (auto& i : *group) s += (*i).enabled() ? '1' : '0';
        return s;
    };
    // Switched off and on after the lists are filled, so that the cycle begins with all five stars
    // in place.
    root->setActive(false);
    root->setActive(true);
    std::vector<std::string> seen;
    e.frame();  // first step after 0.01 s
    seen.push_back(pattern());
    // Nine more samples, 15 frames apart, follow the first one and cover 2.25 s of the cycle.
    for (int k = 0; k < 9; ++k) {
        seconds(0.25);
        seen.push_back(pattern());
    }
    // The stars a, b and c come on in separate samples, d and e together. They go out in the same
    // order, and the last two samples are the dark pause.
    const std::vector<std::string> expected = {"10000", "11000", "11100", "11111", "11111",
                                               "01111", "00111", "00011", "00000", "00000"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
