#include "engine/app/engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"
#include "engine/prefs/pref_store.h"

namespace engine {
namespace {

std::string resolvePrefsPath(const EngineConfig& config) {
    if (!config.prefsPath.empty()) return config.prefsPath;
    return defaultPrefsPath();
}

}  // namespace

Engine::Engine(EngineConfig config, std::shared_ptr<LocalClock> clock)
    : config_(std::move(config)),
      data_(config_.dataRoot.empty() ? DataFolder::defaultRoot() : config_.dataRoot) {
    if (config_.headless) {
        // Set explicitly, so a headless run never opens a real window or device.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (config_.openWindow) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) sdlVideo_ = true;
        else log(std::string("engine: no video: ") + SDL_GetError());
    }

    if (clock) {
        clock_ = std::move(clock);
        simClock_ = dynamic_cast<SimulatedClock*>(clock_.get());
    } else if (config_.headless || config_.clockStart) {
        auto sim = std::make_shared<SimulatedClock>(config_.clockStart ? *config_.clockStart
                                                                       : RealLocalClock().nowTicks());
        simClock_ = sim.get();
        clock_ = std::move(sim);
    } else {
        clock_ = std::make_shared<RealLocalClock>();
    }
    random_.seed(config_.seedGiven ? config_.seed : static_cast<uint64_t>(RealLocalClock().nowTicks()));

    PrefStoreOptions prefsOptions;
    prefsOptions.readOnly = config_.prefsReadOnly;
    prefs_ = config_.prefsInMemory ? PrefStore::openInMemory()
                                   : PrefStore::open(resolvePrefsPath(config_), std::move(prefsOptions));
}

Engine::~Engine() {
    // Components first (their onDestroy may still use systems and the store),
    // then the systems, then the store's last commit.
    world_.clear();
    // Hooks run once the world is cleared, but while the systems and the store still exist.
    for (auto& fn : shutdownHooks_) fn();
    systems_.clear();
    if (prefs_) prefs_->flush();
    prefs_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Engine::pollEvents() {
    if (!sdlVideo_) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_TERMINATING:
                flushPersistentState();
                break;
            default:
                break;
        }
        for (auto& s : systems_) s.system->handleEvent(ev);
    }
}

void Engine::runFrame(double dt) {
    world_.beginFrame(dt);
    // The clock moves before events and updates, so code run in this frame already reads the new
    // local time.
    if (simClock_) simClock_->advanceSeconds(dt);
    pollEvents();
    for (auto& s : systems_) s.system->beginFrame();

    // Fixed physics steps; at most 8 per frame so a long stall cannot spiral.
    const double step = world_.time().fixedDeltaTime;
    fixedAccumulator_ += world_.time().deltaTime;
    int steps = 0;
    // With 1/60 s frames and a 0.02 s step, the first six frames run 0, 1, 1, 1, 1 and 1 steps. On
    // the sixth the sum is 0.02 give or take rounding, and the 1e-9 keeps that step from slipping
    // a frame.
    while (fixedAccumulator_ + 1e-9 >= step && steps < 8) {
        world_.runFixedUpdate();
        for (auto& s : systems_) s.system->fixedStep(step);
        fixedAccumulator_ -= step;
        ++steps;
    }
    // After the cap at most one step is carried over: a 0.5 s frame uses 0.16 s, and the remaining
    // 0.34 s shrinks to 0.02 s.
    if (steps == 8) fixedAccumulator_ = std::min(fixedAccumulator_, step);

    world_.runUpdate();
    world_.runScheduler();
    for (auto& s : systems_) s.system->update(world_.time().deltaTime);
    world_.runLateUpdate();
    for (auto& s : systems_) s.system->lateUpdate();
    for (auto& s : systems_) s.system->render();

    // Called on both sides of processPending, so destruction deferred during the frame is done
    // before a scene change, and what the change itself defers need not wait for the next frame.
    world_.endFrame();
    scenes_.processPending();
    // Objects that the new scene's awake() or onEnable() destroyed go now,
    // so the first frame of a scene never shows them.
    world_.endFrame();
    prefs_->endFrame();
    for (auto& s : systems_) s.system->endFrame();
}

void Engine::runFrames(int n) {
    const double dt = 1.0 / config_.headlessFrameRate;
    for (int i = 0; i < n && !quitRequested_; ++i) runFrame(dt);
}

void Engine::runLoop() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quitRequested_) {
        const auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        dt = std::clamp(dt, 0.0, 0.1);  // a stall (debugger, suspend) is not game time
        runFrame(dt);
        const double budget = config_.targetFrameRate > 0 ? 1.0 / config_.targetFrameRate : 0.0;
        const double spent = std::chrono::duration<double>(clock::now() - frameStart).count();
        bool anyBusy = false;
        for (auto& s : systems_) anyBusy = anyBusy || s.system->busy();
        if (!anyBusy) {
            // Nothing moves: sleep until the next event, or until a timer or
            // routine is due (at most a quarter second, so per-frame checks
            // of the clock still run now and then). The event stays queued.
            const double wake = std::min(0.25, world_.scheduler().secondsUntilNextWake());
            // The larger value wins, so an early wake cannot break the frame budget. At 120 fps
            // with 2 ms spent, a wake time of 0 waits 6 ms and one of 0.25 s waits 250 ms.
            const int ms = static_cast<int>(std::max(budget - spent, wake) * 1000.0);
            if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
        } else if (spent < budget) {
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    flushPersistentState();
}

void Engine::flushPersistentState() {
    if (prefs_) prefs_->flush();
}

std::string Engine::annotate(const GameObject& o) const {
    std::string out;
    // Parts join in registration order with one space; empty ones are skipped, so "a", "" and "b"
    // give "a b".
    for (auto& fn : annotators_) {
        std::string part = fn(o);
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

}  // namespace engine
