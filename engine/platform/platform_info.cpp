/*
 * Maps SDL's platform name to an enum and the enum back to a fixed text.
 */
#include "engine/platform/platform_info.h"

#include <SDL.h>

namespace engine {

// The match is exact and case-sensitive: "android" gives Other.
PlatformKind platformFromName(std::string_view name) {
    if (name == "Android") return PlatformKind::Android;
    if (name == "iOS") return PlatformKind::IPhone;
    if (name == "Mac OS X" || name == "macOS") return PlatformKind::MacOS;
    return PlatformKind::Other;
}

PlatformKind currentPlatform() { return platformFromName(SDL_GetPlatform()); }

std::string_view platformKindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IPhone:
            return "IPhone";
        case PlatformKind::MacOS:
            return "MacOS";
        case PlatformKind::Other:
            break;
    }
    // Also covers a value outside the enum, so the function returns text for any input.
    return "Other";
}

}  // namespace engine
