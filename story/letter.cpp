/*
 * Keeps one slot's sender, potion, price and description as strings and shows them on the slot's
 * interface objects. UpdateInfo takes them from its caller or from the profile's optional letter,
 * then sets the face, name, done mark and envelope to match. OpenBigCard hands the same strings to
 * the big card, so UpdateInfo has to run first or the card gets empty texts.
 */
#include "story/letter.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "shell/volume_value.h"
#include "story/big_letter.h"
#include "story/letter_manager.h"
#include "story/letters_ui.h"
#include "story/load_story.h"

namespace tavelle {

void Letter::describe(engine::TypeBuilder<Letter>& t) {
    t.field("id", &Letter::id)
        .field("goldLetter", &Letter::goldLetter)
        .field("stokLetter", &Letter::stokLetter)
        .field("favicon", &Letter::favicon)
        .field("envelope", &Letter::envelope)
        .field("nameLabel", &Letter::nameLabel)
        .field("doneMark", &Letter::doneMark)
        .field("bigLatter", &Letter::bigLatter)
        .field("button", &Letter::button)
        .field("manager", &Letter::manager)
        .field("_sprite", &Letter::_sprite)
        .field("_letter", &Letter::_letter);
}

void Letter::UpdateInfo(const std::string&, const std::string& sender, const std::string& potion,
                        const std::string& basePrice, const std::string& description) {
    nameCh = sender;
    namePotion = potion;
    price = basePrice;
    potionDescription = description;
    SaveDate::PlayerProfile& p = LoadStory::profile;
    // An id outside 0 to 3 stays away from the per-slot accessors; such a letter shows the texts
    // passed in and gets no done mark.
    const bool inSlots = id >= 0 && id < LetterManager::kSlots;
    const std::string optional = inSlots ? p.optionalLetter(id) : "Null";
    if (optional != "Null") {
        const std::vector<std::string> f = Split(optional, '~');
        // The order of the parts must match what FarmRandom writes: "S~P~43~PDR2" gives sender S,
        // potion P, price 43 and description PDR2. A price that is not a number becomes 0, and
        // with fewer than four parts the story letter set above stays.
        if (f.size() >= 4) {
            nameCh = f[0];
            namePotion = f[1];
            price = std::to_string(ParseInt(f[2]));
            potionDescription = f[3];
        } else {
            engine::log("Letter " + std::to_string(id) + ": optional letter \"" + optional + "\" is damaged");
        }
    }
    if (LetterManager* m = manager.get()) {
        const std::string face = m->FaceOf(nameCh);
        // A sender without a face keeps the picture shown before.
        if (!face.empty()) SetPicture(favicon.get(), face, "Letter");
    }
    SetLabel(nameLabel.get(), TextOf(nameCh, "Letter"));
    // Answered: the story letter is sent and no repeat order is open.
    const bool answered = inSlots && p.letterBool(id) && !p.optionalletterBool(id);
    if (doneMark) doneMark->setActive(answered);
    GetGoldLetter(namePotion);
}

void Letter::OpenBigCard() {
    if (!bigLatter) {
        engine::log("Letter " + std::to_string(id) + ": no big letter card to open");
        return;
    }
    VolumeValue::PlaySFX("pop_up_open");
    bigLatter->SetInfo({}, nameCh, namePotion, price, potionDescription, id, false);
}

// Only a flag of exactly 1 gives stokLetter. Without an envelope object the picture goes on the
// letter's own object.
void Letter::GetGoldLetter(const std::string& potion) {
    SetPicture(envelope ? envelope.get() : gameObject(), GetInfoOfPotions(potion) ? stokLetter : goldLetter,
               "Letter");
}

bool Letter::GetInfoOfPotions(const std::string& potion) {
    return Game::prefs().getInt(potion + "Bool") == 1;
}

void Letter::Potions() {
    if (!_letter) return;
    SetPicture(_letter.get(), _sprite, "Letter");
    // The native size comes from the picture, so the picture is set first.
    if (auto* image = _letter->getComponent<engine::Image>()) image->setNativeSize();
    _letter->transform().setLocalPosition({250.3f, -472.f, 0.f});
    _letter->transform().setLocalScale(glm::vec3(1.f));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Letter, "Letter")
ENGINE_OPERATION(tavelle::Letter, "OpenBigCard", &tavelle::Letter::OpenBigCard)
ENGINE_OPERATION(tavelle::Letter, "Potions", &tavelle::Letter::Potions)
