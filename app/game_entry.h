#pragma once
// The game's entry point into a fresh engine: installs the systems and loads
// the first scene. Used by the executable, the headless runner and tests.
#include <string>

namespace engine {
class Engine;
}

namespace tavelle {

struct BootOptions {
    // Until the tutorial is part of the game: start as a player who has
    // finished the opening story and the lessons.
    bool finishTutorial = false;
};

void bootGame(engine::Engine& engine, const BootOptions& options = {});

}  // namespace tavelle
