#pragma once
// --reset-save: the player's way to start over without losing the old game.
#include <iosfwd>
#include <string>

namespace tavelle {

// Asks on `out` whether to move the save at `prefsPath` aside and reads the
// answer from `in`; on "y" or "yes" renames the store and its side files to
// "<file>.reset-<stamp>" (never deletes anything). Returns the exit code:
// 0 when moved, or when there is no save; 1 when the player said no (or gave
// no answer); 2 when the move failed.
int resetSave(const std::string& prefsPath, const std::string& stamp, std::istream& in, std::ostream& out);

}  // namespace tavelle
