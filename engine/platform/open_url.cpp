/*
 * Checks an address, records it, and then either logs it or passes it to SDL. Both openUrl
 * overloads end in the same function; the one taking an Engine only supplies its headless flag.
 * The record is one list for the whole process, shared by all engines, and the script command at
 * the end searches it. It grows until clearOpenedUrls is called.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/app/engine.h"
#include "engine/app/script_runner.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string>& recorded() {
    static std::vector<std::string> list;
    return list;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isAllowedUrl(std::string_view address) {
    // No spaces, quotes or control bytes: the address goes to the system's opener.
    for (char ch : address) {
        // As a signed char, bytes from 0x80 up would be negative and fail the <= 0x20 test;
        // unsigned, they pass.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    }
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(address, scheme)) {
            // A host must follow: "https://" alone or "https:///x" is not an address.
            const std::string_view rest = address.substr(scheme.size());
            return !rest.empty() && rest[0] != '/' && rest[0] != '?' && rest[0] != '#';
        }
    // "mailto:" is 7 characters, so at least one must follow.
    if (startsWithNoCase(address, "mailto:")) return address.size() > 7;
    return false;
}

UrlResult openUrl(std::string_view address, bool headless) {
    // A string_view need not end in a zero byte, which SDL_OpenURL needs.
    const std::string a(address);
    if (!isAllowedUrl(address)) {
        log("open-url: refused \"" + a + "\": only http, https and mailto addresses are opened");
        return UrlResult::Refused;
    }
    // Recorded before the attempt, so addresses that end as Logged or Failed are listed too,
    // repeats included. Refused ones are not.
    recorded().push_back(a);
    if (headless) {
        log("open-url " + a);
        return UrlResult::Logged;
    }
    if (SDL_OpenURL(a.c_str()) != 0) {
        log("open-url: could not open \"" + a + "\": " + SDL_GetError());
        return UrlResult::Failed;
    }
    return UrlResult::Opened;
}

UrlResult openUrl(const Engine& engine, std::string_view address) {
    return openUrl(address, engine.headless());
}

// Returns the live list, not a copy: later openUrl and clearOpenedUrls calls change what the
// caller sees.
const std::vector<std::string>& openedUrls() { return recorded(); }
void clearOpenedUrls() { recorded().clear(); }

}  // namespace engine

ENGINE_SCRIPT_COMMAND("expect-open-url", "expect-open-url ADDRESS",
                      [](engine::ScriptContext& ctx, const engine::ScriptLine& l) {
                          if (l.args.size() != 1) return ctx.fail("usage: expect-open-url ADDRESS");
                          const auto& urls = engine::openedUrls();
                          // Looks for the exact text, including case, anywhere in the list, and
                          // leaves the entry there, so order and repeats are not checked.
                          if (std::find(urls.begin(), urls.end(), l.args[0]) == urls.end())
                              return ctx.fail("no address \"" + l.args[0] + "\" was opened");
                          ctx.out << "opened " << l.args[0] << "\n";
                      })
