#pragma once
// The potions book's recipe browser: the recipes the player knows, in the
// book's order, turned page by page with the back and next buttons.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ReciptControl;

class PotionsBook : public engine::Component {
public:
    engine::Ref<engine::GameObject> Back;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<ReciptControl> recipts;
    std::vector<std::string> namesOfPotions;

    std::vector<std::string> names;  // the known ones
    int index = 0;

    static void describe(engine::TypeBuilder<PotionsBook>& t);
    void start() override;
    void onEnable() override;

    void UpdateSheet(const std::string& namePotion);
    // The next or previous known recipe.
    void NextPage();
    void BackPage();
    static bool GetInfoOfPotions(const std::string& namePotion);

private:
    void collectKnown();
    void turn(int by);
};

}  // namespace tavelle
