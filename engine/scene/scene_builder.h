#pragma once
// Turns scene and template files into objects.
//
// A scene file:   { "roots": [ OBJECT, ... ] }
// A template:     { "root": OBJECT }
// OBJECT:         { "name": "Door", "tag": "Collider", "active": true,
//                   "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//                   "persistent": false,          (roots only: survives scene changes)
//                   "template": "Name",           (start from data/Templates/Name.json)
//                   "components": [ { "type": "Spin", "enabled": true, "speed": 90 } ],
//                   "children": [ OBJECT, ... ] }
// References are paths within the same file ("Canvas/Panel", "Canvas/Panel#Image").
// Every problem (unknown type, field, reference, bad value) is logged with
// the file and the object path, and the rest of the file still loads.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/registry.h"

namespace engine {

class World;

class SceneBuilder {
public:
    using TemplateSource = std::function<std::optional<Json>(std::string_view name)>;

    SceneBuilder(World& world, TemplateSource templates) : world_(world), templates_(std::move(templates)) {}

    struct Result {
        std::vector<GameObject*> roots;
        int errors = 0;
    };

    // Builds all roots of a scene document and then runs their lifecycle
    // (with `activate` false the objects are built but never woken: checks).
    [[nodiscard]] Result buildScene(const Json& doc, std::string_view source, bool activate = true);
    // Builds one template instance under `parent`; named "<Name>(Clone)".
    GameObject* instantiateTemplate(std::string_view name, GameObject* parent, int* errors = nullptr,
                                    bool activate = true);

private:
    GameObject* buildObject(const Json& obj, GameObject* parent, LoadContext& ctx, int depth);
    void applyObjectFields(const Json& obj, GameObject& o, LoadContext& ctx);
    void buildComponent(const Json& comp, GameObject& o, LoadContext& ctx);
    GameObject* buildTemplateInto(std::string_view name, GameObject* parent, LoadContext& outer, int depth);

    World& world_;
    TemplateSource templates_;
    std::vector<std::string> building_;  // templates being built, outermost first
};

}  // namespace engine
