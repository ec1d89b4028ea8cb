/*
 * Fetches small HTTPS documents with libcurl and runs each fetch on its own thread. The asker gets
 * a shared job; the thread runs the blocking transfer with that job's cancel flag, stores the
 * result and sets the finished flag last. The per-frame step cancels jobs nobody else holds and
 * joins threads that have finished. The threads share only the job, through its two atomic flags;
 * the worker list has no lock, so calls that touch it must come from one thread.
 */
#include "engine/platform/http_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"

namespace engine {
namespace {

// Receives the body during one transfer. `overflow` is needed because libcurl reports every short
// write as the same CURLE_WRITE_ERROR, which alone would not tell a too large answer from another
// failure.
struct Sink {
    std::string body;
    size_t limit = 0;
    bool overflow = false;
};

// libcurl may call this many times per transfer. The size is checked before appending, so the body
// never passes the limit: with a limit of 262144 and 262000 bytes held, a chunk of 144 is taken
// and one of 145 ends the transfer.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    sink->body.append(data, n);
    return n;
}

// Called by libcurl while the transfer runs, at least about once a second
// even when nothing moves; a non-zero answer aborts it.
int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

// Several workers may start their first fetch at once; call_once lets one of them initialise
// libcurl while the others wait for it to finish.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool isFetchableUrl(std::string_view address) {
    for (char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        // Refuses spaces, control characters and DEL anywhere in the address; bytes from 0x80 up
        // pass.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    const char first = address[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

// Blocks the calling thread until the transfer ends. The result starts as Failed, so the paths
// that set only `error` report a plain failure.
FetchResult httpsGet(const std::string& address, const FetchOptions& options) {
    FetchResult result;
    if (!isFetchableUrl(address)) {
        result.status = FetchStatus::Refused;
        result.error = "only https addresses are fetched";
        return result;
    }
    globalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    Sink sink;
    sink.limit = options.maxBytes;
    // The lower bound matters because libcurl reads a timeout of 0 as no limit: 5.0 becomes 5000
    // ms, 0 becomes 1 ms.
    const long timeoutMs = static_cast<long>(std::clamp(options.timeoutSeconds, 0.001, 600.0) * 1000.0);
    // Starts empty, so an empty text after the transfer means libcurl gave no detail and the
    // general text for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Worker threads: no signals for name lookups' timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The first option checks the certificate chain, the second that the certificate names the
    // host; both are needed.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Tavelle/" TAVELLE_VERSION);
    if (options.cancel) {
        // libcurl leaves the progress callback uncalled unless NOPROGRESS is 0.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &checkCancel);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, options.cancel);
    }
    curl_blob ca{};
    if (!options.caPem.empty()) {
        ca.data = const_cast<char*>(options.caPem.data());
        ca.len = options.caPem.size();
        ca.flags = CURL_BLOB_COPY;
        curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &ca);
    }
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    // Tested before the result code, which would otherwise turn an oversized body into a general
    // failure.
    if (sink.overflow) {
        result.status = FetchStatus::TooLarge;
        result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
        return result;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.status = FetchStatus::Cancelled;
        result.error = "cancelled";
        return result;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        result.status = FetchStatus::TimedOut;
        result.error = "no answer within " + std::to_string(timeoutMs) + " ms";
        return result;
    }
    if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        return result;
    }
    // Redirects have been followed by now, so any other status is final. The body is dropped, but
    // `httpStatus` stays set for the caller.
    if (result.httpStatus < 200 || result.httpStatus > 299) {
        result.error = "the server answered " + std::to_string(result.httpStatus);
        return result;
    }
    result.status = FetchStatus::Ok;
    result.body = std::move(sink.body);
    return result;
}

// Work that polls the flag sees the store at its next check; work blocked in a wait on the flag
// needs the notify to wake.
void FetchJob::cancel() {
    cancel_.store(true);
    cancel_.notify_all();
}

FetchWorkers::~FetchWorkers() {
    // All jobs are cancelled before the first join, so the workers wind down together and their
    // delays do not add up.
    for (Worker& w : workers_) w.job->cancel();
    joinAll();
}

std::shared_ptr<FetchJob> FetchWorkers::start(Work work) {
    auto job = std::make_shared<FetchJob>();
    // The thread holds its own reference, so the job outlives every worker
    // even when the asker and this list have let go of it.
    std::thread thread([job, work = std::move(work)] {
        FetchResult r = work(job->cancel_);
        // A cancel that arrives after the work succeeded still wins: the answer is replaced, so a
        // cancelled job does not hand out a body.
        if (job->cancel_.load() && r.status != FetchStatus::Cancelled) {
            r = FetchResult{};
            r.status = FetchStatus::Cancelled;
            r.error = "cancelled";
        }
        job->result_ = std::move(r);
        // Must stay the last step: once this is visible the main thread may read the result
        // without a lock.
        job->finished_.store(true, std::memory_order_release);
    });
    workers_.push_back({job, std::move(thread)});
    return job;
}

std::shared_ptr<FetchJob> FetchWorkers::fetch(std::string address, FetchOptions options) {
    return start(
        [address = std::move(address), options = std::move(options)](const std::atomic<bool>& cancel) {
            // The captured options are const inside the lambda, so a copy takes the flag. The
            // pointer stays valid because the thread holds the job during the call.
            FetchOptions o = options;
            o.cancel = &cancel;
            return httpsGet(address, o);
        });
}

void FetchWorkers::endFrame() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        // Only this list and the thread hold it: the asker is gone.
        if (it->job.use_count() <= 2 && !it->job->finished()) it->job->cancel();
        if (it->job->finished()) {
            // Does not hold up the frame for long, since setting the finished flag is the last
            // thing the thread's work does.
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Stays true for a finished job until endFrame() has joined it, so this can be true while
// running() is 0.
bool FetchWorkers::busy() const { return !workers_.empty(); }

size_t FetchWorkers::running() const {
    size_t n = 0;
    for (const Worker& w : workers_)
        if (!w.job->finished()) ++n;
    return n;
}

// Cancels nothing itself, so it waits as long as the work takes; the destructor cancels first.
void FetchWorkers::joinAll() {
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
    workers_.clear();
}

// Installed with the standard systems, so a fetch asked from inside another
// system's loop (a tap's handler) never adds a system while they are walked.
ENGINE_SYSTEM(600, "fetch", [](Engine& e) { e.addSystem(std::make_unique<FetchWorkers>()); })

FetchWorkers& FetchWorkers::of(Engine& engine) {
    if (auto* w = engine.system<FetchWorkers>()) return *w;
    return *engine.addSystem(std::make_unique<FetchWorkers>());
}

}  // namespace engine
