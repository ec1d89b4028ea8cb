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
// test's own).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class FetchStatus {
    Ok,        // a 2xx answer; `body` holds it
    Refused,   // the address is not one we fetch
    Failed,    // no connection, a bad certificate, an error status
    TimedOut,  // no complete answer within the timeout
    TooLarge,  // the body grew past the size limit
};

struct FetchOptions {
    double timeoutSeconds = 5.0;
    size_t maxBytes = 256 * 1024;
    std::string caPem;  // empty: the system's trusted roots
};

struct FetchResult {
    FetchStatus status = FetchStatus::Failed;
    long httpStatus = 0;
    std::string body;
    std::string error;  // what went wrong, for the log
};

bool isFetchableUrl(std::string_view address);
FetchResult httpsGet(const std::string& address, const FetchOptions& options = {});

}  // namespace engine
