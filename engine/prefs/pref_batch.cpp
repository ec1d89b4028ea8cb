#include "engine/prefs/pref_batch.h"

namespace engine {

void PrefBatch::mergeLater(PrefBatch&& later) {
    if (later.clearAll) {
        // Everything before the wipe is gone anyway.
        clearAll = true;
        changes = std::move(later.changes);
    } else if (changes.empty()) {
        changes = std::move(later.changes);
    } else {
        // Moves the map nodes across, so no key is copied.
        while (!later.changes.empty()) {
            auto node = later.changes.extract(later.changes.begin());
            auto result = changes.insert(std::move(node));
            if (!result.inserted) result.position->second = std::move(result.node.mapped());
        }
    }
    if (later.lastFrame > lastFrame) lastFrame = later.lastFrame;
    later.clear();
}

}  // namespace engine
