#pragma once
// One drying slot: shows what its keys say. Empty ("Null"): the "plus"
// that opens the ingredient sheet. Fresh (condition 0): the herb as picked.
// Dried (condition 1): the dried herb and its collect button. Any other
// condition leaves the display as it was.
//
//   namePluse            the slot key, "Pluse1".."Pluse5"
//   GetToInvetar         the collect button, shown only when dried
//   Pluse                the "plus", shown only when empty
//   names                raw identifiers this rack shows
//   sprites              fresh pictures, parallel to names
//   spritesDriyed        dried pictures, parallel to names
//   spriteFlower         the renderer of the herb in the slot
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DryingGetTime : public engine::Component {
public:
    std::string namePluse;
    engine::Ref<engine::GameObject> GetToInvetar;
    engine::Ref<engine::GameObject> Pluse;
    std::vector<std::string> names;
    std::vector<std::string> sprites;
    std::vector<std::string> spritesDriyed;
    engine::Ref<engine::SpriteRenderer> spriteFlower;

    std::map<std::string, std::string> spritesFlowers;
    std::map<std::string, std::string> spritesDriyedFlowers;

    static void describe(engine::TypeBuilder<DryingGetTime>& t) {
        t.field("namePluse", &DryingGetTime::namePluse)
            .field("GetToInvetar", &DryingGetTime::GetToInvetar)
            .field("Pluse", &DryingGetTime::Pluse)
            .field("names", &DryingGetTime::names)
            .field("sprites", &DryingGetTime::sprites)
            .field("spritesDriyed", &DryingGetTime::spritesDriyed)
            .field("spriteFlower", &DryingGetTime::spriteFlower);
    }

    void GetTime();
    // Empties the slot: key "Null", condition 0.
    void Reload();

    void awake() override;
    void start() override { GetTime(); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tavelle
