#pragma once
// The gifts visitors and residents leave, by a fixed table keyed by the
// giver's name followed by the conversation number: crystals, an item flag
// that makes a thing appear somewhere in the house, or a furnishing
// unlocked in the interior store (element 62 of its ownership list, set
// once, so a gift offered again changes nothing). Every gift that is given
// is shown on the gift display: its picture and the localized description.
// Keys outside the table give nothing and show nothing.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class GiftLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> favicon;      // the gift's picture (an image)
    engine::Ref<engine::GameObject> description;  // the gift's description label

    // One picture per gift (sprite names).
    std::string TalkingTubers, Pumpkin, Magictoad, Annoyedjacques, Ghost, MysteriousBoy, Buk, Capella,
        Rarashek, Spiders, Cristal, FairyUna, PumpkinTom, Tuk_tuk, Safo, Pero, Olli, Meri, Mel, MrToad1,
        MrToad, Mira, Melisa, Martina, Pollok, Krasnulya, Kartulya, Kalisa, Gribockin, GnomeNori,
        AstrologLilly, Amona;

    // The element of an ownership list that marks a furnishing as a gift.
    static constexpr int kStoreGiftElement = 62;

    static void describe(engine::TypeBuilder<GiftLogic>& t);

    // Gives the gift of `nameCharacter` + `talkID`; false when the key names none.
    bool SetGift(const std::string& nameCharacter, const std::string& talkID);
    // Shows a gift: `sprite` on the picture, the localized `desc` below it
    // (nothing for "ItsCristal"), and the display's first child.
    void SetInfo(const std::string& sprite, const std::string& desc);
    // Hides the display (its close button).
    void Hide();

private:
    void storeGift(const std::string& list);
};

}  // namespace tavelle
