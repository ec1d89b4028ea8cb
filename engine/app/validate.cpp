/*
 * Checks registered by static initialisers collect in one list, and validateData runs them after
 * building the scenes and templates found directly in two folders. One running total of problems
 * decides both the last line printed and the result. The registered checks run only when at least
 * one scene file was found.
 */
#include "engine/app/validate.h"

#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/app/engine.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a check registered during another file's
// static initialisation never meets an unconstructed list.
std::vector<std::pair<const char*, DataCheck>>& dataChecks() {
    static std::vector<std::pair<const char*, DataCheck>> list;
    return list;
}

}  // namespace

bool registerDataCheck(const char* name, DataCheck check) {
    dataChecks().emplace_back(name, check);
    return true;
}

bool validateData(Engine& engine, std::ostream& out) {
    namespace fs = std::filesystem;
    int problems = 0;
    std::error_code ec;
    const fs::path root = engine.data().root();
    int scenes = 0;
    for (const std::string folder : {"Scenes", "Templates"}) {
        // With the error code, a missing folder gives an empty loop instead of an exception.
        for (auto& entry : fs::directory_iterator(root / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            if (folder == "Scenes") ++scenes;
            // Each file is built without waking anything (problems go to the log).
            const int n = folder == "Scenes" ? engine.scenes().checkScene(name)
                                             : engine.scenes().checkTemplate(name);
            // A negative count marks an unreadable file and adds one: results of 2, 0 and -1 make
            // 3 problems.
            problems += n < 0 ? 1 : n;
            out << folder << "/" << name << ".json: "
                << (n < 0    ? "cannot be read"
                    : n == 0 ? "ok"
                             : std::to_string(n) + " problem(s)")
                << "\n";
        }
    }
    if (scenes == 0) {
        out << root.string() << ": no scenes here; is this the game's data folder?\n";
        ++problems;
    } else {
        for (auto& [name, check] : dataChecks()) problems += check(engine, out);
    }
    out << (problems ? std::to_string(problems) + " problem(s) found\n" : "no problems found\n");
    return problems == 0;
}

}  // namespace engine
