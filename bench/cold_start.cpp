// Whole-process cold start: `tavelle --headless` up to its first frame
// against the minimal SDL2 program, run alternately in the same session so
// both see the same machine state. Prints the medians and their ratio.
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

// Returns milliseconds from just before fork until the child has been reaped, so process creation
// and shutdown count as well as the work in between.
double runOnce(const std::vector<std::string>& argv) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the argument list by this null pointer.
        args.push_back(nullptr);
        // Set after the fork, so the dummy drivers apply to the child alone.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit avoids flushing stdio buffers copied from the
        // parent, and 127 makes the parent stop with an error.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    // A crashed or failed child ends the whole benchmark, because its short time would distort the
    // median.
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
    // "build/bench/bench_cold_start" gives "build/bench/". Without a slash, npos + 1 wraps to 0
    // and dir becomes empty, leaving paths relative to the working directory.
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    const std::string game = dir + "../tavelle";
    const std::string minimal = dir + "bench_minimal_sdl";
    const std::string tmp = std::filesystem::temp_directory_path().string();
    const std::string script = tmp + "/tavelle-cold-start.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before a child reads it.
    std::ofstream(script) << "frames 1\nquit\n";
    const std::string prefs = tmp + "/tavelle-cold-start.db";

    std::vector<double> g, m;
    for (int i = 0; i < runs; ++i) {
        m.push_back(runOnce({minimal}));
        g.push_back(runOnce({game, "--headless", "--script", script, "--prefs", prefs}));
    }
    const double gm = median(g), mm = median(m);
    std::printf("cold start to first frame, median of %d runs each, interleaved:\n", runs);
    std::printf("  tavelle --headless      %8.2f ms\n", gm);
    std::printf("  minimal SDL2 program    %8.2f ms\n", mm);
    std::printf("  ratio                   %8.2f x\n", gm / mm);
    return 0;
}
