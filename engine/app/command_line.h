#pragma once
// Command-line flags of the game executable.
#include <string>
#include <vector>

#include "engine/app/engine_config.h"

namespace engine {

struct CommandLine {
    EngineConfig config;
    std::string script;       // --script FILE
    bool freshPrefs = false;  // --fresh-prefs: start on an empty store (tests, demo)
    bool help = false, version = false, validate = false;
    bool verbose = false;         // --verbose: every log line on the terminal too
    bool drawEveryFrame = false;  // --draw-every-frame: headless frames are rasterized even unseen
    std::string error;            // set when the flags are wrong
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string commandLineHelp(const std::string& program);

}  // namespace engine
