#pragma once
// More displays of the house's furnishings. Each display object is named
// with its category's number N and shows the item placed under "id" + N.
//
// LoadInfoPuckItems: a furnishing drawn from several parts; for item p and
//   part i the entry i + p x (number of parts) of `sprites`, `spritesColors`
//   and `positons` gives the part's picture (or, without one, its colour)
//   and its local position. A part showing a picture is drawn untinted.
// LoadInfoDownItems: one object per item number; once the room's displays
//   are ready, the placed item's object is shown and the others hidden.
// SheepControler: an object that appears from a story step on (its last
//   child shows once "PlayerProfileKey" reaches `id`).
// ShopInfo: fits a panel to wide screens (a tablet's): above an aspect of
//   0.57 it is scaled to 0.5 / aspect + 0.13.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class LoadInfoPuckItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> parts;
    std::vector<std::string> sprites;
    std::vector<glm::vec4> spritesColors;
    std::vector<glm::vec3> positons;
    engine::Ref<engine::GameObject> infoItems;

    static void describe(engine::TypeBuilder<LoadInfoPuckItems>& t);
    void Reload();
    static int ConvertName(const std::string& nameId);
    void onEnable() override { Reload(); }
};

class LoadInfoDownItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objs;
    engine::Ref<engine::GameObject> infoItems;

    static void describe(engine::TypeBuilder<LoadInfoDownItems>& t);
    void Reload();
    static int ConvertName(const std::string& nameId);
    void onEnable() override { Reload(); }

private:
    engine::Routine showWhenReady();
    void show();
    engine::RoutineId waiting_ = 0;
};

class SheepControler : public engine::Component {
public:
    int id = 0;

    static void describe(engine::TypeBuilder<SheepControler>& t) { t.field("id", &SheepControler::id); }
    void onEnable() override;
};

class ShopInfo : public engine::Component {
public:
    static constexpr float kWideAspect = 0.57f;
    // The scale for a screen of aspect `a` (width / height), or 0 to keep it.
    static float ScaleFor(float a) { return a > kWideAspect ? 0.5f / a + 0.13f : 0.f; }

    static void describe(engine::TypeBuilder<ShopInfo>&) {}
    void awake() override;
};

}  // namespace tavelle
