/*
 * Holds the table of script commands and the parsing helpers their handlers share. Handlers are
 * added by name and found again when a script line runs; splitScriptLine cuts such a line into a
 * command, its arguments and the raw text after the command. The number parsers accept a word only
 * as a whole, and the file helpers report trouble through an empty optional.
 */
#include "engine/app/script_runner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {
namespace {

struct CommandEntry {
    std::string usage;
    ScriptHandler handler;
};

// A function-local static is built on first use, so static initializers in other source files can
// add commands in whatever order they run.
std::map<std::string, CommandEntry>& commands() {
    static std::map<std::string, CommandEntry> table;
    return table;
}

}  // namespace

void ScriptCommands::add(const std::string& name, const std::string& usage, ScriptHandler handler) {
    // A second add under the same name replaces the first.
    commands()[name] = CommandEntry{usage, std::move(handler)};
}

const ScriptHandler* ScriptCommands::find(const std::string& name) {
    auto it = commands().find(name);
    return it == commands().end() ? nullptr : &it->second.handler;
}

std::vector<std::pair<std::string, std::string>> ScriptCommands::usages() {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [name, entry] : commands()) out.emplace_back(name, entry.usage);
    return out;
}

// The line echo "a b"  c gives the command echo, the arguments a b and c, and a rest that keeps
// its quotes and both spaces. Quotes have no escape, and a blank line succeeds with an empty
// command.
bool splitScriptLine(const std::string& text, ScriptLine& out) {
    out.command.clear();
    out.args.clear();
    out.rest.clear();
    std::vector<std::string> words;
    std::string word;
    bool inQuotes = false, haveWord = false;
    size_t restStart = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') inQuotes = false;
            else word += c;
        } else if (c == '"') {
            inQuotes = true;
            // Set at the opening quote, so that "" counts as an empty argument.
            haveWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (haveWord) {
                words.push_back(word);
                if (words.size() == 1) restStart = i;
                word.clear();
                haveWord = false;
            }
        } else {
            word += c;
            haveWord = true;
        }
    }
    if (inQuotes) return false;
    if (haveWord) words.push_back(word);
    if (words.empty()) return true;
    out.command = words[0];
    out.args.assign(words.begin() + 1, words.end());
    if (restStart != std::string::npos) {
        size_t p = text.find_first_not_of(" \t", restStart);
        if (p != std::string::npos) {
            out.rest = text.substr(p);
            while (!out.rest.empty() && (out.rest.back() == '\r' || out.rest.back() == ' '))
                out.rest.pop_back();
        }
    }
    return true;
}

bool parseScriptNumber(const std::string& s, double& out) {
    const char* b = s.data();
    // from_chars does not accept a leading plus sign.
    if (!s.empty() && s[0] == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    // from_chars also reads inf and nan, which isfinite turns away.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool parseScriptInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::optional<std::string> scriptOutputPath(const std::string& outDir, const std::string& file) {
    const std::filesystem::path p(file);
    if (file.empty() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
    // Compares whole path parts: "a/../b" is refused, "a..b" is not.
    for (const auto& part : p)
        if (part == "..") return std::nullopt;
    return (std::filesystem::path(outDir) / p).string();
}

std::optional<std::string> readScriptFile(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status) ? "it is a folder, not a script file"
                                                      : "not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
