#include "story/load_story.h"

#include <simdjson.h>

#include <charconv>
#include <limits>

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

// The sign and size are not judged here: "-1" and "7" both pass, and the caller checks for 0 to 4.
bool parseCount(std::string_view text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// A step's members, sorted in one pass over the object: "cO" and "cC", and
// the numbered ones ("n1", "np2", "nCPP3", ...) by their name and number
// (1 to 4). Other members are ignored; the first of a repeated name counts.
class StepFields {
public:
    static constexpr std::string_view kLetter[] = {"n", "np", "p", "d"};
    static constexpr std::string_view kVisitor[] = {"nC", "nS", "nCP", "nCPP", "CG"};

    void read(simdjson::dom::object step) {
        *this = StepFields{};
        for (auto field : step) {
            const std::string_view key = field.key;
            if (key == "cO") keep(counts_[0], field.value);
            else if (key == "cC") keep(counts_[1], field.value);
            else if (key.size() >= 2 && key.back() >= '1' && key.back() <= '4') {
                const int number = key.back() - '1';
                const std::string_view name = key.substr(0, key.size() - 1);
                for (int i = 0; i < 9; ++i)
                    if (name == (i < 4 ? kLetter[i] : kVisitor[i - 4]))
                        keep(numbered_[i][number], field.value);
            }
        }
    }
    // false when absent or not a string
    bool count(int which, std::string_view& out) const { return get(counts_[which], out); }
    bool letter(int field, int number, std::string_view& out) const {
        return get(numbered_[field][number - 1], out);
    }
    bool visitor(int field, int number, std::string_view& out) const {
        return get(numbered_[4 + field][number - 1], out);
    }

private:
    struct Slot {
        bool present = false;
        simdjson::dom::element value;
    };
    static void keep(Slot& slot, simdjson::dom::element value) {
        if (slot.present) return;
        slot.present = true;
        slot.value = value;
    }
    static bool get(const Slot& slot, std::string_view& out) {
        return slot.present && slot.value.get_string().get(out) == simdjson::SUCCESS;
    }
    Slot counts_[2];
    Slot numbered_[9][4];
};

// The result is false in every case, so a caller can record the fault and leave in one statement.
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
    // LoadFromText only adds to the maps. Without this emptying, a second load would report its
    // first step as appearing twice.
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
    StepFields fields;
    for (simdjson::dom::element item : items) {
        // Where a problem is, built only when there is one.
        const size_t itemIndex = index++;
        auto where = [&] { return src + ": items[" + std::to_string(itemIndex) + "]"; };
        simdjson::dom::object step;
        int64_t k = 0;
        if (item.get(step) != simdjson::SUCCESS || step["k"].get(k) != simdjson::SUCCESS)
            return fail(where() + ": a step needs a number \"k\"");
        // Steps are kept by an int; a larger number would wrap onto another step.
        if (k < std::numeric_limits<int>::min() || k > std::numeric_limits<int>::max())
            return fail(where() + ": the step number " + std::to_string(k) + " is out of range");
        auto at = [&] { return where() + " (step " + std::to_string(k) + ")"; };
        fields.read(step);
        std::string_view countText;
        int count = 0;
        if (!fields.count(0, countText) || !parseCount(countText, count))
            return fail(at() + ": \"cO\" is not a decimal number");
        if (count >= 0 && count <= 4) {
            std::vector<std::string> list;
            list.reserve(1 + 4 * static_cast<size_t>(count));
            list.emplace_back(countText);
            for (int i = 1; i <= count; ++i) {
                for (int f = 0; f < 4; ++f) {
                    std::string_view v;
                    if (!fields.letter(f, i, v))
                        return fail(at() + ": letter " + std::to_string(i) + " has no \"" +
                                    std::string(StepFields::kLetter[f]) + std::to_string(i) + "\"");
                    list.emplace_back(v);
                }
            }
            if (!transformPositionLetters.emplace(static_cast<int>(k), std::move(list)).second)
                return fail(at() + ": step " + std::to_string(k) + " appears twice");
        }
        if (!fields.count(1, countText) || !parseCount(countText, count))
            return fail(at() + ": \"cC\" is not a decimal number");
        if (count >= 0 && count <= 4) {
            std::vector<std::string> list;
            list.reserve(1 + 5 * static_cast<size_t>(count));
            list.emplace_back(countText);
            for (int j = 1; j <= count; ++j) {
                for (int f = 0; f < 5; ++f) {
                    std::string_view v;
                    if (!fields.visitor(f, j, v))
                        return fail(at() + ": visitor " + std::to_string(j) + " has no \"" +
                                    std::string(StepFields::kVisitor[f]) + std::to_string(j) + "\"");
                    list.emplace_back(v);
                }
            }
            if (!transformCharacters.emplace(static_cast<int>(k), std::move(list)).second)
                return fail(at() + ": step " + std::to_string(k) + " appears twice");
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
