#pragma once
// Waits that outlive the game (the sleep, the garden's timers, the story
// pause, rests and growth) are tick stamps in the store compared with the
// local clock. When that clock moves back (a clock change, travel, a
// corrected clock), a stamp written before lies further ahead than its wait
// ever lasts, and the player would wait the difference too: an hour back
// turns a 5-second watering into an hour.
//
// Every stored wait is therefore bounded by its own length: read it through
// BoundedWait::Read with the wait's full duration, and a stamp further ahead
// than that counts as the full duration from now and is written back. Moving
// the clock forward needs nothing: the waits simply complete. The arithmetic
// here saturates, so no stored value or clock reading can overflow it.
#include <string>

#include "engine/core/clock.h"

namespace tavelle::BoundedWait {

// The last tick of the year 9999. A stored stamp beyond it, or below zero,
// is damaged: no clock the game runs on writes one.
inline constexpr engine::Ticks kLatestStamp = 3'155'378'975'999'999'999;

// a + b, held at the ends of the 64-bit range instead of overflowing.
engine::Ticks AddTicks(engine::Ticks a, engine::Ticks b);
// Seconds as ticks, rounded, held inside the 64-bit range (NaN is 0).
engine::Ticks TicksOf(double seconds);
// The stamp a wait of `seconds` started now ends at.
engine::Ticks FromNow(double seconds);
// Seconds from the local clock's now to `stamp`, negative once it has passed.
double SecondsUntil(engine::Ticks stamp);

// The rule itself: `stamp`, or `now` + `lengthSeconds` when the stamp lies
// further ahead than that.
engine::Ticks Bound(engine::Ticks stamp, engine::Ticks now, double lengthSeconds);

// Reads the stamp under `key` for a wait that lasts `lengthSeconds`:
// - absent or empty: `absent`, and a stored value equal to `absent` (the
//   garden writes the largest value for "none") is returned as it is;
// - not a whole decimal number, below zero or beyond kLatestStamp: damaged,
//   logged with the key and the text, `absent` written back and returned;
// - further ahead than `lengthSeconds`: now + `lengthSeconds`, written back
//   and logged.
engine::Ticks Read(const std::string& key, double lengthSeconds, engine::Ticks absent = 0);

}  // namespace tavelle::BoundedWait
