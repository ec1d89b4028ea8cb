#pragma once
// The preference store's writer thread. The main thread hands it whole frames
// of changes; it commits whatever has queued up as one transaction, so a
// writer that falls behind folds several frames into one commit (still whole
// frames only). A failed commit keeps its changes and is retried with a
// growing pause; newer frames are folded on top meanwhile.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_db.h"

namespace engine {

struct PrefWriterOptions {
    std::chrono::milliseconds firstRetry{50};
    std::chrono::milliseconds maxRetry{5000};
    // Test seam: called on the writer thread before each commit; returning
    // true makes that commit fail as a disk error would.
    std::function<bool()> failCommit;
};

class PrefWriter {
public:
    PrefWriter(std::unique_ptr<PrefDb> db, PrefWriterOptions options);
    // Makes one last attempt at anything still pending, then stops the thread.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // Queues one frame (its lastFrame set by the caller). Only takes a lock
    // that the writer holds for moments, never while it touches the disk.
    void submit(PrefBatch&& frame);

    // Waits until frame `frame` and all before it are committed (true), or
    // until a commit attempt that began after this call fails (false).
    bool waitCommitted(uint64_t frame);

    // Newest frame known to be on disk.
    uint64_t committedFrame() const;

    // While commits fail: SQLite's result code and the system's error number
    // of the latest failure (a full disk, a file made read-only); 0 once a
    // commit succeeds again.
    int failingCode() const { return failingCode_.load(); }
    int failingErrno() const { return failingErrno_.load(); }

private:
    void run();

    std::unique_ptr<PrefDb> db_;
    PrefWriterOptions options_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // to the writer: frames queued, flush asked, stop
    std::condition_variable done_;  // to waiters: an attempt finished
    PrefBatch queued_;              // frames not yet taken by the writer
    uint64_t committed_ = 0;
    uint64_t flushRequests_ = 0;  // raised by each waitCommitted call
    uint64_t failedRequest_ = 0;  // newest flush request an attempt failed for
    bool stopping_ = false;
    std::atomic<int> failingCode_{0};
    std::atomic<int> failingErrno_{0};

    std::thread thread_;  // last, so it starts after everything above exists
};

}  // namespace engine
