/*
 * Turns the program's arguments into a CommandLine and supplies the matching help text. The parser
 * walks the arguments once, setting switches directly and fetching values through a small helper
 * that also moves the position on. Problems are not thrown or printed but left as text in the
 * result's error field, which ends the walk. Settings that depend on several flags are worked out
 * after it, so flags may come in any order.
 */
#include "engine/app/command_line.h"

#include <charconv>

namespace engine {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // Fetches the value after a flag and advances the caller's index, so the loop does not read
    // that value as a flag. With "--seed" as the last argument there is nothing to fetch: the
    // error is set and null tells the branch to leave its setting alone. The pointer refers into
    // args, and the next argument is taken as it stands, even if it starts with dashes.
    auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            cl.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    // Stops at the first error, so a later one cannot replace its message; settings read before it
    // stay in the result. A repeated flag overwrites its earlier value.
    for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        const std::string* v = nullptr;
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.config.headless = true;
        else if (a == "--draw-every-frame") cl.drawEveryFrame = true;
        else if (a == "--null-renderer") cl.config.nullRenderer = true;
        else if (a == "--fresh-prefs") cl.freshPrefs = true;
        else if (a == "--validate") cl.validate = true;
        else if (a == "--verbose") cl.verbose = true;
        else if (a == "--data") {
            if ((v = need(i, a))) cl.config.dataRoot = *v;
        } else if (a == "--prefs") {
            if ((v = need(i, a))) cl.config.prefsPath = *v;
        } else if (a == "--script") {
            if ((v = need(i, a))) cl.script = *v;
        } else if (a == "--scene") {
            if ((v = need(i, a))) cl.config.startScene = *v;
        } else if (a == "--out") {
            if ((v = need(i, a))) cl.config.outDir = *v;
        } else if (a == "--lang") {
            if ((v = need(i, a))) cl.config.lang = *v;
        } else if (a == "--clock") {
            if ((v = need(i, a))) {
                auto t = parseIsoLocal(*v);
                if (!t)
                    cl.error = "--clock expects a local time like 2026-12-23T08:00:00, got \"" + *v + "\"";
                else cl.config.clockStart = *t;
            }
        } else if (a == "--seed") {
            if ((v = need(i, a))) {
                // The end pointer must reach the end of the text as well: "12abc" parses as 12
                // without an error code, but stops at the "a" and is refused.
                auto r = std::from_chars(v->data(), v->data() + v->size(), cl.config.seed);
                if (r.ec != std::errc() || r.ptr != v->data() + v->size())
                    cl.error = "--seed expects a number";
                cl.config.seedGiven = true;
            }
        } else if (a == "--size") {
            if ((v = need(i, a))) {
                int w = 0, h = 0;
                const size_t x = v->find('x');
                bool ok = x != std::string::npos;
                if (ok) {
                    // Each half must be used up completely. For "540x1080" the "x" is at index 3,
                    // so the width is read from characters 0 to 2 and the height from 4 on.
                    // "540x1080x2" fails because the second number stops at the second "x", and
                    // "x1080" because the first half holds no digits. Both sides must lie within
                    // 64 to 16384, limits included.
                    auto r1 = std::from_chars(v->data(), v->data() + x, w);
                    auto r2 = std::from_chars(v->data() + x + 1, v->data() + v->size(), h);
                    ok = r1.ec == std::errc() && r2.ec == std::errc() && r1.ptr == v->data() + x &&
                         r2.ptr == v->data() + v->size() && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
                }
                if (!ok) cl.error = "--size expects WIDTHxHEIGHT, e.g. 540x1080";
                cl.config.width = w;
                cl.config.height = h;
                cl.config.sizeGiven = true;
            }
        } else {
            // Bare words end up here too, as there are no positional arguments.
            cl.error = "unknown flag \"" + a + "\" (see --help)";
        }
    }
    // A script implies headless, and this must be settled before the test below: "--script FILE"
    // alone then also turns off drawing of unseen frames, unless "--draw-every-frame" was given.
    if (!cl.script.empty()) cl.config.headless = true;
    // Headless frames no one looks at are drawn only for screenshots.
    if (cl.config.headless && !cl.drawEveryFrame) cl.config.drawUnseenFrames = false;
    return cl;
}

// Returns the text and leaves printing to the caller. The list is written by hand, apart from the
// branches of parseCommandLine, so a new flag needs an entry in both.
std::string commandLineHelp(const std::string& program) {
    return "Tavelle: a cozy potion-shop game.\n\n"
           "Usage: " +
           program +
           " [flags]\n\n"
           "  --help                 this text\n"
           "  --version              print the version\n"
           "  --data DIR             the game's data folder (default: next to the executable)\n"
           "  --prefs FILE           the save store (default: the user's data folder, or $TAVELLE_PREFS)\n"
           "  --fresh-prefs          start on an empty store (deletes FILE first)\n"
           "  --headless             no window and no audio device; simulated time at 60 frames/s\n"
           "  --null-renderer        headless: build every frame but draw no pixels (measuring)\n"
           "  --script FILE          run an automation script headless (see docs/automation.md)\n"
           "  --draw-every-frame     headless: rasterize every changed frame, not only screenshots\n"
           "                         (to measure drawing)\n"
           "  --out DIR              where script screenshots go (default: out)\n"
           "  --clock TIME           start the local clock at TIME, e.g. 2026-12-23T08:00:00\n"
           "  --seed N               seed of the random source\n"
           "  --size WxH             window size in pixels (default: 540x1080 fitted to the display, or the\n"
           "                         size the window had last time)\n"
           "  --lang CODE            interface language, e.g. en_US\n"
           "  --scene NAME           start in scene NAME alone, without the game around it (development)\n"
           "  --validate             load every scene, template, language file and the story,\n"
           "                         report problems, exit (1 when any)\n"
           "  --verbose              print every log line on the terminal (the full log is always in\n"
           "                         tavelle.log beside the save store)\n";
}

}  // namespace engine
