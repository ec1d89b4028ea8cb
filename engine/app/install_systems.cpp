/*
 * Collects system factories in a process-wide list and runs them on an engine in ascending order
 * number, ties in registration order.
 */
#include "engine/app/install_systems.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/engine.h"

namespace engine {
namespace {

struct Entry {
    int order;
    std::string name;
    SystemFactory factory;
};

// Built on first use, so static initialisers in other source files can register whatever order
// they run in.
std::vector<Entry>& factories() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

void registerSystemFactory(int order, const char* name, SystemFactory factory) {
    factories().push_back({order, name, std::move(factory)});
}

void installDefaultSystems(Engine& engine) {
    std::vector<Entry> sorted = factories();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& e : sorted) e.factory(engine);
}

}  // namespace engine
