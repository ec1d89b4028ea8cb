#pragma once
// Where the log of a run goes: every line into "tavelle.log" in the folder
// of the save store (the previous run's log is kept as
// "tavelle.previous.log"), and to the terminal only the failures, unless
// `verbose`. When that folder cannot be written, every line goes to the
// terminal as before.
#include <string>

namespace engine {

// Returns the log file's path, or "" when it could not be opened.
std::string setUpLogFile(const std::string& storePath, bool verbose);

// The log file's name beside the store at `storePath`.
std::string logFileBeside(const std::string& storePath);

}  // namespace engine
