/*
 * Picks the log's place from the store's path, sets the previous log aside, opens a new one and
 * then chooses how much the terminal shows.
 */
#include "engine/app/log_file.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::string logFileBeside(const std::string& storePath) {
    const std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
    return (folder / "tavelle.log").string();
}

std::string setUpLogFile(const std::string& storePath, bool verbose) {
    namespace fs = std::filesystem;
    std::string path = logFileBeside(storePath);
    std::error_code ec;
    // A bare file name has no parent folder to create. Errors land in ec instead of throwing, so
    // logging trouble does not stop the game from starting.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        fs::create_directories(folder, ec);
    // The last run's log survives one restart (a crash is often followed by one).
    if (fs::exists(path, ec)) fs::rename(path, fs::path(path).replace_filename("tavelle.previous.log"), ec);
    if (!openLogFile(path)) {
        setTerminalLevel(LogLevel::Info);
        log("log: cannot write " + path + "; the whole log goes to the terminal");
        return "";
    }
    setTerminalLevel(verbose ? LogLevel::Info : LogLevel::Failure);
    return path;
}

}  // namespace engine
