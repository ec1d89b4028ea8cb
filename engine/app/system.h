#pragma once
// An engine subsystem (input, physics, rendering, audio, tweens...). The main
// loop calls each installed system at fixed points of the frame:
//
//   handleEvent   for every SDL event of the frame
//   beginFrame    after events, before physics
//   fixedStep     every 0.02 s physics step, after components' fixedUpdate
//   update        after components' update, timers and routines
//   lateUpdate    after components' lateUpdate
//   render        draws the frame (skipped by systems with nothing to draw)
//   endFrame      after deferred destruction and scene loading
union SDL_Event;

namespace engine {

class Engine;

class System {
public:
    virtual ~System() = default;
    virtual void handleEvent(const SDL_Event&) {}
    virtual void beginFrame() {}
    virtual void fixedStep(double dt) {}
    virtual void update(double dt) {}
    virtual void lateUpdate() {}
    virtual void render() {}
    virtual void endFrame() {}
    // True while the system has work that needs frames (an animation, a
    // sound to advance); the idle loop sleeps only when no system says so.
    virtual bool busy() const { return false; }
};

}  // namespace engine
