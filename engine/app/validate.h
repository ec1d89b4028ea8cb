#pragma once
// Loads every scene and template of the data folder, runs the data checks
// the game registers (language files, the story) and reports problems
// without starting the game (`tavelle --validate`). A data folder without
// scenes is a problem too, so a wrong --data never passes.
#include <iosfwd>

namespace engine {
class Engine;

// One check of data that is not a scene or template: prints a line per
// file it read and returns the number of problems.
using DataCheck = int (*)(Engine& engine, std::ostream& out);
// Adds a check under `name`; returns true so it can initialise a static.
bool registerDataCheck(const char* name, DataCheck check);

[[nodiscard]] bool validateData(Engine& engine, std::ostream& out);
}  // namespace engine

#define ENGINE_DATA_CHECK_CAT2(a, b) a##b
#define ENGINE_DATA_CHECK_CAT(a, b) ENGINE_DATA_CHECK_CAT2(a, b)
#define ENGINE_DATA_CHECK(Name, Check)                                                                      \
    namespace {                                                                                             \
    [[maybe_unused]] const bool ENGINE_DATA_CHECK_CAT(dataCheck_,                                           \
                                                      __LINE__) = ::engine::registerDataCheck(Name, Check); \
    }
