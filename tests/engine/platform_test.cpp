// Platform services: platform names, which addresses may be opened, and
// the screen's size and orientation.
#include <gtest/gtest.h>

#include <sstream>

#include "core_fixture.h"
#include "engine/app/headless_runner.h"
#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "engine/platform/platform_info.h"
#include "engine/platform/screen_info.h"

namespace {

// Checks the platform helpers by feeding them fixed tables of inputs and comparing the results,
// then repeats the address and screen checks through a real engine or script runner. The list of
// opened addresses and the screen size source are reached without an engine object, so they
// outlive a single test. The tests that touch them therefore clear the list before use and put
// both back at the end.
TEST(Platform, NamesMapToKinds) {
    using engine::PlatformKind;
    // Names outside the three known ones, the empty string included, must fall back to Other
    // rather than fail.
    const std::pair<const char*, PlatformKind> rows[] = {
        {"Android", PlatformKind::Android}, {"iOS", PlatformKind::IPhone},
        {"Mac OS X", PlatformKind::MacOS},  {"Linux", PlatformKind::Other},
        {"Windows", PlatformKind::Other},   {"tvOS", PlatformKind::Other},
        {"", PlatformKind::Other},
    };
    for (auto& [name, kind] : rows) EXPECT_EQ(engine::platformFromName(name), kind) << name;
    EXPECT_EQ(engine::currentPlatform(), PlatformKind::Other) << "this build runs on Linux";
}

TEST(Platform, OnlyWebAndMailAddressesOpen) {
    const std::pair<const char*, bool> rows[] = {
        {"https://example.org/shop?id=1", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"mailto:witch@example.org", true},
        {"mailto:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    // The exact list comparison below would fail on addresses left over from earlier calls.
    engine::clearOpenedUrls();
    engine::LogCapture log;
    for (auto& [url, ok] : rows) {
        EXPECT_EQ(engine::isAllowedUrl(url), ok) << url;
        // Both calls must agree on every row: an address that isAllowedUrl rejects has to come
        // back from openUrl as Refused.
        EXPECT_EQ(engine::openUrl(url, true), ok ? engine::UrlResult::Logged : engine::UrlResult::Refused)
            << url;
    }
    EXPECT_TRUE(log.contains("open-url https://example.org/shop?id=1"));
    EXPECT_TRUE(log.contains("open-url: refused \"file:///etc/passwd\""));
    EXPECT_EQ(engine::openedUrls(),
              (std::vector<std::string>{"https://example.org/shop?id=1", "http://example.org",
                                        "HTTPS://Example.org/", "mailto:witch@example.org"}));

    enginetest::CoreEngine e("url");
    engine::clearOpenedUrls();
    EXPECT_EQ(engine::openUrl(*e, "https://example.org/donate"), engine::UrlResult::Logged)
        << "a headless engine never starts a browser";
    EXPECT_EQ(engine::openedUrls().size(), 1u);
    engine::clearOpenedUrls();
}

TEST(Platform, ScriptsCheckOpenedAddresses) {
    auto dir = enginetest::makeTempDir("url-script");
    engine::EngineConfig c;
    c.dataRoot = dir.string();
    c.prefsInMemory = true;
    c.openWindow = false;
    engine::clearOpenedUrls();
    // Opened before the runner exists, so the first script passes only if starting the runner
    // keeps the list.
    engine::openUrl("https://example.org/privacy", true);
    std::ostringstream out;
    {
        // The inner block destroys the runner before its data folder is deleted.
        engine::HeadlessRunner runner(c, nullptr, out);
        EXPECT_EQ(runner.runScript("expect-open-url https://example.org/privacy\n", "ok.txt"), 0)
            << out.str();
        EXPECT_EQ(runner.runScript("expect-open-url https://example.org/other\n", "bad.txt"), 1);
    }
    EXPECT_NE(out.str().find("no address \"https://example.org/other\" was opened"), std::string::npos)
        << out.str();
    engine::clearOpenedUrls();
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing, so a failed cleanup
    // does not fail the test.
    std::filesystem::remove_all(dir, ec);
}

TEST(Platform, ScreenSizeAndOrientation) {
    EXPECT_EQ(engine::screenInfoForSize(540, 1080).orientation, engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::screenInfoForSize(1920, 1080).orientation, engine::ScreenOrientation::Landscape);
    // A square counts as portrait; landscape needs a width greater than the height.
    EXPECT_EQ(engine::screenInfoForSize(800, 800).orientation, engine::ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(engine::screenInfoForSize(1920, 1080).aspect, 1920.f / 1080.f);
    // Dividing 0 by 0 would give NaN, so an empty screen must report an aspect of 1.
    EXPECT_EQ(engine::screenInfoForSize(0, 0).aspect, 1.f);

    enginetest::CoreEngine e("screen");
    auto s = engine::currentScreen(*e);
    EXPECT_EQ(s.width, e->config().width);
    EXPECT_EQ(s.height, e->config().height);
    // An installed source wins over the configured size: 2048 by 1536 is wider than tall, hence
    // landscape.
    engine::setScreenSizeSource([] { return glm::ivec2(2048, 1536); });
    EXPECT_EQ(engine::currentScreen(*e).orientation, engine::ScreenOrientation::Landscape);
    // Without this reset, later callers in the same process would still see 2048 by 1536.
    engine::setScreenSizeSource(nullptr);
}

}  // namespace
