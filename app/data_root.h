#pragma once
// Where the game's read-only data folder is, for a build tree and for an
// installed game alike.
#include <string>

namespace tavelle {

// The first of: "data" beside the executable (a build tree, or a game
// unpacked into one folder); the share folder of the prefix the executable
// was installed into, found relative to it (bin/../share/tavelle), so a
// moved prefix still works; the data folder of the configured install
// prefix. When none exists, the first (the error then names it).
std::string findDataRoot();

}  // namespace tavelle
