#pragma once
// The game's handle on the running engine, for class-wide operations that
// the game's scripts call without an object at hand (the store, the clock,
// the random source). Set by bootGame, cleared when the engine shuts down.
#include "engine/app/engine.h"
#include "engine/prefs/pref_store.h"

namespace tavelle {

class Game {
public:
    static void attach(engine::Engine& engine);
    static void detach();
    static bool attached() { return engine_ != nullptr; }

    static engine::Engine& engine() { return *engine_; }
    static engine::PrefStore& prefs() { return engine_->prefs(); }
    static engine::Ticks now() { return engine_->clock().nowTicks(); }
    static engine::Random& random() { return engine_->random(); }

private:
    // kept across starts: attach() sets it for each engine the game runs on.
    static inline engine::Engine* engine_ = nullptr;
};

}  // namespace tavelle
