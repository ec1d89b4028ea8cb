// Clock ticks, the random source's bounds, JSON errors and data paths.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

// Checks the engine's basic helpers: calendar ticks, seeded random numbers, JSON parsing and reads
// from the data folder. The helpers are called directly, and only the data folder test starts an
// engine, because it needs a real folder to read from. Bad input is expected to come back as an
// empty result, and for JSON and missing files also as a log line.
TEST(Clock, TicksMatchTheCalendar) {
    using engine::parseIsoLocal;
    // 0001-01-01 is tick 0; 1970-01-01 is the well-known epoch value.
    EXPECT_EQ(*parseIsoLocal("0001-01-01T00:00:00"), 0);
    EXPECT_EQ(*parseIsoLocal("1970-01-01T00:00:00"), engine::kUnixEpochTicks);
    // Noon on 29 February plus 12 hours is 1 March, so the leap day is counted.
    EXPECT_EQ(*parseIsoLocal("2024-02-29T12:00:00") + 12 * 3600 * engine::kTicksPerSecond,
              *parseIsoLocal("2024-03-01T00:00:00"));
    const engine::Ticks t = *parseIsoLocal("2026-12-31T23:59:30.5");
    EXPECT_EQ(engine::formatIsoLocal(t), "2026-12-31T23:59:30");
    EXPECT_EQ(engine::tomorrowMidnight(t), *parseIsoLocal("2027-01-01T00:00:00"));
    // Midnight itself already belongs to the new day, so the answer is a full day later and not
    // the same moment.
    EXPECT_EQ(engine::tomorrowMidnight(*parseIsoLocal("2027-01-01T00:00:00")),
              *parseIsoLocal("2027-01-02T00:00:00"));
    // A stamp at the end of the range (a damaged store) does not wrap round.
    const engine::Ticks last = std::numeric_limits<engine::Ticks>::max();
    EXPECT_EQ(engine::tomorrowMidnight(last), last);
    EXPECT_EQ(engine::tomorrowMidnight(engine::dayStart(last)), last);
    EXPECT_EQ(engine::addHours(t, 1), engine::addSeconds(t, 3600));
    for (const char* bad : {"2026-13-01", "2026-02-30T00:00", "yesterday", "2026-1-1", ""})
        EXPECT_FALSE(parseIsoLocal(bad)) << bad;
}

TEST(Clock, RealClockIsNearTheSystemTime) {
    const engine::Ticks now = engine::RealLocalClock().nowTicks();
    EXPECT_GT(now, *engine::parseIsoLocal("2020-01-01"));
    EXPECT_LT(now, *engine::parseIsoLocal("2200-01-01"));
}

TEST(Random, BoundsAndDeterminism) {
    engine::Random a(42), b(42);
    std::set<int> half, incl;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.range(3, 6);
        EXPECT_EQ(x, b.range(3, 6));
        half.insert(x);
        incl.insert(a.rangeInclusive(85, 87));
        // b repeats each draw of a, even where the result is dropped; skipping one would put the
        // two sequences out of step and fail the next comparison.
        b.rangeInclusive(85, 87);
        const float f = a.rangeFloat(-1.f, 1.f);
        b.rangeFloat(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_EQ(half, (std::set<int>{3, 4, 5})) << "range() excludes its upper bound";
    EXPECT_EQ(incl, (std::set<int>{85, 86, 87})) << "rangeInclusive() includes both";
    // An empty or reversed range gives its lower argument back.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.rangeInclusive(9, 2), 9);
}

TEST(Json, ErrorsNamePositionAndLimitsHold) {
    engine::JsonError err;
    engine::LogCapture logs;
    EXPECT_FALSE(engine::parseJson("{\n  \"a\": tru\n}", "x.json", &err));
    EXPECT_EQ(err.line, 2u);
    EXPECT_TRUE(logs.contains("x.json:2:"));
    // The brackets are balanced, so only their depth of 100 can be the reason for refusal.
    std::string deep(100, '[');
    deep += std::string(100, ']');
    EXPECT_FALSE(engine::parseJson(deep, "deep.json", &err));
    EXPECT_NE(err.message.find("nesting"), std::string::npos);
    EXPECT_TRUE(engine::parseJson(
        R"({"s": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", "ok.json"))
        << "brackets inside strings do not count";
    engine::JsonLimits small;
    // The text below is valid JSON but 9 bytes long, over this limit of 4.
    small.maxBytes = 4;
    EXPECT_FALSE(engine::parseJson("[1, 2, 3]", "big.json", &err, small));
}

TEST(DataFolder, ReadsInsideAndRefusesEscapes) {
    enginetest::CoreEngine e("data");
    e.write("PotionsOrders/Orders.json", "{}");
    // The leading slash is accepted and still means a path inside the data folder. "?" stands for
    // a failed read, so it cannot pass for the file's text.
    EXPECT_EQ(e->data().read("/PotionsOrders/Orders.json").value_or("?"), "{}");
    engine::LogCapture logs;
    EXPECT_FALSE(e->data().read("Missing.json"));
    EXPECT_TRUE(logs.contains("Missing.json"));
    // "a/../../b" starts inside the folder but climbs out of it; drive letters and backslashes are
    // refused on every platform.
    for (const char* bad : {"../secret", "a/../../b", "C:\\x", "a\\b", ""})
        EXPECT_FALSE(engine::isSafeRelativePath(bad)) << bad;
    EXPECT_TRUE(engine::isSafeRelativePath("/Localization/en_US/ui.json"));
}

}  // namespace
