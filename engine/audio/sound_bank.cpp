/*
 * Turns sound descriptions into shared sample buffers on worker threads. Descriptions collect in
 * effects_ and music_; startRender() queues pointers to them, and each worker takes a job, loads
 * it from the cache or synthesizes it, and publishes the buffer in State under its mutex. Lookups
 * of buffers lock the same mutex, so they can run beside a render. Whatever changes or frees the
 * descriptions must first join the workers: finishRender() lets the queue run out, haltWorkers()
 * leaves the rest undone.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_cache.h"
#include "engine/audio/synth_render.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// A missing key counts as an empty list, while a wrong type gives nullopt. One bad element rejects
// the whole list.
std::optional<std::vector<std::string>> stringList(const Json& doc, const char* key,
                                                   const std::string& file) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    if (it == doc.end()) return out;
    if (!it->is_array()) {
        log(file + ": '" + key + "' must be a list of names");
        return std::nullopt;
    }
    for (const Json& v : *it) {
        if (!v.is_string()) {
            log(file + ": '" + key + "' holds " + v.dump() + ", which is not a name");
            return std::nullopt;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

std::optional<Json> readJson(std::string_view bytes, const std::string& file) {
    // The engine's reader also refuses numbers beyond a double's range and
    // names the line and column.
    JsonError error;
    std::optional<Json> doc = parseJson(bytes, file, &error);
    if (!doc) {
        log(file + ": broken JSON at line " + std::to_string(error.line) + ", column " +
            std::to_string(error.column) + ": " + error.message);
        return std::nullopt;
    }
    if (!doc->is_object()) {
        log(file + ": expected a JSON object");
        return std::nullopt;
    }
    return doc;
}

// The folder is cut first, so a dot in its name does no harm, and then only the last dot counts:
// "music/a.b.json" gives "a.b".
std::string stemOf(std::string_view path) {
    std::string s(path);
    if (size_t slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    if (size_t dot = s.rfind('.'); dot != std::string::npos) s = s.substr(0, dot);
    return s;
}

}  // namespace

std::optional<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view file) {
    auto doc = readJson(bytes, std::string(file));
    if (!doc) return std::nullopt;
    // Both lists are read before either is checked, so one call logs the problems of both.
    auto effects = stringList(*doc, "effects", std::string(file));
    auto music = stringList(*doc, "music", std::string(file));
    if (!effects || !music) return std::nullopt;
    effects->insert(effects->end(), music->begin(), music->end());
    return effects;
}

// Once the index is read this returns true even if every listed file was bad; stats_.errors then
// holds the number of problems. A failure of the index itself is not counted there.
bool SoundBank::loadDescriptions(const Reader& read, std::string_view label) {
    const std::string prefix(label);
    const std::string indexName = prefix + "bank.json";
    auto indexBytes = read("bank.json");
    if (!indexBytes) {
        log(indexName + ": missing, the sound bank is empty");
        return false;
    }
    auto index = readJson(*indexBytes, indexName);
    if (!index) return false;
    auto effectFiles = stringList(*index, "effects", indexName);
    auto musicFiles = stringList(*index, "music", indexName);
    if (!effectFiles || !musicFiles) return false;

    for (const std::string& rel : *effectFiles) {
        auto bytes = read(rel);
        if (!bytes) {
            log(prefix + rel + ": listed in " + indexName + " but missing");
            ++stats_.errors;
            continue;
        }
        std::vector<std::string> errors;
        for (EffectDesc& e : parseEffectFile(*bytes, prefix + rel, &errors)) addEffect(std::move(e));
        stats_.errors += static_cast<int>(errors.size());
    }
    for (const std::string& rel : *musicFiles) {
        auto bytes = read(rel);
        if (!bytes) {
            log(prefix + rel + ": listed in " + indexName + " but missing");
            ++stats_.errors;
            continue;
        }
        if (auto m = parseMusicFile(*bytes, stemOf(rel), prefix + rel)) addMusic(std::move(*m));
        else ++stats_.errors;
    }
    return true;
}

bool SoundBank::loadDescriptions(const std::filesystem::path& folder, std::string_view label) {
    Reader reader = [folder](std::string_view rel) -> std::optional<std::string> {
        std::ifstream in(folder / std::filesystem::path(std::string(rel)), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    return loadDescriptions(reader, label);
}

bool SoundBank::addEffect(EffectDesc effect) {
    finishRender();  // the workers hold pointers into effects_
    auto [it, fresh] = origin_.emplace(effect.name, effect.file);
    if (!fresh) {
        log(effect.file + ": effect '" + effect.name + "' is already defined in " + it->second + "; ignored");
        ++stats_.errors;
        return false;
    }
    // Growing the vector may move its elements, which would leave a worker's pointers dangling;
    // hence the wait above.
    effects_.push_back(std::move(effect));
    return true;
}

bool SoundBank::addMusic(MusicDesc music) {
    finishRender();  // the workers hold pointers into music_
    // Themes and effects share origin_ because their buffers share one map by name, so a theme
    // named like an existing effect is refused too.
    auto [it, fresh] = origin_.emplace(music.name, music.file);
    if (!fresh) {
        log(music.file + ": theme '" + music.name + "' is already defined in " + it->second + "; ignored");
        ++stats_.errors;
        return false;
    }
    music_.push_back(std::move(music));
    return true;
}

// What a render and its readers share. The mutex guards the buffers, lists and counters. The
// workers vector is handled without it, so calls that start, stop or finish a render must not
// overlap.
struct SoundBank::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, std::shared_ptr<const SampleBuffer>, std::less<>> buffers;
    std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> ready;  // in finishing order
    // A queued job has exactly one of effect and music set. The pointers lead into the bank's
    // vectors and hold only while those do not grow.
    struct Job {
        const std::string* name = nullptr;
        const EffectDesc* effect = nullptr;
        const MusicDesc* music = nullptr;
    };
    std::deque<Job> queue;  // jobs not taken yet
    std::vector<std::thread> workers;
    std::atomic<bool> stop{false};
    // Counts queued jobs and those in work: 5 queued and 2 in work make 7, so an empty queue does
    // not yet mean a finished render.
    size_t pending = 0;  // jobs of the running render not finished yet
    int rendered = 0, fromCache = 0;
    std::set<std::string, std::less<>> waiting;  // described, not ready yet

    ~State() {
        stop = true;
        for (std::thread& t : workers) t.join();
    }
};

SoundBank::~SoundBank() { haltWorkers(); }

SoundBank& SoundBank::operator=(SoundBank&& other) noexcept {
    if (this == &other) return *this;
    // The workers must be gone before the descriptions they read are freed.
    haltWorkers();
    // Moving a vector hands over its storage, so the elements keep their addresses and a render
    // running in other goes on, now under this bank.
    effects_ = std::move(other.effects_);
    music_ = std::move(other.music_);
    origin_ = std::move(other.origin_);
    state_ = std::move(other.state_);
    stats_ = other.stats_;
    return *this;
}

// Workers read the flag between jobs, so the join waits for the sounds in work, which are still
// published. The flag is cleared afterwards, or the workers of the next startRender() would quit
// at once.
void SoundBank::haltWorkers() {
    if (!state_) return;
    state_->stop = true;
    for (std::thread& t : state_->workers) t.join();
    state_->workers.clear();
    state_->stop = false;
}

void SoundBank::render(const std::filesystem::path& cacheFolder, int threads) {
    startRender(cacheFolder, {}, threads);
    finishRender();
}

void SoundBank::startRender(const std::filesystem::path& cacheFolder, const std::vector<std::string>& first,
                            int threads) {
    // An earlier render runs to its end first; otherwise its workers would take jobs from the
    // queue while it is rebuilt below.
    finishRender();
    if (!state_) state_ = std::make_shared<State>();
    // The workers see the state by address: it outlives them (its
    // destructor stops and joins them), and it stays put when the bank moves.
    State* state = state_.get();
    {
        std::lock_guard lock(state->mutex);
        // The themes (the longest jobs) first, then the effects; prefer()
        // moves the sounds asked for to the front.
        state->queue.clear();
        // A render stopped half-way resumes with the sounds it has not made.
        const bool resume = !state->buffers.empty();
        for (const MusicDesc& m : music_)
            if (!resume || !state->buffers.count(m.name)) state->queue.push_back({&m.name, nullptr, &m});
        for (const EffectDesc& e : effects_)
            if (!resume || !state->buffers.count(e.name)) state->queue.push_back({&e.name, &e, nullptr});
        // With 10 sounds described and 4 already made, 6 are queued; with all made, pending is 0
        // and nothing is left to do.
        state->pending = state->queue.size();
        if (!resume) state->rendered = state->fromCache = 0;
        for (const State::Job& j : state->queue)
            if (!state->buffers.count(*j.name)) state->waiting.insert(*j.name);
    }
    // Called after the lock is released, since prefer() takes the same mutex, and before the
    // threads start, so no worker picks a job ahead of the preferred ones.
    prefer(first);
    const size_t jobs = state->pending;
    const auto start = std::chrono::steady_clock::now();
    // Each thread gets its own copy of this closure and its SoundCache, so the caller's path need
    // not outlive the call. A worker that shared ownership of the state could end up running
    // ~State() and joining itself.
    auto work = [state, cache = SoundCache(cacheFolder), start, jobs] {
        while (!state->stop) {
            State::Job job;
            {
                std::lock_guard lock(state->mutex);
                if (state->queue.empty()) return;
                job = state->queue.front();
                state->queue.pop_front();
            }
            // Loading, rendering and storing happen outside the lock, so workers run side by side.
            // A changed description gives another key and is rendered anew.
            const std::string key = job.music ? soundCacheKey("music", *job.name, job.music->canonical)
                                              : soundCacheKey("effect", *job.name, job.effect->canonical);
            auto buffer = std::make_shared<SampleBuffer>();
            bool cached = false;
            if (auto hit = cache.load(*job.name, key)) {
                *buffer = std::move(*hit);
                cached = true;
            } else {
                *buffer = job.music ? renderMusic(*job.music) : renderEffect(*job.effect);
                cache.store(*job.name, key, *buffer);
            }
            std::string done;
            {
                // The bookkeeping changes in one locked step: a reader that finds the name gone
                // from waiting also finds its buffer.
                std::lock_guard lock(state->mutex);
                state->buffers[*job.name] = buffer;
                state->ready.emplace_back(*job.name, buffer);
                state->waiting.erase(*job.name);
                ++(cached ? state->fromCache : state->rendered);
                if (--state->pending == 0) {
                    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start);
                    done = "audio: " + std::to_string(jobs) + " sounds ready (" +
                           std::to_string(state->rendered) + " rendered, " +
                           std::to_string(state->fromCache) + " from cache) in " +
                           std::to_string(ms.count()) + " ms";
                }
                state->changed.notify_all();
            }
            // Logged without the bank's lock: a log sink may well ask the bank.
            if (!done.empty()) log(done);
        }
    };
    // hardware_concurrency() may return 0, hence the floor of 1. The jobs cap the count: 8 cores
    // and 3 jobs give 3 threads, 0 jobs give one that returns at once.
    int count = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    count = static_cast<int>(std::min<size_t>(static_cast<size_t>(count), std::max<size_t>(1, jobs)));
    for (int i = 0; i < count; ++i) state->workers.emplace_back(work);
}

void SoundBank::prefer(const std::vector<std::string>& names) const {
    if (!state_ || names.empty()) return;
    std::lock_guard lock(state_->mutex);
    std::set<std::string, std::less<>> wanted(names.begin(), names.end());
    // The order inside both groups is kept: asking for C in a queue A, B, C gives C, A, B. Names
    // already taken or unknown change nothing.
    std::stable_partition(state_->queue.begin(), state_->queue.end(),
                          [&](const State::Job& j) { return wanted.count(*j.name) != 0; });
}

void SoundBank::stopRender() {
    if (!state_) return;
    haltWorkers();
    // The abandoned jobs are forgotten and the waiters woken, so waitFor() returns null for a
    // sound that was not made instead of blocking on.
    std::lock_guard lock(state_->mutex);
    state_->queue.clear();
    state_->waiting.clear();
    state_->pending = 0;
    state_->changed.notify_all();
}

bool SoundBank::complete() const {
    if (!state_) return effects_.empty() && music_.empty();
    std::lock_guard lock(state_->mutex);
    // pending is also 0 after stopRender(), so the sizes are compared too: 4 buffers for 10
    // descriptions is not complete. The sum fits the map's size because names are unique across
    // both kinds.
    return state_->pending == 0 && state_->buffers.size() >= effects_.size() + music_.size();
}

void SoundBank::finishRender() {
    if (!state_) return;
    // Joined without the mutex, which the workers need to publish their last sounds. The counts
    // reach stats_ only here.
    for (std::thread& t : state_->workers) t.join();
    state_->workers.clear();
    std::lock_guard lock(state_->mutex);
    stats_.rendered = state_->rendered;
    stats_.fromCache = state_->fromCache;
}

bool SoundBank::rendering() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->pending > 0;
}

const SampleBuffer* SoundBank::find(std::string_view name) const { return shared(name).get(); }

std::shared_ptr<const SampleBuffer> SoundBank::shared(std::string_view name) const {
    if (!state_) return nullptr;
    std::lock_guard lock(state_->mutex);
    auto it = state_->buffers.find(name);
    return it == state_->buffers.end() ? nullptr : it->second;
}

std::shared_ptr<const SampleBuffer> SoundBank::waitFor(std::string_view name) const {
    if (!state_) return nullptr;
    std::unique_lock lock(state_->mutex);
    // A name the bank does not describe is never in waiting, so it passes at once and gives null
    // below.
    state_->changed.wait(lock, [&] { return state_->waiting.count(name) == 0 || state_->pending == 0; });
    auto it = state_->buffers.find(name);
    return it == state_->buffers.end() ? nullptr : it->second;
}

std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> SoundBank::readySince(
    size_t* cursor) const {
    std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> out;
    if (!state_) return out;
    std::lock_guard lock(state_->mutex);
    for (size_t i = *cursor; i < state_->ready.size(); ++i) out.push_back(state_->ready[i]);
    *cursor = state_->ready.size();
    return out;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    if (!state_) return out;
    std::lock_guard lock(state_->mutex);
    for (const auto& [name, buffer] : state_->buffers) out.push_back(name);
    return out;
}

std::vector<std::string> SoundBank::describedNames() const {
    std::vector<std::string> out;
    for (const auto& [name, file] : origin_) out.push_back(name);
    return out;
}

// The result points into effects_, so it may dangle once another effect is added.
const EffectDesc* SoundBank::effect(std::string_view name) const {
    for (const EffectDesc& e : effects_)
        if (e.name == name) return &e;
    return nullptr;
}

const MusicDesc* SoundBank::music(std::string_view name) const {
    for (const MusicDesc& m : music_)
        if (m.name == name) return &m;
    return nullptr;
}

void SoundBank::loadInto(AudioDevice& device) const {
    // Each clip that fails is logged by the device and stays silent.
    int failed = 0;
    size_t total = 0;
    if (state_) {
        // One lock spans both loops: a sound finishing between them would otherwise be missed by
        // both, and the device would not learn its name here.
        std::lock_guard lock(state_->mutex);
        total = state_->buffers.size();
        for (const auto& [name, buffer] : state_->buffers)
            if (!device.loadClip(name, buffer)) ++failed;
        for (const std::string& name : state_->waiting) device.addPendingClip(name);
    }
    if (failed)
        log("audio: " + std::to_string(failed) + " of " + std::to_string(total) +
            " sounds could not be loaded and stay silent");
}

}  // namespace engine
