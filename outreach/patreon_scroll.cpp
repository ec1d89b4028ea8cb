/*
 * Fetches, stores and scrolls a list of names, with one class in two roles chosen by itsLoader. A
 * loader writes the current language's list to the preferences; a display reads it from there in
 * restart, and Repit then redraws a sliding window on a timer. The stored string is the link
 * between the roles, so a new list must be stored before RestartDisplays is called.
 */
#include "outreach/patreon_scroll.h"

#include <algorithm>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "outreach/outreach_links.h"
#include "outreach/remote_config.h"
#include "shell/label_text.h"

namespace tavelle {

std::string PatreonScroll::Key() { return OutreachLinks::Language() == "ru_RU" ? "vkPatrons" : "Patrons"; }

// Empty fields are kept: "Ann,,Bo" gives three entries, and an empty list gives one empty string,
// which Repit checks for.
std::vector<std::string> PatreonScroll::Split(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t comma = list.find(',', from);
        out.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

void PatreonScroll::store() {
    // The default "null" differs from an empty res, so a key never stored before is written as "".
    if (Game::prefs().getString(Key(), "null") != res) Game::prefs().setString(Key(), res);
}

void PatreonScroll::start() {
    if (itsLoader) fetch();
}

void PatreonScroll::fetch() {
    // The list already stored is what a failed or slow fetch leaves.
    const std::string key = Key();
    res = Game::prefs().getString(key, "");
    RemoteConfig::Fetch(*this, [this, key](const nlohmann::json* values) {
        if (!values) return;
        const std::string before = Game::prefs().getString(key, "null");
        const std::string list = RemoteConfig::GetString(*values, key, Game::prefs().getString(key, ""));
        // An answer asked for a language the player has left since is still
        // kept under its own key; it is not the list on screen.
        if (before != list) Game::prefs().setString(key, list);
        if (key != Key()) return;
        res = list;
        // Only a changed list restarts the displays; the same answer again does not throw the
        // scrolling back to the first name.
        if (before != list) RestartDisplays(gameObject()->world());
    });
    store();
}

void PatreonScroll::restart() {
    count = 0;
    rs = Split(Game::prefs().getString(Key(), ""));
    // Cancelled first, so a restart in mid-scroll leaves one timer running, not two.
    cancelInvoke("Repit");
    invokeRepeating("Repit", 0.01, kStep, [this] { Repit(); });
}

void PatreonScroll::RestartDisplays(engine::World& world) {
    for (PatreonScroll* d : world.findComponents<PatreonScroll>())
        if (!d->itsLoader && d->isActiveAndEnabled()) d->restart();
}

void PatreonScroll::Order() {
    if (itsLoader) fetch();
    // The displays restart at once from what is stored for the new language; if the fetch later
    // brings a different list, its callback restarts them again.
    RestartDisplays(gameObject()->world());
}

void PatreonScroll::onEnable() {
    if (!itsLoader) restart();
}

void PatreonScroll::onDisable() { cancelInvoke("Repit"); }

void PatreonScroll::Repit() {
    engine::log("PatreonScroll: " + std::to_string(rs.size()) + " names");
    const int size = static_cast<int>(rs.size());
    if (size == 1 && rs[0].empty()) {
        cancelInvoke("Repit");
        return;
    }
    // With 32 names the calls show entries 0 to 29, 1 to 30 and 2 to 31, and the third stops the
    // timer because 2 + 30 reaches 32. A list of 30 or fewer is drawn once.
    const int end = std::min(size, count + kWindow);
    std::string text;
    for (int k = count; k < end; ++k) text += rs[k] + "\n";
    if (str1) SetLabelText(str1.get(), text);
    // The window has reached the end of the list: it stays there.
    if (count + kWindow >= size) cancelInvoke("Repit");
    ++count;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PatreonScroll, "PatreonScroll")
ENGINE_OPERATION(tavelle::PatreonScroll, "Repit", &tavelle::PatreonScroll::Repit)
ENGINE_OPERATION(tavelle::PatreonScroll, "Order", &tavelle::PatreonScroll::Order)
