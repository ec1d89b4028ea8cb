// Script commands for the pointer and the tilt (docs/automation.md):
//   tap PATH                     press and release at the object's centre
//   press PATH                   press at the object's centre (one frame)
//   release                      release where the pointer is (one frame)
//   drag PATH DX DY SECONDS      press, move DX DY pixels smoothly, release
//   tap-at X Y                   press and release at a window point
//   hold SECONDS                 keep the pointer as it is for a while
//   tilt X                       set the sideways tilt (g units)
#include <charconv>
#include <cmath>
#include <string>

#include "engine/app/script_runner.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

InputSystem* inputOf(ScriptContext& ctx) {
    InputSystem* in = ctx.engine.system<InputSystem>();
    if (!in) ctx.fail("the input system is not installed");
    return in;
}

int framesFor(ScriptContext& ctx, double seconds) {
    return static_cast<int>(std::llround(seconds * ctx.engine.config().headlessFrameRate));
}

// The window point of the object at PATH, or a failure.
bool targetPoint(ScriptContext& ctx, InputSystem& in, const std::string& path, glm::vec2& out) {
    GameObject* o = ctx.engine.world().find(path);
    if (!o) {
        ctx.fail("no object \"" + path + "\"");
        return false;
    }
    if (!o->activeInHierarchy()) {
        ctx.fail("object \"" + path + "\" is inactive");
        return false;
    }
    auto p = in.screenPointOf(*o);
    if (!p) {
        ctx.fail("object \"" + path + "\" has no interface rectangle or active collider");
        return false;
    }
    // Something in front takes the touch, as it would for a player; say so.
    const PointerHit hit = in.pick(*p);
    if (hit.object != o)
        log("input: a touch on " + path + " reaches " +
            (hit.object ? hit.object->path() : std::string("nothing")));
    out = *p;
    return true;
}

bool usage(ScriptContext& ctx, const ScriptLine& l, size_t n, const char* text) {
    if (l.args.size() == n) return true;
    ctx.fail(std::string("usage: ") + text);
    return false;
}

void tapAt(ScriptContext& ctx, InputSystem& in, glm::vec2 p) {
    in.pointerDown(p);
    ctx.engine.runFrames(1);
    in.pointerUp(p);
    in.pointerLeave();
    ctx.engine.runFrames(1);
}

const bool kRegistered = [] {
    ScriptCommands::add("tap", "tap PATH", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 1, "tap PATH")) return;
        InputSystem* in = inputOf(ctx);
        glm::vec2 p;
        if (!in || !targetPoint(ctx, *in, l.args[0], p)) return;
        tapAt(ctx, *in, p);
    });
    ScriptCommands::add("press", "press PATH", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 1, "press PATH")) return;
        InputSystem* in = inputOf(ctx);
        glm::vec2 p;
        if (!in || !targetPoint(ctx, *in, l.args[0], p)) return;
        in->pointerDown(p);
        ctx.engine.runFrames(1);
    });
    ScriptCommands::add("release", "release", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 0, "release")) return;
        InputSystem* in = inputOf(ctx);
        if (!in) return;
        if (!in->pointer().held()) return ctx.fail("release: the pointer is not pressed");
        in->pointerUp(in->pointer().position());
        in->pointerLeave();
        ctx.engine.runFrames(1);
    });
    ScriptCommands::add("drag", "drag PATH DX DY SECONDS", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 4, "drag PATH DX DY SECONDS")) return;
        double dx, dy, seconds;
        if (!parseScriptNumber(l.args[1], dx) || !parseScriptNumber(l.args[2], dy))
            return ctx.fail("drag: DX and DY must be numbers of pixels");
        if (!parseScriptNumber(l.args[3], seconds) || seconds < 0)
            return ctx.fail("drag: SECONDS must be a duration, got " + l.args[3]);
        InputSystem* in = inputOf(ctx);
        glm::vec2 start;
        if (!in || !targetPoint(ctx, *in, l.args[0], start)) return;
        in->pointerDown(start);
        ctx.engine.runFrames(1);
        const int n = std::max(1, framesFor(ctx, seconds));
        const glm::vec2 d(static_cast<float>(dx), static_cast<float>(dy));
        for (int i = 1; i <= n; ++i) {
            in->pointerMove(start + d * (static_cast<float>(i) / static_cast<float>(n)));
            ctx.engine.runFrames(1);
        }
        in->pointerUp(start + d);
        in->pointerLeave();
        ctx.engine.runFrames(1);
    });
    ScriptCommands::add("tap-at", "tap-at X Y", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 2, "tap-at X Y")) return;
        double x, y;
        if (!parseScriptNumber(l.args[0], x) || !parseScriptNumber(l.args[1], y))
            return ctx.fail("tap-at: X and Y must be window pixels");
        InputSystem* in = inputOf(ctx);
        if (!in) return;
        tapAt(ctx, *in, {static_cast<float>(x), static_cast<float>(y)});
    });
    ScriptCommands::add("hold", "hold SECONDS", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 1, "hold SECONDS")) return;
        double s;
        if (!parseScriptNumber(l.args[0], s) || s < 0) return ctx.fail("hold: not a duration: " + l.args[0]);
        ctx.engine.runFrames(framesFor(ctx, s));
    });
    ScriptCommands::add("tilt", "tilt X", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 1, "tilt X")) return;
        double x;
        if (!parseScriptNumber(l.args[0], x)) return ctx.fail("tilt: not a number: " + l.args[0]);
        if (InputSystem* in = inputOf(ctx)) in->setTilt(static_cast<float>(x));
    });
    return true;
}();

}  // namespace
}  // namespace engine
