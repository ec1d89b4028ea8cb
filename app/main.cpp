// The game executable: parses the flags, then runs the game in a window, or
// headless with a script.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/data_root.h"
#include "app/game_entry.h"
#include "app/reset_save.h"
#include "engine/app/command_line.h"
#include "engine/app/engine.h"
#include "engine/app/headless_runner.h"
#include "engine/app/log_file.h"
#include "engine/app/script_runner.h"
#include "engine/app/user_folders.h"
#include "engine/app/validate.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tavelle::BootOptions boot;
    bool resetSave = false;
    // The game's own flags; the rest are the engine's.
    for (auto it = args.begin(); it != args.end();) {
        // erase returns the element after the removed one, so only the last branch advances; an
        // extra step here would skip the flag that follows. Both flags leave the list, so the
        // engine's parser sees only the rest.
        if (*it == "--finish-tutorial") {
            boot.finishTutorial = true;
            it = args.erase(it);
        } else if (*it == "--reset-save") {
            resetSave = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    engine::CommandLine cl = engine::parseCommandLine(args);
    if (!cl.error.empty()) {
        std::cerr << "tavelle: " << cl.error << "\n";
        return 2;
    }
    // Settled before the help branch, so that help prints the folders this very command line would
    // use.
    if (cl.config.dataRoot.empty()) cl.config.dataRoot = tavelle::findDataRoot();
    const std::string prefsPath = cl.config.prefsPath.empty() ? engine::defaultPrefsPath()
                                                              : cl.config.prefsPath;
    if (cl.help) {
        std::cout
            << engine::commandLineHelp("tavelle")
            << "  --finish-tutorial      start as a player who has finished the opening story and the "
               "lessons\n"
               "  --reset-save           move the save aside (after asking) and start a new game; the old "
               "save is kept\n\n"
               "Folders:\n"
               "  data (read-only)       "
            << cl.config.dataRoot << "\n"
            << engine::describeUserFolders(prefsPath);
        return 0;
    }
    if (cl.version) {
        std::cout << "Tavelle " << TAVELLE_VERSION << "\n";
        return 0;
    }
    // Help and version come first, so --help with --reset-save only prints. The reset itself runs
    // before the log file is set up or an engine exists, and ends the process with its own exit
    // code.
    if (resetSave) return tavelle::resetSave(prefsPath, engine::localTimestamp(), std::cin, std::cout);
    // Only a store named on the command line is removed; for the default save the flag deletes
    // nothing here.
    if (cl.freshPrefs && !cl.config.prefsPath.empty()) engine::removeStoreFiles(cl.config.prefsPath);

    if (!cl.validate) {
        // The whole log goes to a file beside the save; the terminal shows the failures.
        const std::string log = engine::setUpLogFile(prefsPath, cl.verbose);
        if (!log.empty() && !cl.config.headless) std::cerr << "tavelle: the full log is in " << log << "\n";
    }

    if (cl.validate) {
        // The report is the output; the log adds only what failed, unless --verbose.
        if (!cl.verbose) engine::setTerminalLevel(engine::LogLevel::Failure);
        // Both settings must be in the config before the engine is constructed from it.
        // Preferences stay in memory, so a check of the data does not use the player's save as its
        // store.
        cl.config.headless = true;
        cl.config.prefsInMemory = true;
        engine::Engine eng(cl.config);
        return engine::validateData(eng, std::cout) ? 0 : 1;
    }
    if (cl.config.headless) {
        if (cl.script.empty()) {
            cl.script = cl.config.dataRoot + "/Scripts/demo.txt";
        }
        std::string why;
        // Read before the runner is created, so an unreadable script ends with code 2 and no game
        // started.
        const std::optional<std::string> text = engine::readScriptFile(cl.script, why);
        if (!text) {
            std::cerr << "tavelle: cannot read script " << cl.script << ": " << why << "\n";
            return 2;
        }
        // The boot step is handed over as a callback because the runner makes the engine and may
        // restart the game. It captures boot by reference, so boot has to outlive the runner.
        engine::HeadlessRunner runner(
            cl.config, [&](engine::Engine& e) { tavelle::bootGame(e, boot); }, std::cout);
        const int rc = runner.runScript(*text, cl.script);
        SDL_Quit();
        return rc;
    }
    int rc = 0;
    {
        // The inner block destroys the engine before SDL_Quit, while the SDL objects it may hold
        // can still be released.
        engine::Engine eng(cl.config);
        tavelle::bootGame(eng, boot);
        eng.runLoop();
    }
    SDL_Quit();
    return rc;
}
