// Script commands for checking the physics world (docs/automation.md):
//   expect-position PATH X Y [TOLERANCE]   world position within TOLERANCE (0.05)
//   expect-contact PATH OTHER              their colliders touch (as of the last step)
//   expect-no-contact PATH OTHER
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/app/script_runner.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A failed lookup is reported here, so callers only need to return on null.
GameObject* object(ScriptContext& ctx, const std::string& path) {
    GameObject* o = ctx.engine.world().find(path);
    if (!o) ctx.fail("no object \"" + path + "\"");
    return o;
}

// Serves both contact commands; `wanted` selects the name in the usage text and the result that
// passes.
void contactCommand(ScriptContext& ctx, const ScriptLine& l, bool wanted) {
    const char* name = wanted ? "expect-contact" : "expect-no-contact";
    if (l.args.size() != 2) return ctx.fail(std::string("usage: ") + name + " PATH OTHER");
    PhysicsSystem* physics = ctx.engine.system<PhysicsSystem>();
    if (!physics) return ctx.fail("the physics system is not installed");
    GameObject* a = object(ctx, l.args[0]);
    // The second lookup is skipped after a failed first one, so only one missing object is
    // reported.
    GameObject* b = a ? object(ctx, l.args[1]) : nullptr;
    if (!a || !b) return;
    // Reads the contacts stored by the last step and runs no new test. Pairs are matched by the
    // objects that own the colliders, so naming a parent that only holds the Rigidbody2D finds
    // nothing.
    const bool now = physics->touching(*a, *b);
    if (now != wanted) ctx.fail(l.args[0] + " and " + l.args[1] + (now ? " touch" : " do not touch"));
}

// The constant exists to run this lambda during static initialisation, which adds the commands
// without an explicit call.
const bool kRegistered = [] {
    ScriptCommands::add("expect-position", "expect-position PATH X Y [TOLERANCE]",
                        [](ScriptContext& ctx, const ScriptLine& l) {
                            if (l.args.size() < 3 || l.args.size() > 4)
                                return ctx.fail("usage: expect-position PATH X Y [TOLERANCE]");
                            // The default tolerance stands when the fourth argument is left out.
                            double x, y, tol = 0.05;
                            // The argument count is checked first, so the fourth one is read only
                            // when present. A negative tolerance gets the same message as a
                            // malformed number.
                            if (!parseScriptNumber(l.args[1], x) || !parseScriptNumber(l.args[2], y) ||
                                (l.args.size() == 4 && (!parseScriptNumber(l.args[3], tol) || tol < 0)))
                                return ctx.fail("expect-position: X, Y and TOLERANCE must be numbers");
                            GameObject* o = object(ctx, l.args[0]);
                            if (!o) return;
                            const glm::vec3 p = o->transform().position();
                            // Each axis is checked by itself and z is ignored, so the accepted
                            // region is a square: with 0.05, an error of 0.05 on both axes lies on
                            // its corner, about 0.07 away.
                            if (std::fabs(p.x - x) > tol || std::fabs(p.y - y) > tol) {
                                char buf[128];
                                // snprintf shortens the message if a long path would overrun the
                                // buffer.
                                std::snprintf(buf, sizeof buf, "expected %s at (%g, %g), actual (%.4f, %.4f)",
                                              l.args[0].c_str(), x, y, p.x, p.y);
                                ctx.fail(buf);
                            }
                        });
    ScriptCommands::add("expect-contact", "expect-contact PATH OTHER",
                        [](ScriptContext& ctx, const ScriptLine& l) { contactCommand(ctx, l, true); });
    ScriptCommands::add("expect-no-contact", "expect-no-contact PATH OTHER",
                        [](ScriptContext& ctx, const ScriptLine& l) { contactCommand(ctx, l, false); });
    return true;
}();

}  // namespace
}  // namespace engine
