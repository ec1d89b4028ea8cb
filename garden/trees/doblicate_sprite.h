#pragma once
// A leaf spawner on a tree: each shake copies its leaf (`obj`, kept hidden
// in the scene) at the spawner's own position and rotation.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DoblicateSprite : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj;

    static void describe(engine::TypeBuilder<DoblicateSprite>& t) { t.field("obj", &DoblicateSprite::obj); }

    // The new leaf (null without a leaf to copy).
    engine::GameObject* Spawn();
};

}  // namespace tavelle
