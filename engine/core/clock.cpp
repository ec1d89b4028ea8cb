/*
 * Converts between calendar fields and ticks counted in local time from midnight on 0001-01-01,
 * with day boundaries and ISO text built on top. Both directions pass through a day number plus a
 * remainder within the day. Ticks carry no time zone: the clock adds the UTC offset once, when it
 * reads the system time.
 */
#include "engine/core/clock.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

namespace engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date (civil calendar maths
// after H. Hinnant's days_from_civil, shifted to year 1).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula give every month's start.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0, 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 .. 1970-01-01
}

void civilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460, the first leap day of an era,
    // gives 1459 / 365 = 3 and stays in year 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool readInt(std::string_view s, size_t& pos, size_t digits, int& out) {
    if (pos + digits > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + digits, out);
    // from_chars stops early at a non-digit, so the end pointer must match too; `pos` moves only
    // on success.
    if (r.ec != std::errc() || r.ptr != s.data() + pos + digits) return false;
    pos += digits;
    return true;
}

bool expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

Ticks ticksFromDateTime(const LocalDateTime& dt) {
    const int64_t days = daysFromCivil(dt.year, static_cast<unsigned>(dt.month),
                                       static_cast<unsigned>(dt.day));
    const int64_t secs = days * 86400 + int64_t{dt.hour} * 3600 + int64_t{dt.minute} * 60 + dt.second;
    return secs * kTicksPerSecond + dt.ticks;
}

LocalDateTime dateTimeFromTicks(Ticks ticks) {
    LocalDateTime dt;
    int64_t days = ticks / kTicksPerDay;
    int64_t rem = ticks % kTicksPerDay;
    // Division truncates towards zero, so times before year 1 need a borrow: tick -1 becomes day
    // -1 with a remainder of kTicksPerDay - 1.
    if (rem < 0) {
        rem += kTicksPerDay;
        --days;
    }
    civilFromDays(days, dt.year, dt.month, dt.day);
    const int64_t secs = rem / kTicksPerSecond;
    dt.ticks = static_cast<int>(rem % kTicksPerSecond);
    dt.hour = static_cast<int>(secs / 3600);
    dt.minute = static_cast<int>(secs / 60 % 60);
    dt.second = static_cast<int>(secs % 60);
    return dt;
}

Ticks dayStart(Ticks ticks) {
    Ticks rem = ticks % kTicksPerDay;
    if (rem < 0) rem += kTicksPerDay;
    return ticks - rem;
}

Ticks tomorrowMidnight(Ticks ticks) {
    // A stamp read from a damaged store may sit at the end of the range:
    // the next midnight then stays there rather than wrapping round.
    const Ticks start = dayStart(ticks);
    // Compared by subtraction because the sum itself could overflow.
    if (start > std::numeric_limits<Ticks>::max() - kTicksPerDay) return std::numeric_limits<Ticks>::max();
    return start + kTicksPerDay;
}

std::optional<Ticks> parseIsoLocal(std::string_view s) {
    LocalDateTime dt;
    size_t p = 0;
    if (!readInt(s, p, 4, dt.year) || !expect(s, p, '-') || !readInt(s, p, 2, dt.month) ||
        !expect(s, p, '-') || !readInt(s, p, 2, dt.day))
        return std::nullopt;
    if (p < s.size()) {
        if (s[p] != 'T' && s[p] != ' ') return std::nullopt;
        ++p;
        if (!readInt(s, p, 2, dt.hour) || !expect(s, p, ':') || !readInt(s, p, 2, dt.minute))
            return std::nullopt;
        if (p < s.size() && s[p] == ':') {
            ++p;
            if (!readInt(s, p, 2, dt.second)) return std::nullopt;
            if (p < s.size() && s[p] == '.') {
                ++p;
                // The first decimal is worth a million ticks, so ".25" adds 2,000,000 + 500,000.
                // From the eighth digit on the scale is 0 and digits are read but add nothing.
                int scale = 1'000'000;
                while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
                    dt.ticks += (s[p] - '0') * scale;
                    scale /= 10;
                    ++p;
                }
            }
        }
    }
    if (p != s.size()) return std::nullopt;
    // A second of 60 passes and rolls over: 10:15:60 reads as 10:16:00, while 23:59:60 lands on
    // the next day and is refused below.
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > 31 || dt.hour > 23 ||
        dt.minute > 59 || dt.second > 60)
        return std::nullopt;
    const Ticks t = ticksFromDateTime(dt);
    // The day arithmetic accepts days a month lacks and runs on into the next, so 2023-02-30 comes
    // back as 2 March and the mismatch exposes it.
    const LocalDateTime back = dateTimeFromTicks(t);
    if (back.day != dt.day || back.month != dt.month) return std::nullopt;  // e.g. 02-30
    return t;
}

// Fractions of a second are dropped, so parsing the text back gives the start of that second.
std::string formatIsoLocal(Ticks ticks) {
    const LocalDateTime dt = dateTimeFromTicks(ticks);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                  dt.minute, dt.second);
    return buf;
}

Ticks RealLocalClock::nowTicks() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
    std::tm local{};
    localtime_r(&secs, &local);
    // The offset belongs to this very instant, so local ticks can jump when daylight saving starts
    // or ends.
    const int64_t offset = local.tm_gmtoff;  // seconds east of UTC, with DST
    // One microsecond is ten ticks.
    return kUnixEpochTicks + (us + offset * 1'000'000) * 10;
}

}  // namespace engine
