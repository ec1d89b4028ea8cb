#include "app/game_entry.h"

#include "core/encryptor.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"

namespace tavelle {

void bootGame(engine::Engine& engine, const BootOptions& options) {
    Game::attach(engine);
    // Class-wide start-up work, before the first scene.
    Encryptor::InitKeyAndIV();
    engine::installDefaultSystems(engine);
    engine.setTargetFrameRate(120);
    const std::string first = options.firstScene.empty() ? "Sample" : options.firstScene;
    if (!engine.scenes().loadSceneNow(first)) engine::log("game: the first scene \"" + first + "\" is missing");
}

}  // namespace tavelle
