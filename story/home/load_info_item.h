#pragma once
// The house's displays of the interior store. Each display object is named
// with its category's number N and shows the item placed under "id" + N.
//
// LoadInfoItem: one picture, chosen (with its local position) by the placed
// item number; item 0 shows nothing.
// LoadInfoItems: the scene's readiness marker; `loaded` while it is shown.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadInfoItems : public engine::Component {
public:
    bool loaded = false;

    static void describe(engine::TypeBuilder<LoadInfoItems>& t) { t.field("loaded", &LoadInfoItems::loaded); }

    void awake() override;
    void onEnable() override { loaded = true; }
    void onDisable() override { loaded = false; }
};

class LoadInfoItem : public engine::Component {
public:
    std::vector<std::string> sprites;  // pictures by placed item number
    std::vector<glm::vec3> positons;   // local positions by placed item number
    engine::Ref<engine::GameObject> infoItems;

    static void describe(engine::TypeBuilder<LoadInfoItem>& t);

    void Reload();
    // The integer under `nameId` in the store.
    static int ConvertName(const std::string& nameId);

    void onEnable() override { Reload(); }
};

}  // namespace tavelle
