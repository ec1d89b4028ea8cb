#pragma once
// Loads every scene and template of the data folder and reports problems
// without starting the game (`tavelle --validate`).
#include <iosfwd>

namespace engine {
class Engine;
bool validateData(Engine& engine, std::ostream& out);
}  // namespace engine
