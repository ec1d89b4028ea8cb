#pragma once
// Tells the player what happened to the save when it matters: a damaged save
// moved aside, or progress that cannot be saved (a read-only save or
// folder, a full disk, no permission, another program holding it). The
// alert banner shows it when the game starts, again when the store's state
// changes, and every two minutes while progress is not being saved.
#include "engine/prefs/pref_store.h"

namespace tavelle {

class StoreNoticeBanner {
public:
    // The localization key for a notice, nullptr for none.
    static const char* KeyFor(engine::StoreNotice notice);
    // Called about once a second by the game manager with the time of the
    // game in seconds.
    static void Check(double now);
    static void ResetStatics();

private:
    static inline engine::StoreNotice shown_ = engine::StoreNotice::None;
    static inline double shownAt_ = 0;
};

}  // namespace tavelle
