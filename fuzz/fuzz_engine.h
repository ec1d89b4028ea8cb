#pragma once
// Shared by the fuzz targets: one headless engine for the whole run (no
// window, an in-memory store, an empty data folder, a fixed clock and seed)
// with the game attached, and the log kept off the terminal so that a run
// spends its time in the loaders.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace fuzzing {

// The empty data folder, removed when the run ends (after the engine).
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tavelle-fuzz-" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline engine::Engine& Engine() {
    static DataFolder folder;
    static std::unique_ptr<engine::Engine> e = [] {
        engine::setLogToStderr(false);
        const std::filesystem::path& data = folder.path;
        engine::EngineConfig cfg;
        cfg.dataRoot = data.string();
        cfg.headless = true;
        cfg.openWindow = false;
        cfg.prefsInMemory = true;
        cfg.seedGiven = true;
        cfg.seed = 7;
        cfg.clockStart = engine::parseIsoLocal("2026-12-23T08:00:00");
        auto engine = std::make_unique<engine::Engine>(cfg);
        tavelle::Game::attach(*engine);
        tavelle::ResetAllClassFields();
        return engine;
    }();
    return *e;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
