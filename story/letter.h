#pragma once
// One small letter of the letters panel (slot `id`, 0 to 3): the sender's
// portrait on a plain envelope, or on a golden one when the potion's recipe
// is not known yet. An open optional letter of the slot (a repeat order)
// is shown instead of the story letter the panel passes in. Tapping it
// opens the big letter card.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class BigLetter;
class LetterManager;

class Letter : public engine::Component {
public:
    int id = 0;
    std::string goldLetter;  // the two envelope pictures
    std::string stokLetter;
    engine::Ref<engine::GameObject> favicon;    // image of the sender's face
    engine::Ref<engine::GameObject> envelope;   // image that shows the envelope picture
    engine::Ref<engine::GameObject> nameLabel;  // the sender's name under the portrait
    engine::Ref<engine::GameObject> doneMark;   // shown on an answered letter
    engine::Ref<BigLetter> bigLatter;
    engine::Ref<engine::GameObject> button;
    engine::Ref<LetterManager> manager;
    std::string _sprite;
    engine::Ref<engine::GameObject> _letter;

    // What the letter shows.
    std::string nameCh;
    std::string namePotion;
    std::string price;
    std::string potionDescription;

    static void describe(engine::TypeBuilder<Letter>& t);

    // Shows a letter (`sprite` is not used): the slot's open optional letter
    // if it has one, else the given story letter.
    void UpdateInfo(const std::string& sprite, const std::string& nameCh, const std::string& namePotion,
                    const std::string& price, const std::string& potionDescription);
    void OpenBigCard();
    void GetGoldLetter(const std::string& namePotion);
    // The potion's recipe is known (its "Bool" flag is 1).
    static bool GetInfoOfPotions(const std::string& namePotion);
    void Potions();
};

}  // namespace tavelle
