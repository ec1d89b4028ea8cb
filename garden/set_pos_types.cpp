/*
 * Moves objects by their local position, either by a step or to a fixed coordinate. Steps add up:
 * with len -20000, two moves put an object 40000 lower, so each one needs its own opposite move to
 * undo it.
 */
#include "garden/set_pos_types.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"

namespace tavelle {
namespace {

void moveUp(engine::GameObject* obj, float dy) {
    auto p = obj->transform().localPosition();
    p.y += dy;
    obj->transform().setLocalPosition(p);
}

}  // namespace

void SetPosTypes::SetPos() {
    if (!gmobj) {
        engine::log("SetPosTypes on " + gameObject()->path() + ": gmobj is not set");
        return;
    }
    auto p = gmobj->transform().localPosition();
    // With X, len is a coordinate, so repeated calls give the same place; without it, len is a
    // step added each time.
    if (X) p.x = len;
    else p.y += len;
    p.z = 0.f;
    gmobj->transform().setLocalPosition(p);
}

void SetPosTypes::SetPos(engine::GameObject* obj) {
    if (obj) moveUp(obj, len);
}

void SetPosTypes::SetPos(float newLen) {
    if (!gmobj) {
        engine::log("SetPosTypes on " + gameObject()->path() + ": gmobj is not set");
        return;
    }
    // Unlike SetPos(), this leaves the depth as it is.
    auto p = gmobj->transform().localPosition();
    p.y = newLen;
    gmobj->transform().setLocalPosition(p);
}

void SetPosTypes::SetPosStatic(engine::GameObject* obj) {
    if (obj) moveUp(obj, -20000.f);
}

void SetPosTypes::onEnable() {
    if (thisObject) moveUp(gameObject(), len);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SetPosTypes, "SetPosTypes")
ENGINE_OPERATION(tavelle::SetPosTypes, "SetPos",
                 static_cast<void (tavelle::SetPosTypes::*)()>(&tavelle::SetPosTypes::SetPos))
