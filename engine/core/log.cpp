/*
 * Sends each line to the terminal, an optional file and the registered sinks, all kept in one
 * process-wide state. Both log and logFailure end in emit, which holds the state's mutex for the
 * whole delivery, so lines from different threads do not interleave. LogCapture is an ordinary
 * sink that stays registered for its own lifetime.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, std::function<void(std::string_view)>> sinks;
    int nextId = 1;
    std::atomic<bool> toStderr{true};
    LogLevel terminalLevel = LogLevel::Info;
    std::FILE* terminal = nullptr;  // null: stderr
    std::FILE* file = nullptr;
    std::string filePath;
};

LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}

void writeLine(std::FILE* f, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
}

void emit(LogLevel level, std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The comparison relies on Info being declared before Failure. The level filters only the
    // terminal.
    if (s.toStderr.load() && level >= s.terminalLevel) writeLine(s.terminal ? s.terminal : stderr, line);
    if (s.file) {
        writeLine(s.file, line);
        // Each line reaches the file at once, so a crash loses nothing before it.
        std::fflush(s.file);
    }
    // Sinks run in id order with the mutex held, so a sink must not log or add or remove sinks:
    // the mutex is not recursive.
    for (auto& [id, sink] : s.sinks) sink(line);
}

}  // namespace

void log(std::string_view line) { emit(LogLevel::Info, line); }

void logFailure(std::string_view line) { emit(LogLevel::Failure, line); }

void setTerminalLevel(LogLevel least) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.terminalLevel = least;
}

// The stream is not closed here, so it must stay open until another replaces it; null restores
// stderr.
void setTerminalStream(std::FILE* stream) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.terminal = stream;
}

bool openLogFile(const std::string& path) {
    // Opened before the state is touched, so a failure leaves the current log file in use.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = f;
    s.filePath = path;
    return true;
}

void closeLogFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

std::string logFilePath() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.filePath;
}

int addLogSink(std::function<void(std::string_view)> sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void removeLogSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void setLogToStderr(bool on) { state().toStderr = on; }

LogCapture::LogCapture() {
    id_ = addLogSink([this](std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

// Removal waits for the mutex that emit holds, so no delivery can still be using this object once
// it returns.
LogCapture::~LogCapture() { removeLogSink(id_); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
