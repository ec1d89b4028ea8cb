// Child process of the preference store's kill test. Opens the store at
// argv[1] and runs frames until it is killed: frame n writes the 20 keys
// "g<n>_0" ... "g<n>_19" = n and "last" = n, then ends the frame. It starts
// after the last frame it finds, so runs across kills extend one sequence.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/prefs/pref_store.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_kill_child <store path>\n");
        return 2;
    }
    auto store = engine::PrefStore::open(argv[1]);
    if (!store->onDisk()) {
        std::fprintf(stderr, "prefs_kill_child: the store did not open on disk\n");
        return 3;
    }
    // Tell the parent the store is open, so its kill timer covers frames and
    // not the start-up of the process (slow under sanitizers).
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    constexpr int kGroupSize = 20;
    for (int n = store->getInt("last", -1) + 1;; ++n) {
        const std::string prefix = "g" + std::to_string(n) + "_";
        for (int i = 0; i < kGroupSize; ++i) store->setInt(prefix + std::to_string(i), n);
        store->setInt("last", n);
        store->endFrame();
        // A short pause so that frames are frames and the file grows slowly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
