#pragma once
// The big seed card: a plant's picture, name, description, seeds in stock
// and its route to the station that prepares it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CardInSelectorGarden;

class UniversalBigCardGarden : public engine::Component {
public:
    engine::Ref<engine::GameObject> picture;  // an Image
    engine::Ref<engine::GameObject> nameLabel;
    engine::Ref<engine::GameObject> description;
    engine::Ref<engine::GameObject> countLabel;
    engine::Ref<engine::GameObject> road;  // five route children, one shown

    static void describe(engine::TypeBuilder<UniversalBigCardGarden>& t) {
        t.field("picture", &UniversalBigCardGarden::picture)
            .field("nameLabel", &UniversalBigCardGarden::nameLabel)
            .field("description", &UniversalBigCardGarden::description)
            .field("countLabel", &UniversalBigCardGarden::countLabel)
            .field("road", &UniversalBigCardGarden::road);
    }

    // The seed card that opened the big card (its close button closes it through that card).
    static inline engine::Ref<CardInSelectorGarden> opener;

    // Shows raw ingredient `plant` with the picture `sprite`.
    void SetInfo(const std::string& plant, const std::string& sprite);
    void CloseBig();
    static void ResetStatics() { opener = {}; }
};

}  // namespace tavelle
