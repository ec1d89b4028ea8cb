#pragma once
// Local wall-clock time as 64-bit ticks of 100 ns since 0001-01-01 00:00:00
// local time. Game rules that wait across sessions (growth, the sleep) store
// these ticks as decimal text and compare them with LocalClock::nowTicks().
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks at 1970-01-01 00:00:00.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

struct LocalDateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int ticks = 0;  // sub-second remainder, 0 .. 9'999'999
};

Ticks ticksFromDateTime(const LocalDateTime& dt);
LocalDateTime dateTimeFromTicks(Ticks ticks);
// Local midnight that starts the day after the one holding `ticks`.
Ticks tomorrowMidnight(Ticks ticks);
// Local midnight that starts the day holding `ticks`.
Ticks dayStart(Ticks ticks);
inline Ticks addSeconds(Ticks t, double seconds) {
    return t + static_cast<Ticks>(seconds * static_cast<double>(kTicksPerSecond));
}
inline Ticks addHours(Ticks t, double hours) { return addSeconds(t, hours * 3600.0); }

// "2026-12-23T08:30:00" (also accepts a space instead of 'T', and optional
// fractional seconds). Returns nullopt for anything else.
std::optional<Ticks> parseIsoLocal(std::string_view text);
std::string formatIsoLocal(Ticks ticks);

// The local clock the game reads. The real one follows the device; the
// simulated one is set and advanced by the headless runner and by tests.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual Ticks nowTicks() const = 0;
};

class RealLocalClock final : public LocalClock {
public:
    Ticks nowTicks() const override;
};

class SimulatedClock final : public LocalClock {
public:
    explicit SimulatedClock(Ticks start = 0) : now_(start) {}
    Ticks nowTicks() const override { return now_; }
    void set(Ticks t) {
        now_ = t;
        fraction_ = 0.0;
    }
    // Keeps the sub-tick remainder, so 60 frames of 1/60 s add exactly one second.
    void advanceSeconds(double s) {
        const double exact = s * static_cast<double>(kTicksPerSecond) + fraction_;
        const double whole = std::floor(exact + 1e-6);
        now_ += static_cast<Ticks>(whole);
        fraction_ = exact - whole;
    }

private:
    Ticks now_;
    double fraction_ = 0.0;
};

}  // namespace engine
