#pragma once
// A "rate us" button that goes straight to the store application: the App
// Store's review page on Apple devices, the Google Play market page on
// Android. Other platforms have no store application, so nothing opens
// there (the press is logged). Both addresses are settings of the scene
// (data/Content/links.json); like every outside link they open only when
// they are http, https or mailto addresses.
#include <string>

#include "engine/platform/platform_info.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class RewiewButton : public engine::Component {
public:
    std::string googlePlayMarket;
    std::string appStoreMarket;

    static void describe(engine::TypeBuilder<RewiewButton>& t) {
        t.field("googlePlayMarket", &RewiewButton::googlePlayMarket)
            .field("appStoreMarket", &RewiewButton::appStoreMarket);
    }

    // Opens this device's market link (none on other platforms).
    void Open();
    // The market link for `kind`: empty on platforms without a store.
    std::string MarketLinkFor(engine::PlatformKind kind) const;
};

}  // namespace tavelle
