/*
 * Reads a stored stamp and caps it at now plus the allowed wait.
 */
#include "garden/greenhouse/stamp_bound.h"

#include "engine/core/log.h"
#include "garden/garden_beds.h"

namespace tavelle::greenhouse {

engine::Ticks BoundedStamp(const std::string& key, double seconds) {
    const engine::Ticks stamp = garden::ReadStamp(key);
    if (stamp == garden::kNone) return stamp;
    const engine::Ticks latest = garden::FromNow(seconds);
    if (stamp <= latest) return stamp;
    engine::log(key + ": the stored moment lies beyond its " + std::to_string(seconds) +
                " s (the clock moved back); it waits " + std::to_string(seconds) + " s from now");
    // Without this write every read would yield a fresh now + `seconds` for as long as the clock
    // stays behind, and the wait would not count down.
    garden::WriteStamp(key, latest);
    return latest;
}

}  // namespace tavelle::greenhouse
