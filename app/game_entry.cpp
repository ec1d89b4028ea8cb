#include "app/game_entry.h"

#include "core/class_reset.h"
#include "core/encryptor.h"
#include "core/game.h"
#include "core/game_manager.h"
#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"

namespace tavelle {

void bootGame(engine::Engine& engine, const BootOptions& options) {
    // A fresh start of the game: nothing class-wide survives from a previous
    // run in the same process (the headless runner's restart).
    ResetAllClassFields();
    Game::attach(engine);
    const std::string& only = engine.config().startScene;
    // A new game gets its first-run defaults before any scene reads the
    // store: the shell's localization manager reads "LangName" as it wakes,
    // before the game manager would write them, and would start a new
    // player in its fallback language. The game manager still writes them
    // at every start of a game whose opening story has not begun (the
    // writes change nothing already there). A start that skips the lessons
    // is a new game too: the defaults first, then the finished tutorial.
    if ((only.empty() || options.finishTutorial) && engine.prefs().getInt("TuterCheck") == 0)
        GameManager::SetStartInfo();
    // --lang: start in that interface language (as if chosen on the language screen).
    if (!engine.config().lang.empty()) engine.prefs().setString("LangName", engine.config().lang);
    if (options.finishTutorial) {
        engine.prefs().setInt("TuterCheck", 2);
        engine.prefs().setInt("TutorStart", 18);
        // A player past the lessons has agreed to the privacy policy first.
        engine.prefs().setInt("PrivacyAccepted", 1);
    }
    // Class-wide start-up work, before the first scene.
    Encryptor::InitKeyAndIV();
    engine::installDefaultSystems(engine);
    engine.setTargetFrameRate(120);
    // Development starts (--scene, a script's start-scene) open one scene alone.
    if (!only.empty()) {
        if (!engine.scenes().loadSceneNow(only)) engine::log("game: no scene \"" + only + "\"");
        return;
    }
    // The shell's objects survive every scene change; its scene switcher
    // then loads the home panorama.
    if (!engine.scenes().loadSceneNow("Shell")) engine::log("game: the shell scene is missing");
}

}  // namespace tavelle
