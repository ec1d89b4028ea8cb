// Script commands for animators, so headless scripts can start states and
// check which one plays:
//   anim-play PATH STATE           plays STATE on the Animator of object PATH
//   expect-anim-state PATH STATE   fails unless that animator plays STATE
#include <ostream>

#include "engine/anim/animator.h"
#include "engine/app/script_runner.h"

namespace engine {
namespace {

Animator* animatorAt(ScriptContext& ctx, const std::string& path) {
    GameObject* o = ctx.engine.world().find(path);
    if (!o) {
        ctx.fail("no object \"" + path + "\"");
        return nullptr;
    }
    Animator* a = o->getComponent<Animator>();
    if (!a) ctx.fail("object \"" + path + "\" has no Animator");
    return a;
}

const bool kRegistered = [] {
    ScriptCommands::add("anim-play", "anim-play PATH STATE", [](ScriptContext& ctx, const ScriptLine& l) {
        if (l.args.size() != 2) return ctx.fail("usage: anim-play PATH STATE");
        if (Animator* a = animatorAt(ctx, l.args[0]); a && !a->play(l.args[1]))
            ctx.fail("no state \"" + l.args[1] + "\" on \"" + l.args[0] + "\"");
    });
    ScriptCommands::add(
        "expect-anim-state", "expect-anim-state PATH STATE", [](ScriptContext& ctx, const ScriptLine& l) {
            if (l.args.size() != 2) return ctx.fail("usage: expect-anim-state PATH STATE");
            Animator* a = animatorAt(ctx, l.args[0]);
            if (!a) return;
            if (a->currentState() != l.args[1])
                return ctx.fail("expected state \"" + l.args[1] + "\", actual \"" + a->currentState() + "\"");
            ctx.out << "anim " << l.args[0] << " " << a->currentState() << " " << a->normalizedTime() << "\n";
        });
    return true;
}();

}  // namespace
}  // namespace engine
