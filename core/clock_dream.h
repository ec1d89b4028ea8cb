#pragma once
// The clock of the sleep panel: a hand sweeps from `startPos` to `lastPos`
// in `sec` seconds (and fills `circle` as it goes) until the sleep is over;
// the closing clock (`itsClose`) ends the sleep when its time is up.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
}

namespace tavelle {

class ClockDream : public engine::Component {
public:
    float sec = 30.f;
    glm::vec3 startPos{0.f};
    glm::vec3 lastPos{0.f, 0.f, -360.f};
    engine::Ref<engine::Image> circle;
    bool itsClose = false;

    static void describe(engine::TypeBuilder<ClockDream>& t);

    void onEnable() override;

    // The hand's angle about z as read back, turned into (-360, 0]: a
    // clockwise hand (negative z) reads 0 at twelve and -270 at nine, so the
    // circle fills clockwise with it.
    static float ReadBackZ(float z);

private:
    engine::Routine sweep();
    engine::Routine closeWhenAwake();
};

}  // namespace tavelle
