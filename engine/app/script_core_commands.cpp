// The script commands of the engine core: time, clock, scenes, the store,
// the object tree and its hash, restart and quit.
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/app/headless_runner.h"
#include "engine/app/script_runner.h"
#include "engine/core/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/tree_hash.h"

namespace engine {
namespace {

// runFrames counts in an int.
constexpr int kMaxFrames = std::numeric_limits<int>::max();
// About 317 years, forwards or backwards. The limit holds for one step, not for the sum of
// several.
constexpr double kMaxClockStepSeconds = 1e10;

// Refuses too few arguments but lets extra ones pass. On false the failure is already recorded, so
// a handler only has to return.
bool needArgs(ScriptContext& ctx, const ScriptLine& line, size_t n, const char* usage) {
    if (line.args.size() >= n) return true;
    ctx.fail(std::string("usage: ") + usage);
    return false;
}

// Prints the object, then its children one level deeper, with two spaces per level. A line at
// depth 1 can read "  Door [exit] (inactive) {Sprite, Hinge (off)}", followed by whatever the
// engine's annotators add.
void dumpObject(ScriptContext& ctx, const GameObject& o, int depth) {
    std::ostream& out = ctx.out;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name();
    if (!o.tag().empty()) out << " [" << o.tag() << "]";
    if (!o.activeSelf()) out << " (inactive)";
    out << " {";
    // A flag rather than an index decides on the comma, because destroyed components are skipped
    // and the first one printed need not be the first in the list.
    bool first = true;
    for (auto& c : o.components()) {
        if (c->isDestroyed()) continue;
        out << (first ? "" : ", ") << (c->typeName().empty() ? "?" : c->typeName());
        if (!c->enabled()) out << " (off)";
        first = false;
    }
    out << "}";
    const std::string extra = ctx.engine.annotate(o);
    if (!extra.empty()) out << " " << extra;
    out << "\n";
    for (auto& ch : o.children()) dumpObject(ctx, *ch, depth + 1);
}

// The initializer runs the lambda during static initialization, which puts the commands into the
// table before any script is read. The returned true only gives the constant a value.
const bool kRegistered = [] {
    ScriptCommands::add("wait", "wait SECONDS", [](ScriptContext& ctx, const ScriptLine& l) {
        double s;
        if (!needArgs(ctx, l, 1, "wait SECONDS")) return;
        if (!parseScriptNumber(l.args[0], s) || s < 0) return ctx.fail("not a duration: " + l.args[0]);
        // Rounds to the nearest whole frame. At 60 frames per second, 0.5 gives 30 frames, 0.01
        // gives 0.6 and so 1 frame, and 0.005 gives 0.3 and so none.
        const double frames = std::round(s * ctx.engine.config().headlessFrameRate);
        // Compared while still a double, because casting a value that does not fit an int is
        // undefined behaviour.
        if (frames > kMaxFrames)
            return ctx.fail("wait " + l.args[0] + " is longer than " + std::to_string(kMaxFrames) +
                            " frames");
        ctx.engine.runFrames(static_cast<int>(frames));
    });
    ScriptCommands::add("frames", "frames N", [](ScriptContext& ctx, const ScriptLine& l) {
        long long n;
        if (!needArgs(ctx, l, 1, "frames N")) return;
        if (!parseScriptInt(l.args[0], n) || n < 0) return ctx.fail("not a frame count: " + l.args[0]);
        // The count is parsed as a long long, so a number too large for an int gets this message
        // instead of being cut down by the cast below.
        if (n > kMaxFrames)
            return ctx.fail("more than " + std::to_string(kMaxFrames) + " frames: " + l.args[0]);
        ctx.engine.runFrames(static_cast<int>(n));
    });
    ScriptCommands::add(
        "clock", "clock +SECONDS | clock ISO-TIME", [](ScriptContext& ctx, const ScriptLine& l) {
            if (!needArgs(ctx, l, 1, "clock +SECONDS")) return;
            SimulatedClock* clock = ctx.engine.simulatedClock();
            if (!clock) return ctx.fail("the clock is not simulated");
            double s;
            // The sign is what marks a step: "+90" moves the clock by 90 seconds, while a plain
            // "90" goes to the date parser. An empty quoted argument reads as a null character
            // here and matches neither sign.
            if ((l.args[0][0] == '+' || l.args[0][0] == '-') && parseScriptNumber(l.args[0], s)) {
                // Far enough for any test, and the ticks cannot overflow.
                if (std::fabs(s) > kMaxClockStepSeconds)
                    return ctx.fail("clock " + l.args[0] + ": a step may be at most 10^10 seconds");
                // Moves the local clock alone. No frame runs, so world time, timers and physics
                // stay where they are, whereas wait moves the clock frame by frame together with
                // them.
                clock->advanceSeconds(s);
            } else if (auto t = parseIsoLocal(l.args[0])) {
                clock->set(*t);
            } else {
                ctx.fail("expected +SECONDS or a local time like 2026-12-23T08:00:00");
            }
        });
    ScriptCommands::add("seed", "seed N", [](ScriptContext& ctx, const ScriptLine& l) {
        // Reseeds the random source, so a script plays the same draws whatever --seed was.
        if (!needArgs(ctx, l, 1, "seed N")) return;
        // Parsed as unsigned 64-bit rather than with parseScriptInt, so that the upper half of the
        // seed range is accepted too. A minus sign is refused, and the check on ptr refuses
        // trailing text such as "12x".
        uint64_t n = 0;
        const std::string& a = l.args[0];
        auto [ptr, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
        if (ec != std::errc() || ptr != a.data() + a.size()) return ctx.fail("not a seed: " + a);
        ctx.engine.random().seed(n);
    });
    ScriptCommands::add("time", "time (prints the local clock)", [](ScriptContext& ctx, const ScriptLine&) {
        ctx.out << "time " << formatIsoLocal(ctx.engine.clock().nowTicks()) << " ticks "
                << ctx.engine.clock().nowTicks() << "\n";
    });
    ScriptCommands::add("scene", "scene", [](ScriptContext& ctx, const ScriptLine&) {
        ctx.out << "scene " << ctx.engine.scenes().currentScene() << "\n";
    });
    ScriptCommands::add("expect-scene", "expect-scene NAME", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!needArgs(ctx, l, 1, "expect-scene NAME")) return;
        const std::string& actual = ctx.engine.scenes().currentScene();
        if (actual != l.args[0]) ctx.fail("expected scene \"" + l.args[0] + "\", actual \"" + actual + "\"");
    });
    ScriptCommands::add("load-scene", "load-scene NAME", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!needArgs(ctx, l, 1, "load-scene NAME")) return;
        if (!ctx.engine.scenes().loadSceneNow(l.args[0])) ctx.fail("no scene \"" + l.args[0] + "\"");
    });
    ScriptCommands::add("start-scene", "start-scene NAME", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!needArgs(ctx, l, 1, "start-scene NAME")) return;
        const std::string name = l.args[0];
        ctx.runner.restartInScene(name);
        // The restart destroyed the engine that ctx.engine refers to, so the scene must be read
        // from the runner's new engine.
        if (ctx.runner.engine().scenes().currentScene() != name) ctx.fail("no scene \"" + name + "\"");
    });
    ScriptCommands::add(
        "pref-set", "pref-set KEY int|float|string VALUE", [](ScriptContext& ctx, const ScriptLine& l) {
            if (!needArgs(ctx, l, 2, "pref-set KEY int|float|string VALUE")) return;
            const std::string& key = l.args[0];
            const std::string& kind = l.args[1];
            // A missing value counts as empty text. That lets "pref-set KEY string" store an empty
            // string, while int and float refuse it when parsing.
            const std::string value = l.args.size() > 2 ? l.args[2] : "";
            PrefStore& prefs = ctx.engine.prefs();
            if (kind == "int") {
                long long v;
                if (!parseScriptInt(value, v)) return ctx.fail("not an integer: " + value);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    return ctx.fail("outside the range of an int: " + value);
                prefs.setInt(key, static_cast<int>(v));
            } else if (kind == "float") {
                double v;
                if (!parseScriptNumber(value, v)) return ctx.fail("not a number: " + value);
                // Tests the magnitude, which covers both ends of the range. It has to come before
                // the cast, since converting a double outside the range of a float is undefined.
                if (std::fabs(v) > std::numeric_limits<float>::max())
                    return ctx.fail("outside the range of a float: " + value);
                prefs.setFloat(key, static_cast<float>(v));
            } else if (kind == "string") {
                prefs.setString(key, value);
            } else {
                ctx.fail("kind must be int, float or string");
            }
        });
    ScriptCommands::add("expect-pref", "expect-pref KEY VALUE", [](ScriptContext& ctx, const ScriptLine& l) {
        if (!needArgs(ctx, l, 1, "expect-pref KEY VALUE")) return;
        const std::string& key = l.args[0];
        const std::string expected = l.args.size() > 1 ? l.args[1] : "";
        PrefStore& prefs = ctx.engine.prefs();
        auto kind = prefs.kindOf(key);
        if (!kind) {
            // A key that is not in the store passes only when the script expects the literal text
            // (absent).
            if (expected == "(absent)") return;
            return ctx.fail("expected " + key + " = " + expected + ", actual: absent");
        }
        // For floats and strings this text serves only the failure message; other kinds are
        // compared with it directly, so the script must spell the value just as the store prints
        // it.
        const std::string actual = prefs.printableValue(key);
        if (*kind == PrefKind::Float) {
            // The tolerance is 1e-6 up to magnitude 1 and grows in proportion above it, so 1000
            // allows a difference of 0.001. An exact test would fail for 0.1, which a float holds
            // with an error of about 1.5e-9.
            double e;
            if (parseScriptNumber(expected, e) &&
                std::fabs(prefs.getFloat(key) - e) <= 1e-6 * std::max(1.0, std::fabs(e)))
                return;
        } else if (*kind == PrefKind::String) {
            if (prefs.getString(key) == expected) return;
        } else if (actual == expected) {
            return;
        }
        ctx.fail("expected " + key + " = " + expected + ", actual " + actual);
    });
    ScriptCommands::add("dump-prefs", "dump-prefs", [](ScriptContext& ctx, const ScriptLine&) {
        PrefStore& prefs = ctx.engine.prefs();
        for (const std::string& key : prefs.keys()) {
            const auto kind = prefs.kindOf(key);
            const char* k = !kind                      ? "?"
                            : *kind == PrefKind::Int   ? "int"
                            : *kind == PrefKind::Float ? "float"
                                                       : "string";
            ctx.out << "pref \"" << key << "\" " << k << " " << prefs.printableValue(key) << "\n";
        }
    });
    ScriptCommands::add("dump-tree", "dump-tree", [](ScriptContext& ctx, const ScriptLine&) {
        ctx.out << "scene " << ctx.engine.scenes().currentScene() << "\n";
        // Roots start at depth 1, which indents them under the scene line.
        for (auto& r : ctx.engine.world().roots()) dumpObject(ctx, *r, 1);
    });
    ScriptCommands::add("tree-hash", "tree-hash", [](ScriptContext& ctx, const ScriptLine&) {
        ctx.out << "tree-hash " << hashObjectTreeHex(ctx.engine.world()) << "\n";
    });
    // Prints the raw remainder of the line, so quotes and repeated spaces inside it come out as
    // written.
    ScriptCommands::add("echo", "echo TEXT",
                        [](ScriptContext& ctx, const ScriptLine& l) { ctx.out << l.rest << "\n"; });
    ScriptCommands::add("restart", "restart",
                        [](ScriptContext& ctx, const ScriptLine&) { ctx.runner.restart(); });
    ScriptCommands::add("restart-read-only", "restart-read-only on|off",
                        [](ScriptContext& ctx, const ScriptLine& l) {
                            // Unlike needArgs, this turns down extra arguments as well.
                            if (l.args.size() != 1 || (l.args[0] != "on" && l.args[0] != "off")) {
                                ctx.failure = "expects on or off";
                                return;
                            }
                            ctx.runner.restartWithReadOnlySave(l.args[0] == "on");
                        });
    // Only sets a flag on the runner. The engine keeps running until runScript checks the flag
    // before its next line and stops it there.
    ScriptCommands::add("quit", "quit",
                        [](ScriptContext& ctx, const ScriptLine&) { ctx.runner.requestQuit(); });
    return true;
}();

}  // namespace
}  // namespace engine
