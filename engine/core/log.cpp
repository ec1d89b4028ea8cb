/*
 * Sends each line to stderr and to the registered sinks under one mutex, so lines logged from
 * different threads do not interleave. LogCapture is a sink that registers itself on construction
 * and removes itself on destruction.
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
};

// Built on first use, so logging works even from other files' static initialisers.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void log(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStderr.load()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    // Sinks run in id order with the mutex held, so a sink must not call log, addLogSink or
    // removeLogSink: the mutex is not recursive.
    for (auto& [id, sink] : s.sinks) sink(line);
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

// Removal waits for the log mutex, so no line can still be on its way into this object when its
// members are destroyed.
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
