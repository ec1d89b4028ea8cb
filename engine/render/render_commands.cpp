// Script commands of the renderer: screenshots and what is on screen.
#include <filesystem>
#include <ostream>

#include "engine/app/script_runner.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

GameObject* findObject(ScriptContext& ctx, const std::string& path) {
    World& w = ctx.engine.world();
    if (GameObject* o = w.find(path)) return o;
    return w.findByName(path);
}

RenderSystem* renderSystem(ScriptContext& ctx) {
    RenderSystem* rs = ctx.engine.system<RenderSystem>();
    if (!rs) ctx.fail("no render system");
    return rs;
}

}  // namespace

ENGINE_SCRIPT_COMMAND("screenshot", "screenshot FILE.png", [](ScriptContext& ctx, const ScriptLine& l) {
    if (l.args.empty()) return ctx.fail("usage: screenshot FILE.png");
    // A script writes only inside its output folder.
    const std::optional<std::string> inside = scriptOutputPath(ctx.outDir, l.args[0]);
    if (!inside) return ctx.fail("a screenshot must be a file inside --out, not " + l.args[0]);
    RenderSystem* rs = renderSystem(ctx);
    if (!rs) return;
    const std::string& path = *inside;
    if (!rs->saveScreenshot(path)) return ctx.fail("could not write " + path);
    ctx.out << "screenshot " << path << "\n";
})

ENGINE_SCRIPT_COMMAND("expect-visible", "expect-visible PATH true|false",
                      [](ScriptContext& ctx, const ScriptLine& l) {
                          if (l.args.size() < 2 || (l.args[1] != "true" && l.args[1] != "false"))
                              return ctx.fail("usage: expect-visible PATH true|false");
                          RenderSystem* rs = renderSystem(ctx);
                          if (!rs) return;
                          GameObject* o = findObject(ctx, l.args[0]);
                          const bool want = l.args[1] == "true";
                          if (!o) {
                              if (!want) return;  // an absent object is not visible
                              return ctx.fail("no object \"" + l.args[0] + "\"");
                          }
                          rs->drawFrame(false);  // what is on screen now
                          const bool drawn = rs->isDrawn(*o);
                          if (drawn != want)
                              ctx.fail(l.args[0] + " is " +
                                       (drawn                    ? "visible"
                                        : o->activeInHierarchy() ? "active but not drawn"
                                                                 : "inactive"));
                      })

}  // namespace engine
