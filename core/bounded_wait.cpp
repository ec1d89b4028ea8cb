/*
 * Does the tick arithmetic for stored waits and limits how far ahead a stored stamp may lie.
 * TicksOf() and AddTicks() hold their results inside the 64-bit range, and FromNow() and Bound()
 * are built on them. Read() passes the stored text through parsing, a range check and Bound(), and
 * writes a corrected value back so that the next read starts from it.
 */
#include "core/bounded_wait.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/game.h"
#include "engine/core/log.h"

namespace tavelle::BoundedWait {
namespace {
constexpr engine::Ticks kMin = std::numeric_limits<engine::Ticks>::min();
constexpr engine::Ticks kMax = std::numeric_limits<engine::Ticks>::max();
}  // namespace

engine::Ticks AddTicks(engine::Ticks a, engine::Ticks b) {
    engine::Ticks sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was crossed: kMax + 1 gives kMax, kMin + -1 gives kMin.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax : kMin;
    return sum;
}

engine::Ticks TicksOf(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double ticks = std::round(seconds * static_cast<double>(engine::kTicksPerSecond));
    // 2^63 as a double; every double below it converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    // Converting a double outside the target range is undefined in C++, so both ends, infinities
    // included, are handled before the cast.
    if (ticks >= kLimit) return kMax;
    if (ticks <= -kLimit) return kMin;
    return static_cast<engine::Ticks>(ticks);
}

engine::Ticks FromNow(double seconds) { return AddTicks(Game::now(), TicksOf(seconds)); }

double SecondsUntil(engine::Ticks stamp) {
    // In doubles: the difference of two 64-bit values may not fit in one.
    return (static_cast<double>(stamp) - static_cast<double>(Game::now())) /
           static_cast<double>(engine::kTicksPerSecond);
}

// For a 30 s wait, a stamp 20 s ahead is returned unchanged, one 3600 s ahead becomes now + 30 s,
// and one already passed stays passed.
engine::Ticks Bound(engine::Ticks stamp, engine::Ticks now, double lengthSeconds) {
    const engine::Ticks latest = AddTicks(now, TicksOf(lengthSeconds));
    return stamp > latest ? latest : stamp;
}

engine::Ticks Read(const std::string& key, double lengthSeconds, engine::Ticks absent) {
    auto& prefs = Game::prefs();
    const std::string text = prefs.getString(key, "");
    if (text.empty()) return absent;
    engine::Ticks stamp = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, stamp);
    const bool number = ec == std::errc() && ptr == end;
    // Must come before the range check: an `absent` of the largest 64-bit value lies beyond
    // kLatestStamp and would otherwise be logged as damaged.
    if (number && stamp == absent) return absent;
    if (!number || stamp < 0 || stamp > kLatestStamp) {
        engine::logFailure("store: \"" + key + "\" holds \"" + text +
                           "\", not a time stamp; the wait counts as not set");
        prefs.setString(key, std::to_string(absent));
        return absent;
    }
    const engine::Ticks now = Game::now();
    const engine::Ticks bounded = Bound(stamp, now, lengthSeconds);
    if (bounded != stamp) {
        engine::log("store: \"" + key + "\" ends " + std::to_string(SecondsUntil(stamp)) +
                    " s from now, longer than its " + std::to_string(lengthSeconds) +
                    " s wait (the clock moved back); it ends " + std::to_string(lengthSeconds) +
                    " s from now");
        prefs.setString(key, std::to_string(bounded));
    }
    return bounded;
}

}  // namespace tavelle::BoundedWait
