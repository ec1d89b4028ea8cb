#pragma once
// A tree with bunches of nuts or cones. PlayAnim shakes it: the hint goes,
// leaves fly, every nut or cone shakes on its bunch, and one bunch chosen
// at random among those not excluded falls. The tree's own animator
// ("Shake") calls Anim1 to Anim6, which jolt the tree's parent sideways and
// put it back at its rest position.
//
//   nut       the bunches: objects whose children are nut or cone objects
//   exclude   bunch indices that never fall
//   sheets    leaf spawners
//   Push      the hint that invites a tap
//   startPos  the rest position of the tree's parent (taken when it wakes)
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DoblicateSprite;

class Tree : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> nut;
    std::vector<int> exclude;
    std::vector<engine::Ref<DoblicateSprite>> sheets;
    engine::Ref<engine::GameObject> Push;
    glm::vec3 startPos{0.f};

    static void describe(engine::TypeBuilder<Tree>& t);

    // The bunch index that falls: uniform among those not excluded; -1 when
    // every bunch is excluded.
    int PickBunch() const;
    // Whether a nut or cone still hangs on it (not fallen, not gathered today).
    bool Bears() const;
    void PlayAnim();
    void Anim1() { jolt(-0.1f); }
    void Anim2() { jolt(0.1f); }
    void Anim3() { jolt(-0.07f); }
    void Anim4() { jolt(0.07f); }
    void Anim5() { jolt(-0.05f); }
    void Anim6();

    void awake() override;

private:
    void jolt(float most);
};

}  // namespace tavelle
