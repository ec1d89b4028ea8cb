#pragma once
// The engine: owns the world, the clocks, the random source, the data
// folder, the preference store, the scene manager and the installed
// systems, and runs the main loop.
//
// One frame:
//   1. events (input systems)              5. systems' update (tweens, audio...)
//   2. fixed steps of 0.02 s: components'  6. components' lateUpdate, systems' lateUpdate
//      fixedUpdate, then physics           7. render
//   3. components' start and update        8. deferred destruction, scene loading,
//   4. timers and routines                    preference store commit (endFrame)
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_config.h"
#include "engine/app/system.h"
#include "engine/core/clock.h"
#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace engine {

class PrefStore;

class Engine {
public:
    // `clock` is the local clock to use (the headless runner keeps one across
    // restarts); null picks the real clock, or a simulated one when headless.
    explicit Engine(EngineConfig config, std::shared_ptr<LocalClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }
    const DataFolder& data() const { return data_; }
    PrefStore& prefs() { return *prefs_; }
    Random& random() { return random_; }
    LocalClock& clock() { return *clock_; }
    // The simulated clock when there is one (headless runs, tests), else null.
    SimulatedClock* simulatedClock() { return simClock_; }
    const FrameTime& time() const { return world_.time(); }
    bool headless() const { return config_.headless; }

    template <class T>
    T* addSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back({std::move(system)});
        return raw;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }

    // Runs one frame of `dt` seconds (simulated time moves the local clock too).
    void runFrame(double dt);
    // Runs `n` headless frames at the headless frame rate.
    void runFrames(int n);
    // The interactive loop: real time, events, until quit.
    void runLoop();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void setTargetFrameRate(int fps) { config_.targetFrameRate = fps; }

    // Called when the app goes to the background or quits: commit the store now.
    void flushPersistentState();

    // Extra text for an object in `dump-tree` (the renderer adds its screen
    // rectangle, physics its collider...).
    using ObjectAnnotator = std::function<std::string(const GameObject&)>;
    void addObjectAnnotator(ObjectAnnotator fn) { annotators_.push_back(std::move(fn)); }
    std::string annotate(const GameObject& o) const;

    // Called first thing when the engine shuts down (the game clears its
    // process-wide references here, so a restart starts clean).
    void addShutdownHook(std::function<void()> fn) { shutdownHooks_.push_back(std::move(fn)); }

private:
    struct InstalledSystem {
        std::unique_ptr<System> system;
    };
    void pollEvents();

    EngineConfig config_;
    bool sdlVideo_ = false;
    std::shared_ptr<LocalClock> clock_;
    SimulatedClock* simClock_ = nullptr;
    DataFolder data_;
    Random random_;
    std::unique_ptr<PrefStore> prefs_;
    World world_{this};
    SceneManager scenes_{world_, data_};
    std::vector<InstalledSystem> systems_;
    std::vector<ObjectAnnotator> annotators_;
    std::vector<std::function<void()>> shutdownHooks_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace engine
