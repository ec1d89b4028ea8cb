// Peak resident memory of the game playing the demo tour as it stood when
// the memory goal was set (bench/scripts/demo_memory.txt, kept fixed),
// against the minimal SDL2 program, both measured in this run by the
// kernel's high-water mark of each process. The caches are warmed first.
//
//   build/bench/bench_demo_memory [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string gCaches;

// Peak resident set of one run, in MiB (negative when it failed).
double peakMiB(const std::vector<std::string>& argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("TAVELLE_ART_CACHE", (gCaches + "/art").c_str(), 1);
        setenv("TAVELLE_SOUND_CACHE", (gCaches + "/sound").c_str(), 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    // TAVELLE_BENCH_GAME: another build of the game to measure (an older one, to compare).
    const char* other = std::getenv("TAVELLE_BENCH_GAME");
    const std::string game = other ? other : dir + "../tavelle";
    const std::string minimal = dir + "bench_minimal_sdl";
    const std::string source = TAVELLE_BENCH_SCRIPT;  // the fixed tour in the source tree
    const std::filesystem::path tmp = std::filesystem::temp_directory_path() /
                                      ("tavelle-demo-memory-" + std::to_string(getpid()));
    std::filesystem::create_directories(tmp);
    gCaches = (tmp / "caches").string();
    const std::vector<std::string> demo = {game,           "--headless", "--script", source,
                                           "--out",        tmp.string(), "--prefs",  (tmp / "p.db").string(),
                                           "--fresh-prefs"};
    if (peakMiB(demo) < 0) return 1;  // fills the caches
    std::vector<double> g, m;
    for (int i = 0; i < runs; ++i) {
        g.push_back(peakMiB(demo));
        m.push_back(peakMiB({minimal}));
        if (g.back() < 0 || m.back() < 0) return 1;
    }
    std::filesystem::remove_all(tmp);
    const double gm = median(g), mm = median(m);
    std::printf("peak resident memory, median of %d runs (warm caches):\n", runs);
    std::printf("  the demo tour            %8.1f MiB   (goal: 80 MiB)\n", gm);
    std::printf("  minimal SDL2 program     %8.1f MiB\n", mm);
    std::printf("  ratio                    %8.2f x\n", gm / mm);
    return 0;
}
