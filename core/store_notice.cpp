/*
 * Polls the notice of the preference store and puts the matching message on the alert banner when
 * it changes, then again at intervals while saving stays impossible. The last notice handled and
 * its time are static, so calls to Check share them until ResetStatics clears them.
 */
#include "core/store_notice.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "shell/alert_tablo.h"

namespace tavelle {
namespace {
constexpr double kRepeatSeconds = 120;
}  // namespace

const char* StoreNoticeBanner::KeyFor(engine::StoreNotice notice) {
    switch (notice) {
        case engine::StoreNotice::None:
            return nullptr;
        case engine::StoreNotice::MovedAside:
            return "StoreMovedAside";
        case engine::StoreNotice::ReadOnly:
            return "StoreReadOnly";
        case engine::StoreNotice::DiskFull:
            return "StoreDiskFull";
        case engine::StoreNotice::NoAccess:
            return "StoreNoAccess";
        case engine::StoreNotice::InUse:
            return "StoreInUse";
        case engine::StoreNotice::CannotWrite:
            return "StoreCannotWrite";
    }
    return nullptr;
}

void StoreNoticeBanner::Check(double now) {
    const engine::StoreNotice notice = Game::prefs().notice();
    const bool changed = notice != shown_;
    // MovedAside is left out because it is told once. With ReadOnly shown at 10 s, the first check
    // from 130 s on shows it again.
    const bool repeat = notice != engine::StoreNotice::None && notice != engine::StoreNotice::MovedAside &&
                        now - shownAt_ >= kRepeatSeconds;
    if (!changed && !repeat) return;
    const char* key = KeyFor(notice);
    // Returning before shown_ is set keeps the change pending for the next call. None has no key,
    // so it is recorded without a banner.
    if (key && !PoolObjects::alertTablo) return;  // shown once the banner is there
    shown_ = notice;
    shownAt_ = now;
    if (!key) return;
    if (changed) engine::log("store notice \"" + std::string(key) + "\": " + Game::prefs().noticeDetail());
    PoolObjects::alertTablo->Show(key);
}

void StoreNoticeBanner::ResetStatics() {
    shown_ = engine::StoreNotice::None;
    shownAt_ = 0;
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(tavelle::StoreNoticeBanner, &tavelle::StoreNoticeBanner::ResetStatics)
