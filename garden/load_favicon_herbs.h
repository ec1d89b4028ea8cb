#pragma once
// One slide of the catalogue viewer. SetInfo shows its ingredient on the
// big card: the card back, the slide's own picture, the localized name and
// description of the catalogue name, and the route to its station; the
// pager on the big card's parent learns the slide's position.
//
//   bigCard     the big card; its children are back, picture, name, description
//   nameFlower  the catalogue name ("barosma", "nutMuscat", "conesPine")
//   cardBack    the back sprite
//   id          the slide's position in the pager's list
//   _roadCard   the route object: five children, one per route
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

// Shows exactly the route child of `catalogueName` under `road` (all five
// hidden for a name outside the route table). Also used by the seed card.
void ShowRoute(engine::GameObject* road, std::string_view catalogueName);

class LoadFaviconHerbs : public engine::Component {
public:
    engine::Ref<engine::GameObject> bigCard;
    std::string nameFlower;
    std::string cardBack;
    int id = 0;
    engine::Ref<engine::GameObject> _roadCard;

    static void describe(engine::TypeBuilder<LoadFaviconHerbs>& t) {
        t.field("bigCard", &LoadFaviconHerbs::bigCard)
            .field("nameFlower", &LoadFaviconHerbs::nameFlower)
            .field("cardBack", &LoadFaviconHerbs::cardBack)
            .field("id", &LoadFaviconHerbs::id)
            .field("_roadCard", &LoadFaviconHerbs::_roadCard);
    }

    void SetInfo();
};

}  // namespace tavelle
