#pragma once
// The head of a station's ingredient selector: it shows the ingredient of
// the tapped inventory card, on a big card whose back follows the
// ingredient's group.
//
// This file holds the showing part: the big card (SetCardImage) and the
// first steps of SetInformation (icon, name). Committing the choice, the
// fades and the station flavours are added with the stations.
//
//   favi             big icon of the shown ingredient
//   nameParam        its name label
//   nameFlower       the shown identifier ("" when none)
//   itsDrying        the drying rack's head: no big card
//   itsCouldron      the cauldron's head: big card without a card back
//   names, favicons  parallel arrays: big-card icon per identifier
//   backCardFavicon  the big card's icon; backCard its back
//   backCards        the five card backs (herbs, mushrooms, berries, spices, nuts and cones)
//   nameInCard       the big card's name label
#include <map>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "garden/ingredient_card_target.h"

namespace tavelle {

class HeadIconInSelector : public IngredientCardTarget {
public:
    engine::Ref<engine::Image> favi;
    engine::Ref<engine::GameObject> nameParam;
    std::string nameFlower;
    bool itsDrying = false;
    std::vector<std::string> names;
    std::vector<std::string> favicons;
    engine::Ref<engine::Image> backCardFavicon;
    std::vector<std::string> backCards;
    engine::Ref<engine::Image> backCard;
    engine::Ref<engine::GameObject> nameInCard;
    bool itsCouldron = false;

    std::map<std::string, std::string> faviconsOfNames;

    static void describe(engine::TypeBuilder<HeadIconInSelector>& t) {
        t.field("favi", &HeadIconInSelector::favi)
            .field("nameParam", &HeadIconInSelector::nameParam)
            .field("nameFlower", &HeadIconInSelector::nameFlower)
            .field("itsDrying", &HeadIconInSelector::itsDrying)
            .field("names", &HeadIconInSelector::names)
            .field("favicons", &HeadIconInSelector::favicons)
            .field("backCardFavicon", &HeadIconInSelector::backCardFavicon)
            .field("backCards", &HeadIconInSelector::backCards)
            .field("backCard", &HeadIconInSelector::backCard)
            .field("nameInCard", &HeadIconInSelector::nameInCard)
            .field("itsCouldron", &HeadIconInSelector::itsCouldron);
    }

    // Builds faviconsOfNames from names and favicons.
    void awake() override;
    void SetInformation(const std::string& favicon, const std::string& name) override;
    // The big card for `name`: its localized name and icon, then (not for
    // the cauldron) the card back of its group; an identifier outside the
    // card-back table keeps the back and only re-applies its native size.
    void SetCardImage(const std::string& name);
};

}  // namespace tavelle
