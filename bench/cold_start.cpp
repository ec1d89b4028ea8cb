// Whole-process start: `tavelle --headless` up to its first frame against
// the minimal SDL2 program (plain SDL2, linked to nothing of the game), run
// alternately in the same session so both see the same machine state:
//  - a warm start (the art and sound caches filled by an earlier run);
//  - a first start, with both caches empty, against the warm start.
// Prints the medians and their ratios.
//
//   build/bench/bench_cold_start [runs]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string gCaches;  // the caches' folder, inside the temporary folder

double runOnce(const std::vector<std::string>& argv) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("TAVELLE_ART_CACHE", (gCaches + "/art").c_str(), 1);
        setenv("TAVELLE_SOUND_CACHE", (gCaches + "/sound").c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For an even count this takes the upper middle value: index 2 of 4.
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    // TAVELLE_BENCH_GAME: another build of the game to measure (an older one, to compare).
    const char* other = std::getenv("TAVELLE_BENCH_GAME");
    const std::string game = other ? other : dir + "../tavelle";
    const std::string minimal = dir + "bench_minimal_sdl";
    const std::string tmp = std::filesystem::temp_directory_path().string();
    const std::string script = tmp + "/tavelle-cold-start.txt";
    std::ofstream(script) << "frames 1\nquit\n";
    const std::string prefs = tmp + "/tavelle-cold-start.db";
    gCaches = tmp + "/tavelle-cold-start-caches";
    const std::vector<std::string> start = {game, "--headless", "--script", script, "--prefs", prefs};

    std::filesystem::remove_all(gCaches);
    runOnce(start);  // fills the caches
    std::vector<double> g, m, first;
    for (int i = 0; i < runs; ++i) {
        m.push_back(runOnce({minimal}));
        g.push_back(runOnce(start));
    }
    const int firstRuns = std::max(1, runs / 3);
    for (int i = 0; i < firstRuns; ++i) {
        std::filesystem::remove_all(gCaches);
        first.push_back(runOnce(start));
        g.push_back(runOnce(start));  // warm again, beside it
    }
    std::filesystem::remove_all(gCaches);
    const double gm = median(g), mm = median(m), fm = median(first);
    std::printf("start to the first frame, medians, interleaved:\n");
    std::printf("  warm start (%2zu runs)          %8.2f ms\n", g.size(), gm);
    std::printf("  minimal SDL2 program (%2d)     %8.2f ms\n", runs, mm);
    std::printf("  warm start / minimal          %8.2f x\n", gm / mm);
    std::printf("  first start, empty caches (%d) %8.2f ms\n", firstRuns, fm);
    std::printf("  first start / warm start      %8.2f x\n", fm / gm);
    return 0;
}
