/*
 * Turns one request for configuration into one call of `done`, spread over frames by a routine of
 * the asking component. Fetch reads the local file first, because the address and timeout come
 * from it; without an address the local values themselves are the answer. Otherwise a worker job
 * starts and `deliver` polls it once a frame, so `done` runs in the routine and not on the worker.
 * Both the local file and a fetched body pass through Parse.
 */
#include "outreach/remote_config.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/platform/http_fetch.h"
#include "engine/scene/world.h"

namespace tavelle {

TAVELLE_CLASS_RESET(RemoteConfig, &RemoteConfig::ResetStatics)

void RemoteConfig::ResetStatics() {
    fetcher = nullptr;
    addressOverride.clear();
    timeoutOverride = 0;
}

namespace {

constexpr const char* kFile = "Content/supporters.json";

// Cancels the job when the delivering routine ends early (its component
// destroyed, the scene unloaded): nobody waits for that answer any more.
struct CancelOnExit {
    // Shares ownership of the job, so it still exists when the routine's frame is destroyed and
    // the destructor asks whether it has finished.
    std::shared_ptr<engine::FetchJob> job;
    ~CancelOnExit() {
        if (job && !job->finished()) job->cancel();
    }
};

// The parameters are taken by value because the routine outlives the Fetch call that starts it;
// references would dangle after the first suspension.
engine::Routine deliver(std::shared_ptr<engine::FetchJob> job, double timeout, std::string address,
                        RemoteConfig::Done done) {
    CancelOnExit guard{job};
    double waited = 0;
    while (!job->finished()) {
        if (waited >= timeout) {
            job->cancel();
            engine::logFailure("RemoteConfig: no answer from " + address + " in " + std::to_string(timeout) +
                               " s; the stored values stay");
            done(nullptr);
            co_return;
        }
        co_await engine::nextFrame();
        // Added after the wait, so the first check sees 0 and the job gets at least one frame even
        // with a tiny timeout.
        waited += Game::engine().world().time().deltaTime;
    }
    const engine::FetchResult& r = job->result();
    if (r.status != engine::FetchStatus::Ok) {
        engine::logFailure("RemoteConfig: fetching " + address + " failed (" + r.error +
                           "); the stored values stay");
        done(nullptr);
        co_return;
    }
    std::optional<nlohmann::json> values = RemoteConfig::Parse(r.body, address);
    // The pointer leads to a local of this routine, so `done` must copy whatever it wants to keep
    // after it returns.
    done(values ? &*values : nullptr);
}

engine::Routine deliverLocal(nlohmann::json values, RemoteConfig::Done done) {
    // Waiting a frame keeps this path like the fetched one: the answer comes after Fetch has
    // returned.
    co_await engine::nextFrame();
    done(&values);
}

}  // namespace

std::optional<nlohmann::json> RemoteConfig::Parse(const std::string& answer, const std::string& where) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches along with valid JSON that is no object, such as `[1, 2]`.
    nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::logFailure("RemoteConfig: " + where + " is not a configuration (" +
                           std::to_string(answer.size()) + " bytes); the stored values stay");
        return std::nullopt;
    }
    return j;
}

nlohmann::json RemoteConfig::Local() {
    std::optional<std::string> text = Game::engine().data().read(kFile);
    if (!text) {
        engine::logFailure(std::string("RemoteConfig: cannot read ") + kFile);
        return nlohmann::json::object();
    }
    std::optional<nlohmann::json> j = Parse(*text, kFile);
    return j ? *j : nlohmann::json::object();
}

std::string RemoteConfig::GetString(const nlohmann::json& values, const std::string& key,
                                    const std::string& def) {
    auto it = values.find(key);
    // A value of another type counts as missing: for `{"address": 5}` the caller gets `def`.
    if (it == values.end() || !it->is_string()) return def;
    return it->get<std::string>();
}

void RemoteConfig::Fetch(engine::Component& owner, Done done) {
    nlohmann::json local = Local();
    const std::string address = addressOverride.empty() ? GetString(local, "address", "") : addressOverride;
    if (address.empty()) {
        owner.startRoutine(deliverLocal(std::move(local), std::move(done)));
        return;
    }
    double timeout = 5.0;
    // A missing, non-numeric, zero or negative setting keeps 5 seconds; 2.5 would replace it.
    if (auto it = local.find("timeoutSeconds"); it != local.end() && it->is_number() && it->get<double>() > 0)
        timeout = it->get<double>();
    if (timeoutOverride > 0) timeout = timeoutOverride;
    engine::FetchWorkers& workers = engine::FetchWorkers::of(Game::engine());
    std::shared_ptr<engine::FetchJob> job;
    if (fetcher) {
        // The worker gets its own copies, so ResetStatics can clear `fetcher` on the main thread
        // while the job is still running.
        job = workers.start([fetch = fetcher, address, timeout](const std::atomic<bool>& cancel) {
            engine::FetchResult r;
            if (std::optional<std::string> answer = fetch(address, timeout, cancel)) {
                r.status = engine::FetchStatus::Ok;
                r.body = std::move(*answer);
            } else {
                r.error = "no answer";
            }
            return r;
        });
    } else {
        engine::FetchOptions options;
        options.timeoutSeconds = timeout;
        job = workers.fetch(address, options);
    }
    owner.startRoutine(deliver(std::move(job), timeout, address, std::move(done)));
}

}  // namespace tavelle
