// The privacy consent of a new game, the links to the store pages, and the
// remote configuration refusing what it must not fetch.
#include <gtest/gtest.h>

#include <string>

#include "../game_scene_fixture.h"
#include "core/store_conventions.h"
#include "engine/input/input_system.h"
#include "engine/platform/open_url.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "outreach/open_game_link.h"
#include "outreach/patreon_scroll.h"
#include "outreach/politic_confedantional.h"
#include "outreach/remote_config.h"

namespace {

using namespace tavelle;

// Plays the consent panel, the store links and the remote fetch against a live scene, then reads
// the results from scene objects, saved preferences and the list of opened addresses. Preferences
// decide whether the consent screen comes up, so a test that wants it out of the way stores the
// agreement before calling open(). The fixture supplies a new player's values and empties the
// address list, which is shared by the whole process.
constexpr const char* kScreen = "PrivacyConsent/Screen";
constexpr const char* kCard = "PrivacyConsent/Screen/Card";

// The opened addresses live outside the fixture, so they are cleared at both ends; otherwise the
// exact counts below would include another test's links.
struct Consent : gametest::GameScene {
    Consent() : GameScene("consent", "Shell") {
        engine::clearOpenedUrls();
        prefs.setInt("TuterCheck", 0);  // a new game: the opening story has not ended
        prefs.setInt("TutorStart", 0);
    }
    ~Consent() override { engine::clearOpenedUrls(); }
    // Gives null when either the object or its component is absent, so callers assert on it before
    // use.
    PoliticConfedantional* consent() {
        engine::GameObject* o = at("PrivacyConsent");
        return o ? o->getComponent<PoliticConfedantional>() : nullptr;
    }
    // A missing button also reads as false, so it is the true results after ticking that prove the
    // path is right.
    bool nextWorks() {
        engine::GameObject* o = at(std::string(kCard) + "/Next");
        return o && o->getComponent<engine::Button>()->interactable;
    }
};

TEST_F(Consent, ANewGameGoesOnOnlyOnceTheBoxIsTicked) {
    open();
    PoliticConfedantional* c = consent();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(shown(kScreen));
    // The box starts empty: going on is refused, and the panel says why.
    EXPECT_FALSE(c->check);
    EXPECT_FALSE(nextWorks());
    EXPECT_TRUE(shown(std::string(kCard) + "/Catcher"));
    c->Refuse();
    c->Next();  // a call while the box is empty changes nothing
    EXPECT_TRUE(shown(std::string(kCard) + "/Hint"));
    EXPECT_TRUE(shown(kScreen));
    EXPECT_EQ(prefs.getInt(PoliticConfedantional::kAcceptedKey), 0);
    // The policy opens from the panel.
    c->Click();
    ASSERT_EQ(engine::openedUrls().size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the address
    // has that prefix.
    EXPECT_EQ(engine::openedUrls()[0].rfind("https://", 0), 0u);
    // Ticking and unticking: the button follows the box.
    c->Check();
    EXPECT_TRUE(nextWorks());
    EXPECT_TRUE(shown(std::string(kCard) + "/Box/Tick"));
    EXPECT_FALSE(shown(std::string(kCard) + "/Hint"));
    // Check flips the box on each call. Three calls leave it ticked, empty, then ticked, which is
    // the state Next needs below.
    c->Check();
    EXPECT_FALSE(nextWorks());
    EXPECT_FALSE(shown(std::string(kCard) + "/Box/Tick"));
    c->Check();
    c->Next();
    EXPECT_FALSE(shown(kScreen));
    EXPECT_EQ(prefs.getInt(PoliticConfedantional::kAcceptedKey), 1);
}

TEST_F(Consent, ATapOnTheAgreementsWordsTicksTheBoxLikeTheBox) {
    open();
    e.frame(2);
    PoliticConfedantional* c = consent();
    ASSERT_NE(c, nullptr);
    // Bounds hold a corner in x and y and a size in z and w: a corner at (10, 20) with size 100 by
    // 40 gives the point (60, 40). A failed ASSERT_NE leaves only this lambda, not the test.
    auto tapCentre = [&](const std::string& path) {
        engine::GameObject* o = at(path);
        ASSERT_NE(o, nullptr);
        const glm::vec4 b = o->getComponent<engine::RectTransform>()->screenBounds();
        const glm::vec2 p{b.x + b.z / 2, b.y + b.w / 2};
        auto* input = e->system<engine::InputSystem>();
        input->pointerDown(p);
        input->pointerUp(p);
        // The caller reads the box only after these frames, so the tap has had time to reach it.
        e.frame(2);
    };
    const std::string words = std::string(kCard) + "/Agree";
    tapCentre(words);
    EXPECT_TRUE(c->check);
    EXPECT_TRUE(nextWorks());
    EXPECT_TRUE(shown(std::string(kCard) + "/Box/Tick"));
    tapCentre(words);
    EXPECT_FALSE(c->check);
    EXPECT_FALSE(nextWorks());
    tapCentre(std::string(kCard) + "/Box");
    EXPECT_TRUE(c->check);
}

TEST_F(Consent, TheAgreementIsAskedOnceAndOutlivesTheLessonsFreshStart) {
    // The question is due while accepted is 0 and TuterCheck is below 2: the pair 1, 0 still asks,
    // while 0, 1 and 2, 0 do not.
    struct Case {
        const char* what;
        int tuterCheck;
        int accepted;
        bool asked;
    } cases[] = {
        {"new game", 0, 0, true},
        {"story half-way", 1, 0, true},
        {"new game, agreed", 0, 1, false},
        {"story over", 2, 0, false},
    };
    for (const Case& k : cases) {
        prefs.setInt("TuterCheck", k.tuterCheck);
        prefs.setInt(PoliticConfedantional::kAcceptedKey, k.accepted);
        EXPECT_EQ(PoliticConfedantional::Needed(), k.asked) << k.what;
    }
    // The lesson's fresh start deletes the save but keeps the agreement.
    prefs.setInt(PoliticConfedantional::kAcceptedKey, 1);
    // 777 is only a marker: the check after the restart asks that it be gone, whatever sum a fresh
    // save starts with.
    prefs.setInt("PlayerMoneyCoins", 777);
    RestartStoreForTutorial();
    EXPECT_EQ(prefs.getInt(PoliticConfedantional::kAcceptedKey), 1);
    EXPECT_NE(prefs.getInt("PlayerMoneyCoins"), 777);
    // The last table row left 2 here, which hides the screen by itself. Back at 0, only the stored
    // agreement can keep it away.
    prefs.setInt("TuterCheck", 0);
    open();
    EXPECT_FALSE(shown(kScreen));
}

TEST_F(Consent, StorePagesOpenForThisDeviceAndSocialOnesFollowTheLanguage) {
    prefs.setInt(PoliticConfedantional::kAcceptedKey, 1);
    open();
    engine::GameObject* o = e->world().createObject("Other");
    o->addComponent<engine::Button>();
    auto* game = o->addComponent<OpenGameLink>();
    game->googlePlay = "https://play.example/other";
    game->appStore = "https://apps.example/other";
    game->social = true;
    e.frame();
    EXPECT_EQ(game->url, "https://play.example/other") << "this build is not an Apple device";
    // With social set, Ukrainian keeps the link shut and German opens it, through the same button
    // and address.
    prefs.setString("LangName", "ua_UA");
    o->getComponent<engine::Button>()->press();
    EXPECT_TRUE(engine::openedUrls().empty());
    prefs.setString("LangName", "de_DE");
    o->getComponent<engine::Button>()->press();
    // Added after the last press, so the two addresses counted below are one from that press and
    // one from Open.
    auto* rate = o->addComponent<ReviewButton>();
    rate->googlePlay = "https://play.example/this";
    rate->appStore = "https://apps.example/this";
    rate->Open();
    ASSERT_EQ(engine::openedUrls().size(), 2u);
    EXPECT_EQ(engine::openedUrls()[0], "https://play.example/other");
    EXPECT_EQ(engine::openedUrls()[1], "https://play.example/this");
}

TEST_F(Consent, AnAddressThatIsNotHttpsIsNeverFetchedAndTheStoredListStays) {
    prefs.setInt(PoliticConfedantional::kAcceptedKey, 1);
    open();
    prefs.setString("Patrons", "Kept,Names");
    for (const char* address : {"http://config.example/app.json", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        RemoteConfig::addressOverride = address;  // the build's own fetch, which refuses these
        RemoteConfig::timeoutOverride = 30;
        engine::GameObject* o = e->world().createObject("Loader");
        auto* loader = o->addComponent<PatreonScroll>();
        loader->itsLoader = true;
        bool answered = false;
        // Only a null answer sets the flag. A parsed document would leave it false, the loop would
        // run out its 600 frames and the expectation would fail instead of hanging.
        RemoteConfig::Fetch(*loader, [&](const nlohmann::json* v) { answered = v == nullptr; });
        // The refusal comes back at once, long before the timeout.
        for (int k = 0; k < 600 && !answered; ++k) e.frame();
        EXPECT_TRUE(answered);
        EXPECT_EQ(prefs.getString("Patrons"), "Kept,Names");
        // The asker goes before the flag captured by reference leaves scope, and the next address
        // gets a fresh one.
        e->world().destroy(o);
        e.frame();
    }
}

}  // namespace
