/*
 * Carries a rewarded-video offer from arming to payout. ShowAd keeps the amounts in statics and
 * arms the stored flag, ShowRewardedVideo asks the provider, and the provider's callback ends in
 * Complite, which pays into the stored balances, counts a news video and ends the sleep.
 * ShowAdNews takes the same path after checking the daily limit. The statics hold a single offer,
 * so a new ShowAd replaces the amounts of the one before.
 */
#include "outreach/play_add.h"

#include "core/class_reset.h"
#include "core/dream_controller.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/saturating.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "outreach/ad_clip.h"
#include "outreach/news_count_watched.h"
#include "shell/alert_tablo.h"

namespace tavelle {

TAVELLE_CLASS_RESET(PlayAdd, &PlayAdd::ResetStatics)

void PlayAdd::describe(engine::TypeBuilder<PlayAdd>& t) {
    t.field("clip", &PlayAdd::clip)
        .field("noAds", &PlayAdd::noAds)
        .field("appKeyApple", &PlayAdd::appKeyApple)
        .field("appKeyAndroid", &PlayAdd::appKeyAndroid)
        .field("videoFinished", &PlayAdd::videoFinished);
}

// This also drops providerOverride, so a test must install its provider after the reset.
void PlayAdd::ResetStatics() {
    coins = 0;
    cristals = 0;
    _complite = false;
    itsNews = false;
    instance = {};
    providerOverride = nullptr;
}

bool PlayAdd::ValidKey(const std::string& key) {
    if (key.size() != 48) return false;
    for (char ch : key)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    return true;
}

std::string PlayAdd::ApplicationKey() const {
    const engine::PlatformKind kind = engine::currentPlatform();
    const bool apple = kind == engine::PlatformKind::IPhone || kind == engine::PlatformKind::MacOS;
    const std::string& key = apple ? appKeyApple : appKeyAndroid;
    return ValidKey(key) ? key : std::string();
}

void PlayAdd::awake() {
    engine::log("PlayAdd: platform " + std::string(engine::platformKindName(engine::currentPlatform())));
    // A bad key is only logged; the rest of the setup goes on.
    if (ApplicationKey().empty())
        engine::logFailure(
            "PlayAdd: the application key for this platform is not a 48-digit hexadecimal key");
    instance = this;
    // The hook looks up instance at each call instead of capturing this, so once onDestroy has
    // cleared it a call does nothing.
    DreamController::ShowAd = [](int crist, int c) {
        if (PlayAdd* p = instance.get()) p->ShowAd(crist, c);
    };
    if (noAds) noAds->setActive(false);
}

void PlayAdd::onDestroy() {
    // Only the current instance removes the hook. If another PlayAdd has woken since, the hook and
    // instance belong to that one and must stay.
    if (instance.get() == this) {
        instance = {};
        DreamController::ShowAd = nullptr;
    }
}

AdProvider* PlayAdd::provider() const {
    if (providerOverride) return providerOverride;
    return clip.get();
}

void PlayAdd::ShowAd(int crist, int c) {
    _complite = false;
    engine::log("crist: " + std::to_string(crist));
    // Set before the video is requested, because Complite reads both amounts when it ends.
    coins = c;
    cristals = crist;
    // The stored half of the once-only guard: cleared in the same frame as the payment.
    Game::prefs().setInt("AdRewardArmed", 1);
    ShowRewardedVideo();
}

void PlayAdd::ShowRewardedVideo() {
    AdProvider* p = provider();
    if (p && p->IsRewardedVideoLoaded()) {
        // The callback captures nothing and Complite is static, so the payout does not depend on
        // this component still existing.
        p->ShowRewardedVideo([] { PlayAdd::Complite(); });
        return;
    }
    // Without this, a later reward of another kind would count towards the day's news limit.
    itsNews = false;
    showNoAds();
}

void PlayAdd::showNoAds() {
    engine::log("PlayAdd: no video loaded");
    // The banner of the shell lies under the sleep panel, so the game
    // manager's canvas carries its own note; the banner is used elsewhere.
    if (noAds) {
        noAds->setActive(true);
        // Showing the note again restarts its time; the earlier timer would otherwise hide it too
        // soon.
        cancelInvoke("HideNoAds");
        invoke("HideNoAds", kNoteSeconds, [this] {
            if (noAds) noAds->setActive(false);
        });
        return;
    }
    if (AlertTablo* a = PoolObjects::alertTablo.get()) a->Show("NoAds");
}

void PlayAdd::Complite() {
    if (!Game::attached()) return;
    auto& prefs = Game::prefs();
    _complite = true;
    // A reward is paid once: a repeated notification finds nothing armed.
    if (prefs.getInt("AdRewardArmed", 0) == 1) {
        prefs.setInt("PlayerMoneyCoins", AddSaturated(prefs.getInt("PlayerMoneyCoins", 0), coins));
        prefs.setInt("PlayerMoneyCristals", AddSaturated(prefs.getInt("PlayerMoneyCristals", 0), cristals));
        prefs.setInt("AdRewardArmed", 0);
    }
    coins = 0;
    cristals = 0;
    // The mark is cleared along with the count, so a repeated notification does not use up a
    // second news video.
    if (itsNews) {
        itsNews = false;
        prefs.setInt("DayOfWathcingNewsCount", AddSaturated(prefs.getInt("DayOfWathcingNewsCount", 0), 1));
        NewsCountWatched::UpdateCount();
    }
    engine::log("Complite");
    // The sleep timer holds the moment the sleep ends: now ends it at once.
    prefs.setInt("NoWatchAds", 0);
    TickStamp::write("DreamCTimer", Game::now());
    if (MoneyController* m = PoolObjects::money.get()) m->UpdateCoins();
}

void PlayAdd::ResetNewsDay() {
    auto& prefs = Game::prefs();
    const int today = prefs.getInt("CountDay", 0);
    // Any difference resets the count, even a day that went backwards. The new day is stored with
    // it, so further calls on the same day keep the count.
    if (prefs.getInt("DayOfWathcingNews", 0) != today) {
        prefs.setInt("DayOfWathcingNews", today);
        prefs.setInt("DayOfWathcingNewsCount", 0);
    }
}

void PlayAdd::ShowAdNews() {
    ResetNewsDay();
    // At 9 the tenth video still plays; at 10 the limit note appears. The count rises only in
    // Complite, so a video closed early does not use one up.
    if (Game::prefs().getInt("DayOfWathcingNewsCount", 0) < kNewsPerDay) {
        // Must come before ShowAd: when no video is ready, the mark is cleared again inside that
        // call.
        itsNews = true;
        ShowAd(0, kNewsCoins);
    } else {
        // The day's news videos are all watched: say so rather than ignore the tap.
        engine::log("PlayAdd: the day's " + std::to_string(kNewsPerDay) + " news videos are watched");
        if (AlertTablo* a = PoolObjects::alertTablo.get()) a->Show("NewsLimit");
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlayAdd, "PlayAdd")
ENGINE_OPERATION(tavelle::PlayAdd, "ShowAdNews", &tavelle::PlayAdd::ShowAdNews)
ENGINE_OPERATION(tavelle::PlayAdd, "ShowRewardedVideo", &tavelle::PlayAdd::ShowRewardedVideo)
