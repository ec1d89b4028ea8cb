// Script commands of the interface: checking texts on screen.
#include <ostream>

#include "engine/app/script_runner.h"
#include "engine/render/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/text_label.h"

namespace engine {

ENGINE_SCRIPT_COMMAND("expect-text", "expect-text PATH TEXT", [](ScriptContext& ctx, const ScriptLine& l) {
    if (l.args.empty()) return ctx.fail("usage: expect-text PATH TEXT");
    World& w = ctx.engine.world();
    GameObject* o = w.find(l.args[0]);
    if (!o) o = w.findByName(l.args[0]);
    if (!o) return ctx.fail("no object \"" + l.args[0] + "\"");
    // The expected text is the rest of the line after the path (quotes optional).
    std::string expected;
    for (size_t i = 1; i < l.args.size(); ++i) expected += (i > 1 ? " " : "") + l.args[i];
    std::string actual;
    if (auto* t = o->getComponent<TextLabel>()) actual = t->text;
    else if (auto* m = o->getComponent<WorldText>()) actual = m->text;
    else if (auto* ct = o->getComponentInChildren<TextLabel>(true)) actual = ct->text;
    else return ctx.fail(l.args[0] + " has no text");
    if (actual != expected) ctx.fail("expected text \"" + expected + "\", actual \"" + actual + "\"");
})

}  // namespace engine
