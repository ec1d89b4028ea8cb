#pragma once
// The game's entry point into a fresh engine: installs the systems and loads
// the first scene. Used by the executable, the headless runner and tests.
#include <string>

namespace engine {
class Engine;
}

namespace tavelle {

struct BootOptions {};

void bootGame(engine::Engine& engine, const BootOptions& options = {});

}  // namespace tavelle
