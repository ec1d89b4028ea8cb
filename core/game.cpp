/*
 * Keeps the engine pointer from attach until the shutdown hook clears it.
 */
#include "core/game.h"

namespace tavelle {

void Game::attach(engine::Engine& engine) {
    engine_ = &engine;
    engine.addShutdownHook([] { detach(); });
}

void Game::detach() { engine_ = nullptr; }

}  // namespace tavelle
