#pragma once
// The sleep panel: every time it opens it shows the day number, the hint
// line and the three reserves of the day, pays the day's coins into the
// wallet (with the minimum income of the early story), arms the video
// offer, alternates Tavelle's two sleeping pictures and clears the pie
// orders for the next day. While it is open it counts the seconds of the
// sleep and, during a story pause, the time until new story letters.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DreamController : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;  // shown only after the tutorial
    engine::Ref<engine::GameObject> coins, herbs, potions;
    engine::Ref<engine::GameObject> coinsAdd, cristalAdd, cristalAddWatch;
    engine::Ref<engine::GameObject> WatchAdd, NoWatchAdd;
    engine::Ref<engine::GameObject> animation1, animation2;
    engine::Ref<engine::GameObject> clue, textSec, Day;
    bool itsClose = false;
    engine::Ref<engine::GameObject> managerPie;  // the pie letters (reloaded with "LoadInfo")
    engine::Ref<engine::GameObject> addButton;   // not used

    int count = 0;    // coins of the armed video offer
    int cristal = 0;  // crystals of the armed video offer
    int c = 0;

    static constexpr int kHints = 10;
    static constexpr int kMinimumLate = 150;   // from story step 5 on
    static constexpr int kMinimumEarly = 550;  // before story step 5: the purse is topped up to this

    // The rewarded-video gateway: arms `cristal` crystals and `count` coins
    // for a completed video. Installed by the advertising side of the game.
    static inline std::function<void(int cristal, int count)> ShowAd;

    static void describe(engine::TypeBuilder<DreamController>& t);

    void onEnable() override;
    void onDisable() override;

    // The video button.
    void LoadAdd();
    // The seconds left in the sleep.
    void SecTime();
    // The hint line, or the countdown of the story pause.
    void UpdateSeconds();

    // "05:59:58" for a time left in ticks (negative reads as zero).
    static std::string FormatTimeLeft(long long ticks);
    static void ResetStatics();
};

}  // namespace tavelle
