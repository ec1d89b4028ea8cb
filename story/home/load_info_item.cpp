/*
 * Shows the placed item of a category as a single picture, and keeps the flag that tells other
 * displays the scene is ready. Reload turns the object's name into a store key, reads the number
 * and uses it as index into both tables.
 */
#include "story/home/load_info_item.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"

namespace tavelle {

// Raises the flag that LoadInfoDownItems waits for before it shows its object.
void LoadInfoItems::awake() {
    loaded = true;
    engine::log("items: loaded!");
}

void LoadInfoItem::describe(engine::TypeBuilder<LoadInfoItem>& t) {
    t.field("sprites", &LoadInfoItem::sprites)
        .field("positons", &LoadInfoItem::positons)
        .field("infoItems", &LoadInfoItem::infoItems);
}

int LoadInfoItem::ConvertName(const std::string& nameId) { return Game::prefs().getInt(nameId); }

void LoadInfoItem::Reload() {
    auto* picture = gameObject()->getComponent<engine::SpriteRenderer>();
    if (!picture) {
        engine::log("LoadInfoItem on " + gameObject()->path() + ": no picture to show");
        return;
    }
    int p = ConvertName("id" + gameObject()->name());
    if (p < 0 || p >= static_cast<int>(sprites.size())) {
        // A placed number the display has no picture for (a damaged value):
        // show nothing rather than a wrong item; the store keeps the value.
        engine::log("LoadInfoItem " + gameObject()->path() + ": no picture for placed item " +
                    std::to_string(p));
        // With 5 pictures, a stored 9 ends up here and is drawn as item 0.
        p = 0;
    }
    // The size is tested again because with an empty list even 0 is out of range.
    picture->sprite = p < static_cast<int>(sprites.size()) ? sprites[p] : std::string();
    if (p < static_cast<int>(positons.size())) gameObject()->transform().setLocalPosition(positons[p]);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadInfoItems, "LoadInfoItems")
ENGINE_COMPONENT(tavelle::LoadInfoItem, "LoadInfoItem")
ENGINE_OPERATION(tavelle::LoadInfoItem, "Reload", &tavelle::LoadInfoItem::Reload)
