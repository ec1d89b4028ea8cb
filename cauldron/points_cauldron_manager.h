#pragma once
// Owner of the scene's constellations: one object per potion (its children
// are the stars) and one backdrop picture per potion. Shows the brewed
// potion's constellation while the steam column stands, hides it when the
// steam sinks, and credits the potion once its constellation is complete.
//
//   points         the constellation objects, parallel to namesPotions and sprites
//   panel          the success panel (its OpenPanel operation is called)
//   cauldronHead   the head that brewed the potion
//   namesPotions   potion names
//   sprite         the renderer of the constellation's backdrop picture
//   sprites        the backdrop pictures
//   successIcon, successName   the success card's potion icon and name label
#include <map>
#include <string>
#include <vector>

#include "cauldron/cauldron_head.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class PointsCauldronManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<CauldronHead> cauldronHead;
    std::vector<std::string> namesPotions;
    engine::Ref<engine::SpriteRenderer> sprite;
    std::vector<std::string> sprites;
    engine::Ref<engine::Image> successIcon;
    engine::Ref<engine::GameObject> successName;

    std::map<std::string, engine::Ref<engine::GameObject>> starsLine;
    std::map<std::string, std::string> starsSprites;

    static void describe(engine::TypeBuilder<PointsCauldronManager>& t) {
        t.field("points", &PointsCauldronManager::points)
            .field("panel", &PointsCauldronManager::panel)
            .field("cauldronHead", &PointsCauldronManager::cauldronHead)
            .field("namesPotions", &PointsCauldronManager::namesPotions)
            .field("sprite", &PointsCauldronManager::sprite)
            .field("sprites", &PointsCauldronManager::sprites)
            .field("successIcon", &PointsCauldronManager::successIcon)
            .field("successName", &PointsCauldronManager::successName);
    }

    void awake() override;

    // Shows (true) or hides the constellation of the brewed potion.
    void Switch(bool b);
    void Materialize(engine::GameObject* obj);
    void Desapire(engine::GameObject* obj);
    // Every star of `obj` shows the picture of its drawn links.
    static void ReloadStars(engine::GameObject* obj);
    // The brewed potion is complete: count + 1, "PotionsReserve" + 1, the
    // success panel. A brew is credited once.
    void PotionResult();

private:
    bool credited_ = false;
};

}  // namespace tavelle
