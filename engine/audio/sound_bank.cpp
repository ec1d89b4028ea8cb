#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_cache.h"
#include "engine/audio/synth_render.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

namespace {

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
    auto effects = stringList(*doc, "effects", std::string(file));
    auto music = stringList(*doc, "music", std::string(file));
    if (!effects || !music) return std::nullopt;
    effects->insert(effects->end(), music->begin(), music->end());
    return effects;
}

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
    auto [it, fresh] = origin_.emplace(effect.name, effect.file);
    if (!fresh) {
        log(effect.file + ": effect '" + effect.name + "' is already defined in " + it->second + "; ignored");
        ++stats_.errors;
        return false;
    }
    effects_.push_back(std::move(effect));
    return true;
}

bool SoundBank::addMusic(MusicDesc music) {
    auto [it, fresh] = origin_.emplace(music.name, music.file);
    if (!fresh) {
        log(music.file + ": theme '" + music.name + "' is already defined in " + it->second + "; ignored");
        ++stats_.errors;
        return false;
    }
    music_.push_back(std::move(music));
    return true;
}

void SoundBank::render(const std::filesystem::path& cacheFolder, int threads) {
    const SoundCache cache(cacheFolder);
    const size_t jobs = effects_.size() + music_.size();
    std::vector<SampleBuffer> results(jobs);
    std::atomic<size_t> next{0};
    std::atomic<int> rendered{0}, cached{0};
    auto start = std::chrono::steady_clock::now();

    // The themes are the longest jobs, so they are taken first.
    auto work = [&] {
        for (size_t j; (j = next++) < jobs;) {
            const bool isMusic = j < music_.size();
            const std::string& name = isMusic ? music_[j].name : effects_[j - music_.size()].name;
            const std::string key = isMusic ? soundCacheKey("music", name, music_[j].canonical)
                                            : soundCacheKey("effect", name,
                                                            effects_[j - music_.size()].canonical);
            if (auto hit = cache.load(name, key)) {
                results[j] = std::move(*hit);
                ++cached;
                continue;
            }
            results[j] = isMusic ? renderMusic(music_[j]) : renderEffect(effects_[j - music_.size()]);
            cache.store(name, key, results[j]);
            ++rendered;
        }
    };
    int count = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    count = static_cast<int>(std::min<size_t>(static_cast<size_t>(count), std::max<size_t>(1, jobs)));
    std::vector<std::thread> pool;
    for (int i = 1; i < count; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    for (size_t j = 0; j < jobs; ++j) {
        const std::string& name = j < music_.size() ? music_[j].name : effects_[j - music_.size()].name;
        buffers_[name] = std::move(results[j]);
    }
    stats_.rendered = rendered;
    stats_.fromCache = cached;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    log("audio: " + std::to_string(jobs) + " sounds ready (" + std::to_string(stats_.rendered) +
        " rendered, " + std::to_string(stats_.fromCache) + " from cache) in " + std::to_string(ms.count()) +
        " ms");
}

const SampleBuffer* SoundBank::find(std::string_view name) const {
    auto it = buffers_.find(name);
    return it == buffers_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    for (const auto& [name, buffer] : buffers_) out.push_back(name);
    return out;
}

std::vector<std::string> SoundBank::describedNames() const {
    std::vector<std::string> out;
    for (const auto& [name, file] : origin_) out.push_back(name);
    return out;
}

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
    for (const auto& [name, buffer] : buffers_)
        if (!device.loadClip(name, buffer)) ++failed;
    if (failed)
        log("audio: " + std::to_string(failed) + " of " + std::to_string(buffers_.size()) +
            " sounds could not be loaded and stay silent");
}

}  // namespace engine
