#pragma once
// A button that opens the store page of the maker's other game: the App
// Store page on Apple devices, the Google Play page everywhere else (both
// pages are settings of the scene). Like every social link it stays shut
// while the interface is in Ukrainian when `social` is set.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class OpenGameLink : public engine::Component {
public:
    std::string url;  // chosen at start from the two pages below
    bool social = false;
    std::string googlePlay;
    std::string appStore;

    static void describe(engine::TypeBuilder<OpenGameLink>& t) {
        t.field("social", &OpenGameLink::social)
            .field("googlePlay", &OpenGameLink::googlePlay)
            .field("appStore", &OpenGameLink::appStore);
    }

    void start() override;
    void OpenUrl();

private:
    int listener_ = 0;
};

// The store page of this game, for a "rate us" button.
class ReviewButton : public engine::Component {
public:
    std::string googlePlay;
    std::string appStore;

    static void describe(engine::TypeBuilder<ReviewButton>& t) {
        t.field("googlePlay", &ReviewButton::googlePlay).field("appStore", &ReviewButton::appStore);
    }
    void Open();
};

// The page of the two for this device: the App Store one on Apple devices.
std::string StorePageForDevice(const std::string& googlePlay, const std::string& appStore);

}  // namespace tavelle
