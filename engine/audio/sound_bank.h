#pragma once
// The bank of named, synthesized sounds. It reads the descriptions listed in
// the bank's index file, renders them on several threads (or loads them from
// the disk cache) and hands out the buffers by name. Each sound's samples
// exist once: the bank and the audio device share the same buffer.
//
// Rendering can run in the background (startRender): the sounds named first
// are taken first, each one is handed out as soon as it is ready, and the
// caller goes on meanwhile (a game's first frame does not wait for the
// whole bank).
//
// Index file (bank.json): {"effects": ["effects/ui.json", ...],
//                          "music": ["music/main_theme_1.json", ...]}
// A music theme is named after its file's stem.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sample_buffer.h"
#include "engine/audio/synth_desc.h"

namespace engine {

class AudioDevice;

struct SoundBankStats {
    int rendered = 0;   // sounds synthesized by the last render()
    int fromCache = 0;  // sounds loaded from the cache by the last render()
    int errors = 0;     // descriptions that could not be read
};

class SoundBank {
public:
    SoundBank() = default;
    // A background render works on this bank's descriptions: a copy would
    // share the workers but not the descriptions they read.
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    SoundBank(SoundBank&&) noexcept = default;
    // Stops this bank's own render (after the sounds being made now) before
    // its descriptions are replaced.
    SoundBank& operator=(SoundBank&& other) noexcept;
    // Stops a background render first, for the same reason.
    ~SoundBank();

    // Reads a file by its path relative to the bank's folder; nullopt when missing.
    using Reader = std::function<std::optional<std::string>(std::string_view relPath)>;

    // Reads the index and every file it lists. `label` prefixes file names in
    // messages (e.g. "Audio/"). Returns false when the index itself is
    // unusable; broken entries are logged, counted and left out.
    [[nodiscard]] bool loadDescriptions(const Reader& read, std::string_view label = "");
    // The same, reading files from a folder on disk.
    [[nodiscard]] bool loadDescriptions(const std::filesystem::path& folder, std::string_view label = "");

    // Adds one description (a name already present is an error: logged,
    // ignored). A background render still running is waited for first, as
    // its workers read the descriptions in place.
    bool addEffect(EffectDesc effect);
    bool addMusic(MusicDesc music);

    // Renders every description, or loads it from `cacheFolder` (empty: no
    // cache). threads <= 0 uses the machine's cores.
    void render(const std::filesystem::path& cacheFolder, int threads = 0);
    // The same on worker threads, returning at once; the sounds named in
    // `first` (if described) are taken before the others.
    void startRender(const std::filesystem::path& cacheFolder, const std::vector<std::string>& first = {},
                     int threads = 0);
    // Moves these sounds to the front of what a background render has yet to take.
    void prefer(const std::vector<std::string>& names) const;
    // Waits until a background render has finished (at once when none runs).
    void finishRender();
    // Stops a background render after the sounds being made now; a later
    // startRender goes on with the rest.
    void stopRender();
    bool rendering() const;
    // Every described sound is rendered.
    bool complete() const;

    // A rendered sound, or null (unknown, or not rendered yet).
    const SampleBuffer* find(std::string_view name) const;
    std::shared_ptr<const SampleBuffer> shared(std::string_view name) const;
    // The sound, waiting while a background render has yet to make it; null
    // for a name the bank does not describe.
    std::shared_ptr<const SampleBuffer> waitFor(std::string_view name) const;
    // Sounds that became ready since `*cursor` (in the order they did), and
    // moves the cursor past them.
    std::vector<std::pair<std::string, std::shared_ptr<const SampleBuffer>>> readySince(size_t* cursor) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;  // rendered sounds, sorted
    std::vector<std::string> describedNames() const;
    const EffectDesc* effect(std::string_view name) const;
    const MusicDesc* music(std::string_view name) const;
    const SoundBankStats& stats() const { return stats_; }

    // Loads every rendered sound into the device as a clip of the same name
    // (sharing its samples); sounds still being rendered become pending clips.
    void loadInto(AudioDevice& device) const;

private:
    struct State;
    // Stops and joins the workers of a background render, if any.
    void haltWorkers();
    std::vector<EffectDesc> effects_;
    std::vector<MusicDesc> music_;
    std::map<std::string, std::string, std::less<>> origin_;  // name -> file it came from
    // The rendered sounds and the workers' bookkeeping, shared with the
    // workers (so a bank can be moved).
    std::shared_ptr<State> state_;
    SoundBankStats stats_;
};

// Reads a list of names ({"effects": [...], "music": [...]}, both optional)
// such as the game's required-sounds file; errors are logged with the file.
std::optional<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view file);

}  // namespace engine
