/*
 * Settles the day when the sleep panel opens and keeps its texts current while it is open.
 * onEnable() works on stored preferences in a fixed order: the minimum income may fill
 * MoneyReserve, the reserve is paid into PlayerMoneyCoins, the labels and the video offer are
 * derived from it, and then the reserves go back to 0. The offer stays in `count` and `cristal`
 * until LoadAdd() hands it to ShowAd. Two repeating timers drive SecTime() and UpdateSeconds().
 */
#include "core/dream_controller.h"

#include <cstdio>

#include "core/bounded_wait.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "core/record_store.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/label_text.h"
#include "shell/localization/localized_text.h"
#include "shell/ui_buttons_controller.h"
#include "story/load_story.h"

namespace tavelle {
namespace {

// Falls back to the key itself when the lookup throws. Without the catch, one missing text would
// leave onEnable() before the pay-out.
std::string localized(const std::string& key) {
    try {
        return PoolObjects::localizedText().Text(key);
    } catch (const std::exception& e) {
        engine::log("DreamController: no text for \"" + key + "\" (" + e.what() + ")");
        return key;
    }
}

void setText(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    if (label) SetLabelText(label.get(), text);
}

void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

std::string hintLine() {
    return localized("ClueTavelleDream" + std::to_string(Game::prefs().getInt("ClueTavelleDream")));
}

}  // namespace

void DreamController::describe(engine::TypeBuilder<DreamController>& t) {
    t.field("button", &DreamController::button)
        .field("coins", &DreamController::coins)
        .field("herbs", &DreamController::herbs)
        .field("potions", &DreamController::potions)
        .field("coinsAdd", &DreamController::coinsAdd)
        .field("cristalAdd", &DreamController::cristalAdd)
        .field("cristalAddWatch", &DreamController::cristalAddWatch)
        .field("WatchAdd", &DreamController::WatchAdd)
        .field("NoWatchAdd", &DreamController::NoWatchAdd)
        .field("animation1", &DreamController::animation1)
        .field("animation2", &DreamController::animation2)
        .field("clue", &DreamController::clue)
        .field("textSec", &DreamController::textSec)
        .field("Day", &DreamController::Day)
        .field("itsClose", &DreamController::itsClose)
        .field("managerPie", &DreamController::managerPie)
        .field("addButton", &DreamController::addButton);
}

// ShowAd is static and outlives the panel, so a restart in the same process would otherwise keep
// the handler of the previous run.
void DreamController::ResetStatics() { ShowAd = nullptr; }

void DreamController::onEnable() {
    auto& prefs = Game::prefs();
    setText(Day, localized("NumberDayCounter") + ": " + std::to_string(prefs.getInt("PlayerProfileKey")));
    if (itsClose) {
        c = 0;
        invokeRepeating("SecTime", 0.01, 1.0, [this] { SecTime(); });
    }
    setText(coins, "0");
    setText(herbs, "0");
    setText(potions, "0");
    setText(clue, hintLine());
    // Loaded before the timer below starts, because UpdateSeconds() reads profile.timerInterval.
    LoadStory::LoadProfile();
    invokeRepeating("UpdateSeconds", 0.01, 0.5, [this] { UpdateSeconds(); });

    const int hint = prefs.getInt("ClueTavelleDream");
    // Steps to the next hint and wraps at the end: 8 becomes 9, and 9 becomes 0.
    prefs.setInt("ClueTavelleDream", hint >= kHints - 1 ? 0 : hint + 1);
    count = 0;
    cristal = 1;

    const int playNext = prefs.getInt("PlayAnimationInDream");
    // The stored flag flips between 0 and 1, so the two pictures take turns from one opening to
    // the next. Another value leaves both objects as they are.
    if (playNext == 0) {
        prefs.setInt("PlayAnimationInDream", 1);
        setActive(animation1, true);
        setActive(animation2, false);
    } else if (playNext == 1) {
        prefs.setInt("PlayAnimationInDream", 0);
        setActive(animation1, false);
        setActive(animation2, true);
    }
    // Shown from TutorStart 18 on, the value onDisable() stores when the panel closes at story
    // step 1.
    setActive(button, prefs.getInt("TutorStart") > 17);

    // The minimum income: early in the story the purse is topped up to 550.
    const int step = prefs.getInt("PlayerProfileKey");
    const int purse = prefs.getInt("PlayerMoneyCoins");
    // The minimum applies only when the day's reserve is 0. From step 5 on, a purse of 150 or less
    // receives a flat 150, so 100 ends at 250. Before step 5 the reserve is the difference to 550,
    // so a purse of 200 receives 350.
    if (prefs.getInt("MoneyReserve", 0) == 0) {
        if (step >= 5 && purse <= kMinimumLate) prefs.setInt("MoneyReserve", kMinimumLate);
        if (step < 5 && purse <= kMinimumEarly)
            prefs.setInt("MoneyReserve", AddSaturated(kMinimumEarly, -int64_t{purse}));
    }

    // The pay-out.
    const int reserve = prefs.getInt("MoneyReserve", 0);
    prefs.setInt("PlayerMoneyCoins", AddSaturated(prefs.getInt("PlayerMoneyCoins"), reserve));
    // Provisional: the offer below keeps these coins only in its second form and sets the count to
    // 0 in the first.
    count = reserve;

    setText(coins, std::to_string(reserve));
    setText(herbs, std::to_string(prefs.getInt("HerbsReserve", 0)));
    setText(potions, std::to_string(prefs.getInt("PotionsReserve", 0)));
    setText(coinsAdd, std::to_string(reserve) + (reserve != 0 ? " x2" : ""));
    setText(cristalAdd, "1");
    setText(cristalAddWatch, "1");

    // The video offer: one crystal, or the day's coins once more and a
    // crystal when the last crystal offer went unwatched.
    setActive(WatchAdd, false);
    setActive(NoWatchAdd, false);
    const int noWatch = prefs.getInt("NoWatchAds", 0);
    // With NoWatchAds at 0 the offer is 1 crystal and no coins, and the 1 stored here selects the
    // other form next time. With NoWatchAds at 1 and a reserve of 200 it is 1 crystal and 200
    // coins. A day without coins takes the first form whatever is stored, as there is nothing to
    // double.
    if (noWatch < 1 || reserve == 0) {
        setActive(WatchAdd, true);
        count = 0;
        cristal = 1;
        prefs.setInt("NoWatchAds", 1);
    } else if (noWatch == 1) {
        setActive(NoWatchAdd, true);
    }

    // The pie orders of the next day.
    prefs.setInt("PieBool", 0);
    // Blanked before LoadInfo is called, so the reload comes after the old orders are gone.
    for (int i = 0; i < 4; ++i) prefs.setString("PieLetter" + std::to_string(i), "||");
    if (managerPie) {
        auto result = engine::Operations::call(*managerPie, "LoadInfo");
        if (result != engine::OperationResult::Called)
            engine::log("DreamController: the pie letters at \"" + managerPie->path() + "\" did not reload");
    }

    // Cleared only after the labels and the offer have used the values. A reserve left in place
    // would be paid out again at the next opening.
    prefs.setInt("MoneyReserve", 0);
    prefs.setInt("HerbsReserve", 0);
    prefs.setInt("PotionsReserve", 0);
    if (MoneyController* money = PoolObjects::money.get()) money->UpdateCoins();
}

void DreamController::onDisable() {
    // Timers stop with the panel; a visitor may be waiting at the bell.
    if (UiButtonsController* bar = PoolObjects::uiButton.get())
        if (engine::Operations::has(*bar, "vizLoad")) engine::Operations::call(*bar, "vizLoad");
    // Checks that a game is attached before using its preferences, since a component can also be
    // disabled while the game shuts down.
    if (Game::attached() && Game::prefs().getInt("PlayerProfileKey") == 1)
        Game::prefs().setInt("TutorStart", 18);
}

void DreamController::LoadAdd() {
    if (ShowAd) ShowAd(cristal, count);
    else
        engine::log("DreamController.LoadAdd: no rewarded video yet (offer " + std::to_string(cristal) +
                    " crystal, " + std::to_string(count) + " coins)");
}

void DreamController::SecTime() {
    // Whole seconds left; the sleep is never longer than its 30 s.
    const double left = BoundedWait::SecondsUntil(GameManager::SleepEnd());
    // The cast drops the fraction, so 4.9 s reads as 4, and a sleep end already passed reads as 0.
    setText(textSec, std::to_string(left > 0 ? static_cast<long long>(left) : 0LL));
}

std::string DreamController::FormatTimeLeft(long long ticks) {
    if (ticks < 0) ticks = 0;
    const long long total = ticks / engine::kTicksPerSecond;
    char buf[32];
    // Hours are taken modulo 24, so the text keeps its two-digit fields: 3,725 s reads 01:02:05,
    // and 25 hours reads 01:00:00.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60,
                  total % 60);
    return buf;
}

void DreamController::UpdateSeconds() {
    const double left = BoundedWait::SecondsUntil(LoadStory::profile.timerInterval);
    // Decided anew on each tick of the timer, so the countdown gives way to the hint line without
    // reopening the panel.
    if (left <= 0) setText(clue, hintLine());
    else setText(clue, localized("GoldenLettersStart") + "\n" + FormatTimeLeft(BoundedWait::TicksOf(left)));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DreamController, "DreamController")
ENGINE_OPERATION(tavelle::DreamController, "LoadAdd", &tavelle::DreamController::LoadAdd)
ENGINE_OPERATION(tavelle::DreamController, "SecTime", &tavelle::DreamController::SecTime)
ENGINE_OPERATION(tavelle::DreamController, "UpdateSeconds", &tavelle::DreamController::UpdateSeconds)

TAVELLE_CLASS_RESET(tavelle::DreamController, &tavelle::DreamController::ResetStatics)
