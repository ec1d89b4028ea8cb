/*
 * Looks up beds, mushroom spots and plant offsets, and handles the garden's time stamps. Bed and
 * species rows come from the tables and are turned into static lists on first use, so the pointers
 * and references handed out stay valid. Stamps are stored in the prefs as text; the ending of a
 * stamp's key tells StampLength which wait it belongs to, and ReadStamp passes that length on to
 * BoundedWait. FormatCountdown turns a number of seconds into timer text.
 */
#include "garden/garden_beds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>

#include "core/bounded_wait.h"
#include "core/game.h"
#include "garden/garden_tables.h"

namespace tavelle::garden {

const std::vector<Bed>& Beds() {
    static const std::vector<Bed> beds = [] {
        std::vector<Bed> list;
        for (const auto& row : tables::kBeds) list.push_back({row.key, row.seedGroup, row.spots});
        return list;
    }();
    return beds;
}

// Matches the bed's own key only. A numbered spot key from SpotKeys gives null, so callers holding
// one must cut the number off first, as StampLength does.
const Bed* FindBed(std::string_view key) {
    for (const auto& b : Beds())
        if (b.key == key) return &b;
    return nullptr;
}

// A bed with one spot uses its key unchanged; a bed with three spots gets the key followed by 0, 1
// and 2. Saved state hangs on these keys, so changing the scheme would lose it.
std::vector<std::string> SpotKeys(const Bed& bed) {
    if (bed.spots == 1) return {std::string(bed.key)};
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(bed.spots));
    for (int j = 0; j < bed.spots; ++j) keys.push_back(std::string(bed.key) + std::to_string(j));
    return keys;
}

namespace {
const tables::MushroomRow* findMushroomSpot(std::string_view spot) {
    for (const auto& row : tables::kMushrooms)
        if (row.spot == spot) return &row;
    return nullptr;
}

const std::map<std::string_view, std::vector<std::string_view>>& speciesTable() {
    static const std::map<std::string_view, std::vector<std::string_view>> table = [] {
        // The species of a row sit in an array of which only the first speciesCount entries are
        // used, so the copy stops there and leaves out the unused tail.
        std::map<std::string_view, std::vector<std::string_view>> map;
        for (const auto& row : tables::kMushrooms)
            map[row.spot].assign(std::begin(row.species), std::begin(row.species) + row.speciesCount);
        return map;
    }();
    return table;
}
}  // namespace

bool IsMushroomSpot(std::string_view key) { return speciesTable().count(key) > 0; }

// An unknown spot gets a shared empty list, so callers can loop over the result without a check.
const std::vector<std::string_view>& Species(std::string_view spot) {
    static const std::vector<std::string_view> none;
    auto it = speciesTable().find(spot);
    return it == speciesTable().end() ? none : it->second;
}

// The position in the spot's species list, or -1 when either the spot or the name is unknown.
int SpeciesIndex(std::string_view spot, std::string_view name) {
    const auto& list = Species(spot);
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool GrowsOnChildren(std::string_view spot) {
    const auto* row = findMushroomSpot(spot);
    return row && row->growsOnChildren;
}

// No value means the plant is not in the table, which differs from a zero offset: cranberry is
// listed with 0, 0.
std::optional<glm::vec2> PlantOffset(std::string_view plant) {
    static const std::map<std::string_view, glm::vec2> table = {
        {"periwinkle", {0.09f, 0.45f}},  {"barosma", {0.06f, 0.4f}},      {"whitetail", {0.05f, 0.31f}},
        {"boldo", {0.13f, 0.38f}},       {"buranchik", {-0.02f, 0.41f}},  {"valerian", {0.f, 0.43f}},
        {"verbena", {-0.02f, 0.53f}},    {"heather", {0.34f, 0.53f}},     {"mastitis", {0.04f, 0.51f}},
        {"liverwort", {-0.1f, -0.03f}},  {"hypoxia", {0.12f, 0.37f}},     {"gentian", {-0.04f, 0.13f}},
        {"elecampane", {-0.04f, 0.37f}}, {"loosestrife", {0.08f, 0.33f}}, {"dioscorea", {0.08f, 0.31f}},
        {"oregano", {0.07f, 0.11f}},     {"goldenrod", {0.f, 0.15f}},     {"willow", {-0.15f, 0.27f}},
        {"hyssop", {0.19f, 0.41f}},      {"calendula", {-0.02f, -0.02f}}, {"hibiscus", {0.11f, -0.11f}},
        {"fireweed", {-0.05f, 0.4f}},    {"nettle", {0.09f, 0.11f}},      {"hemanthus", {-0.09f, 0.3f}},
        {"lavender", {-0.12f, 0.25f}},   {"lespedeza", {0.03f, 0.04f}},   {"pancration", {0.06f, 0.29f}},
        {"saxifrage", {0.06f, -0.37f}},  {"broom", {-0.06f, 0.26f}},      {"chamomile", {-0.09f, 0.23f}},
        {"turmeric", {0.12f, 0.19f}},    {"coriander", {0.15f, 0.33f}},   {"blackPepper", {0.01f, 0.32f}},
        {"thyme", {0.06f, 0.03f}},       {"caraway", {0.01f, 0.19f}},     {"cinnamon", {0.09f, 0.46f}},
        {"carnation", {0.08f, 0.41f}},   {"basil", {0.01f, 0.29f}},       {"saffron", {-0.1f, 0.36f}},
        {"dill", {0.f, 0.38f}},          {"barberry", {0.08f, -0.12f}},   {"cowberry", {-0.15f, -0.26f}},
        {"ravenEye", {-0.01f, -0.05f}},  {"figs", {0.03f, 0.07f}},        {"blueberry", {0.05f, -0.02f}},
        {"dropsy", {-0.02f, -0.16f}},    {"honeysuckle", {0.f, 0.11f}},   {"cranberry", {0.f, 0.f}},
        {"nightshade", {0.f, 0.21f}},
    };
    auto it = table.find(plant);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// Finds how long the wait behind a stamp key can last. Where the key does not tell which of two
// lengths applies, as for fertilizing and mushrooms, the longer one is taken so that neither wait
// exceeds it.
double StampLength(std::string_view key) {
    auto cut = [&](std::string_view suffix) {
        return key.size() >= suffix.size() && key.substr(key.size() - suffix.size()) == suffix
                   ? std::optional<std::string_view>(key.substr(0, key.size() - suffix.size()))
                   : std::nullopt;
    };
    if (cut("TimerWater")) return kWateringSeconds;
    if (cut("TimerFertilize")) return std::max(kFertilizingSeconds, kTutorialFertilizingSeconds);
    // "TimerWater" and "TimerFertilize" were handled above, so what is left is a spot key with or
    // without "Time" at its end.
    const std::string_view spot = cut("Time").value_or(key);
    if (IsMushroomSpot(spot)) return std::max(kMushroomGrowthSeconds, kMushroomRegrowthSeconds);
    // A two-spot bed's spots are its key and a digit.
    const Bed* bed = FindBed(spot);
    // A key ending in "1Time" has lost "Time" by now and loses the 1 here, which leaves the bed's
    // key. Only one character is cut, so this relies on spot numbers from 0 to 9.
    if (!bed && !spot.empty()) bed = FindBed(spot.substr(0, spot.size() - 1));
    if (bed && bed->seedGroup == "Spices") return kSpiceRestSeconds;
    return kRestSeconds;
}

// The length is worked out from the key, so a stamp stored under a key with a new ending would
// fall through to kRestSeconds unless StampLength learns that ending.
engine::Ticks ReadStamp(const std::string& key) { return BoundedWait::Read(key, StampLength(key), kNone); }

// The ticks are written as decimal text under the same full key that ReadStamp takes.
void WriteStamp(const std::string& key, engine::Ticks ticks) {
    Game::prefs().setString(key, std::to_string(ticks));
}

engine::Ticks FromNow(double seconds) { return BoundedWait::FromNow(seconds); }

double SecondsUntil(engine::Ticks stamp) { return BoundedWait::SecondsUntil(stamp); }

std::string FormatCountdown(double seconds) {
    // Held below a million hours (NaN as 0), so the text stays short and the cast is safe.
    const double held = seconds > 0 ? std::min(seconds, 3.6e9) : 0.0;
    // Rounds up, so 59.2 s shows as 01:00 and 00:00 appears only when the time is over. Taking off
    // 1e-9 first keeps a tiny floating-point excess over 60 from showing as 01:01.
    const long long total = std::max(0LL, static_cast<long long>(std::ceil(held - 1e-9)));
    char buf[40];
    // From one hour on, the hours come first without padding: 3661 gives 1:01:01, while 3599 gives
    // 59:59.
    if (total >= 3600)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    else std::snprintf(buf, sizeof buf, "%02lld:%02lld", total / 60, total % 60);
    return buf;
}

}  // namespace tavelle::garden
