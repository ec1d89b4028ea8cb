/*
 * Fills the shop's places with the visitors of the current step. The parallel lists are first
 * turned into maps by name, which the update then uses to find each visitor's picture and standing
 * place. Places without a visitor, or whose visitor is already served, are hidden.
 */
#include "story/shop/charactor_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "story/load_story.h"
#include "story/shop/charactet.h"
#include "story/shop/shop_visitors.h"

namespace tavelle {

void CharactorManager::awake() {
    nameToCharacters.clear();
    nameToCharactersV.clear();
    for (size_t i = 0; i < charactersNames.size(); ++i) {
        // Each list is checked by itself, so a name beyond the end of a shorter one just gets no
        // entry there. If a name appears twice, the later values win.
        if (i < characterSprites.size()) nameToCharacters[charactersNames[i]] = characterSprites[i];
        if (i < charactersPosition.size()) nameToCharactersV[charactersNames[i]] = charactersPosition[i];
    }
}

void CharactorManager::UpdateIformation() {
    SaveDate::PlayerProfile& profile = LoadStory::LoadProfile();
    // With two visitors and four places, slots 0 and 1 are filled and 2 and 3 are hidden.
    const int v = std::min(ShopVisitors::Count(), static_cast<int>(characters.size()));
    for (int s = 0; s < static_cast<int>(characters.size()); ++s) {
        Charactet* place = characters[static_cast<size_t>(s)].get();
        if (!place) continue;
        if (s >= v) {
            place->gameObject()->setActive(false);
            continue;
        }
        const auto strings = ShopVisitors::Slot(s);
        if (!strings) {
            place->gameObject()->setActive(false);
            continue;
        }
        auto sprite = nameToCharacters.find(strings->name);
        if (sprite == nameToCharacters.end())
            engine::logFailure("shop: visitor \"" + strings->name + "\" has no picture in the shop's list");
        // A name without a picture falls back to "figure_" plus the name.
        place->SetInfo(sprite != nameToCharacters.end() ? sprite->second : "figure_" + strings->name,
                       strings->name, strings->talk, strings->potion, strings->price);
        const bool served = profile.characterInShopBool(s);
        if (!served) {
            if (engine::GameObject* body = place->figure()) {
                auto at = nameToCharactersV.find(strings->name);
                // A name without a standing place leaves the figure where it is.
                if (at != nameToCharactersV.end()) body->transform().setLocalPosition(at->second);
            }
        }
        place->gameObject()->setActive(!served);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CharactorManager, "CharactorManager")
ENGINE_OPERATION(tavelle::CharactorManager, "UpdateIformation", &tavelle::CharactorManager::UpdateIformation)
