#pragma once
// What the game needs from a rewarded-video provider: whether a video is
// ready, and showing one with a notification when it was watched to the end.
// A video closed early sends no notification. The built-in provider is the
// in-game clip (`AdClip`); tests install a fake.
#include <functional>

namespace tavelle {

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual bool IsRewardedVideoLoaded() = 0;
    // `watchedToEnd` runs on the main thread, at most once per video.
    virtual void ShowRewardedVideo(std::function<void()> watchedToEnd) = 0;
};

}  // namespace tavelle
