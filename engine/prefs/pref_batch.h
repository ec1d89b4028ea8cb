#pragma once
// The changes of one or more whole frames, committed to disk as one
// transaction. Later changes to a key replace earlier ones, so merging frames
// keeps the result of applying them in order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/pref_value.h"

namespace engine {

struct PrefBatch {
    // Wipe the whole table before applying `changes` (a deleteAll in the batch).
    bool clearAll = false;
    // A value to store, or nullopt to delete the key.
    std::map<std::string, std::optional<PrefValue>> changes;
    // Number of the newest frame folded into this batch (0: none).
    uint64_t lastFrame = 0;

    bool empty() const { return !clearAll && changes.empty(); }
    void clear() { *this = PrefBatch{}; }

    // Appends a later batch: its changes win, and its wipe drops ours.
    void mergeLater(PrefBatch&& later);
};

}  // namespace engine
