// The store against every kind of bad save it may find: damaged files are
// moved aside keeping what can be read, good files that cannot be written
// are read and played on, files that cannot be read are left untouched, and
// each case says what happened. Permission, read-only and full-disk cases
// are injected through the test VFS, since root (CI) ignores file modes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "tests/engine/fault_vfs.h"
#include "tests/engine/prefs_test_util.h"

namespace {

using engine::PrefStore;
using engine::PrefStoreOptions;
using engine::StoreNotice;
namespace fs = std::filesystem;

PrefStoreOptions stampT() {
    PrefStoreOptions o;
    o.timestamp = [] { return "T"; };
    o.firstRetry = std::chrono::milliseconds(1);
    o.lockWait = std::chrono::milliseconds(50);
    return o;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real save: a few hundred keys over several pages.
void makeSave(const std::string& path) {
    auto store = PrefStore::open(path);
    store->setInt("PlayerMoneyCoins", 3000);
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(60, 'v'));
    ASSERT_TRUE(store->flush());
}

TEST(PrefStoreMatrix, EveryBadSaveStartsKeepsWhatCanBeReadAndSaysWhatHappened) {
    enum class Kept { Nothing, Some, All };
    struct Case {
        const char* name;
        std::function<void(const std::string& path, prefs_test::FaultVfs& vfs)> make;
        StoreNotice notice;
        bool movedAside;
        bool onDisk;  // the game goes on saving into a file
        Kept kept;
        bool fileUnchanged;  // the original bytes stay where they were (or went aside as they were)
    };
    auto smash = [](const std::string& p, size_t at, size_t n) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(at));
        f << std::string(n, '\xee');
    };
    const Case cases[] = {
        {"empty file", [](const std::string& p, auto&) { writeBytes(p, ""); }, StoreNotice::MovedAside, true,
         true, Kept::Nothing, true},
        {"text file", [](const std::string& p, auto&) { writeBytes(p, "coins=3000\n"); },
         StoreNotice::MovedAside, true, true, Kept::Nothing, true},
        // SQLite reads nothing of a file shorter than its header says.
        {"truncated",
         [](const std::string& p, auto&) {
             makeSave(p);
             fs::resize_file(p, fs::file_size(p) * 2 / 3);
         },
         StoreNotice::MovedAside, true, true, Kept::Nothing, true},
        {"damaged pages",
         [&](const std::string& p, auto&) {
             makeSave(p);
             smash(p, 4096 * 4, 4096);
         },
         StoreNotice::MovedAside, true, true, Kept::Some, true},
        {"smashed header",
         [&](const std::string& p, auto&) {
             makeSave(p);
             smash(p, 0, 100);
         },
         StoreNotice::MovedAside, true, true, Kept::Nothing, true},
        {"foreign database",
         [](const std::string& p, auto&) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos(id, path); INSERT INTO photos VALUES(1, 'cat.jpg');",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         StoreNotice::MovedAside, true, true, Kept::Nothing, true},
        {"stray -wal and -shm",
         [](const std::string& p, auto&) {
             makeSave(p);
             writeBytes(p + "-wal", std::string(5000, 'w'));
             writeBytes(p + "-shm", std::string(32768, 's'));
         },
         StoreNotice::None, false, true, Kept::All, false},
        {"a folder in its place", [](const std::string& p, auto&) { fs::create_directories(p + "/photos"); },
         StoreNotice::MovedAside, true, true, Kept::Nothing, false},
        {"read-only file",
         [](const std::string& p, prefs_test::FaultVfs& vfs) {
             makeSave(p);
             vfs.failOpen({"prefs.db", SQLITE_READONLY, EACCES, true});
         },
         StoreNotice::ReadOnly, false, false, Kept::All, true},
        {"read-only folder",
         [](const std::string& p, prefs_test::FaultVfs& vfs) {
             makeSave(p);
             vfs.failOpen({"prefs.db", SQLITE_READONLY, EROFS, true});
             vfs.failOpen({"prefs.db-wal", SQLITE_CANTOPEN, EROFS, false, true});
         },
         StoreNotice::ReadOnly, false, false, Kept::All, true},
        {"no permission",
         [](const std::string& p, prefs_test::FaultVfs& vfs) {
             makeSave(p);
             vfs.failOpen({"prefs.db", SQLITE_CANTOPEN, EACCES});
         },
         StoreNotice::NoAccess, false, false, Kept::Nothing, true},
        {"full disk",
         [](const std::string& p, prefs_test::FaultVfs& vfs) {
             makeSave(p);
             vfs.fullDisk(true);
         },
         StoreNotice::DiskFull, false, true, Kept::All, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_test::TempDir dir;
        const std::string path = dir.file("prefs.db");
        prefs_test::FaultVfs vfs;
        c.make(path, vfs);
        const std::string before = fs::is_regular_file(path) ? readBytes(path) : "";
        engine::LogCapture capture;
        {
            auto store = PrefStore::open(path, stampT());
            EXPECT_EQ(store->onDisk(), c.onDisk);
            store->setInt("played", 1);  // the game goes on either way
            const bool saved = store->flush();
            EXPECT_EQ(store->notice(), c.notice) << store->noticeDetail();
            EXPECT_EQ(saved, c.notice != StoreNotice::DiskFull);
            switch (c.kept) {
                case Kept::Nothing:
                    EXPECT_EQ(store->keys(), std::vector<std::string>{"played"});
                    break;
                case Kept::Some:
                    EXPECT_GT(store->keys().size(), 10u);
                    EXPECT_LT(store->keys().size(), 402u);
                    break;
                case Kept::All:
                    EXPECT_EQ(store->keys().size(), 402u);
                    EXPECT_EQ(store->getInt("PlayerMoneyCoins"), 3000);
                    break;
            }
            if (c.notice != StoreNotice::None) {
                EXPECT_FALSE(store->noticeDetail().empty());
            }
            vfs.fullDisk(false);  // the player makes room: the retried frames go out
            EXPECT_TRUE(store->flush());
            if (c.notice == StoreNotice::DiskFull) {
                EXPECT_EQ(store->notice(), StoreNotice::None);
            }
        }
        EXPECT_EQ(fs::exists(path + ".broken-T"), c.movedAside);
        if (c.notice != StoreNotice::None) {
            EXPECT_TRUE(capture.contains(path)) << "the log names the file";
        }
        if (c.fileUnchanged && !before.empty()) {
            const std::string& where = c.movedAside ? path + ".broken-T" : path;
            if (c.notice != StoreNotice::DiskFull) {
                EXPECT_EQ(readBytes(where), before) << where;
            }
        }
        // Once the fault is gone, the save is there: nothing readable was thrown away.
        vfs.clearFaults();
        auto again = PrefStore::open(path);
        if (c.kept == Kept::All || c.notice == StoreNotice::NoAccess) {
            EXPECT_EQ(again->getInt("PlayerMoneyCoins"), 3000);
        }
        EXPECT_EQ(again->notice(), StoreNotice::None);
    }
}

// The development switch behind the scripts' read-only restart: the same
// path as a read-only file, with nothing on disk touched.
TEST(PrefStoreMatrix, ReadOnlyOptionReadsTheSaveAndNeverWritesIt) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    makeSave(path);
    const std::string before = readBytes(path);
    PrefStoreOptions options = stampT();
    options.readOnly = true;
    {
        auto store = PrefStore::open(path, options);
        EXPECT_EQ(store->notice(), StoreNotice::ReadOnly);
        EXPECT_EQ(store->getInt("PlayerMoneyCoins"), 3000);
        store->setInt("PlayerMoneyCoins", 1);
        EXPECT_EQ(store->getInt("PlayerMoneyCoins"), 1);  // played on in memory
        store->flush();
    }
    EXPECT_EQ(readBytes(path), before);
    auto again = PrefStore::open(path);
    EXPECT_EQ(again->notice(), StoreNotice::None);
    EXPECT_EQ(again->getInt("PlayerMoneyCoins"), 3000);
}

}  // namespace
