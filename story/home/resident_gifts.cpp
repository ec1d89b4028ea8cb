/*
 * Answers two questions for the conversation panel: what a request asks and brings, and whether a
 * final gift is due. RequestFor looks at its key alone, while FinalGiftFor also reads the store.
 * The two meet in a flag: a row with last set makes the panel store the resident's
 * LastSpeechComplete, which FinalGiftFor finds at a later end of talk.
 */
#include "story/home/resident_gifts.h"

#include <array>

#include "core/game.h"

namespace tavelle {
namespace {

struct Row {
    // Must equal the resident plus the counter at the time the request is shown: after
    // MysteriousBoy's conversation 1 the counter is 2, so the row is MysteriousBoy2.
    const char* key;
    const char* resident;
    const char* potion;
    int coins;
    const char* gift;
    bool last;
    bool reload;
};

// The give button's table. A request written after conversation c is
// answered under resident + (c + 1): the counter has moved on by then.
constexpr std::array<Row, 15> kRequests{{
    {"TalkingTubers5", "TalkingTubers", "", 1200, "5", false, true},
    {"MysteriousBoy2", "MysteriousBoy", "UniversalCompass", 0, "1", false, true},
    {"MysteriousBoy3", "MysteriousBoy", "EternalFlame", 0, "2", false, true},
    {"MysteriousBoy4", "MysteriousBoy", "PotionOfFatigue", 0, "3", true, true},
    {"Capella4", "Capella", "SpaceTrip", 0, "3", true, true},
    {"Buk4", "Buk", "PotionOfHeat", 0, "3", true, false},
    {"Annoyedjacques2", "Annoyedjacques", "PerfectPurity", 0, "1", false, true},
    {"Annoyedjacques3", "Annoyedjacques", "EverythingInItsPlace", 0, "2", false, true},
    {"Annoyedjacques4", "Annoyedjacques", "PotionForInsomnia", 0, "3", true, true},
    {"Rarashek2", "Rarashek", "PotionOfRepair", 0, "1", false, false},
    {"Rarashek3", "Rarashek", "HeavenlyFlame", 0, "2", false, false},
    {"Rarashek4", "Rarashek", "PotionOfHeat", 0, "3", true, false},
    {"Spiders2", "Spiders", "RumblingInTheStomach", 0, "1", false, false},
    {"Spiders3", "Spiders", "MagicThread", 0, "2", false, false},
    {"Spiders4", "Spiders", "FlightPotion", 0, "3", true, false},
}};

bool flag(const std::string& key) { return Game::prefs().getInt(key) == 1; }

}  // namespace

std::optional<ResidentRequest> RequestFor(const std::string& key) {
    // Capella's third conversation asks for nothing: her gift is free.
    if (key == "Capella3") return ResidentRequest{key, "Capella", "", 0, "3", false, false};
    // No key occurs twice, so row order does not matter. For a key without a row the panel gives
    // nothing and the request stays pending.
    for (const Row& r : kRequests)
        if (key == r.key)
            return ResidentRequest{r.key, r.resident, r.potion, r.coins, r.gift, r.last, r.reload};
    return std::nullopt;
}

std::optional<FinalGift> FinalGiftFor(const std::string& name, int countSpeech) {
    if (name == "TalkingTubers") {
        // The paid coins set id16special; the gift stops coming once broom is no longer 0.
        if (flag("id16special") && Game::prefs().getInt("broom") == 0) return FinalGift{"5"};
        return std::nullopt;
    }
    if (name == "MysteriousBoy") {
        if (flag("MysteriousBoyLastSpeechComplete")) return FinalGift{"4", true, true};
        return std::nullopt;
    }
    if (name == "Annoyedjacques") {
        if (flag("AnnoyedjacquesLastSpeechComplete")) return FinalGift{"4", true};
        return std::nullopt;
    }
    for (const char* n : {"Capella", "Rarashek", "Buk", "Spiders"})
        if (name == n) {
            if (flag(name + "LastSpeechComplete")) return FinalGift{"4"};
            return std::nullopt;
        }
    // countSpeech was taken when the panel opened, so 4 matches at the end of conversation 4
    // although the stored counter is already 5.
    if (name == "Magictoad" || name == "Pumpkin") {
        if (countSpeech == 4) return FinalGift{"4"};
        return std::nullopt;
    }
    if (name == "Ghost" && countSpeech == 4) return FinalGift{"5"};
    return std::nullopt;
}

}  // namespace tavelle
