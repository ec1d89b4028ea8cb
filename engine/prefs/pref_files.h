#pragma once
// File-level helpers of the preference store: where it lives, how a broken
// store is moved out of the way, and the date stamps in file names.
#include <string>
#include <vector>

namespace engine {

// The store's file: $TAVELLE_PREFS when set and not empty, otherwise
// "prefs.db" in SDL's per-user folder for the game (created by SDL). Falls
// back to "prefs.db" in the working directory, with a log line, when SDL
// cannot name that folder.
std::string defaultPrefsPath();

// The local time now as "2026-12-23T01-20-00" (no colons, so it is a valid
// file name everywhere).
std::string localTimestamp();

// The files SQLite may keep beside the store at `path`: the write-ahead log
// "<path>-wal", its shared-memory index "<path>-shm" and the rollback journal
// "<path>-journal" (left by a store that was not yet in WAL mode). Each belongs
// to that database: replayed into another file at `path`, it would damage it.
std::vector<std::string> storeSideFiles(const std::string& path);

// Removes the store's file and its side files; missing ones are fine.
void removeStoreFiles(const std::string& path);

// Renames `path` to "<path>.<label>" (with "-2", "-3"... if taken), together
// with its side files (kept beside it under the new name, so the moved store
// still opens whole and a fresh store at `path` never replays an old log).
// Returns the new name of the main file, or "" with `error` set when it
// could not be moved.
std::string moveStoreAside(const std::string& path, const std::string& label, std::string& error);

// moveStoreAside with the label "broken-<stamp>".
std::string moveAsideBroken(const std::string& path, const std::string& stamp, std::string& error);

}  // namespace engine
