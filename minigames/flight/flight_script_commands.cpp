// Script command of the flight, so a headless script throws when a player
// would (a chimney under the arrow) instead of after a guessed time:
//   expect-chimney-in-reach PATH   the catch zone at PATH holds the chimney
//                                  of a house still waiting for its pie
#include <string>

#include "engine/app/script_runner.h"
#include "engine/scene/game_object.h"
#include "minigames/flight/bild_spawner.h"
#include "minigames/flight/catch_zone.h"

namespace {

void expectChimney(engine::ScriptContext& ctx, const engine::ScriptLine& line) {
    if (line.args.size() != 1) return ctx.fail("usage: expect-chimney-in-reach PATH");
    engine::GameObject* o = ctx.engine.world().find(line.args[0]);
    if (!o) return ctx.fail("no object \"" + line.args[0] + "\"");
    auto* zone = o->getComponent<tavelle::CatchZone>();
    if (!zone) return ctx.fail(line.args[0] + " is not a catch zone");
    if (!zone->canIsCatch || zone->chimney.empty()) return ctx.fail("no chimney in " + line.args[0]);
    if (zone->spawner && zone->spawner->Served(zone->chimney))
        ctx.fail(zone->chimney + "'s house in " + line.args[0] + " is already served");
}

}  // namespace

ENGINE_SCRIPT_COMMAND("expect-chimney-in-reach", "expect-chimney-in-reach PATH", expectChimney)
