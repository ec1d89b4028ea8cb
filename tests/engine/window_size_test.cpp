// The first window on a desktop: the phone's shape, fitted to the display's
// usable area, and the size remembered for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core_fixture.h"
#include "engine/render/window_size.h"

namespace {

using engine::fitWindowToDisplay;

TEST(WindowSize, FitsTheUsableAreaKeepingTheShape) {
    struct Case {
        const char* display;
        glm::ivec2 wanted, usable, expected;
    };
    const Case cases[] = {
        // 1080-high screens with a 40-pixel task bar: 1040 usable, 1000 after the title bar.
        {"1920x1080", {540, 1080}, {1920, 1040}, {500, 1000}},
        {"1280x1024", {540, 1080}, {1280, 984}, {472, 944}},
        {"1366x768 laptop", {540, 1080}, {1366, 728}, {344, 688}},
        // Room to spare: never larger than wanted.
        {"2560x1440", {540, 1080}, {2560, 1400}, {540, 1080}},
        // A narrow portrait display limits the width instead.
        {"narrow", {540, 1080}, {400, 2000}, {400, 800}},
        // A remembered size of another shape keeps its own shape.
        {"remembered wide", {900, 900}, {1920, 1040}, {900, 900}},
        {"remembered tall", {800, 1600}, {1920, 1040}, {500, 1000}},
        // No usable area reported: the wish as it is.
        {"no display", {540, 1080}, {0, 0}, {540, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        const glm::ivec2 got = fitWindowToDisplay(c.wanted, c.usable);
        EXPECT_EQ(got, c.expected);
        if (c.usable.y > 0) {
            EXPECT_LE(got.x, c.usable.x);
            EXPECT_LE(got.y, c.usable.y - engine::kTitleBarAllowance) << "room for the title bar";
        }
    }
    // However small the display, the window stays usable.
    const glm::ivec2 tiny = fitWindowToDisplay({540, 1080}, {100, 120});
    EXPECT_GE(tiny.x, 64);
    EXPECT_GE(tiny.y, 64);
}

TEST(WindowSize, IsRememberedBesideTheStore) {
    const auto dir = enginetest::makeTempDir("window-size");
    const std::string file = engine::windowSizeFile((dir / "prefs.db").string());
    EXPECT_EQ(std::filesystem::path(file).parent_path(), dir);
    EXPECT_FALSE(engine::readWindowSize(file)) << "nothing remembered yet";
    ASSERT_TRUE(engine::writeWindowSize(file, {480, 960}));
    EXPECT_EQ(engine::readWindowSize(file), glm::ivec2(480, 960));
    for (const char* damaged : {"", "480", "wide tall", "10 10", "480 99999"}) {
        SCOPED_TRACE(damaged);
        std::ofstream(file, std::ios::trunc) << damaged;
        EXPECT_FALSE(engine::readWindowSize(file));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
