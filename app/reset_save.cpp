/*
 * Runs the reset as a short dialogue over the given streams: check for a save, ask, normalise the
 * reply, then let the preference code do the move. Anything other than a clear yes leaves the save
 * untouched, including end of input, which leaves the reply empty.
 */
#include "app/reset_save.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <istream>
#include <ostream>

#include "engine/prefs/pref_files.h"

namespace tavelle {

int resetSave(const std::string& prefsPath, const std::string& stamp, std::istream& in, std::ostream& out) {
    std::error_code ec;
    if (!std::filesystem::exists(prefsPath, ec)) {
        out << "There is no save at " << prefsPath << "; nothing to reset.\n";
        return 0;
    }
    out << "This moves your save " << prefsPath << " aside (to " << prefsPath << ".reset-" << stamp
        << ") and the next start begins a new game. Nothing is deleted.\nMove it aside? [y/N] " << std::flush;
    std::string answer;
    std::getline(in, answer);
    // Taking unsigned char matters: tolower is undefined for negative values, which plain char can
    // hold for non-ASCII input.
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    answer.erase(0, answer.find_first_not_of(" \t"));
    // "  Yes \r" ends up as "yes". For a blank reply the search gives npos, and npos + 1 wraps to
    // 0, so the erase is still valid.
    answer.erase(answer.find_last_not_of(" \t\r") + 1);
    if (answer != "y" && answer != "yes") {
        out << "Kept the save as it is.\n";
        return 1;
    }
    std::string error;
    const std::string moved = engine::moveStoreAside(prefsPath, "reset-" + stamp, error);
    if (moved.empty()) {
        out << "Could not move the save: " << error << "\n";
        return 2;
    }
    out << "Moved the save to " << moved << ". To go back to it, put it back under its old name.\n";
    return 0;
}

}  // namespace tavelle
