// Per-frame cost of the busiest scenes against a plain SDL2 program that
// redraws one full screen per frame in software (bench_ref_full_screen),
// measured in the same run, alternately, so both see the same machine.
//
// For each scene the game runs headless on the shipped data, opens the
// scene and prints, per frame on the main thread: the CPU time of frames as
// they come (most draw nothing new), of frames drawn whole (everything on
// screen moving), the screens of pixels such a frame writes, and the same
// with the null renderer (the engine's own cost without pixels).
//
//   build/bench/bench_scene_frames [repeats]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs a program and returns what it printed (empty when it failed).
std::string run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return "";
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipefd[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n%s\n", argv[0].c_str(), status, out.c_str());
        return "";
    }
    return out;
}

// The numbers after each word of the first line starting with `tag`, in order.
std::map<std::string, double> fields(const std::string& text, const std::string& tag, int which = 0) {
    std::map<std::string, double> out;
    std::istringstream lines(text);
    std::string line;
    int seen = 0;
    while (std::getline(lines, line)) {
        if (line.rfind(tag, 0) != 0 || seen++ != which) continue;
        std::istringstream words(line.substr(tag.size()));
        std::string key;
        double value;
        while (words >> key >> value) out[key] = value;
    }
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Scene {
    const char* name;
    const char* steps;  // script lines that open it
};

const Scene kScenes[] = {
    {"garden, seed selector open",
     "tap Panorama/House/Garden\nwait 6\ntap Garden/Beds/herbs11Erth1/Ground/Slot0/Plant\nwait 3\n"},
    {"kitchen", "tap Panorama/House/Kitchen\nwait 6\n"},
    {"sleep screen",
     "pref-set PlayerProfileKey int 3\npref-set PlayerMoneyCoins int 400\ntap-at 390 530\nwait 1\n"},
};

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    // TAVELLE_BENCH_GAME: another build of the game to measure (an older one, to compare).
    const char* other = std::getenv("TAVELLE_BENCH_GAME");
    const std::string game = other ? other : dir + "../tavelle";
    const std::string reference = dir + "bench_ref_full_screen";
    const fs::path tmp = fs::temp_directory_path() / ("tavelle-scene-frames-" + std::to_string(getpid()));
    fs::create_directories(tmp);
    const std::map<std::string, std::string> env = {{"TAVELLE_ART_CACHE", (tmp / "art").string()},
                                                    {"TAVELLE_SOUND_CACHE", (tmp / "sound").string()},
                                                    {"SDL_VIDEODRIVER", "dummy"},
                                                    {"SDL_AUDIODRIVER", "dummy"}};
    const int frames = 240, fullFrames = 120;
    std::printf("per-frame main-thread CPU, median of %d runs, software renderer 540x1080\n", repeats);
    std::printf("reference: a plain SDL2 program redrawing one full screen per frame\n\n");
    for (const Scene& scene : kScenes) {
        const fs::path script = tmp / "scene.txt";
        std::ofstream(script)
            << "clock 2026-12-23T20:00:00\npref-set TuterCheck int 2\npref-set TutorStart int 18\n"
            << "restart\nwait 6\n"
            << scene.steps << "frame-cost " << frames << "\nframe-cost " << fullFrames << " full\nquit\n";
        std::vector<double> asRun, full, screens, nullFull, ref;
        for (int r = 0; r < repeats; ++r) {
            const std::vector<std::string> base = {game,
                                                   "--headless",
                                                   "--script",
                                                   script.string(),
                                                   "--prefs",
                                                   (tmp / "p.db").string(),
                                                   "--fresh-prefs",
                                                   "--out",
                                                   tmp.string(),
                                                   "--draw-every-frame"};
            std::vector<std::string> withNull = base;
            withNull.push_back("--null-renderer");
            const std::string soft = run(base, env);
            const std::string none = run(withNull, env);
            const std::string plain = run({reference, std::to_string(frames)}, env);
            if (soft.empty() || none.empty() || plain.empty()) return 1;
            asRun.push_back(fields(soft, "frame-cost", 0)["cpu_us"]);
            full.push_back(fields(soft, "frame-cost", 1)["cpu_us"]);
            screens.push_back(fields(soft, "frame-cost", 1)["screens"]);
            nullFull.push_back(fields(none, "frame-cost", 1)["cpu_us"]);
            ref.push_back(fields(plain, "ref-full-screen")["cpu_us"]);
        }
        const double refUs = std::max(1e-3, median(ref));
        std::printf("%s\n", scene.name);
        std::printf("  frames as they come        %9.1f us   %6.2f x reference\n", median(asRun),
                    median(asRun) / refUs);
        std::printf("  every frame drawn whole    %9.1f us   %6.2f x reference   %.2f screens of pixels\n",
                    median(full), median(full) / refUs, median(screens));
        std::printf("  drawn whole, null renderer %9.1f us   %6.2f x reference\n", median(nullFull),
                    median(nullFull) / refUs);
        std::printf("  reference                  %9.1f us\n\n", refUs);
    }
    fs::remove_all(tmp);
    return 0;
}
