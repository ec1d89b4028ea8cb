/*
 * Picks a store address by platform and opens it through OutreachLinks. OpenGameLink settles its
 * address once at start and hooks itself to the button on its own object; ReviewButton picks the
 * page at each call and is reached through its registered operation.
 */
#include "outreach/open_game_link.h"

#include "engine/core/log.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "outreach/outreach_links.h"

namespace tavelle {

std::string StorePageForDevice(const std::string& googlePlay, const std::string& appStore) {
    const engine::PlatformKind kind = engine::currentPlatform();
    const bool apple = kind == engine::PlatformKind::IPhone || kind == engine::PlatformKind::MacOS;
    return apple ? appStore : googlePlay;
}

void OpenGameLink::start() {
    url = StorePageForDevice(googlePlay, appStore);
    engine::log("OpenGameLink: platform " + std::string(engine::platformKindName(engine::currentPlatform())));
    // A listener_ of 0 means none was added yet, so one click does not open the page twice.
    if (auto* b = gameObject()->getComponent<engine::Button>(); b && listener_ == 0)
        listener_ = b->addListener([this] { OpenUrl(); });
}

void OpenGameLink::OpenUrl() {
    // Read at each click, so a language switch takes effect without a restart.
    if (social && OutreachLinks::Language() == "ua_UA") {
        engine::log("OpenGameLink: social pages stay closed in this language");
        return;
    }
    (void)OutreachLinks::Open(url);
}

void ReviewButton::Open() { (void)OutreachLinks::Open(StorePageForDevice(googlePlay, appStore)); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenGameLink, "OpenGameLink")
ENGINE_COMPONENT(tavelle::ReviewButton, "ReviewButton")
ENGINE_OPERATION(tavelle::ReviewButton, "Open", &tavelle::ReviewButton::Open)
