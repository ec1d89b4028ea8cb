#include "story/load_story.h"

#include <simdjson.h>

#include <charconv>

#include "core/bounded_wait.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/record_store.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "shell/label_text.h"
#include "story/letter_manager.h"

namespace tavelle {
namespace {

bool parseCount(std::string_view text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// Reads a string member; false when absent or not a string.
bool member(simdjson::dom::object step, std::string_view name, std::string& out) {
    std::string_view v;
    if (step[name].get(v) != simdjson::SUCCESS) return false;
    out.assign(v);
    return true;
}

bool fail(std::string message) {
    LoadStory::loadError = std::move(message);
    engine::log("LoadStory: " + LoadStory::loadError);
    return false;
}

}  // namespace

void LoadStory::ResetStatics() {
    transformPositionLetters.clear();
    transformCharacters.clear();
    profile = {};
    loadError.clear();
}

void LoadStory::awake() {
    transformPositionLetters = {};
    transformCharacters = {};
    LoadStoryInfo();
    if (loadError.empty()) return;
    // Half a story would give wrong letters and steps: say so plainly and
    // keep the player's save untouched.
    if (errorDetail) SetLabelText(errorDetail.get(), loadError);
    if (errorPanel) errorPanel->setActive(true);
}

void LoadStory::LoadStoryInfo() {
    loadError.clear();
    // The engine's data folder reads through SDL, which also reaches into an
    // app package on phones, so there is one code path for every platform.
    std::optional<std::string> text = Game::engine().data().read(kOrdersPath);
    if (!text) {
        fail(std::string("cannot read ") + kOrdersPath);
        return;
    }
    // A failure is already logged and kept in loadError, which awake() shows.
    if (!LoadFromText(*text, kOrdersPath)) return;
}

bool LoadStory::LoadFromText(std::string_view text, std::string_view source) {
    loadError.clear();
    // Some editors start a UTF-8 file with a byte-order mark; simdjson refuses it.
    text = engine::withoutByteOrderMark(text);
    const std::string src(source);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto err = parser.parse(text.data(), text.size()).get(root); err) {
        // The fast reader has no positions; the slow one finds the place to report.
        engine::JsonError je;
        if (!engine::parseJson(text, src, &je)) return fail(je.describe());
        return fail(src + ": " + simdjson::error_message(err));
    }
    simdjson::dom::array items;
    if (root["items"].get(items) != simdjson::SUCCESS) return fail(src + ": no array \"items\"");
    size_t index = 0;
    for (simdjson::dom::element item : items) {
        const std::string where = src + ": items[" + std::to_string(index++) + "]";
        simdjson::dom::object step;
        int64_t k = 0;
        if (item.get(step) != simdjson::SUCCESS || step["k"].get(k) != simdjson::SUCCESS)
            return fail(where + ": a step needs a number \"k\"");
        const std::string at = where + " (step " + std::to_string(k) + ")";
        std::string countText;
        int count = 0;
        if (!member(step, "cO", countText) || !parseCount(countText, count))
            return fail(at + ": \"cO\" is not a decimal number");
        if (count >= 0 && count <= 4) {
            std::vector<std::string> list{countText};
            for (int i = 1; i <= count; ++i) {
                for (const char* m : {"n", "np", "p", "d"}) {
                    std::string v;
                    const std::string name = m + std::to_string(i);
                    if (!member(step, name, v))
                        return fail(at + ": letter " + std::to_string(i) + " has no \"" + name + "\"");
                    list.push_back(std::move(v));
                }
            }
            if (!transformPositionLetters.emplace(static_cast<int>(k), std::move(list)).second)
                return fail(at + ": step " + std::to_string(k) + " appears twice");
        }
        if (!member(step, "cC", countText) || !parseCount(countText, count))
            return fail(at + ": \"cC\" is not a decimal number");
        if (count >= 0 && count <= 4) {
            std::vector<std::string> list{countText};
            for (int j = 1; j <= count; ++j) {
                for (const char* m : {"nC", "nS", "nCP", "nCPP", "CG"}) {
                    std::string v;
                    const std::string name = m + std::to_string(j);
                    if (!member(step, name, v))
                        return fail(at + ": visitor " + std::to_string(j) + " has no \"" + name + "\"");
                    list.push_back(std::move(v));
                }
            }
            if (count == 1)
                engine::log("LoadStory visitor " + list[1] + " " + list[2] + " " + list[3] + " " + list[4] +
                            " " + list[5]);
            if (!transformCharacters.emplace(static_cast<int>(k), std::move(list)).second)
                return fail(at + ": step " + std::to_string(k) + " appears twice");
        }
    }
    return true;
}

SaveDate::PlayerProfile& LoadStory::LoadProfile() {
    profile = S::Load<SaveDate::PlayerProfile>("PlayerProfile");
    // The story pause lasts at most its 6 hours from now, also after the
    // clock moved back.
    const engine::Ticks end = BoundedWait::Bound(profile.timerInterval, Game::now(),
                                                 LetterManager::kPauseHours * 3600.0);
    if (end != profile.timerInterval) {
        engine::log(
            "LoadStory: the story pause ended further ahead than its length (the clock moved "
            "back); it ends " +
            engine::formatIsoLocal(end));
        profile.timerInterval = end;
        SaveProfile();
    }
    return profile;
}

void LoadStory::SaveProfile() { S::Save("PlayerProfile", profile); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadStory, "LoadStory")

TAVELLE_CLASS_RESET(tavelle::LoadStory, &tavelle::LoadStory::ResetStatics)
