// Kills a process that is writing frames to the preference store, over and
// over at random moments, and checks after each kill that the file is intact
// and holds exactly the frames 0..k, each complete.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "tests/engine/prefs_test_util.h"

extern char** environ;

namespace {

constexpr int kGroupSize = 20;
constexpr int kKills = 100;

struct Contents {
    bool ok = false;
    std::string problem;
    int lastFrame = -1;  // newest complete frame, -1 for none
};

// Reads the store file directly with SQLite and checks the frame invariant.
Contents inspect(const std::string& path) {
    Contents c;
    if (access(path.c_str(), F_OK) != 0) {
        c.ok = true;  // killed before the file was created
        return c;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        c.problem = std::string("open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return c;
    }
    auto fail = [&](std::string why) {
        c.problem = std::move(why);
        sqlite3_close(db);  // harmless on nullptr
        db = nullptr;
        return c;
    };
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    std::string integrity = sqlite3_step(stmt) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (integrity != "ok") return fail("integrity_check: " + integrity);

    // An empty file (killed before the table was created) holds no frames.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        std::string err = sqlite3_errmsg(db);
        if (err.find("no such table") != std::string::npos) {
            c.ok = true;
            sqlite3_close(db);
            return c;
        }
        return fail("select: " + err);
    }
    std::map<int, int> groupSizes;
    int last = -1;
    bool haveLast = false;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        int value = sqlite3_column_int(stmt, 1);
        int n = -1, i = -1;
        char extra;
        if (key == "last") {
            last = value;
            haveLast = true;
        } else if (std::sscanf(key.c_str(), "g%d_%d%c", &n, &i, &extra) == 2 && n >= 0 && i >= 0 &&
                   i < kGroupSize) {
            if (value != n) return fail("key " + key + " holds " + std::to_string(value));
            ++groupSizes[n];
        } else {
            return fail("unexpected key " + key);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    db = nullptr;

    int expected = 0;
    for (const auto& [n, size] : groupSizes) {
        if (n != expected)
            return fail("frame " + std::to_string(expected) + " is missing before frame " +
                        std::to_string(n));
        if (size != kGroupSize)
            return fail("frame " + std::to_string(n) + " has " + std::to_string(size) + " keys");
        ++expected;
    }
    c.lastFrame = expected - 1;
    if (haveLast != (c.lastFrame >= 0) || (haveLast && last != c.lastFrame)) {
        c.problem = "\"last\" is " + (haveLast ? std::to_string(last) : std::string("absent")) +
                    " but frames run to " + std::to_string(c.lastFrame);
        return c;
    }
    c.ok = true;
    return c;
}

TEST(PrefStoreKill, SigkillNeverLeavesAPartialFrame) {
    const std::string child = std::string(TAVELLE_BINARY_DIR) + "/tests/prefs_kill_child";
    ASSERT_EQ(access(child.c_str(), X_OK), 0) << child << " is not built";
    prefs_test::TempDir dir;
    const std::string path = dir.file("kill.db");

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> lifeMs(2, 100);
    int previous = -1;
    int progressed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::vector<char*> argv = {const_cast<char*>(child.c_str()), const_cast<char*>(path.c_str()),
                                   nullptr};
        pid_t pid = 0;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        ASSERT_EQ(posix_spawn(&pid, child.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // Wait until the child has its store open, then let it run frames for
        // a random while. Real time on purpose: the point is to kill the
        // child at arbitrary moments of its work.
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        ASSERT_TRUE(started) << "the child did not start (kill " << kill << ")";
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself with status " << status << " before kill " << kill;

        Contents c = inspect(path);
        ASSERT_TRUE(c.ok) << "after kill " << kill << ": " << c.problem;
        ASSERT_GE(c.lastFrame, previous) << "after kill " << kill << ": committed frames were lost";
        if (c.lastFrame > previous) ++progressed;
        previous = c.lastFrame;
    }
    // The test means nothing if the child rarely got to write. Short lives
    // often end while the child is still starting, more so under sanitizers.
    RecordProperty("kills_with_progress", progressed);
    RecordProperty("frames_committed", previous + 1);
    EXPECT_GT(progressed, kKills / 5);
    EXPECT_GT(previous, kKills);
}

}  // namespace
