/*
 * Runs one shake of a tree: the effects first, then, if Bears finds something still hanging, the
 * fall of the bunch that PickBunch draws. The nuts do their own part: PlayAnim calls AnimTup to
 * shake them and Stop to let them go, and their isPlay and Gathered tell what still hangs.
 * Separately, Anim1 to Anim5 shift the tree's parent through jolt, and Anim6 puts it back where
 * awake found it.
 */
#include "garden/trees/tree.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/trees/doblicate_sprite.h"
#include "garden/trees/nuts_logic.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {

void Tree::describe(engine::TypeBuilder<Tree>& t) {
    t.field("nut", &Tree::nut)
        .field("exclude", &Tree::exclude)
        .field("sheets", &Tree::sheets)
        .field("Push", &Tree::Push)
        .field("startPos", &Tree::startPos);
}

void Tree::awake() {
    // Must be taken before the first jolt, since Anim6 returns the parent to this place.
    if (engine::GameObject* p = gameObject()->parent()) startPos = p->transform().localPosition();
}

void Tree::jolt(float most) {
    engine::GameObject* p = gameObject()->parent();
    if (!p) return;
    glm::vec3 pos = p->transform().localPosition();
    // The sign of `most` gives the direction, and min and max keep the bounds in order: -0.1 draws
    // from -0.1 to 0, and 0.1 from 0 to 0.1. The shift adds to the present position.
    pos.x += Game::random().rangeFloat(std::min(0.f, most), std::max(0.f, most));
    p->transform().setLocalPosition(pos);
}

void Tree::Anim6() {
    if (engine::GameObject* p = gameObject()->parent()) p->transform().setLocalPosition(startPos);
}

int Tree::PickBunch() const {
    std::vector<int> allowed;
    for (int i = 0; i < static_cast<int>(nut.size()); ++i)
        if (std::find(exclude.begin(), exclude.end(), i) == exclude.end()) allowed.push_back(i);
    if (allowed.empty()) return -1;
    // Draws a place in the allowed list, not a bunch index: with four bunches and 1 excluded the
    // list is 0, 2, 3, and a draw of 1 gives bunch 2.
    return allowed[static_cast<size_t>(Game::random().range(0, static_cast<int>(allowed.size())))];
}

void Tree::PlayAnim() {
    if (Push) Push->setActive(false);
    if (auto* anim = getComponent<engine::Animator>()) anim->play("Shake");
    for (auto& s : sheets)
        if (s) s->Spawn();
    for (auto& bunch : nut) {
        if (!bunch) continue;
        for (const auto& child : bunch->children())
            if (auto* n = child->getComponent<NutsLogic>(); n && n->enabled()) n->AnimTup();
    }
    VolumeValue::PlaySFX("knock_wood_" + std::to_string(Game::random().rangeInclusive(1, 3)));
    // The effects above play on a bare tree as well; only the drop depends on this.
    if (!Bears()) {
        // Everything has fallen or been gathered today: say so, rather than shake in silence.
        RefusedTap::Refuse(nullptr, "TreeBare");
        return;
    }
    const int pick = PickBunch();
    // The -1 must be caught before the cast, which would turn it into a huge index.
    if (pick < 0 || !nut[static_cast<size_t>(pick)]) {
        engine::log("Tree on " + gameObject()->path() + ": no bunch may fall");
        return;
    }
    engine::log("Tree on " + gameObject()->path() + ": bunch " + std::to_string(pick) + " falls");
    // The fallen leave their bunch, so collect them first.
    std::vector<NutsLogic*> falling;
    for (const auto& child : nut[static_cast<size_t>(pick)]->children()) {
        auto* n = child->getComponent<NutsLogic>();
        if (!n) break;  // a bunch holds only nuts and cones; anything else ends the drop
        if (!n->Gathered()) falling.push_back(n);  // one gathered this day cycle stays away
    }
    // Pushes that AnimTup planned for these nuts above do nothing when they come due, as Stop
    // clears isPlay.
    for (NutsLogic* n : falling) n->Stop();
}

bool Tree::Bears() const {
    // Excluded bunches count too, so a tree with nuts left only on those is not bare.
    for (const auto& bunch : nut)
        if (bunch)
            for (const auto& child : bunch->children())
                if (auto* n = child->getComponent<NutsLogic>(); n && n->isPlay && !n->Gathered()) return true;
    return false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Tree, "Tree")
ENGINE_OPERATION(tavelle::Tree, "PlayAnim", &tavelle::Tree::PlayAnim)
ENGINE_OPERATION(tavelle::Tree, "Anim1", &tavelle::Tree::Anim1)
ENGINE_OPERATION(tavelle::Tree, "Anim2", &tavelle::Tree::Anim2)
ENGINE_OPERATION(tavelle::Tree, "Anim3", &tavelle::Tree::Anim3)
ENGINE_OPERATION(tavelle::Tree, "Anim4", &tavelle::Tree::Anim4)
ENGINE_OPERATION(tavelle::Tree, "Anim5", &tavelle::Tree::Anim5)
ENGINE_OPERATION(tavelle::Tree, "Anim6", &tavelle::Tree::Anim6)
