#include "core/class_reset.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tavelle {
namespace {

std::vector<std::pair<const char*, ClassResetFn>>& resets() {
    // Built on first use: registrations run from static initialisers of
    // other files, in an order the language leaves open.
    static std::vector<std::pair<const char*, ClassResetFn>> list;
    return list;
}

}  // namespace

bool RegisterClassReset(const char* owner, ClassResetFn fn) {
    for (auto& [name, f] : resets()) {
        if (f == fn) {
            engine::log(std::string("class reset of ") + owner + " registered twice");
            return true;
        }
    }
    resets().emplace_back(owner, fn);
    return true;
}

void ResetAllClassFields() {
    for (auto& [name, fn] : resets()) fn();
}

}  // namespace tavelle
