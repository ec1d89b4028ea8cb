#pragma once
// Fetching a small document over HTTPS (blocking: call it from a worker
// thread, never from the main loop).
//
// Only https:// addresses with a host are fetched; plain http, file:// and
// every other scheme are refused before anything is sent, and redirects may
// only lead to https as well. The whole transfer is bounded by a timeout and
// the body by a size limit, so a slow or huge answer ends as a failure
// instead of holding the worker. Server certificates are always verified;
// `caPem` replaces the system's trusted roots (a pinned certificate, or a
// test's own). A set `cancel` flag aborts the transfer from the progress
// callback (within about a second even while the server says nothing).
//
// `FetchWorkers` runs fetches on threads it owns and joins: whoever asked
// keeps a `FetchJob` handle and reads its result on the main thread once it
// is finished; dropping interest cancels the transfer, and the workers are
// cancelled and joined when the system is destroyed (the engine's shutdown),
// so no worker outlives the engine or writes into freed state.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/app/system.h"

namespace engine {

enum class FetchStatus {
    Ok,         // a 2xx answer; `body` holds it
    Refused,    // the address is not one we fetch
    Failed,     // no connection, a bad certificate, an error status
    TimedOut,   // no complete answer within the timeout
    TooLarge,   // the body grew past the size limit
    Cancelled,  // the asker stopped it (gone, or the engine shutting down)
};

struct FetchOptions {
    double timeoutSeconds = 5.0;
    size_t maxBytes = 256 * 1024;
    std::string caPem;                          // empty: the system's trusted roots
    const std::atomic<bool>* cancel = nullptr;  // set: abort the transfer
};

struct FetchResult {
    FetchStatus status = FetchStatus::Failed;
    long httpStatus = 0;
    std::string body;
    std::string error;  // what went wrong, for the log
};

bool isFetchableUrl(std::string_view address);
FetchResult httpsGet(const std::string& address, const FetchOptions& options = {});

// One fetch on a worker thread, shared by the worker and the asker.
class FetchJob {
public:
    // True once the worker has stored its result (acquire: `result()` is
    // then complete and the worker no longer touches it).
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    const FetchResult& result() const { return result_; }
    // Asks the worker to stop; its result then says Cancelled.
    void cancel();
    bool cancelled() const { return cancel_.load(); }
    // The flag the work checks (FetchOptions::cancel), woken by cancel().
    const std::atomic<bool>& cancelFlag() const { return cancel_; }

private:
    friend class FetchWorkers;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    FetchResult result_;
};

class Engine;

class FetchWorkers : public System {
public:
    // The work of one job, run on its worker thread; it must watch `cancel`.
    using Work = std::function<FetchResult(const std::atomic<bool>& cancel)>;

    FetchWorkers() = default;
    FetchWorkers(const FetchWorkers&) = delete;
    FetchWorkers& operator=(const FetchWorkers&) = delete;
    // Cancels every running job and joins its worker.
    ~FetchWorkers() override;

    std::shared_ptr<FetchJob> start(Work work);
    // An HTTPS fetch of `address` (options.cancel is the job's own flag).
    std::shared_ptr<FetchJob> fetch(std::string address, FetchOptions options);

    // Joins the workers that have finished; cancels the jobs nobody holds.
    void endFrame() override;
    // Frames keep coming while a fetch runs, so its answer is delivered.
    bool busy() const override;
    size_t running() const;
    // Blocks until every running worker has ended (tests and shutdown).
    void joinAll();

    // The engine's workers (a standard system; an engine without the
    // standard systems gets them on first use).
    static FetchWorkers& of(Engine& engine);

private:
    struct Worker {
        std::shared_ptr<FetchJob> job;
        std::thread thread;
    };
    std::vector<Worker> workers_;
};

}  // namespace engine
