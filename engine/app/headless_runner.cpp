/*
 * Feeds a text script to an Engine line by line and stops at the first line that fails. The config
 * and one simulated clock live as long as the runner, while start creates the engine and stop
 * destroys it, so a restarted game carries on at the same clock time. Each line is split, looked
 * up in ScriptCommands and run with a context that refers back to this runner, which is how a
 * command can restart the game.
 */
#include "engine/app/headless_runner.h"

#include <ostream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

HeadlessRunner::HeadlessRunner(EngineConfig config, Boot boot, std::ostream& out)
    : config_(std::move(config)), boot_(std::move(boot)), out_(out) {
    config_.headless = true;
    clock_ = std::make_shared<SimulatedClock>(config_.clockStart ? *config_.clockStart
                                                                 : RealLocalClock().nowTicks());
}

HeadlessRunner::~HeadlessRunner() { stop(); }

void HeadlessRunner::start() {
    if (engine_) return;
    engine_ = std::make_unique<Engine>(config_, clock_);
    if (boot_) boot_(*engine_);
}

void HeadlessRunner::stop() {
    if (!engine_) return;
    engine_->flushPersistentState();
    engine_.reset();
}

void HeadlessRunner::restart() {
    stop();
    // The same seed again would replay the same chances; a restart is a new
    // session, so move the seed on deterministically.
    config_.seed = config_.seed * 6364136223846793005ULL + 1442695040888963407ULL;
    start();
}

void HeadlessRunner::restartInScene(const std::string& scene) {
    // Stays in config_, so a later plain restart opens this scene again.
    config_.startScene = scene;
    restart();
}

void HeadlessRunner::restartWithReadOnlySave(bool readOnly) {
    config_.prefsReadOnly = readOnly;
    restart();
}

bool HeadlessRunner::runLine(const std::string& text, int number, const std::string& sourceName) {
    ScriptLine line;
    line.number = number;
    auto report = [&](const std::string& msg) {
        out_ << sourceName << ":" << number << ": " << text << "\n    " << msg << std::endl;
    };
    if (!splitScriptLine(text, line)) {
        report("unbalanced quotes");
        return false;
    }
    if (line.command.empty() || line.command[0] == '#') return true;
    const ScriptHandler* handler = ScriptCommands::find(line.command);
    if (!handler) {
        report("unknown command \"" + line.command + "\"");
        return false;
    }
    // Needs a started engine. A restart command destroys the engine that ctx refers to, so after
    // the handler only ctx.failure is read.
    ScriptContext ctx{*this, *engine_, out_, config_.outDir, {}};
    (*handler)(ctx, line);
    if (!ctx.failure.empty()) {
        report(ctx.failure);
        return false;
    }
    return true;
}

int HeadlessRunner::runScript(const std::string& text, const std::string& sourceName) {
    start();
    std::istringstream in(text);
    std::string lineText;
    int number = 0;
    // A quit request is seen before the next line is read; the rest of the script is skipped and
    // the result is still 0.
    while (!quit_ && std::getline(in, lineText)) {
        ++number;
        if (!runLine(lineText, number, sourceName)) {
            stop();
            return 1;
        }
    }
    stop();
    return 0;
}

}  // namespace engine
