#pragma once
// The interior store's panel shows one category's card at a time; the
// arrows at its top turn to the previous or next category (round), and the
// label between them names the page ("7 / 38").
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class StoreCardPages : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Ref<engine::GameObject> pageLabel;
    int index = 0;

    static void describe(engine::TypeBuilder<StoreCardPages>& t);

    void Turn(int by);
    void ShowCard(int i);

    void onEnable() override { ShowCard(index); }
};

}  // namespace tavelle
