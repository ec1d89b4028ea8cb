#include "story/big_letter.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "story/load_story.h"

namespace tavelle {

int BigLetter::SetPrice(int price, int lettersId) {
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    if (lettersId < 0 || lettersId > 3) {
        LoadStory::SaveProfile();
        return 0;
    }
    if (p.letterPrice(lettersId) != 0) return p.letterPrice(lettersId);
    p.letterPrice(lettersId) = Game::random().rangeInclusive(price - 15, price + 15);
    LoadStory::SaveProfile();
    return p.letterPrice(lettersId);
}

std::string BigLetter::PotionDescriptionConnector(const std::string& namePotion,
                                                  const std::string& potionDescription, int lettersId) {
    engine::log("PotionDescriptionConnector " + namePotion + " " + potionDescription + " " +
                std::to_string(lettersId));
    if (lettersId < 0 || lettersId > 3) return potionDescription;
    SaveDate::PlayerProfile& p = LoadStory::LoadProfile();
    std::string s = p.letter(lettersId);
    if (s.empty()) return potionDescription;
    if (potionDescription == "R" && s == "Null") {
        std::string d = namePotion + "DR" + std::to_string(Game::random().rangeInclusive(1, 4));
        p.letter(lettersId) = d;
        LoadStory::SaveProfile();
        return d;
    }
    if (s != "Null" && s != "True") return s;
    return potionDescription;
}

int BigLetter::GetCount(const std::string& name) { return Game::prefs().getInt(name); }

void BigLetter::AddOrTakeCount(const std::string& paramName, int i) {
    const int16_t amount = static_cast<int16_t>(i);
    Game::prefs().setInt(paramName, Game::prefs().getInt(paramName) + amount);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BigLetter, "BigLetter")
