#include "engine/app/validate.h"

#include <filesystem>
#include <ostream>

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace engine {

bool validateData(Engine& engine, std::ostream& out) {
    namespace fs = std::filesystem;
    int problems = 0;
    const int sink = addLogSink([&](std::string_view line) {
        if (line.rfind("scene:", 0) == 0 || line.rfind("json:", 0) == 0) ++problems;
    });
    std::error_code ec;
    const fs::path root = engine.data().root();
    for (const char* folder : {"Scenes", "Templates"}) {
        for (auto& entry : fs::directory_iterator(root / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            if (std::string(folder) == "Scenes") {
                engine.scenes().loadSceneNow(name);
                engine.world().unloadSceneObjects();
            } else if (GameObject* o = engine.scenes().instantiateTemplate(name)) {
                engine.world().destroy(o);
                engine.world().endFrame();
            }
            out << folder << "/" << name << ".json checked\n";
        }
    }
    removeLogSink(sink);
    out << (problems ? std::to_string(problems) + " problem(s) found\n" : "no problems found\n");
    return problems == 0;
}

}  // namespace engine
