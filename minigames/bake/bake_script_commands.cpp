// Script command of the pie game, so a headless script taps when a player
// would (a vegetable inside its circle) instead of hoping the random draws
// send one by at a guessed moment:
//   expect-vegetable-in-reach PATH
// PATH is one circle: it has a vegetable of its kind inside, not yet past
// its centre. PATH is the circles' parent: some circle still in play has,
// or none is left in play (every vegetable caught), so a script can wait
// for "the next catch" without knowing which circle it will be.
#include <string>

#include "engine/app/script_runner.h"
#include "engine/scene/game_object.h"
#include "minigames/bake/circle_zone.h"
#include "minigames/bake/vegetables_spawner.h"

namespace {

void expectInReach(engine::ScriptContext& ctx, const engine::ScriptLine& line) {
    if (line.args.size() != 1) return ctx.fail("usage: expect-vegetable-in-reach PATH");
    const std::string& path = line.args[0];
    engine::GameObject* o = ctx.engine.world().find(path);
    if (!o) return ctx.fail("no object \"" + path + "\"");
    if (auto* circle = o->getComponent<tavelle::CircleZone>()) {
        if (!circle->HasVegetableInReach()) ctx.fail("no vegetable of its kind in " + path);
        return;
    }
    bool anyCircle = false, inPlay = false;
    for (auto& child : o->children()) {
        auto* circle = child->getComponent<tavelle::CircleZone>();
        if (!circle) continue;
        anyCircle = true;
        if (!child->activeInHierarchy()) continue;
        inPlay = true;
        if (circle->HasVegetableInReach()) return;
    }
    if (!anyCircle) return ctx.fail(path + " is neither a pie game circle nor holds any");
    if (inPlay) ctx.fail("no circle under " + path + " has a vegetable of its kind inside");
}

}  // namespace

ENGINE_SCRIPT_COMMAND("expect-vegetable-in-reach", "expect-vegetable-in-reach PATH", expectInReach)
