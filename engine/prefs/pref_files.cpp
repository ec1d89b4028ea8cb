#include "engine/prefs/pref_files.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::string defaultPrefsPath() {
    if (const char* env = std::getenv("TAVELLE_PREFS"); env && *env) return env;
    char* folder = SDL_GetPrefPath("Tavelle", "Tavelle");
    if (!folder) {
        log(std::string("prefs: no per-user folder for the preferences (") + SDL_GetError() +
            "); using prefs.db in the working directory");
        return "prefs.db";
    }
    std::string path = std::string(folder) + "prefs.db";
    // SDL allocated the folder string, so SDL must free it, after the copy above is made.
    SDL_free(folder);
    return path;
}

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H-%M-%S", &local);
    return buf;
}

std::string moveAsideBroken(const std::string& path, const std::string& stamp, std::string& error) {
    return moveStoreAside(path, "broken-" + stamp, error);
}

std::string moveStoreAside(const std::string& path, const std::string& label, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path + "." + label;
    for (int n = 2; fs::symlink_status(target, ec).type() != fs::file_type::not_found; ++n)
        target = path + "." + label + "-" + std::to_string(n);

    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return "";
    }
    // The side files belong to the moved file; a leftover one is removed if it cannot be moved.
    for (const std::string& companion : storeSideFiles(path)) {
        if (fs::symlink_status(companion, ec).type() == fs::file_type::not_found) continue;
        fs::rename(companion, target + companion.substr(path.size()), ec);
        if (ec) fs::remove_all(companion, ec);
    }
    return target;
}

std::vector<std::string> storeSideFiles(const std::string& path) {
    return {path + "-wal", path + "-shm", path + "-journal"};
}

void removeStoreFiles(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    for (const std::string& side : storeSideFiles(path)) std::filesystem::remove(side, ec);
}

}  // namespace engine
