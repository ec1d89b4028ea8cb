// The ingredient vocabulary: the code's tables agree with the content
// table, and the station sign, card-back and route lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/json.h"
#include "garden/catalogue.h"

namespace {

namespace cat = tavelle::catalogue;

// Checks the lookup functions of the catalogue namespace against the shipped JSON table and
// against fixed cases. The first test compares groups, item order and processed identifiers with
// the JSON. The other two feed hand-picked names to the lookups, then run the whole raw list
// through them and count the answers. The tests share no state, so their order is free. A raw
// identifier added to the tables also changes the totals written here.
TEST(Catalogue, AgreesWithTheContentTable) {
    std::ifstream in(TAVELLE_SOURCE_DIR "/data/Content/ingredients.json");
    ASSERT_TRUE(in) << "data/Content/ingredients.json is missing";
    const engine::Json content = engine::Json::parse(in);
    const auto& groups = content.at("groups");
    ASSERT_EQ(groups.size(), cat::Groups().size());
    for (const auto& g : cat::Groups()) {
        SCOPED_TRACE(std::string(g.name));
        ASSERT_TRUE(groups.contains(std::string(g.name)));
        const auto& cg = groups.at(std::string(g.name));
        // A null station in the JSON counts as the empty string, which is how the code's table
        // must write a group without a station.
        EXPECT_EQ(cg.at("station").is_null() ? "" : cg.at("station").get<std::string>(), g.station);
        std::vector<std::string> items(g.items.begin(), g.items.end());
        EXPECT_EQ(cg.at("items").get<std::vector<std::string>>(), items) << "same identifiers, same order";
    }
    EXPECT_EQ(cat::RawIdentifiers().size(), 69u);
    // The set drops repeats, so 69 again means that no identifier is listed twice.
    EXPECT_EQ(std::set<std::string>(cat::RawIdentifiers().begin(), cat::RawIdentifiers().end()).size(), 69u);

    // Every processed identifier of the table, and nothing else, is raw + station.
    std::map<std::string, std::string> processed;
    // Keyed by the processed name: two raw identifiers with the same result would share one entry
    // and lower the count. 69 raw identifiers less the 4 without a processed form leave 65.
    for (const auto& raw : cat::RawIdentifiers())
        if (auto p = cat::ProcessedOf(raw)) processed[*p] = raw;
    using Table = std::map<std::string, std::string>;
    EXPECT_EQ(content.at("processed").get<Table>(), processed);
    EXPECT_EQ(processed.size(), 65u) << "cones are never processed";
}

TEST(Catalogue, StationSignPatterns) {
    struct Case {
        const char* id;
        const char* base;  // nullptr: no sign
        const char* station;
    };
    const Case cases[] = {
        {"hypoxiaDoubleBoiler", "hypoxia", "DoubleBoiler"},
        {"MuscatCoffeeGrinder", "Muscat", "CoffeeGrinder"},
        {"barosmaSpiceMortar", "barosma", "SpiceMortar"},
        {"nettleDrying", "nettle", "Drying"},
        {"Pine", nullptr, nullptr},
        {"nettle", nullptr, nullptr},
        {"DoubleBoiler", nullptr, nullptr},   // nothing before the suffix
        {"herb7Drying", nullptr, nullptr},    // a digit before the suffix
        {"nettleDryingX", nullptr, nullptr},  // no word boundary after it
        {"VegPumpkinEmpty", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto m = cat::MatchStation(c.id);
        // A null base marks an identifier that must not match. The loop moves on before the match
        // is dereferenced.
        if (!c.base) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->base, c.base);
        EXPECT_EQ(m->station, c.station);
    }
}

TEST(Catalogue, CatalogueNamesCardBacksAndRoutes) {
    EXPECT_EQ(cat::CatalogueName("Muscat"), "nutMuscat");
    EXPECT_EQ(cat::CatalogueName("Pine"), "conesPine");
    EXPECT_EQ(cat::CatalogueName("barosma"), "barosma");

    // Card backs are looked up by raw identifier, so "Muscat" gives 4 while its catalogue name
    // "nutMuscat" gives -1.
    const std::pair<const char*, int> backs[] = {{"barosma", 0},
                                                 {"calendula", 0},
                                                 {"chamomile", 0},
                                                 {"honey", 1},
                                                 {"shiitake", 1},
                                                 {"figs", 2},
                                                 {"dill", 3},
                                                 {"Muscat", 4},
                                                 {"Agatis", 4},
                                                 {"nutMuscat", -1},
                                                 {"hypoxiaDoubleBoiler", -1},
                                                 {"pumpkin", -1}};
    for (auto& [name, back] : backs) EXPECT_EQ(cat::CardBackIndex(name), back) << name;

    // Routes go by catalogue name, the reverse of the card backs: "nutMuscat" gives 3 and "Muscat"
    // gives -1.
    const std::pair<const char*, int> routes[] = {
        {"barosma", 0}, {"oyster", 0},    {"gentian", 1},       {"nightshade", 1}, {"broom", 2},
        {"saffron", 3}, {"nutMuscat", 3}, {"nutTamarind", 3},   {"conesPine", 4},  {"conesCypresses", 4},
        {"Muscat", -1}, {"Pine", -1},     {"nettleDrying", -1}, {"", -1}};
    for (auto& [name, route] : routes) EXPECT_EQ(cat::RouteIndex(name), route) << name;

    // Counts per route and per back over the whole catalogue.
    int perRoute[5] = {}, perBack[5] = {};
    // The answers index the arrays directly, so each raw identifier must resolve to 0 to 4 in both
    // lookups; -1 is no valid slot.
    for (const auto& raw : cat::RawIdentifiers()) {
        ++perRoute[cat::RouteIndex(cat::CatalogueName(raw))];
        ++perBack[cat::CardBackIndex(raw)];
    }
    // Both rows add up to 69, the size of the raw list: 22 + 19 + 10 + 14 + 4 and 30 + 12 + 9 + 10
    // + 8.
    EXPECT_EQ(std::vector<int>(perRoute, perRoute + 5), (std::vector<int>{22, 19, 10, 14, 4}));
    EXPECT_EQ(std::vector<int>(perBack, perBack + 5), (std::vector<int>{30, 12, 9, 10, 8}));
}

}  // namespace
