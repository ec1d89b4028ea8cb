#pragma once
// The engine's standard systems (rendering, input, physics, audio, tweens,
// animation) register a factory with an order number; installDefaultSystems
// creates them in that order. Order numbers in use:
//   100 input   200 physics   300 tweens   400 animation/particles
//   500 audio   900 rendering
#include <functional>
#include <memory>

namespace engine {

class Engine;
class System;

using SystemFactory = std::function<void(Engine&)>;  // adds its system(s) to the engine
void registerSystemFactory(int order, const char* name, SystemFactory factory);
void installDefaultSystems(Engine& engine);

}  // namespace engine

#define ENGINE_SYSTEM_CAT2(a, b) a##b
#define ENGINE_SYSTEM_CAT(a, b) ENGINE_SYSTEM_CAT2(a, b)
// In a .cpp: ENGINE_SYSTEM(900, "render", [](engine::Engine& e) { e.addSystem(...); })
#define ENGINE_SYSTEM(Order, Name, Factory)                                    \
    namespace {                                                                \
    [[maybe_unused]] const bool ENGINE_SYSTEM_CAT(kSystemFactory_, __LINE__) = \
        (::engine::registerSystemFactory(Order, Name, Factory), true);         \
    }
