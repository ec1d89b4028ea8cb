#include "outreach/remote_config.h"

#include <mutex>
#include <thread>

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

// The build's own fetch: HTTPS only, bounded by the timeout and a size
// limit. Runs on the worker thread; the log is safe to write from there.
std::optional<std::string> HttpsFetch(const std::string& address, double timeoutSeconds) {
    engine::FetchOptions options;
    options.timeoutSeconds = timeoutSeconds;
    engine::FetchResult r = engine::httpsGet(address, options);
    if (r.status != engine::FetchStatus::Ok) {
        engine::logFailure("RemoteConfig: " + address + ": " + r.error);
        return std::nullopt;
    }
    return std::move(r.body);
}

// What the worker hands back; shared so that a worker outliving its asker
// writes into memory nobody reads any more.
struct Pending {
    std::mutex m;
    bool finished = false;
    std::optional<std::string> answer;
};

engine::Routine deliver(std::shared_ptr<Pending> pending, double timeout, std::string address,
                        RemoteConfig::Done done) {
    double waited = 0;
    while (true) {
        {
            std::lock_guard<std::mutex> lock(pending->m);
            if (pending->finished) break;
        }
        if (waited >= timeout) {
            engine::logFailure("RemoteConfig: no answer from " + address + " in " + std::to_string(timeout) +
                               " s; the stored values stay");
            done(nullptr);
            co_return;
        }
        co_await engine::nextFrame();
        waited += Game::engine().world().time().deltaTime;
    }
    std::optional<std::string> answer;
    {
        std::lock_guard<std::mutex> lock(pending->m);
        answer = std::move(pending->answer);
    }
    if (!answer) {
        engine::logFailure("RemoteConfig: fetching " + address + " failed; the stored values stay");
        done(nullptr);
        co_return;
    }
    std::optional<nlohmann::json> values = RemoteConfig::Parse(*answer, address);
    done(values ? &*values : nullptr);
}

engine::Routine deliverLocal(nlohmann::json values, RemoteConfig::Done done) {
    co_await engine::nextFrame();
    done(&values);
}

}  // namespace

std::optional<nlohmann::json> RemoteConfig::Parse(const std::string& answer, const std::string& where) {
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
    if (auto it = local.find("timeoutSeconds"); it != local.end() && it->is_number() && it->get<double>() > 0)
        timeout = it->get<double>();
    if (timeoutOverride > 0) timeout = timeoutOverride;
    auto pending = std::make_shared<Pending>();
    Fetcher fetch = fetcher ? fetcher : Fetcher(&HttpsFetch);
    std::thread([pending, fetch, address, timeout] {
        std::optional<std::string> answer = fetch(address, timeout);
        std::lock_guard<std::mutex> lock(pending->m);
        pending->answer = std::move(answer);
        pending->finished = true;
    }).detach();
    owner.startRoutine(deliver(pending, timeout, address, std::move(done)));
}

}  // namespace tavelle
