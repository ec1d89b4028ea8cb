#pragma once
// One ingredient card of a recipe page in the potions book: the
// ingredient's picture and name, the sign of the station that prepares it,
// a frame by its category (herbs, berries, spices, mushrooms, cones, nuts,
// vegetables) and its stock, which the card follows every frame.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CardInPotionsBook : public engine::Component {
public:
    // Station signs: double boiler, coffee grinder, spice mortar, drying
    // rack, none, vegetable.
    std::vector<std::string> conditins;
    engine::Ref<engine::GameObject> cardFrame;
    // Frames: herbs, berries, spices, mushrooms, cones, nuts, vegetables.
    std::vector<std::string> cardsFrames;
    engine::Ref<engine::GameObject> condition;
    engine::Ref<engine::GameObject> namePotion;
    engine::Ref<engine::GameObject> mainFavicon;
    engine::Ref<engine::GameObject> count;
    std::vector<std::string> herbsSprites, berriesSprites, spicesSprites, mashroomsSprites, conesSprites,
        nutsSprites, vegSprites;

    std::string nameIngridient;
    bool ready = false;
    bool d = false;  // a vegetable (its identifier ends in "Empty")

    static void describe(engine::TypeBuilder<CardInPotionsBook>& t);

    void update() override;

    void SetInfo(const std::string& nameIngridient, const std::string& faviconIngrid);
    void SetSpecialSign(const std::string& designations);
    void SetCardFrame(const std::string& nameIngrid);

    // The station word an identifier ends with ("Drying", ..., "Empty"), or
    // "" (the first that matches, in the order of the signs).
    static std::string StationWord(const std::string& name);
    // The identifier without its station word: the key of its name.
    static std::string GetName(const std::string& name);
    // The raw ingredient of a processed identifier; other identifiers as they are.
    static std::string GetOriginName(const std::string& name);
    // The stock; the brussels sprouts tally is counted under "brusselsSprouts".
    static int GetCount(const std::string& name);
    // The sign index of an identifier (0 to 5).
    static int SignIndex(const std::string& name);

private:
    int shown_ = -1;
};

}  // namespace tavelle
