#pragma once
// A stored moment that waits a fixed length from the action that wrote it
// ("ripe 10 s after watering") can never lie further ahead than that
// length. When the local clock is moved back, the stamp is brought back to
// now + length, so the wait never grows beyond its own length.
#include <string>

#include "engine/core/clock.h"

namespace tavelle::greenhouse {

// The stamp under `key` (none when absent or unreadable), brought back to
// now + `seconds` (and stored so) when it lies further ahead.
engine::Ticks BoundedStamp(const std::string& key, double seconds);

}  // namespace tavelle::greenhouse
