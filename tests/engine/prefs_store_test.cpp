// The preference store: kinds and defaults, exact keys, persistence, wiping,
// damaged files, failed writes and snapshots.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"
#include "engine/prefs/pref_store.h"
#include "tests/engine/prefs_test_util.h"

namespace {

using engine::PrefKind;
using engine::PrefStore;
using engine::PrefStoreOptions;
namespace fs = std::filesystem;

// Every call to the timestamp callback gives the same text, so names built from it, such as
// prefs.db.broken-T, can be written out in the tests. The lambda holds its own copy of the stamp
// and does not depend on the argument staying alive.
PrefStoreOptions fixedStamp(const std::string& stamp = "2026-12-23T01-20-00") {
    PrefStoreOptions o;
    o.timestamp = [stamp] { return stamp; };
    return o;
}

// Runs SQL on a database file directly, outside the store.
void rawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // SQLite allocates the message, so sqlite3_free must release it. It accepts the null left
    // behind by a successful call.
    sqlite3_free(err);
    sqlite3_close(db);
}

// Writes the bytes exactly, zero bytes included, because the string carries its length and binary
// mode translates nothing. The stream closes on return, so the file is complete before a store
// opens it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(PrefStore, DefaultsKindsAndMixUps) {
    engine::LogCapture capture;
    auto store = PrefStore::openInMemory();
    EXPECT_EQ(store->getInt("absent"), 0);
    EXPECT_EQ(store->getInt("absent", 7), 7);
    EXPECT_EQ(store->getFloat("absent"), 0.f);
    EXPECT_EQ(store->getFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(store->getString("absent"), "");
    EXPECT_EQ(store->getString("absent", "Null"), "Null");
    EXPECT_FALSE(store->hasKey("absent"));
    EXPECT_FALSE(store->kindOf("absent"));
    EXPECT_TRUE(capture.lines().empty()) << "absent keys are never an error";

    // One key of each kind; the values 3000 and 0.75 have exact short texts, so printableValue can
    // be compared as a string below.
    store->setInt("coins", 3000);
    store->setFloat("volume", 0.75f);
    store->setString("LangName", "en_US");
    EXPECT_EQ(store->getInt("coins"), 3000);
    EXPECT_EQ(store->getFloat("volume"), 0.75f);
    EXPECT_EQ(store->getString("LangName"), "en_US");
    EXPECT_EQ(store->kindOf("coins"), PrefKind::Int);
    EXPECT_EQ(store->kindOf("volume"), PrefKind::Float);
    EXPECT_EQ(store->kindOf("LangName"), PrefKind::String);
    EXPECT_EQ(store->printableValue("coins"), "3000");
    EXPECT_EQ(store->printableValue("volume"), "0.75");
    EXPECT_EQ(store->printableValue("LangName"), "\"en_US\"");

    // Reading with the wrong kind gives the default and logs once per key.
    EXPECT_EQ(store->getString("coins", "d"), "d");
    // This is the second wrong read of "coins", now as a float. Three wrong reads on two keys must
    // therefore leave two log lines, in the order in which the keys were first misread.
    EXPECT_EQ(store->getFloat("coins", 2.f), 2.f);
    EXPECT_EQ(store->getInt("LangName", -1), -1);
    EXPECT_EQ(store->getInt("coins"), 3000) << "the stored value is untouched";
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"coins\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"LangName\""), std::string::npos) << lines[1];

    // Writing another kind replaces the value.
    store->setString("coins", "many");
    EXPECT_EQ(store->kindOf("coins"), PrefKind::String);
    EXPECT_EQ(store->getString("coins"), "many");
    // The old 3000 is gone and "many" is not converted, so an integer read falls back to its
    // default.
    EXPECT_EQ(store->getInt("coins", 5), 5);
}

TEST(PrefStore, PrintableValuesStayOnOneLine) {
    auto store = PrefStore::openInMemory();
    // Ten characters, five of which need an escape: the quote, the backslash, the newline, the tab
    // and the control byte 1.
    store->setString("s", "a\"b\\c\nd\te\x01");
    store->setFloat("f", 0.1f);
    store->setInt("i", INT_MIN);
    EXPECT_EQ(store->printableValue("s"), R"("a\"b\\c\nd\te\x01")");
    // 0.1f has no exact decimal form, so the text is judged by whether it parses back to the same
    // float, not by its digits.
    EXPECT_EQ(std::strtof(store->printableValue("f").c_str(), nullptr), 0.1f) << store->printableValue("f");
    // INT_MIN has no positive counterpart in int, so printing it by negating first would go wrong.
    EXPECT_EQ(store->printableValue("i"), "-2147483648");
    EXPECT_EQ(store->printableValue("none"), "");
}

// Keys that differ only by case, spaces or a byte must stay apart, also
// after a round trip through the file.
TEST(PrefStore, KeysAreExactAndSortedAcrossReopen) {
    prefs_test::TempDir dir;
    // The length 3 is needed for the last key: built from the bare literal, the string would end
    // at the zero byte and become "a".
    const std::vector<std::string> keys = {
        "Coins", "coins", "Coins ", " Coins",  "Coins Coins",          "COINS",
        "ids5",  "ids50", "",       "Тавелле", std::string("a\0b", 3),
    };
    {
        auto store = PrefStore::open(dir.file("p.db"));
        ASSERT_TRUE(store->onDisk());
        // Values start at 1 because 0 is what getInt returns for an absent key; a lost key can't
        // pass for a stored one.
        for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], int(i) + 1);
        ASSERT_TRUE(store->flush());
    }
    auto store = PrefStore::open(dir.file("p.db"));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->getInt(keys[i]), int(i) + 1) << "key #" << i;
    // Would be true if the key holding a zero byte had been cut short on its way through the file.
    EXPECT_FALSE(store->hasKey("a"));
    auto sorted = keys;
    // std::string compares bytes as unsigned values, so the empty key comes first, "COINS" before
    // "Coins", and the Cyrillic key last. keys() must give this same order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store->keys(), sorted);
}

TEST(PrefStore, ValuesSurviveReopenExactly) {
    prefs_test::TempDir dir;
    // Larger than the biggest SQLite page, 65536 bytes, so the value has to be spread over several
    // pages.
    const std::string big(200000, 'x');
    // 12 is 6 for "before", 1 for the zero byte and 5 for "after".
    const std::string withNul("before\0after", 12);
    // Values that a detour through text or a plain comparison could lose: negative zero, the
    // smallest denormal, the lowest finite float, infinity and NaN.
    const std::vector<float> floats = {0.f,
                                       -0.f,
                                       1e-45f,
                                       -3.4028235e38f,
                                       0.1f,
                                       std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    {
        auto store = PrefStore::open(dir.file("p.db"));
        store->setInt("min", INT_MIN);
        store->setInt("max", INT_MAX);
        for (size_t i = 0; i < floats.size(); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
        store->setString("empty", "");
        store->setString("big", big);
        store->setString("nul", withNul);
        store->setString("utf8", "Зелье 🧪");
        // "gone" is written in one frame and deleted in the next, while "changed" gets 1 in an
        // ended frame and 2 in one that never ends. The later change has to win for both, even if
        // frames are merged before they are written.
        store->setInt("gone", 1);
        store->endFrame();
        store->deleteKey("gone");
        store->setInt("changed", 1);
        store->endFrame();
        store->setInt("changed", 2);
        // No flush: closing the store must write everything.
    }
    // The file stays in WAL mode, so readers never see a half-written frame.
    sqlite3* raw = nullptr;
    // A separate plain connection can ask for the mode because SQLite records WAL in the database
    // file itself.
    ASSERT_EQ(sqlite3_open(dir.file("p.db").c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before sqlite3_finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(raw);

    auto store = PrefStore::open(dir.file("p.db"));
    EXPECT_EQ(store->getInt("min"), INT_MIN);
    EXPECT_EQ(store->getInt("max"), INT_MAX);
    for (size_t i = 0; i < floats.size(); ++i) {
        ASSERT_EQ(store->kindOf("f" + std::to_string(i)), PrefKind::Float);
        float back = store->getFloat("f" + std::to_string(i));
        // NaN is unequal even to itself and needs its own check. The rest are compared by bits,
        // since == would take -0.f for 0.f although the sign bit differs.
        if (std::isnan(floats[i])) EXPECT_TRUE(std::isnan(back));
        else EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << i;
    }
    // The kind is checked here because getString gives "" for an absent key as well.
    EXPECT_EQ(store->kindOf("empty"), PrefKind::String);
    EXPECT_EQ(store->getString("big"), big);
    EXPECT_EQ(store->getString("nul"), withNul);
    EXPECT_EQ(store->getString("utf8"), "Зелье 🧪");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getInt("changed"), 2);
}

TEST(PrefStore, DeleteAllWipesEverythingBeforeItInTheFrame) {
    prefs_test::TempDir dir;
    {
        auto store = PrefStore::open(dir.file("p.db"));
        store->setInt("old", 1);
        store->setString("LangName", "de_DE");
        // Puts "old" and "LangName" on disk first, so the wipe has to reach the file and not just
        // the values in memory.
        ASSERT_TRUE(store->flush());
        // Still unsaved when deleteAll runs. If the wipe were written before this change instead
        // of after it, the key would come back on reopening.
        store->setInt("same frame, before", 1);
        // Read before the wipe, as the value can't be fetched from the store afterwards.
        std::string lang = store->getString("LangName");
        store->deleteAll();
        EXPECT_TRUE(store->keys().empty());
        store->setString("LangName", lang);  // the tutorial restart keeps a few keys
        store->setInt("TuterCheck", 0);
        store->endFrame();
        store->setInt("next frame", 3);
    }
    auto store = PrefStore::open(dir.file("p.db"));
    // "next frame" was set after the last endFrame and is saved by closing the store. Uppercase
    // letters sort before lowercase ones, hence this order.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"LangName", "TuterCheck", "next frame"}));
    EXPECT_EQ(store->getString("LangName"), "de_DE");
}

// Files that cannot be used are moved aside and the game starts fresh, with
// whatever rows could still be read from them.
TEST(PrefStore, BrokenFilesAreMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    // Builds a healthy database with 300000 bytes of values, large enough that half of it, or a
    // few blocks, can be ruined while other parts stay intact. The store closes when the lambda
    // returns, so the damage is done to a finished file.
    auto realDb = [](const std::string& path) {
        auto store = PrefStore::open(path);
        for (int i = 0; i < 3000; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
        store->flush();
    };
    const std::vector<Case> cases = {
        {"garbage", [](const std::string& p) { writeFile(p, std::string(8192, '\x5a')); }},
        {"text file", [](const std::string& p) { writeFile(p, "coins=3000\n"); }},
        {"truncated header",
         [](const std::string& p) { writeFile(p, std::string("SQLite format 3\0\x10\0", 18)); }},
        {"truncated database",
         [&](const std::string& p) {
             realDb(p);
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
        {"damaged pages",
         [&](const std::string& p) {
             realDb(p);
             // Opening with both in and out keeps the existing contents; out alone would empty the
             // file.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites bytes 12288 to 28671 and leaves the header at the start of the file as
             // it was.
             f.seekp(4096 * 3);
             f << std::string(4096 * 4, '\xee');
         }},
        {"directory", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
        {"foreign table",
         [](const std::string& p) {
             // SQLite finds nothing wrong with this file. It is unusable because its prefs table
             // has two columns of its own instead of the three the store works with.
             rawExec(p, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_test::TempDir dir;
        const std::string path = dir.file("prefs.db");
        c.make(path);
        // Capturing starts after the file is made, so the single line expected below can't come
        // from the store that realDb opens.
        engine::LogCapture capture;
        {
            auto store = PrefStore::open(path, fixedStamp("T"));
            ASSERT_TRUE(store->onDisk());
            // How many rows survive depends on the damage, so no count is expected. Each key that
            // is found must start with "key" and carry its full value; for the other cases this
            // means that no rows turn up at all.
            for (const std::string& key : store->keys()) {
                EXPECT_EQ(key.rfind("key", 0), 0u) << key;
                EXPECT_EQ(store->getString(key), std::string(100, 'v')) << key;
            }
            // Clears the rescued rows so that the reopened store must hold "fresh" alone, whatever
            // was saved. It also shows that deleting a rescued row reaches the new file.
            for (const std::string& key : store->keys()) store->deleteKey(key);
            store->setInt("fresh", 1);
        }
        const std::string aside = path + ".broken-T";
        EXPECT_TRUE(fs::exists(aside));
        auto lines = capture.lines();
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        ASSERT_EQ(lines.size(), 1u) << all;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(aside), std::string::npos) << lines[0];

        // Opening the path once more proves that the replacement on disk is a working database.
        auto again = PrefStore::open(path);
        EXPECT_EQ(again->keys(), std::vector<std::string>{"fresh"});
    }
}

// The write-ahead log, its index and the rollback journal belong to one
// database: left without it they are removed, and a broken file takes them
// along when it is moved aside, so a fresh store never replays them.
TEST(PrefStore, SideFilesGoWithTheirDatabase) {
    {
        prefs_test::TempDir dir;
        const std::string path = dir.file("prefs.db");
        // No database exists at this path yet, just the files that would accompany one.
        for (const auto& side : engine::storeSideFiles(path)) writeFile(side, "left over");
        engine::LogCapture capture;
        { PrefStore::open(path, fixedStamp("T"))->setInt("fresh", 1); }
        for (const auto& side : engine::storeSideFiles(path))
            EXPECT_TRUE(capture.contains("removed " + side)) << side;
        // The store that wrote "fresh" was a temporary and is already closed, so this value comes
        // from the file.
        EXPECT_EQ(PrefStore::open(path)->getInt("fresh"), 1);
    }
    {
        prefs_test::TempDir dir;
        const std::string path = dir.file("prefs.db");
        writeFile(path, "junk");
        for (const auto& side : engine::storeSideFiles(path)) writeFile(side, "junk's");
        std::string error;
        // Called directly, without a store, so the moved files can be examined before a new
        // database creates its own side files at the old path.
        const std::string aside = engine::moveAsideBroken(path, "T", error);
        ASSERT_EQ(aside, path + ".broken-T") << error;
        // The suffix follows the whole new name, as in prefs.db.broken-T-wal, which is where
        // SQLite would look for the log of the moved database.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            EXPECT_TRUE(fs::exists(aside + suffix)) << suffix;
            EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
        }
    }
    {
        prefs_test::TempDir dir;
        const std::string path = dir.file("gone.db");
        writeFile(path, "x");
        for (const auto& side : engine::storeSideFiles(path)) writeFile(side, "x");
        engine::removeStoreFiles(path);
        // An empty folder shows that the database and its side files are all gone, without naming
        // them one by one.
        EXPECT_TRUE(fs::is_empty(dir.path()));
    }
}

// Real file modes: a save the game may not read is left as it is, one it
// may only read is played on without being changed, in a read-only folder
// too. Root reads and writes everything, so as root each case runs in a
// child process that has given up root for the "nobody" user.
TEST(PrefStore, SavesTheGameMayNotWriteAreKept) {
    // file and folder are the modes set before the child opens the save; notice and value are what
    // it must then report. For the unreadable file the value is 0, the default for an absent key.
    struct Case {
        const char* name;
        fs::perms file, folder;
        engine::StoreNotice notice;
        int value;  // "a" as the game reads it
    };
    const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms x = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // In the last case the file itself is writable, but a WAL database also needs its side files,
    // and those can't be created in a folder without write permission.
    const Case cases[] = {
        {"unreadable file", fs::perms::none, fs::perms::all, engine::StoreNotice::NoAccess, 0},
        {"read-only file", r, fs::perms::all, engine::StoreNotice::ReadOnly, 1},
        {"read-only folder", r | fs::perms::owner_write, r | x, engine::StoreNotice::ReadOnly, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_test::TempDir dir;
        const std::string folder = dir.file("save");
        const std::string path = folder + "/prefs.db";
        fs::create_directories(folder);
        { PrefStore::open(path)->setInt("a", 1); }
        const bool root = geteuid() == 0;
        const uid_t nobody = 65534;
        if (root) {
            // With "nobody" as the owner, the owner bits set below are the ones that apply to the
            // child.
            ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
            ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
        }
        fs::permissions(path, c.file);
        fs::permissions(folder, c.folder);
        auto openAsPlayer = [&] {
            // The group goes first: once the user is no longer root, the process may not change
            // its group. Exit code 10 keeps a failure here apart from a failed check, which gives
            // 1.
            if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(10);
            auto store = PrefStore::open(path, fixedStamp("T"));
            const bool ok = !store->onDisk() && store->getInt("a") == c.value && store->notice() == c.notice;
            store->setInt("b", 2);  // the game goes on in memory
            // _exit runs no destructors, so the store is closed by hand. The checks on the files
            // that follow then cover closing as well.
            store.reset();
            _exit(ok && fs::exists(path) && !fs::exists(path + ".broken-T") ? 0 : 1);
        };
        // The lambda runs in a child process, so giving up root leaves the test process unchanged.
        // The last argument is a pattern that the child's error output must match, which means the
        // notice has to name the file.
        EXPECT_EXIT(openAsPlayer(), ::testing::ExitedWithCode(0), "prefs.db");
        // The folder becomes writable again before the save is reopened, because SQLite needs to
        // create side files beside it.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(PrefStore::open(path)->getInt("a"), 1) << "the save is whole once it may be used again";
    }
}

// A broken file in a folder the game may not change: nothing can be moved
// or created, so the game runs on memory. As root, again from a child that
// has become "nobody".
TEST(PrefStore, BrokenFileThatCannotBeMovedLeavesMemoryOnly) {
    prefs_test::TempDir dir;
    const std::string folder = dir.file("locked");
    const std::string path = folder + "/prefs.db";
    fs::create_directories(folder);
    writeFile(path, "junk");
    // Read and enter, but no write: renaming or creating an entry needs write permission on the
    // folder, whatever the mode of the file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const bool root = geteuid() == 0;
    auto openAsPlayer = [&] {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        auto store = PrefStore::open(path, fixedStamp("T"));
        store->setInt("still works", 1);
        // flush reports success although nothing goes to disk: a store that lives in memory has no
        // failed write to report.
        bool ok = !store->onDisk() && store->getInt("still works") == 1 && store->flush();
        store.reset();
        _exit(ok && fs::exists(path) ? 0 : 1);
    };
    // The pattern demands both reasons in this order, first why the file is unusable and then why
    // it stays where it is, ending in the fallback to memory.
    EXPECT_EXIT(openAsPlayer(), ::testing::ExitedWithCode(0),
                "prefs.db cannot be used .* and cannot be moved aside .*memory only");
    fs::permissions(folder, fs::perms::owner_all);
}

// A second broken file on the same stamp does not overwrite the first.
TEST(PrefStore, BrokenFileNamesNeverCollide) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    for (int i = 0; i < 2; ++i) {
        writeFile(path, "junk " + std::to_string(i));
        // The store is a temporary that closes at the end of the statement. The second round can
        // therefore overwrite its fresh database with junk and force another move under the stamp
        // "T".
        EXPECT_TRUE(PrefStore::open(path, fixedStamp("T"))->onDisk());
    }
    EXPECT_TRUE(fs::exists(path + ".broken-T"));
    EXPECT_TRUE(fs::exists(path + ".broken-T-2"));
}

// A database locked by another process is fine, just busy: it must never be
// moved aside. The store runs in memory for the session instead.
TEST(PrefStore, LockedDatabaseIsLeftAlone) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    { PrefStore::open(path)->setInt("precious", 42); }

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode,
    // set before the first access, shuts them out completely.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        engine::LogCapture capture;
        PrefStoreOptions options = fixedStamp("T");
        // Keeps the test short: the lock is held for the whole block, so waiting longer could not
        // help.
        options.lockWait = std::chrono::milliseconds(50);
        auto store = PrefStore::open(path, options);
        EXPECT_FALSE(store->onDisk());
        EXPECT_TRUE(capture.contains("memory only"));
        store->setInt("session", 1);
        EXPECT_TRUE(store->flush());
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // Ending the transaction is not enough in exclusive locking mode; closing the connection gives
    // up the lock, and the store below can open the file.
    sqlite3_close(holder);

    EXPECT_FALSE(fs::exists(path + ".broken-T"));
    auto store = PrefStore::open(path);
    EXPECT_EQ(store->getInt("precious"), 42);
}

TEST(PrefStore, BadRowsAreSkippedAndTheRestLoads) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    {
        // Opening and closing a store first creates the prefs table that the raw inserts need.
        auto store = PrefStore::open(path);
        store->setInt("good", 1);
    }
    // The columns are key, kind and value. Each row breaks one rule: an unknown kind, or a value
    // that doesn't fit kind 0 (integer) or 2 (string). 4294967296 is 2 to the power 32 and would
    // turn into 0 if it were cut to 32 bits.
    rawExec(path,
            "INSERT INTO prefs VALUES('kind 9', 9, 1);"
            "INSERT INTO prefs VALUES('int as text', 0, 'x');"
            "INSERT INTO prefs VALUES('int too big', 0, 4294967296);"
            "INSERT INTO prefs VALUES('string as int', 2, 5);");
    engine::LogCapture capture;
    auto store = PrefStore::open(path);
    EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
    for (const char* key : {"kind 9", "int as text", "int too big", "string as int"})
        EXPECT_TRUE(capture.contains(std::string("\"") + key + "\"")) << key;
    EXPECT_FALSE(fs::exists(path + ".broken")) << "a bad row does not condemn the file";
}

TEST(PrefStore, FailedWritesAreKeptAndRetried) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    // Shared between the test and the callback, and atomic so that it may be flipped while another
    // thread commits.
    auto failing = std::make_shared<std::atomic<bool>>(false);
    PrefStoreOptions options;
    options.firstRetry = std::chrono::milliseconds(1);
    options.failCommit = [failing] { return failing->load(); };
    {
        // Declared before the store and so destroyed after it; lines logged while the store closes
        // are still captured.
        engine::LogCapture capture;
        auto store = PrefStore::open(path, options);
        store->setInt("before", 1);
        ASSERT_TRUE(store->flush());

        failing->store(true);
        // One change belongs to an ended frame, and a newer value and a deletion follow outside
        // it. All of them must survive the failed flush, with 3 replacing 2.
        store->setInt("during", 2);
        store->endFrame();
        store->setInt("during", 3);
        store->deleteKey("before");
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(capture.contains("could not write"));
        EXPECT_TRUE(capture.contains(path));
        EXPECT_EQ(store->getInt("during"), 3) << "the game keeps running on memory";

        failing->store(false);
        store->setInt("after", 4);
        // A single successful flush has to deliver the changes held back earlier together with
        // "after".
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(capture.contains("works again"));
    }
    auto store = PrefStore::open(path);
    // "before" was on disk before the failures began, so its absence shows that the deletion was
    // retried too.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"after", "during"}));
    EXPECT_EQ(store->getInt("during"), 3);
}

// While the writer is stuck in a commit, frames keep ending without waiting
// and are folded into one commit once it returns.
TEST(PrefStore, MainThreadNeverWaitsForASlowDisk) {
    prefs_test::TempDir dir;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> commits{0};
    PrefStoreOptions options;
    // Captures the locals by reference. They are declared before the store, so they outlive it and
    // its last commit.
    options.failCommit = [&] {
        if (commits++ == 0) released.wait();  // the first commit hangs like a slow disk
        return false;
    };
    auto store = PrefStore::open(dir.file("prefs.db"), options);
    // 201 rounds, n from 0 to 200, each adding a key of its own. Together with "frame" that makes
    // the 202 keys counted after reopening.
    for (int n = 0; n <= 200; ++n) {
        store->setInt("frame", n);
        store->setInt("k" + std::to_string(n), n);
        store->endFrame();
    }
    // If endFrame waited for the commit, the loop would never finish, since the commit is released
    // below it.
    EXPECT_EQ(store->getInt("frame"), 200);  // reached while the writer is still stuck
    release.set_value();
    EXPECT_TRUE(store->flush());
    // One commit for the call that hung, and one for everything gathered in the meantime.
    EXPECT_LE(commits.load(), 2);
    // Closes the old store first. In the assignment alone, the new one would be opened while the
    // old one still held the file.
    store.reset();

    store = PrefStore::open(dir.file("prefs.db"));
    EXPECT_EQ(store->keys().size(), 202u);
    EXPECT_EQ(store->getInt("frame"), 200);
}

TEST(PrefStore, SnapshotCopiesTheCommittedStoreAndLoadsBack) {
    prefs_test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    auto store = PrefStore::open(path, fixedStamp());
    store->setInt("day", 1);
    store->setString("LangName", "fr_FR");
    // Not even ended: snapshot flushes first.
    const std::string shot = store->snapshot(dir.file("backups"));
    // A folder was given, and it did not exist yet: the name inside it is built from "prefs-", the
    // stamp and ".db".
    EXPECT_EQ(shot, dir.file("backups/prefs-2026-12-23T01-20-00.db"));
    ASSERT_TRUE(fs::exists(shot));
    // The snapshot is complete in one file, with no log beside it that would have to be copied
    // along.
    EXPECT_FALSE(fs::exists(shot + "-wal"));
    EXPECT_FALSE(fs::exists(shot + ".part"));

    // Changed and flushed after the snapshot, so a copy still tied to the live database would show
    // 2.
    store->setInt("day", 2);
    store->setInt("new", 1);
    store->flush();
    {
        auto copy = PrefStore::open(shot);
        EXPECT_EQ(copy->getInt("day"), 1);
        EXPECT_FALSE(copy->hasKey("new"));
    }
    ASSERT_TRUE(store->loadSnapshot(shot));
    EXPECT_EQ(store->getInt("day"), 1);
    // Loading replaces the whole store; merging the snapshot in would have kept "new".
    EXPECT_FALSE(store->hasKey("new"));
    store.reset();
    store = PrefStore::open(path);
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"LangName", "day"}));

    // An explicit file name is used as given.
    EXPECT_EQ(store->snapshot(dir.file("exact.db")), dir.file("exact.db"));
}

TEST(PrefStore, SnapshotOfAnInMemoryStoreAndFailures) {
    prefs_test::TempDir dir;
    auto memory = PrefStore::openInMemory(fixedStamp("S"));
    memory->setFloat("volume", 0.5f);
    const std::string shot = memory->snapshot(dir.path().string());
    ASSERT_EQ(shot, dir.file("prefs-S.db"));
    // The values come from memory, but the snapshot is an ordinary database that a store can open.
    EXPECT_EQ(PrefStore::open(shot)->getFloat("volume"), 0.5f);

    engine::LogCapture capture;
    // A plain file where a folder would be needed, so "plain/sub" can't be created. snapshot
    // answers with an empty path and logs the one it was given.
    writeFile(dir.file("plain"), "x");
    EXPECT_EQ(memory->snapshot(dir.file("plain/sub")), "");
    EXPECT_TRUE(capture.contains("plain/sub"));

    capture.clear();
    writeFile(dir.file("junk.db"), "not a database");
    EXPECT_FALSE(memory->loadSnapshot(dir.file("junk.db")));
    EXPECT_FALSE(memory->loadSnapshot(dir.file("missing.db")));
    // One line for each of the two failed loads, the junk file and the missing one; the earlier
    // lines were cleared.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(memory->getFloat("volume"), 0.5f) << "a failed load leaves the store alone";
    EXPECT_TRUE(fs::exists(dir.file("junk.db"))) << "a snapshot is never moved aside";
}

TEST(PrefStore, DefaultPathFollowsTheEnvironment) {
    prefs_test::TempDir dir;
    // Restores an environment variable when the test ends.
    struct SavedEnv {
        std::string name;
        // Empty when the variable was unset, which differs from set to "". The destructor needs
        // this to choose between setenv and unsetenv. The text is copied because setenv may
        // invalidate the pointer from getenv.
        std::optional<std::string> value;
        explicit SavedEnv(std::string n) : name(std::move(n)) {
            if (const char* v = std::getenv(name.c_str())) value = v;
        }
        ~SavedEnv() {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    } savedPrefs("TAVELLE_PREFS"), savedData("XDG_DATA_HOME");
    setenv("TAVELLE_PREFS", dir.file("custom.db").c_str(), 1);
    EXPECT_EQ(engine::defaultPrefsPath(), dir.file("custom.db"));
    // An empty value counts as not set, so the path falls back to the data folder.
    setenv("TAVELLE_PREFS", "", 1);
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);  // SDL creates its folder there
    std::string path = engine::defaultPrefsPath();
    // "prefs.db" has 8 characters. The size is tested first, as subtracting 8 from a shorter
    // length would wrap around.
    EXPECT_TRUE(path.size() > 8 && path.compare(path.size() - 8, 8, "prefs.db") == 0) << path;
    EXPECT_EQ(path.rfind(dir.path().string(), 0), 0u) << path;
}

TEST(PrefStore, MissingFolderIsCreated) {
    prefs_test::TempDir dir;
    // Neither "a" nor "a/b" exists, so more than one level has to be created.
    const std::string path = dir.file("a/b/prefs.db");
    { PrefStore::open(path)->setInt("x", 1); }
    EXPECT_EQ(PrefStore::open(path)->getInt("x"), 1);
}

}  // namespace
