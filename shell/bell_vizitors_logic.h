#pragma once
// The visitors' bell in the shell's top bar: shows the face of the visitor
// waiting in the shop until a conversation of the story step has been
// heard ("CharacterInShopLisenedBells" is 1), then hides. A tap on it leads
// to the shop.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class BellVizitorsLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> bells;     // the bell (shown or hidden)
    engine::Ref<engine::GameObject> favicone;  // its face image
    std::vector<std::string> face;             // parallel lists: face picture, visitor name
    std::vector<std::string> names;

    std::map<std::string, std::string> namesFaces;

    static void describe(engine::TypeBuilder<BellVizitorsLogic>& t) {
        t.field("bells", &BellVizitorsLogic::bells)
            .field("favicone", &BellVizitorsLogic::favicone)
            .field("face", &BellVizitorsLogic::face)
            .field("names", &BellVizitorsLogic::names);
    }

    void awake() override;
    void ShowCharacter(const std::string& name);
    // The bell's button: to the shop, unless the shop is open already;
    // refused, with the reason shown, while the night or a lesson runs.
    void GoToShop();
};

}  // namespace tavelle
