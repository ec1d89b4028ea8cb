#pragma once
// A bare engine for core tests: no window, an in-memory store, simulated
// time, and a temporary data folder that tests can write scene files into.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/engine.h"

namespace enginetest {

inline std::filesystem::path makeTempDir(const std::string& tag) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tavelle-" + tag + "-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(&tag) & 0xffff));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct CoreEngine {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;

    // `dataRoot` "" gives a fresh temporary data folder; tests that need the
    // shipped data pass its folder.
    explicit CoreEngine(const std::string& tag = "core", const std::string& dataRoot = "")
        : dataDir(makeTempDir(tag)) {
        engine::EngineConfig cfg;
        cfg.dataRoot = dataRoot.empty() ? dataDir.string() : dataRoot;
        cfg.headless = true;
        cfg.openWindow = false;
        cfg.prefsInMemory = true;
        cfg.seedGiven = true;
        cfg.seed = 7;
        cfg.clockStart = engine::parseIsoLocal("2026-12-23T08:00:00");
        engine = std::make_unique<engine::Engine>(cfg);
    }
    ~CoreEngine() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void write(const std::string& rel, const std::string& text) {
        auto p = dataDir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
    // One frame of exactly 1/60 s.
    void frame(int n = 1) { engine->runFrames(n); }
};

}  // namespace enginetest
