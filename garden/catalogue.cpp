/*
 * Answers questions about ingredient identifiers from one static table. Groups holds the data,
 * GroupOf searches it, and ProcessedOf, CatalogueName and CardBackIndex build on that search.
 * MatchStation works the other way, splitting a processed identifier by suffix patterns without
 * checking the table.
 */
#include "garden/catalogue.h"

#include <regex>

namespace tavelle::catalogue {

const std::vector<Group>& Groups() {
    // The two numbers of an entry are cardBack, then route. They differ in use: nuts and cones
    // share card back 4 but have routes 3 and 4. The views point at string literals, so they stay
    // valid.
    static const std::vector<Group> groups = {
        {"mortarHerbs",
         "SpiceMortar",
         0,
         0,
         {"periwinkle", "barosma", "whitetail", "boldo", "buranchik", "valerian", "verbena", "heather",
          "mastitis", "liverwort"}},
        {"mushrooms",
         "SpiceMortar",
         1,
         0,
         {"honey", "volnushka", "flyagaric", "stropharia", "morels", "cobweb", "matsutake", "hole", "marine",
          "calyx", "oyster", "shiitake"}},
        {"boilerHerbs",
         "DoubleBoiler",
         0,
         1,
         {"hypoxia", "gentian", "elecampane", "loosestrife", "dioscorea", "oregano", "goldenrod", "willow",
          "hyssop", "calendula"}},
        {"berries",
         "DoubleBoiler",
         2,
         1,
         {"barberry", "cowberry", "ravenEye", "figs", "blueberry", "dropsy", "honeysuckle", "cranberry",
          "nightshade"}},
        {"dryingHerbs",
         "Drying",
         0,
         2,
         {"hibiscus", "fireweed", "nettle", "hemanthus", "lavender", "lespedeza", "pancration", "saxifrage",
          "broom", "chamomile"}},
        {"spices",
         "CoffeeGrinder",
         3,
         3,
         {"turmeric", "coriander", "blackPepper", "thyme", "caraway", "cinnamon", "carnation", "basil",
          "saffron", "dill"}},
        {"nuts", "CoffeeGrinder", 4, 3, {"Muscat", "Acorn", "Cocoa", "Tamarind"}},
        {"cones", "", 4, 4, {"Cypresses", "Pine", "Yew", "Agatis"}},
    };
    return groups;
}

// Built on the first call by walking the groups, so its order follows the table.
const std::vector<std::string>& RawIdentifiers() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (auto& g : Groups())
            for (auto id : g.items) out.emplace_back(id);
        return out;
    }();
    return all;
}

// Compares exactly, including case: "Muscat" finds the nuts, while "muscat" and "nutMuscat" give
// null. The pointer leads into the static table.
const Group* GroupOf(std::string_view raw) {
    for (auto& g : Groups())
        for (auto id : g.items)
            if (id == raw) return &g;
    return nullptr;
}

// "turmeric" becomes "turmericCoffeeGrinder".
std::optional<std::string> ProcessedOf(std::string_view raw) {
    const Group* g = GroupOf(raw);
    if (!g || g->station.empty()) return std::nullopt;
    return std::string(raw) + std::string(g->station);
}

std::optional<StationMatch> MatchStation(const std::string& identifier) {
    // Pattern i must belong to kStations[i], since the index picks the station name. \D needs a
    // character of its own, so a bare suffix does not match.
    static const std::regex patterns[] = {
        std::regex(R"(\DDoubleBoiler\b)"),
        std::regex(R"(\DCoffeeGrinder\b)"),
        std::regex(R"(\DSpiceMortar\b)"),
        std::regex(R"(\DDrying\b)"),
    };
    for (size_t i = 0; i < std::size(patterns); ++i) {
        std::smatch m;
        if (std::regex_search(identifier, m, patterns[i])) {
            // The non-digit character before the suffix belongs to the name.
            return StationMatch{identifier.substr(0, static_cast<size_t>(m.position(0)) + 1),
                                std::string(kStations[i])};
        }
    }
    return std::nullopt;
}

// "Muscat" becomes "nutMuscat" and "Pine" becomes "conesPine"; unknown names come back unchanged.
std::string CatalogueName(std::string_view raw) {
    const Group* g = GroupOf(raw);
    if (g && g->name == "nuts") return "nut" + std::string(raw);
    if (g && g->name == "cones") return "cones" + std::string(raw);
    return std::string(raw);
}

int CardBackIndex(std::string_view raw) {
    const Group* g = GroupOf(raw);
    return g ? g->cardBack : -1;
}

// Expects the prefixed name: "nutMuscat" gives 3, but plain "Muscat" gives -1.
int RouteIndex(std::string_view catalogueName) {
    for (auto& g : Groups())
        for (auto id : g.items)
            if (CatalogueName(id) == catalogueName) return g.route;
    return -1;
}

}  // namespace tavelle::catalogue
