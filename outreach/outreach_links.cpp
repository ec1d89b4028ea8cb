/*
 * Reads the interface language from the store and passes addresses to the engine, reducing its
 * answer to a bool.
 */
#include "outreach/outreach_links.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/platform/open_url.h"

namespace tavelle::OutreachLinks {

// Empty without a game, so it matches no language code.
std::string Language() { return Game::attached() ? Game::prefs().getString("LangName") : std::string(); }

bool Open(const std::string& address) {
    if (!Game::attached()) return false;
    const engine::UrlResult r = engine::openUrl(Game::engine(), address);
    // Results other than these two count as success.
    if (r == engine::UrlResult::Refused || r == engine::UrlResult::Failed) {
        engine::logFailure("OutreachLinks: could not open \"" + address + "\"");
        return false;
    }
    return true;
}

}  // namespace tavelle::OutreachLinks
