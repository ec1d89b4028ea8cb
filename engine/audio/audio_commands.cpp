// Script commands of the audio module.
#include "engine/app/script_runner.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// True when any sound source that plays the clip NAME (or sits on an object
// named NAME) is playing.
void expectPlaying(ScriptContext& ctx, const ScriptLine& l) {
    if (l.args.size() < 2 || (l.args[1] != "true" && l.args[1] != "false"))
        return ctx.fail("usage: expect-playing NAME true|false");
    const std::string& name = l.args[0];
    const bool want = l.args[1] == "true";
    bool found = false, playing = false;
    for (AudioSource* s : ctx.engine.world().findComponents<AudioSource>(true)) {
        if (s->clip != name && s->gameObject()->name() != name) continue;
        found = true;
        playing = playing || s->isPlaying();
    }
    if (!found) return ctx.fail("no sound source plays \"" + name + "\"");
    if (playing != want)
        ctx.fail("expected \"" + name + "\" " + (want ? "playing" : "silent") + ", actual " +
                 (playing ? "playing" : "silent"));
}

}  // namespace
}  // namespace engine

ENGINE_SCRIPT_COMMAND("expect-playing", "expect-playing NAME true|false", engine::expectPlaying)
