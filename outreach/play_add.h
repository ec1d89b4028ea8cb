#pragma once
// The one gateway for rewarded videos. Every offer arms a reward with
// `ShowAd`; `Complite` pays it when the provider reports a video watched to
// the end, at most once per armed reward, and ends a running sleep. The
// "news" offer is worth 125 coins and counts against a limit of 10 a day.
//
// The instance lives on the game manager's object; the sleep panel reaches
// it through `DreamController::ShowAd`, which this class installs.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class AdClip;
class AdProvider;

class PlayAdd : public engine::Component {
public:
    engine::Ref<AdClip> clip;               // the built-in provider
    engine::Ref<engine::GameObject> noAds;  // note shown above the sleep panel when no video is ready
    std::string appKeyApple;                // application keys of the advertising service
    std::string appKeyAndroid;
    bool videoFinished = false;  // not used

    static inline int coins = 0;
    static inline int cristals = 0;
    static inline bool _complite = false;
    static inline bool itsNews = false;
    static inline engine::Ref<PlayAdd> instance;
    // A provider that replaces the clip (tests); not owned.
    static inline AdProvider* providerOverride = nullptr;

    static constexpr int kNewsPerDay = 10;
    static constexpr int kNewsCoins = 125;
    static constexpr double kNoteSeconds = 2.5;

    static void describe(engine::TypeBuilder<PlayAdd>& t);
    void awake() override;
    void onDestroy() override;

    void ShowAd(int crist, int c);
    void ShowAdNews();
    void ShowRewardedVideo();
    static void Complite();

    // The key for this device's platform, or "" when the setting is not a
    // 48-character lower-case hexadecimal key.
    std::string ApplicationKey() const;
    static bool ValidKey(const std::string& key);
    // Resets the news count when the calendar day ("CountDay") has moved on.
    static void ResetNewsDay();

    static void ResetStatics();

private:
    AdProvider* provider() const;
    void showNoAds();
};

}  // namespace tavelle
