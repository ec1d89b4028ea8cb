#pragma once
// The remote configuration of the game: a set of named strings. Its
// shipped values are a local file (data/Content/supporters.json); when that
// file names an address (https only), a fresh set is fetched off the main
// thread by the engine's fetch workers. The answer (or its failure: a
// timeout, an empty or unreadable answer) is delivered on the main thread
// by the component that asked, so a bad or slow answer only keeps what the
// game already has. When the asker goes first, its transfer is cancelled
// and nothing is delivered; the engine joins the worker at shutdown.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace tavelle {

class RemoteConfig {
public:
    // Fetches one address (blocking; run on a worker thread; it gives up
    // once `cancel` is set). Unset: the engine's HTTPS fetch; tests install
    // their own.
    using Fetcher = std::function<std::optional<std::string>(
        const std::string& address, double timeoutSeconds, const std::atomic<bool>& cancel)>;
    static inline Fetcher fetcher;
    // Replace the shipped file's address and timeout (tests).
    static inline std::string addressOverride;
    static inline double timeoutOverride = 0;

    // The values, or null when nothing usable came.
    using Done = std::function<void(const nlohmann::json* values)>;

    // Reads the local file, or fetches its address; `done` runs on the main
    // thread through `owner`'s routine (never when `owner` is gone first).
    static void Fetch(engine::Component& owner, Done done);

    // The string `key` of `values`, or `def`.
    static std::string GetString(const nlohmann::json& values, const std::string& key,
                                 const std::string& def);
    // The shipped file's values (an empty object, logged, when it is damaged).
    static nlohmann::json Local();
    // An answer read as a configuration: a JSON object, else null.
    static std::optional<nlohmann::json> Parse(const std::string& answer, const std::string& where);

    static void ResetStatics();
};

}  // namespace tavelle
