/*
 * Offers two ways to the same replay: Cristal pays and loads the scene at once, while Add starts a
 * video and leaves the loading to update. The two halves of the video path meet in `waiting_`, set
 * here, and in the static `PlayAdd::_complite`, which reports the reward.
 */
#include "outreach/watch_add_to_next_play.h"

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "outreach/play_add.h"
#include "shell/alert_tablo.h"
#include "shell/load_scene_ui.h"

namespace tavelle {

void WatchAddToNextPlay::Cristal() {
    auto& prefs = Game::prefs();
    if (prefs.getInt("PlayerMoneyCristals", 0) <= 0) {
        if (AlertTablo* a = PoolObjects::alertTablo.get()) a->Show("NotMoney");
        return;
    }
    // The balance is at least 1 here, so it cannot drop below zero; UpdateCoins follows the write
    // so that it works from the new amount.
    prefs.setInt("PlayerMoneyCristals", prefs.getInt("PlayerMoneyCristals", 0) - 1);
    if (MoneyController* m = PoolObjects::money.get()) m->UpdateCoins();
    replay();
}

void WatchAddToNextPlay::Add() {
    PlayAdd* ads = PlayAdd::instance.get();
    if (!ads) {
        engine::logFailure("WatchAddToNextPlay: no rewarded-video gateway in this game");
        return;
    }
    waiting_ = true;
    ads->ShowAd(0, 0);
}

void WatchAddToNextPlay::update() {
    // Without a wait of its own the panel leaves the shared flag untouched, as the reward may
    // belong to another asker.
    if (!waiting_ || !PlayAdd::_complite) return;
    // Cleared as it is used, so one reward pays for one replay.
    PlayAdd::_complite = false;
    waiting_ = false;
    replay();
}

void WatchAddToNextPlay::replay() {
    if (LoadSceneUI* l = PoolObjects::loadSceneUI.get()) l->SetOn(scene);
    else engine::logFailure("WatchAddToNextPlay: no scene loader to fly \"" + scene + "\" again");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WatchAddToNextPlay, "WatchAddToNextPlay")
ENGINE_OPERATION(tavelle::WatchAddToNextPlay, "Cristal", &tavelle::WatchAddToNextPlay::Cristal)
ENGINE_OPERATION(tavelle::WatchAddToNextPlay, "Add", &tavelle::WatchAddToNextPlay::Add)
ENGINE_OPERATION(tavelle::WatchAddToNextPlay, "Watch", &tavelle::WatchAddToNextPlay::Watch)
