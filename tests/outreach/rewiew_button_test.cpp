// The market links of the "rate us" button: the App Store's on Apple
// devices, Google Play's on Android, none elsewhere; the shipped settings
// are addresses the link rule lets open.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "../game_scene_fixture.h"
#include "engine/platform/open_url.h"
#include "outreach/outreach_links.h"
#include "outreach/rewiew_button.h"

namespace {

using namespace tavelle;
using engine::PlatformKind;

// The list of opened addresses is shared by the whole process, so it is cleared both before and
// after each test; otherwise one test would count addresses another had opened.
struct Rewiew : gametest::GameScene {
    Rewiew() : GameScene("rewiew", "Shell", false) { engine::clearOpenedUrls(); }
    ~Rewiew() override { engine::clearOpenedUrls(); }
    // Fills the two link fields straight from the JSON object. A missing key gives an empty string
    // instead of an exception.
    RewiewButton* make(const nlohmann::json& links) {
        auto* b = e->world().createObject("Rate")->addComponent<RewiewButton>();
        b->googlePlayMarket = links.value("marketGooglePlay", "");
        b->appStoreMarket = links.value("marketAppStore", "");
        return b;
    }
};

TEST_F(Rewiew, EachPlatformGetsItsOwnMarketAndTheShippedOnesMayOpen) {
    // Reads the shipped settings through the engine's own data reader; the ASSERT below stops the
    // test before an empty optional is dereferenced.
    const std::optional<std::string> text = e->data().read("Content/links.json");
    ASSERT_TRUE(text);
    const nlohmann::json links = nlohmann::json::parse(*text);
    RewiewButton* b = make(links);
    // Both Apple kinds expect the same App Store link, and Other expects the empty string, which
    // is how MarketLinkFor says there is no market.
    const std::pair<PlatformKind, std::string> rows[] = {
        {PlatformKind::IPhone, links["marketAppStore"]},
        {PlatformKind::MacOS, links["marketAppStore"]},
        {PlatformKind::Android, links["marketGooglePlay"]},
        {PlatformKind::Other, ""},
    };
    for (const auto& [kind, want] : rows) {
        const std::string got = b->MarketLinkFor(kind);
        EXPECT_EQ(got, want) << engine::platformKindName(kind);
        // The empty answer is no address, so the link rule is asked only about real links.
        if (!got.empty()) {
            EXPECT_TRUE(engine::isAllowedUrl(got)) << got;
        }
    }
}

TEST_F(Rewiew, OpenTakesThisDevicesLinkAndNeverAnotherScheme) {
    RewiewButton* b = make({{"marketGooglePlay", "https://market.example/details?id=a"},
                            {"marketAppStore", "https://apps.example/id1?action=write-review"}});
    // Open picks the link for the platform the test runs on, so the expected value comes from
    // currentPlatform too and the test holds on every build.
    b->Open();
    const std::string want = b->MarketLinkFor(engine::currentPlatform());
    if (want.empty()) {
        EXPECT_TRUE(engine::openedUrls().empty()) << "no store application on this platform";
    } else {
        // ASSERT rather than EXPECT, because the next line indexes the list and must not run when
        // it is empty.
        ASSERT_EQ(engine::openedUrls().size(), 1u);
        EXPECT_EQ(engine::openedUrls()[0], want);
    }
    // The store applications' own schemes are not addresses we open, on
    // whichever device the link is for.
    engine::clearOpenedUrls();
    // Both fields change, so Open meets a store scheme whichever of the two links this platform
    // takes.
    b->googlePlayMarket = "market://details?id=a";
    b->appStoreMarket = "itms-apps://apps.example/id1";
    b->Open();
    // On a platform without a store the call above has no link to refuse, so both links are also
    // handed directly to OutreachLinks::Open.
    for (PlatformKind kind : {PlatformKind::Android, PlatformKind::IPhone})
        EXPECT_FALSE(OutreachLinks::Open(b->MarketLinkFor(kind)));
    EXPECT_TRUE(engine::openedUrls().empty());
}

}  // namespace
