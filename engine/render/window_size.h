#pragma once
// The size of the game's window on a desktop. The first window takes the
// phone's shape (the configured size) scaled down, never up, until it fits
// the display's usable area (without task bars and docks) with room for
// the window's title bar. A size the player gave the window is remembered
// in a small file beside the save store and used again at the next start,
// fitted the same way in case the display got smaller.
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

// Height kept free above the window for its title bar, in screen pixels.
inline constexpr int kTitleBarAllowance = 40;

// `wanted` scaled by one factor (at most 1) so it fits `usable` with the
// title bar's allowance; never below 64 x 64.
glm::ivec2 fitWindowToDisplay(glm::ivec2 wanted, glm::ivec2 usable);

// The file that remembers the window size beside the store at `storePath`.
std::string windowSizeFile(const std::string& storePath);
// "WIDTH HEIGHT" read from `path`; nothing when absent or not two sizes.
std::optional<glm::ivec2> readWindowSize(const std::string& path);
// False (logged) when the file cannot be written.
bool writeWindowSize(const std::string& path, glm::ivec2 size);

}  // namespace engine
