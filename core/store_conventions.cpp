/*
 * Turns tick stamps and comma-joined integer lists into preference strings and back, and restarts
 * the store with a few kept values. The helpers go to Game::prefs() on each call and hold no copy
 * of their own, so changing one list element means reading, splitting, joining and writing the
 * whole text under its key.
 */
#include "core/store_conventions.h"

#include <charconv>

#include "core/game.h"
#include "core/game_manager.h"

namespace tavelle {

namespace TickStamp {

engine::Ticks read(const std::string& key, const std::string& def) {
    const std::string text = Game::prefs().getString(key, def);
    engine::Ticks t = 0;
    // A parse that fails leaves t at 0, so text that is no number or does not fit reads as 0
    // whatever `def` says.
    std::from_chars(text.data(), text.data() + text.size(), t);
    return t;
}

void write(const std::string& key, engine::Ticks ticks) {
    Game::prefs().setString(key, std::to_string(ticks));
}

bool isPast(const std::string& key, const std::string& def) { return read(key, def) < Game::now(); }

}  // namespace TickStamp

namespace OwnershipList {

std::string empty() {
    std::string s = "0";
    for (int i = 1; i < kSize; ++i) s += ",0";
    return s;
}

std::string firstOwned() {
    std::string s = "0,1";
    for (int i = 2; i < kSize; ++i) s += ",0";
    return s;
}

std::vector<int> read(const std::string& key) {
    const std::string text = Game::prefs().getString(key);
    std::vector<int> out;
    size_t start = 0;
    // Empty text gives an empty vector, while a field that is no number still takes its place as
    // 0: "1,x,3" gives 1, 0, 3.
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int v = 0;
        std::from_chars(text.data() + start, text.data() + end, v);
        out.push_back(v);
        start = end + 1;
    }
    return out;
}

void setElement(const std::string& key, int index, int value) {
    const std::string text = Game::prefs().getString(key);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(',', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // The limit is the number of fields stored, not kSize, so an index past a short list leaves
    // the store as it was.
    if (index < 0 || index >= static_cast<int>(parts.size())) return;
    parts[static_cast<size_t>(index)] = std::to_string(value);
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "," : "") + parts[i];
    Game::prefs().setString(key, joined);
}

}  // namespace OwnershipList

void RestartStoreForTutorial() {
    auto& prefs = Game::prefs();
    const std::string lang = prefs.getString("LangName");
    const int age = prefs.getInt("Age");
    const int tuterCheck = prefs.getInt("TuterCheck");
    // The player's agreement to the privacy policy outlives the fresh start.
    const int privacy = prefs.getInt("PrivacyAccepted");
    // Everything that is to survive has to be read above this call.
    prefs.deleteAll();
    prefs.setString("LangName", lang);
    prefs.setInt("Age", age);
    prefs.setInt("TuterCheck", tuterCheck);
    if (privacy != 0) prefs.setInt("PrivacyAccepted", privacy);
    GameManager::SetStartInfo();
}

}  // namespace tavelle
