#pragma once
// The ingredient vocabulary: the 69 raw identifiers by group and station,
// their processed identifiers, the catalogue names of nuts and cones, and
// the card-back and route tables. An identifier is at the same time its
// count key in the store and its localization key.
//
// The tables live here as code; tests/garden/catalogue_test.cpp checks them
// against the content table data/Content/ingredients.json.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelle::catalogue {

// One line of the catalogue: a group of raw identifiers sharing a station.
struct Group {
    std::string_view name;     // content-table key: "mortarHerbs", "mushrooms", ...
    std::string_view station;  // "SpiceMortar", "DoubleBoiler", "Drying", "CoffeeGrinder"; "" for cones
    int cardBack;              // index in a head's five card backs
    int route;                 // child of a route object
    std::vector<std::string_view> items;  // catalogue order
};

// The eight lines in catalogue order (mortar herbs, mushrooms, boiler
// herbs, berries, drying herbs, spices, nuts, cones).
const std::vector<Group>& Groups();

// All 69 raw identifiers in catalogue order.
const std::vector<std::string>& RawIdentifiers();

// The line a raw identifier belongs to, or null.
const Group* GroupOf(std::string_view raw);

// The station suffixes, in the order the station sign tests them.
inline constexpr std::string_view kStations[] = {"DoubleBoiler", "CoffeeGrinder", "SpiceMortar", "Drying"};

// raw + its station's suffix; nullopt for cones and unknown names.
std::optional<std::string> ProcessedOf(std::string_view raw);

// A processed identifier split by the station sign's rule: a non-digit
// character, then one of the suffixes (tested in kStations order), then a
// word boundary. "hypoxiaDoubleBoiler" -> {"hypoxia", "DoubleBoiler"}.
struct StationMatch {
    std::string base;     // the part before the suffix
    std::string station;  // the suffix
};
std::optional<StationMatch> MatchStation(const std::string& identifier);

// The display and localization name in the catalogue viewer and the big
// seed card: "nut" / "cones" + the identifier for nuts and cones, the
// identifier itself for everything else.
std::string CatalogueName(std::string_view raw);

// Card back of a raw identifier: 0 herbs, 1 mushrooms, 2 berries, 3 spices,
// 4 nuts and cones; -1 for anything else (processed, vegetables).
int CardBackIndex(std::string_view raw);

// Route child for a catalogue name: 0 spice mortar, 1 double boiler,
// 2 drying rack, 3 coffee grinder, 4 no station; -1 shows no route.
int RouteIndex(std::string_view catalogueName);

}  // namespace tavelle::catalogue
