#pragma once
// One of the day's pie orders on the delivery board: the customer's
// portrait and name, the pie's picture and the order's text, and its price.
//
//   id          its order slot ("PieLetter" + id)
//   favicon     the portrait; nameLabel, pieImage, textLabel, priceLabel
#include <string>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class LetterPie : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::Image> favicon;
    engine::Ref<engine::GameObject> nameLabel;
    engine::Ref<engine::Image> pieImage;
    engine::Ref<engine::GameObject> textLabel;
    engine::Ref<engine::GameObject> priceLabel;
    std::string nameCh, namePotion, price, potionDescription;

    static void describe(engine::TypeBuilder<LetterPie>& t) {
        t.field("id", &LetterPie::id)
            .field("favicon", &LetterPie::favicon)
            .field("nameLabel", &LetterPie::nameLabel)
            .field("pieImage", &LetterPie::pieImage)
            .field("textLabel", &LetterPie::textLabel)
            .field("priceLabel", &LetterPie::priceLabel);
    }

    // Shows the order: portrait sprite, customer, pie stock key, price and text.
    void UpdateInfo(const std::string& sprite, const std::string& nameCh, const std::string& namePotion,
                    const std::string& price, const std::string& potionDescription);
};

}  // namespace tavelle
