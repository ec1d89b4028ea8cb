#include "app/game_entry.h"

#include "core/encryptor.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"
#include "core/class_reset.h"

namespace tavelle {

void bootGame(engine::Engine& engine, const BootOptions& options) {
    // A fresh start of the game: nothing class-wide survives from a previous
    // run in the same process (the headless runner's restart).
    ResetAllClassFields();
    Game::attach(engine);
    // --lang: start in that interface language (as if chosen on the language screen).
    if (!engine.config().lang.empty()) engine.prefs().setString("LangName", engine.config().lang);
    if (options.finishTutorial) {
        engine.prefs().setInt("TuterCheck", 2);
        engine.prefs().setInt("TutorStart", 18);
    }
    // Class-wide start-up work, before the first scene.
    Encryptor::InitKeyAndIV();
    engine::installDefaultSystems(engine);
    engine.setTargetFrameRate(120);
    // Development starts (--scene, a script's start-scene) open one scene alone.
    const std::string& only = engine.config().startScene;
    if (!only.empty()) {
        if (!engine.scenes().loadSceneNow(only)) engine::log("game: no scene \"" + only + "\"");
        return;
    }
    // The shell's objects survive every scene change; its scene switcher
    // then loads the home panorama.
    if (!engine.scenes().loadSceneNow("Shell")) engine::log("game: the shell scene is missing");
}

}  // namespace tavelle
