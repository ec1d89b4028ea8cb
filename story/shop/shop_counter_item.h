#pragma once
// A thing on the shop's counter (the recipe book, the visitors' album): a
// tap opens its panel. Being a world object with a sprite, it is drawn
// darker while pressed.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class ShopCounterItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // the panel it opens
    std::string sound = "pop_up_open";

    static void describe(engine::TypeBuilder<ShopCounterItem>& t) {
        t.field("target", &ShopCounterItem::target).field("sound", &ShopCounterItem::sound);
    }
    void onPointerClick(const engine::PointerEvent&) override { Open(); }
    void Open();
};

}  // namespace tavelle
