#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

struct EngineConfig {
    std::string dataRoot;             // "" = next to the executable
    std::string prefsPath;            // "" = the user's data folder (or TAVELLE_PREFS)
    bool prefsInMemory = false;       // tests: no file at all
    bool prefsReadOnly = false;       // development: the save is read but never written
    bool headless = false;            // dummy video and audio, simulated time
    bool openWindow = true;           // false: no SDL video at all (unit tests)
    std::optional<Ticks> clockStart;  // start of the simulated local clock
    uint64_t seed = 0;                // 0 = from the real clock
    bool seedGiven = false;
    int width = 540, height = 1080;  // window size in pixels
    bool sizeGiven = false;          // --size: exactly that window, neither fitted nor remembered
    std::string lang;                // interface language override ("" = stored)
    std::string startScene;          // development: start in this scene alone ("" = the game's own start)
    int targetFrameRate = 120;
    double headlessFrameRate = 60.0;
    // false: a frame that changed is built (hit testing, what is drawn) but
    // its pixels are rasterized only when a screenshot reads them. Script
    // runs turn it off, since no one sees their frames; --draw-every-frame
    // keeps it on (to measure drawing).
    bool drawUnseenFrames = true;
    std::string outDir = "out";  // screenshots of scripts
    std::string title = "Tavelle";
    bool nullRenderer = false;  // headless: build every frame but draw no pixels (measuring)
};

}  // namespace engine
