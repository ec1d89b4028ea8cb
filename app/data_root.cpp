/*
 * Builds an ordered list of candidate folders, led by those derived from the executable's location
 * when SDL reports one, and returns the first that contains a Scenes subfolder.
 */
#include "app/data_root.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#ifndef TAVELLE_DATA_RELATIVE
#define TAVELLE_DATA_RELATIVE "../share/tavelle"
#endif
#ifndef TAVELLE_DATA_INSTALLED
#define TAVELLE_DATA_INSTALLED "/usr/share/tavelle"
#endif

namespace tavelle {

std::string findDataRoot() {
    namespace fs = std::filesystem;
    std::string exeFolder;
    if (char* base = SDL_GetBasePath()) {
        exeFolder = base;
        SDL_free(base);
    }
    std::vector<std::string> candidates;
    if (!exeFolder.empty()) {
        candidates.push_back(exeFolder + "data");
        // Dots are folded as text, without touching the disk: with the default macro, /opt/g/bin/
        // gives /opt/g/share/tavelle.
        candidates.push_back((fs::path(exeFolder) / TAVELLE_DATA_RELATIVE).lexically_normal().string());
    } else {
        candidates.push_back("data");
    }
    candidates.push_back(TAVELLE_DATA_INSTALLED);
    // With an error code, an unreadable candidate counts as absent instead of throwing.
    std::error_code ec;
    for (const std::string& c : candidates)
        if (fs::is_directory(fs::path(c) / "Scenes", ec)) return c;
    return candidates.front();
}

}  // namespace tavelle
