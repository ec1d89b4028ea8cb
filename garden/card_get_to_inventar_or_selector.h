#pragma once
// One card slot of an inventory row. Its icon button calls SetInform: the
// card's ingredient goes to the selector head or the cauldron's head named
// by the ChoiceItemInSelector two levels above the card.
//
//   image       the tappable icon
//   nameFlower  the name label
//   desName     the identifier the card shows
//   countDown   the count badge; countPress its number label
//   sign        the station sign (shown for processed identifiers)
#include <string>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class CardGetToInventarOrSelector : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> nameFlower;
    std::string desName;
    engine::Ref<engine::GameObject> countDown;
    engine::Ref<engine::GameObject> countPress;
    engine::Ref<engine::Image> sign;

    static void describe(engine::TypeBuilder<CardGetToInventarOrSelector>& t) {
        t.field("image", &CardGetToInventarOrSelector::image)
            .field("nameFlower", &CardGetToInventarOrSelector::nameFlower)
            .field("desName", &CardGetToInventarOrSelector::desName)
            .field("countDown", &CardGetToInventarOrSelector::countDown)
            .field("countPress", &CardGetToInventarOrSelector::countPress)
            .field("sign", &CardGetToInventarOrSelector::sign);
    }

    void SetInform();
};

}  // namespace tavelle
