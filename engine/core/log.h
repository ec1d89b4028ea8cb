#pragma once
// The engine's one log: plain diagnostic lines without levels. Lines go to
// stderr and to every installed sink; tests capture them with LogCapture.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line to the log. Safe to call from any thread.
void log(std::string_view line);

// Adds a sink that receives every line; returns an id for removeLogSink.
int addLogSink(std::function<void(std::string_view)> sink);
void removeLogSink(int id);

// Silences the stderr copy (sinks still receive lines); used by tests and tools.
void setLogToStderr(bool on);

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
