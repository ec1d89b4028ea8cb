#pragma once
// The garden's fixed tables: the eleven beds and their spots, the six
// mushroom spots and their species (from garden_tables.h, generated with the
// Garden scene), where each ripe plant stands in its bed, and the growing
// times. Spot state lives in the store under the spot
// key S: S+"Condition", S+"Name", S+"TimerWater", S+"TimerFertilize",
// S+"Time" (and S itself on mushroom spots).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/clock.h"

namespace tavelle::garden {

// Spot conditions.
inline constexpr int kFree = 0, kPlanted = 1, kWatered = 2, kRipe = 3;

// Durations in seconds, counted from the action on the local clock.
inline constexpr double kWateringSeconds = 5;
inline constexpr double kFertilizingSeconds = 15;
inline constexpr double kTutorialFertilizingSeconds = 5;
inline constexpr double kRestSeconds = 120;      // herb and berry spots
inline constexpr double kSpiceRestSeconds = 15;  // spice spots
inline constexpr double kMushroomGrowthSeconds = 8;
inline constexpr double kMushroomRegrowthSeconds = 10;  // restarted from the need indicator

struct Bed {
    std::string_view key;
    std::string_view seedGroup;  // "Herbs11", "Herbs", "Berries", "Spices"
    int spots;                   // 2 for the "herbs11" beds (keys bed+"0", bed+"1"), else 1 (key = bed)
};
// The eleven beds, in the order of the garden.
const std::vector<Bed>& Beds();
const Bed* FindBed(std::string_view key);
// The spot keys of a bed.
std::vector<std::string> SpotKeys(const Bed& bed);

// "Mashrooms1" to "Mashrooms6".
bool IsMushroomSpot(std::string_view key);
// The species a mushroom spot grows, by species index.
const std::vector<std::string_view>& Species(std::string_view spot);
// Index of `name` among the spot's species; -1 for anything else.
int SpeciesIndex(std::string_view spot, std::string_view name);
// True when the spot shows growth on each child of the species object
// ("Mashrooms2", "Mashrooms3") rather than on the object itself.
bool GrowsOnChildren(std::string_view spot);

// Where a ripe plant stands in its spot (local x, y; depth -0.1); nullopt
// for mushrooms and plants outside the table, which keep their position.
std::optional<glm::vec2> PlantOffset(std::string_view plant);

// Tick stamps of the spot keys. "None" is the largest 64-bit value written
// as text; a missing key reads as none too, and a damaged one is logged and
// reads as none. A stamp further ahead than its wait lasts (the clock moved
// back) ends that wait's full length from now (core/bounded_wait.h).
inline constexpr engine::Ticks kNone = INT64_MAX;
engine::Ticks ReadStamp(const std::string& key);
// The longest wait a spot key's stamp can stand for: "TimerWater" the
// watering, "TimerFertilize" the fertilizing, "Time" the rest after a
// harvest (a spice spot's is shorter) or a mushroom's growth.
double StampLength(std::string_view key);
void WriteStamp(const std::string& key, engine::Ticks ticks);
// now + seconds on the local clock.
engine::Ticks FromNow(double seconds);
// Seconds from now to the stamp (negative once it has passed).
double SecondsUntil(engine::Ticks stamp);
// "MM:SS" of a remaining time, rounded up to whole seconds, each with a
// leading zero below 10; "H:MM:SS" from an hour on.
std::string FormatCountdown(double seconds);

}  // namespace tavelle::garden
