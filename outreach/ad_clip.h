#pragma once
// The built-in rewarded video: a short clip of the game's own pictures with
// a countdown. The close control appears once the clip may be skipped;
// closing early ends the clip without the completion notification. At the
// end the notification runs and the clip closes itself.
//
// The setting "AdsNoVideo" (1) makes the provider report that no video is
// loaded, so the game's "no video" path can be played.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "outreach/ad_provider.h"

namespace tavelle {

class AdClip : public engine::Component, public AdProvider {
public:
    std::vector<engine::Ref<engine::GameObject>> frames;  // pictures shown in turn
    engine::Ref<engine::GameObject> countdown;            // seconds left
    engine::Ref<engine::GameObject> closeButton;          // shown once skippable
    engine::Ref<engine::GameObject> progress;             // bar filled along the clip
    float seconds = 6.f;                                  // length of the clip
    float skipAfter = 3.f;                                // the close control appears after this

    static void describe(engine::TypeBuilder<AdClip>& t);

    bool IsRewardedVideoLoaded() override;
    void ShowRewardedVideo(std::function<void()> watchedToEnd) override;
    // The close control: ends the clip; before its end nothing is paid.
    void Close();
    bool Playing() const { return playing_; }

    void update() override;
    void onDisable() override;

private:
    void showStep();
    void finish(bool watched);

    bool playing_ = false;
    double elapsed_ = 0;
    std::function<void()> watchedToEnd_;
};

}  // namespace tavelle
