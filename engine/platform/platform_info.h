#pragma once
// Which kind of device the game runs on, from SDL's platform name.
#include <string_view>

namespace engine {

enum class PlatformKind { Android, IPhone, MacOS, Other };

// "Android" → Android, "iOS" → IPhone, "Mac OS X" / "macOS" → MacOS, anything else → Other.
PlatformKind platformFromName(std::string_view sdlPlatformName);
// The platform of this build (SDL_GetPlatform()).
PlatformKind currentPlatform();
std::string_view platformKindName(PlatformKind kind);

}  // namespace engine
