/*
 * Commits batches of preference changes on a background thread. submit folds frames into queued_
 * under the mutex; run moves them into a batch of its own, unlocks for the commit, then publishes
 * the outcome in committed_ or failedRequest_ and wakes the waiters. The destructor asks for a
 * stop and joins the thread.
 */
#include "engine/prefs/pref_writer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

PrefWriter::PrefWriter(std::unique_ptr<PrefDb> db, PrefWriterOptions options)
    : db_(std::move(db)), options_(std::move(options)), thread_([this] { run(); }) {}

PrefWriter::~PrefWriter() {
    {
        // Set under the mutex, so the thread cannot check its wait condition, miss the flag and
        // then sleep through the notify.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PrefWriter::submit(PrefBatch&& frame) {
    {
        std::lock_guard lock(mutex_);
        queued_.mergeLater(std::move(frame));
    }
    wake_.notify_one();
}

bool PrefWriter::waitCommitted(uint64_t frame) {
    std::unique_lock lock(mutex_);
    if (committed_ >= frame) return true;
    // Numbers this call so that an attempt already under way cannot answer it. If request is 5, a
    // running attempt that took number 4 may fail without ending the wait; the next attempt takes
    // 5 or more, and its failure does.
    const uint64_t request = ++flushRequests_;
    wake_.notify_one();  // cuts short a retry pause
    done_.wait(lock, [&] { return committed_ >= frame || failedRequest_ >= request; });
    return committed_ >= frame;
}

uint64_t PrefWriter::committedFrame() const {
    std::lock_guard lock(mutex_);
    return committed_;
}

void PrefWriter::run() {
    PrefBatch work;  // taken from the queue, not yet committed
    uint64_t attemptRequest = 0;
    std::chrono::milliseconds pause = options_.firstRetry;
    std::chrono::steady_clock::time_point retryAt{};
    int failures = 0;

    std::unique_lock lock(mutex_);
    for (;;) {
        if (work.empty()) {
            wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        } else {
            // After a failure: wait out the pause unless someone is waiting
            // in flush or the store is closing.
            wake_.wait_until(lock, retryAt, [&] { return stopping_ || flushRequests_ > attemptRequest; });
        }
        if (work.empty() && queued_.empty()) {
            if (stopping_) return;
            continue;
        }
        // After a failed commit, work still holds the older changes, so the newer frames go on top
        // of them.
        work.mergeLater(std::move(queued_));
        queued_.clear();
        // Read under the same lock that took the batch: requests up to this number were made
        // before the attempt began.
        attemptRequest = flushRequests_;
        // A stop that arrives during the commit leaves this false, so the loop goes round again
        // and picks up frames queued meanwhile.
        const bool last = stopping_;
        lock.unlock();

        std::string reason;
        bool ok;
        int code = 0, sysErrno = 0;
        if (options_.failCommit && options_.failCommit()) {
            ok = false;
            reason = "simulated write failure";
            code = 10;  // SQLITE_IOERR
        } else {
            ok = db_->commit(work, reason);
            if (!ok) {
                code = db_->lastCode();
                sysErrno = db_->lastErrno();
            }
        }
        // A failure that reports code 0 is stored as 1, because 0 means that commits are working.
        failingCode_ = ok ? 0 : (code ? code : 1);
        failingErrno_ = sysErrno;
        const uint64_t written = work.lastFrame;
        if (ok) work.clear();  // frees the batch outside the lock

        lock.lock();
        if (ok) {
            if (failures > 0)
                log("prefs: " + db_->path() + ": writing works again after " + std::to_string(failures) +
                    " failed attempts");
            committed_ = written;
            failures = 0;
            pause = options_.firstRetry;
        } else {
            ++failures;
            failedRequest_ = attemptRequest;
            // Log the first failures and then ever more rarely, so a full disk
            // does not flood the log.
            if ((failures & (failures - 1)) == 0) {
                // Reached when the failure count is a power of two: 1, 2, 4, 8 and so on.
                logFailure("prefs: " + db_->path() + ": could not write " +
                           std::to_string(work.changes.size()) + " changes (up to frame " +
                           std::to_string(work.lastFrame) + "), attempt " + std::to_string(failures) + ": " +
                           reason + (last ? "" : "; will retry"));
            }
            retryAt = std::chrono::steady_clock::now() + pause;
            // With the default options the pauses run 50, 100, 200 ms and so on up to 3200, then
            // stay at 5000.
            pause = std::min(pause * 2, options_.maxRetry);
        }
        done_.notify_all();
        if (last) {
            if (!ok)
                log("prefs: " + db_->path() + ": closing with frames up to " +
                    std::to_string(work.lastFrame) + " unwritten");
            return;
        }
    }
}

}  // namespace engine
