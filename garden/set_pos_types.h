#pragma once
// Parks panels far outside the view and brings them back by moving them
// by `len` (default -20000 reference units).
//
//   len         the offset or the position
//   thisObject  move this object by `len` whenever it becomes active
//   gmobj       the object SetPos() moves
//   X           SetPos() places gmobj at horizontal position `len`
//               instead of moving it vertically
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class SetPosTypes : public engine::Component {
public:
    float len = -20000.f;
    bool thisObject = false;
    engine::Ref<engine::GameObject> gmobj;
    bool X = false;

    static void describe(engine::TypeBuilder<SetPosTypes>& t) {
        t.field("len", &SetPosTypes::len)
            .field("thisObject", &SetPosTypes::thisObject)
            .field("gmobj", &SetPosTypes::gmobj)
            .field("X", &SetPosTypes::X);
    }

    // gmobj to x = len (X) or moved up by len; its depth becomes 0.
    void SetPos();
    // `obj` moved up by len.
    void SetPos(engine::GameObject* obj);
    // gmobj to y = newLen.
    void SetPos(float newLen);
    // `obj` moved down by 20000.
    static void SetPosStatic(engine::GameObject* obj);

    void onEnable() override;
};

}  // namespace tavelle
