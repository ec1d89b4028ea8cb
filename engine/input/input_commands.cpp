// Script commands for the pointer and the tilt (docs/automation.md):
//   tap PATH                     press and release at the object's centre
//   press PATH                   press at the object's centre (one frame)
//   release                      release where the pointer is (one frame)
//   drag PATH DX DY SECONDS      press, move DX DY pixels smoothly, release
//   drag-path PATH SECONDS [LAPS]  press, move through PATH's children, release
//   tap-at X Y                   press and release at a window point
//   hold SECONDS                 keep the pointer as it is for a while
//   tilt X                       set the sideways tilt (g units)
//   back                         press the back key (Esc) (one frame)
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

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

// The window points of the active children of the object at PATH, in child
// order (a child's active collider or interface rectangle, else its world
// position). A PATH ending in "/*" names the first active child of the
// object before it.
bool pathPoints(ScriptContext& ctx, InputSystem& in, const std::string& path, std::vector<glm::vec2>& out) {
    std::string base = path;
    bool firstActive = false;
    if (base.size() >= 2 && base.compare(base.size() - 2, 2, "/*") == 0) {
        base.resize(base.size() - 2);
        firstActive = true;
    }
    GameObject* o = ctx.engine.world().find(base);
    if (!o) {
        ctx.fail("no object \"" + base + "\"");
        return false;
    }
    if (firstActive) {
        GameObject* pick = nullptr;
        for (const auto& ch : o->children())
            if (ch->activeInHierarchy()) {
                pick = ch.get();
                break;
            }
        if (!pick) {
            ctx.fail("object \"" + base + "\" has no active child");
            return false;
        }
        o = pick;
    }
    for (const auto& ch : o->children()) {
        if (!ch->activeInHierarchy()) continue;
        auto p = in.screenPointOf(*ch);
        out.push_back(p ? *p : in.worldToScreen(ch->transform().position()));
    }
    if (out.empty()) {
        ctx.fail("object \"" + o->path() + "\" has no active children to drag through");
        return false;
    }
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
    ScriptCommands::add(
        "drag-path", "drag-path PATH SECONDS [LAPS]", [](ScriptContext& ctx, const ScriptLine& l) {
            if (l.args.size() != 2 && l.args.size() != 3)
                return ctx.fail("usage: drag-path PATH SECONDS [LAPS]");
            int laps = 0;
            if (l.args.size() == 3) {
                double v;
                if (!parseScriptNumber(l.args[2], v) || v < 1 || v != std::floor(v))
                    return ctx.fail("drag-path: LAPS must be a whole number from 1, got " + l.args[2]);
                laps = static_cast<int>(v);
            }
            double seconds;
            if (!parseScriptNumber(l.args[1], seconds) || seconds < 0)
                return ctx.fail("drag-path: SECONDS must be a duration, got " + l.args[1]);
            InputSystem* in = inputOf(ctx);
            if (!in) return;
            std::vector<glm::vec2> points;
            if (!pathPoints(ctx, *in, l.args[0], points)) return;
            // Laps close the path and go round it that many times.
            if (laps > 0) {
                const std::vector<glm::vec2> lap = points;
                points.clear();
                for (int k = 0; k < laps; ++k) points.insert(points.end(), lap.begin(), lap.end());
                points.push_back(lap.front());
            }
            // Even speed along the whole path: each frame moves the same distance.
            std::vector<float> along{0.f};
            for (size_t i = 1; i < points.size(); ++i)
                along.push_back(along.back() + glm::distance(points[i - 1], points[i]));
            in->pointerDown(points.front());
            ctx.engine.runFrames(1);
            const int n = std::max(1, framesFor(ctx, seconds));
            size_t seg = 1;
            for (int i = 1; i <= n; ++i) {
                const float d = along.back() * static_cast<float>(i) / static_cast<float>(n);
                while (seg + 1 < points.size() && along[seg] < d) ++seg;
                glm::vec2 p = points.back();
                if (points.size() > 1) {
                    const float len = along[seg] - along[seg - 1];
                    const float t = len > 0.f ? std::clamp((d - along[seg - 1]) / len, 0.f, 1.f) : 1.f;
                    p = points[seg - 1] + (points[seg] - points[seg - 1]) * t;
                }
                in->pointerMove(p);
                ctx.engine.runFrames(1);
            }
            in->pointerUp(points.back());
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
    ScriptCommands::add("back", "back", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!usage(ctx, l, 0, "back")) return;
        InputSystem* in = inputOf(ctx);
        if (!in) return;
        in->backKey();
        ctx.engine.runFrames(1);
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
