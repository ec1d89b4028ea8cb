/*
 * Maps the device's platform to one of two scene addresses and hands it to OutreachLinks.
 * MarketLinkFor takes the platform as a parameter, so the choice can be asked for any platform,
 * not just the running one.
 */
#include "outreach/rewiew_button.h"

#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "outreach/outreach_links.h"

namespace tavelle {

std::string RewiewButton::MarketLinkFor(engine::PlatformKind kind) const {
    switch (kind) {
        case engine::PlatformKind::IPhone:
        case engine::PlatformKind::MacOS:
            return appStoreMarket;
        case engine::PlatformKind::Android:
            return googlePlayMarket;
        case engine::PlatformKind::Other:
            break;
    }
    return {};
}

void RewiewButton::Open() {
    const engine::PlatformKind kind = engine::currentPlatform();
    const std::string link = MarketLinkFor(kind);
    // An address left unset in the scene ends here too, so OutreachLinks is not handed an empty
    // link.
    if (link.empty()) {
        engine::log("RewiewButton: no store application on " + std::string(engine::platformKindName(kind)));
        return;
    }
    (void)OutreachLinks::Open(link);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::RewiewButton, "RewiewButton")
ENGINE_OPERATION(tavelle::RewiewButton, "Open", &tavelle::RewiewButton::Open)
