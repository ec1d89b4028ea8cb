// Script commands of the renderer: screenshots, what is on screen, and
// what frames cost.
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "engine/app/script_runner.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Tries the text as a path first and as a bare name second, so a path match wins over an object
// that merely has that name. Null if neither finds one.
GameObject* findObject(ScriptContext& ctx, const std::string& path) {
    World& w = ctx.engine.world();
    if (GameObject* o = w.find(path)) return o;
    return w.findByName(path);
}

// Reports the failure itself, so callers only need to return on null.
RenderSystem* renderSystem(ScriptContext& ctx) {
    RenderSystem* rs = ctx.engine.system<RenderSystem>();
    if (!rs) ctx.fail("no render system");
    return rs;
}

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Runs N frames and prints what they cost on the main thread (the game's
// own work and the drawing; workers in the background are not counted),
// how many were drawn and how many screens of pixels a drawn frame wrote.
// With "full" every frame is drawn whole, as when everything on screen moves.
void frameCost(ScriptContext& ctx, const ScriptLine& l) {
    long long n = 0;
    if (l.args.empty() || !parseScriptInt(l.args[0], n) || n <= 0 || n > 100000)
        return ctx.fail("usage: frame-cost N [full] (N from 1 to 100000)");
    const bool full = l.args.size() > 1 && l.args[1] == "full";
    RenderSystem* rs = renderSystem(ctx);
    if (!rs) return;
    const glm::ivec2 out = rs->outputSize();
    const double screen = std::max(1.0, double(out.x) * double(out.y));
    const uint64_t drawnBefore = rs->framesDrawn();
    double cpu = 0, pixels = 0, calls = 0;
    for (long long i = 0; i < n; ++i) {
        if (full) rs->requestRedraw();
        const uint64_t before = rs->framesDrawn();
        const double t0 = threadCpuMicros();
        ctx.engine.runFrames(1);
        cpu += threadCpuMicros() - t0;
        if (rs->framesDrawn() != before) {
            pixels += rs->lastPixelsDrawn();
            calls += rs->lastDrawCalls();
        }
    }
    const double drawn = static_cast<double>(rs->framesDrawn() - drawnBefore);
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame-cost frames %lld cpu_us %.1f drawn %.0f screens %.3f calls %.1f\n", n,
                  cpu / static_cast<double>(n), drawn, drawn > 0 ? pixels / drawn / screen : 0.0,
                  drawn > 0 ? calls / drawn : 0.0);
    ctx.out << line;
}

}  // namespace

ENGINE_SCRIPT_COMMAND("frame-cost", "frame-cost N [full]", frameCost)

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
