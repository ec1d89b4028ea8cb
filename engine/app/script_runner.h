#pragma once
// The headless runner's line-based script language (docs/automation.md).
// Each line is a command and its arguments; words are split at spaces, and
// "double quotes" keep spaces inside one word. Systems add their own
// commands with ScriptCommands::add (screenshots, taps, ...).
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/engine.h"

namespace engine {

class HeadlessRunner;

struct ScriptLine {
    std::string command;
    std::vector<std::string> args;  // words after the command
    std::string rest;               // raw text after the command (for free text)
    int number = 0;
};

struct ScriptContext {
    HeadlessRunner& runner;
    Engine& engine;
    std::ostream& out;
    std::string outDir;
    // Set by a failing command: printed with the line number, then the run stops.
    std::string failure;
    void fail(std::string message) { failure = std::move(message); }
};

using ScriptHandler = std::function<void(ScriptContext&, const ScriptLine&)>;

class ScriptCommands {
public:
    static void add(const std::string& name, const std::string& usage, ScriptHandler handler);
    static const ScriptHandler* find(const std::string& name);
    static std::vector<std::pair<std::string, std::string>> usages();
};

// Splits one script line into words; false for unbalanced quotes.
bool splitScriptLine(const std::string& text, ScriptLine& out);

// Number arguments of commands: the whole word must be a finite number (a
// leading "+" is allowed), or a whole integer.
bool parseScriptNumber(const std::string& s, double& out);
bool parseScriptInt(const std::string& s, long long& out);

// The path of a file a script writes, `file` inside `outDir`; nullopt for an
// absolute path or one that climbs out with "..".
[[nodiscard]] std::optional<std::string> scriptOutputPath(const std::string& outDir, const std::string& file);

// The text of a script file; nullopt, with the reason in `error`, for a
// missing or unreadable file or a folder.
[[nodiscard]] std::optional<std::string> readScriptFile(const std::string& path, std::string& error);

}  // namespace engine

#define ENGINE_SCRIPT_COMMAND_CAT2(a, b) a##b
#define ENGINE_SCRIPT_COMMAND_CAT(a, b) ENGINE_SCRIPT_COMMAND_CAT2(a, b)
// Registers a script command from a .cpp file.
#define ENGINE_SCRIPT_COMMAND(Name, Usage, Handler)                                \
    namespace {                                                                    \
    [[maybe_unused]] const bool ENGINE_SCRIPT_COMMAND_CAT(kScriptCmd_, __LINE__) = \
        (::engine::ScriptCommands::add(Name, Usage, Handler), true);               \
    }
