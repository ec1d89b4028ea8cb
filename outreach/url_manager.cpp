/*
 * Reads and writes one stored address whose key is built from `nameRequest`, and opens it as a
 * link or as a mail address. Components with the same name share the same stored address.
 */
#include "outreach/url_manager.h"

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "outreach/outreach_links.h"

namespace tavelle {

void URLManager::start() {
    // Must run before the other methods when the name is empty, or they would use the bare key
    // "adress".
    if (nameRequest.empty()) nameRequest = gameObject()->name();
}

std::string URLManager::StoredAdress() const {
    return Game::prefs().getString("adress" + nameRequest, defoltURL);
}

void URLManager::UpdateAdress() {
    // An address equal to the default is not written while nothing is stored, so a later default
    // still takes effect.
    if (StoredAdress() != adress) Game::prefs().setString("adress" + nameRequest, adress);
}

void URLManager::OpenSocialURL() { (void)OutreachLinks::Open(StoredAdress()); }

void URLManager::OpenMailURL() { (void)OutreachLinks::Open("mailto:" + StoredAdress()); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::URLManager, "URLManager")
ENGINE_OPERATION(tavelle::URLManager, "UpdateAdress", &tavelle::URLManager::UpdateAdress)
ENGINE_OPERATION(tavelle::URLManager, "OpenSocialURL", &tavelle::URLManager::OpenSocialURL)
ENGINE_OPERATION(tavelle::URLManager, "OpenMailURL", &tavelle::URLManager::OpenMailURL)
ENGINE_OPERATION(tavelle::URLManager, "Order", &tavelle::URLManager::Order)
