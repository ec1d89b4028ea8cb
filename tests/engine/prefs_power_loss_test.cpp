// Power loss: the store is cut off at random points of its writing, through
// the test VFS that forgets whatever was written but not yet synced (each
// unsynced write survives or not at random). A frame that flush() reported
// committed must survive every cut, and no frame may survive in part. The
// control run commits without syncing (synchronous=NORMAL) and does lose
// committed frames, which shows the cuts bite.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/prefs/pref_store.h"
#include "tests/engine/fault_vfs.h"
#include "tests/engine/prefs_test_util.h"

namespace {

using engine::PrefStore;
using engine::PrefStoreOptions;

struct Outcome {
    int lost = 0;    // cuts after which a committed frame was gone
    int torn = 0;    // cuts after which the keys held parts of different frames
    int cuts = 0;    // cuts that struck while the store was writing
    int frames = 0;  // frames committed over the whole run
};

constexpr int kKeys = 6;

std::string valueOf(int frame, int key) {
    // Long enough that one frame spans several pages of the log.
    return std::to_string(frame) + ":" + std::string(size_t(700 + 300 * key), char('a' + key));
}

// Runs until `cuts` cuts have struck while the store was writing.
Outcome run(int cuts, bool syncCommits, uint32_t seed) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    prefs_test::FaultVfs vfs;
    PrefStoreOptions options;
    options.syncCommits = syncCommits;
    options.firstRetry = std::chrono::milliseconds(1);
    options.timestamp = [] { return "T"; };
    { PrefStore::open(path, options)->setInt("frame", 0); }

    std::mt19937 random(seed);
    Outcome out;
    int committed = 0;
    for (int round = 0; out.cuts < cuts && round < 3 * cuts; ++round) {
        vfs.armCut(long(random() % 150) + 1, random());
        {
            auto store = PrefStore::open(path, options);
            const int start = store->getInt("frame");
            for (int n = start + 1; n <= start + 30 && !vfs.cutHappened(); ++n) {
                store->setInt("frame", n);
                for (int k = 0; k < kKeys; ++k) store->setString("k" + std::to_string(k), valueOf(n, k));
                if (!store->flush()) break;
                committed = n;
                ++out.frames;
            }
        }  // closing writes the log into the file: the cut may strike there too
        if (vfs.cutHappened()) ++out.cuts;
        vfs.restoreAfterCut();

        auto store = PrefStore::open(path, options);
        const int frame = store->getInt("frame", -1);
        if (frame < committed || store->notice() != engine::StoreNotice::None) ++out.lost;
        bool whole = true;
        for (int k = 0; k < kKeys && frame > 0; ++k)
            whole = whole && store->getString("k" + std::to_string(k)) == valueOf(frame, k);
        if (!whole) ++out.torn;
        committed = std::max(frame, 0);
    }
    return out;
}

TEST(PrefStorePowerLoss, FiveHundredCutsLoseNoCommittedFrameAndTearNone) {
    const Outcome full = run(500, true, 20261223);
    EXPECT_EQ(full.lost, 0);
    EXPECT_EQ(full.torn, 0);
    EXPECT_EQ(full.cuts, 500);
    EXPECT_GT(full.frames, 1000);

    // The control: without a sync per commit, committed frames do get lost.
    const Outcome normal = run(200, false, 20261224);
    EXPECT_GT(normal.lost, 0) << "the cuts do not bite";
    EXPECT_EQ(normal.torn, 0);
}

}  // namespace
