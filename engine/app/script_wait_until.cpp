// wait-until SECONDS expect-... : runs frames one at a time until the
// expectation holds, so a script waits for a state (a house in reach, a
// vegetable in a circle) rather than for a guessed stretch of time. Only the
// expect- commands may be waited on: they look and change nothing, so
// running them every frame is safe.
#include <cmath>
#include <limits>

#include "engine/app/script_runner.h"

namespace engine {
namespace {

constexpr const char* kUsage = "wait-until SECONDS expect-COMMAND [ARGS...]";

void waitUntilCommand(ScriptContext& ctx, const ScriptLine& l) {
    if (l.args.size() < 2) return ctx.fail(std::string("usage: ") + kUsage);
    double seconds = 0;
    if (!parseScriptNumber(l.args[0], seconds) || seconds < 0)
        return ctx.fail("not a duration: " + l.args[0]);
    const std::string& name = l.args[1];
    if (name.rfind("expect-", 0) != 0) return ctx.fail("wait-until waits on an expect- command, not " + name);
    const ScriptHandler* check = ScriptCommands::find(name);
    if (!check) return ctx.fail("unknown command: " + name);
    const double limit = std::round(seconds * ctx.engine.config().headlessFrameRate);
    if (limit > std::numeric_limits<int>::max()) return ctx.fail("wait-until " + l.args[0] + " is too long");

    ScriptLine inner;
    inner.command = name;
    inner.args.assign(l.args.begin() + 2, l.args.end());
    inner.number = l.number;
    const size_t at = l.rest.find(name);
    if (at != std::string::npos) {
        inner.rest = l.rest.substr(at + name.size());
        const size_t text = inner.rest.find_first_not_of(' ');
        inner.rest = text == std::string::npos ? std::string() : inner.rest.substr(text);
    }

    for (int frame = 0;; ++frame) {
        ctx.failure.clear();
        (*check)(ctx, inner);
        if (ctx.failure.empty()) return;
        if (frame >= static_cast<int>(limit)) {
            ctx.fail("still not so after " + l.args[0] + " s: " + ctx.failure);
            return;
        }
        ctx.engine.runFrames(1);
    }
}

}  // namespace
}  // namespace engine

ENGINE_SCRIPT_COMMAND("wait-until", engine::kUsage, engine::waitUntilCommand)
