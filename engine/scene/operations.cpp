/*
 * Keeps a process-wide table from operation name to typed entries and runs the one that fits a
 * component. Registration appends through addRaw; a call looks up the name, picks the first entry
 * whose matches accepts the component, and lets invoke convert the JSON argument and run the
 * method.
 */
#include "engine/scene/operations.h"

#include <unordered_map>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Name -> the entries registered under it (one per component type).
std::unordered_map<std::string, std::vector<Operations::Entry>>& table() {
    // Built on first use, so ENGINE_OPERATION can register during static initialization of other
    // source files whatever their order.
    static std::unordered_map<std::string, std::vector<Operations::Entry>> t;
    return t;
}

// The entry of `name` for this component's type, copied (an operation may
// register more operations while it runs).
bool findEntry(const Component& c, std::string_view name, Operations::Entry& out) {
    // Registration order decides between several matching entries: if a base class entry was added
    // before a derived one, a derived component gets the base entry.
    auto it = table().find(std::string(name));
    if (it == table().end()) return false;
    for (const auto& e : it->second)
        if (e.matches(c)) {
            out = e;
            return true;
        }
    return false;
}

}  // namespace

void Operations::addRaw(std::string name, Entry entry) {
    table()[std::move(name)].push_back(std::move(entry));
}

OperationResult Operations::call(Component& component, std::string_view name, const Json& arg) {
    Entry e;
    if (!findEntry(component, name, e)) return OperationResult::NotFound;
    return e.invoke(component, arg) ? OperationResult::Called : OperationResult::BadArgument;
}

OperationResult Operations::call(GameObject& object, std::string_view name, const Json& arg,
                                 std::string_view typeName) {
    // Collected first: the operation may add or remove components.
    std::vector<Ref<Component>> targets;
    for (auto& c : object.components())
        if (!c->isDestroyed() && c->enabled() && (typeName.empty() || c->typeName() == typeName))
            targets.emplace_back(c.get());
    // The first component that has the operation ends the search, even if its result is
    // BadArgument; later ones are not tried. A Ref reads as null if its target has gone.
    for (auto& ref : targets)
        if (Component* c = ref.get(); c && has(*c, name)) return call(*c, name, arg);
    return OperationResult::NotFound;
}

bool Operations::has(const Component& component, std::string_view name) {
    Entry e;
    return findEntry(component, name, e);
}

bool Operations::convert(const Json& j, std::string& out) {
    // Null succeeds without touching out, so the caller's value-initialized argument supplies the
    // default. Other kinds are refused rather than converted to text.
    if (j.is_null()) return true;
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool Operations::convert(const Json& j, float& out) {
    if (j.is_null()) return true;
    auto v = checkedNumber<float>(j);
    if (!v) return false;
    out = *v;
    return true;
}

bool Operations::convert(const Json& j, double& out) {
    if (j.is_null()) return true;
    auto v = checkedNumber<double>(j);
    if (!v) return false;
    out = *v;
    return true;
}

bool Operations::convert(const Json& j, int& out) {
    if (j.is_null()) return true;
    // An empty result from checkedNumber becomes false, which call reports as BadArgument without
    // running the method.
    auto v = checkedNumber<int>(j);
    if (!v) return false;
    out = *v;
    return true;
}

bool Operations::convert(const Json& j, bool& out) {
    if (j.is_null()) return true;
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

}  // namespace engine
