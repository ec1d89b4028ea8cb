#pragma once
// Runs the game without a real window or audio device, in simulated time at
// a fixed 60 frames per second, driven by a script. `restart` ends the game
// as if the player closed it and starts it again on the same store and clock.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/script_runner.h"

namespace engine {

class HeadlessRunner {
public:
    // `boot` installs the game into a fresh engine (systems, first scene).
    using Boot = std::function<void(Engine&)>;

    HeadlessRunner(EngineConfig config, Boot boot, std::ostream& out);
    ~HeadlessRunner();

    // Runs a whole script; returns the process exit code (0 = every line passed).
    int runScript(const std::string& text, const std::string& sourceName);
    // One line (the runner must be started). False when the line failed.
    bool runLine(const std::string& text, int number, const std::string& sourceName);

    Engine& engine() { return *engine_; }
    void start();
    void restart();
    // Restarts the game opening only `scene` (a development start), or the
    // game's own start again with "".
    void restartInScene(const std::string& scene);
    // Restarts the game with the save opened read-only (true), as a
    // read-only file or folder would make it, or writable again (false).
    void restartWithReadOnlySave(bool readOnly);
    void stop();
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    std::shared_ptr<SimulatedClock> clock() const { return clock_; }

private:
    EngineConfig config_;
    Boot boot_;
    std::ostream& out_;
    std::shared_ptr<SimulatedClock> clock_;
    std::unique_ptr<Engine> engine_;
    bool quit_ = false;
};

}  // namespace engine
