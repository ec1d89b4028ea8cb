#pragma once
// The per-user places the game writes to, for --help and the player's
// questions ("where is my save?").
#include <string>

namespace engine {

// Lines "  save   <path>" etc. for the store at `prefsPath`, the log beside
// it, and the picture and sound caches (each honours its environment
// override). Each line ends with a newline.
std::string describeUserFolders(const std::string& prefsPath);

}  // namespace engine
