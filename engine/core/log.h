#pragma once
// The engine's one log. Every line goes to every installed sink and to the
// log file when one is open; the terminal (stderr) gets every line, or,
// once setTerminalLevel(LogLevel::Failure) is called, only the failures:
// damaged data, missing files, failed writes, which the engine reports with
// logFailure. Tests capture lines with LogCapture.
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Failure };

// Writes one diagnostic line. Safe to call from any thread.
void log(std::string_view line);
// Writes one line that reports a failure (damaged data, a missing file, a
// failed write). Safe to call from any thread.
void logFailure(std::string_view line);

// Adds a sink that receives every line; returns an id for removeLogSink.
int addLogSink(std::function<void(std::string_view)> sink);
void removeLogSink(int id);

// Silences the terminal copy (sinks and the file still receive lines); used by tests and tools.
void setLogToStderr(bool on);
// The least severity the terminal shows (Info: every line, the default).
void setTerminalLevel(LogLevel least);
// Where the terminal copy goes (stderr by default; tests pass a temporary file).
void setTerminalStream(std::FILE* stream);

// Keeps every line in the file at `path` (replaced at each start), from now
// on. False, with nothing changed, when the file cannot be written.
bool openLogFile(const std::string& path);
void closeLogFile();
// The open log file's path, or "".
std::string logFilePath();

// Collects log lines while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;
    void clear();

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace engine
