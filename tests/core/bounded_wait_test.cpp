// Stored waits bounded by their own length: the pure rule, the saturating
// tick arithmetic, and reading a stamp from the store (bounded, written
// back, damaged text, the garden's "none").
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../engine/core_fixture.h"
#include "core/bounded_wait.h"
#include "core/game.h"

namespace {

namespace bw = tavelle::BoundedWait;
using engine::Ticks;
constexpr Ticks kSec = engine::kTicksPerSecond;
constexpr Ticks kMax = std::numeric_limits<Ticks>::max();
constexpr Ticks kMin = std::numeric_limits<Ticks>::min();

TEST(BoundedWait, BoundKeepsWaitsWithinTheirLength) {
    const Ticks now = 1'000'000 * kSec;
    const struct {
        Ticks stamp;
        double length;
        Ticks expected;
    } cases[] = {
        {now + 5 * kSec, 5, now + 5 * kSec},       // just started: unchanged
        {now + 2 * kSec, 5, now + 2 * kSec},       // running: unchanged
        {now - 60 * kSec, 5, now - 60 * kSec},     // past (clock moved forward): stays past
        {now + 3600 * kSec, 5, now + 5 * kSec},    // clock an hour back
        {now + 3605 * kSec, 30, now + 30 * kSec},  // the sleep
        {kMax, 120, now + 120 * kSec},             // far future
        {now + 5 * kSec + 1, 5, now + 5 * kSec},   // one tick too far
        {now + 7 * 3600 * kSec, 6 * 3600.0, now + 6 * 3600 * kSec},
    };
    for (const auto& c : cases) EXPECT_EQ(bw::Bound(c.stamp, now, c.length), c.expected) << c.stamp - now;
    // The end of the range saturates instead of wrapping.
    EXPECT_EQ(bw::Bound(kMax, kMax - 1, 30), kMax);
    EXPECT_EQ(bw::Bound(kMin, kMin, 30), kMin);
}

TEST(BoundedWait, TickArithmeticSaturates) {
    EXPECT_EQ(bw::AddTicks(kMax, 1), kMax);
    EXPECT_EQ(bw::AddTicks(kMin, -1), kMin);
    EXPECT_EQ(bw::AddTicks(kMin, kMax), -1);
    EXPECT_EQ(bw::TicksOf(1.5), 15'000'000);
    EXPECT_EQ(bw::TicksOf(-2), -2 * kSec);
    EXPECT_EQ(bw::TicksOf(1e300), kMax);
    EXPECT_EQ(bw::TicksOf(-1e300), kMin);
    EXPECT_EQ(bw::TicksOf(std::nan("")), 0);
    EXPECT_EQ(bw::TicksOf(INFINITY), kMax);
}

struct BoundedRead : ::testing::Test {
    enginetest::CoreEngine e{"bounded"};
    BoundedRead() { tavelle::Game::attach(*e); }
    ~BoundedRead() override { tavelle::Game::detach(); }
    Ticks now() { return tavelle::Game::now(); }
    engine::PrefStore& prefs() { return e->prefs(); }
};

TEST_F(BoundedRead, StampFromTheStore) {
    const Ticks now = this->now();
    const struct {
        const char* text;  // nullptr: key absent
        Ticks expected;
        const char* storedAfter;  // nullptr: as before
    } cases[] = {
        {nullptr, 0, nullptr},
        {"", 0, nullptr},
        {"0", 0, nullptr},
        {"12", 12, nullptr},
        {"abc", 0, "0"},
        {"12x", 0, "0"},
        {"-5", 0, "0"},
        {"9223372036854775807", 0, "0"},
        {"-9223372036854775808", 0, "0"},
        {"99999999999999999999", 0, "0"},
    };
    for (const auto& c : cases) {
        prefs().deleteKey("W");
        if (c.text) prefs().setString("W", c.text);
        EXPECT_EQ(bw::Read("W", 5), c.expected) << (c.text ? c.text : "(absent)");
        if (c.storedAfter) EXPECT_EQ(prefs().getString("W"), c.storedAfter) << c.text;
        else EXPECT_EQ(prefs().hasKey("W"), c.text != nullptr) << "nothing written for an absent key";
    }

    // Clock an hour back: the stamp is rewritten to the full wait from now.
    prefs().setString("W", std::to_string(now + 3605 * kSec));
    EXPECT_EQ(bw::Read("W", 5), now + 5 * kSec);
    EXPECT_EQ(prefs().getString("W"), std::to_string(now + 5 * kSec));
    // A running wait is left alone.
    prefs().setString("W", std::to_string(now + 3 * kSec));
    EXPECT_EQ(bw::Read("W", 5), now + 3 * kSec);
}

TEST_F(BoundedRead, ValueMeaningNoneIsKept) {
    prefs().setString("W", std::to_string(kMax));
    EXPECT_EQ(bw::Read("W", 5, kMax), kMax);
    EXPECT_EQ(prefs().getString("W"), std::to_string(kMax));
    prefs().setString("W", "junk");
    EXPECT_EQ(bw::Read("W", 5, kMax), kMax);
    EXPECT_EQ(prefs().getString("W"), std::to_string(kMax));
}

TEST_F(BoundedRead, SecondsUntilExtremeStamps) {
    EXPECT_LT(bw::SecondsUntil(kMin), -1e10);
    EXPECT_GT(bw::SecondsUntil(kMax), 1e10);
    EXPECT_NEAR(bw::SecondsUntil(now() + 5 * kSec), 5.0, 1e-6);
    // The clock far back: a difference that does not fit in 64 bits.
    e->simulatedClock()->set(kMin + 10);
    EXPECT_GT(bw::SecondsUntil(kMax), 1e11);
    EXPECT_EQ(bw::FromNow(-1), kMin);
}

}  // namespace
