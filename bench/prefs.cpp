// Preference store throughput and main-thread latency against raw SQLite.
//
// Both write `range(0)` keys per frame and commit one transaction per frame
// (WAL, synchronous=FULL). PrefStore does the commit on its writer thread, so
// the main thread only pays for the map update and the hand-over; the raw
// case commits on the calling thread. Counters:
//   items_per_second  set calls per second on the main thread (real time)
//   worst_call_us     slowest single set/endFrame (or upsert/COMMIT) call
//   durable_sets/s    sets per second including the final wait for the disk
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"
#include "engine/prefs/pref_store.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string benchPath(const char* name) {
    auto path = std::filesystem::temp_directory_path() /
                ("tavelle-bench-" + std::to_string(getpid()) + "-" + name + ".db");
    engine::removeStoreFiles(path.string());
    return path.string();
}

void removeDb(const std::string& path) { engine::removeStoreFiles(path); }

// A game-like working set: a few hundred keys written over and over.
const std::vector<std::string>& benchKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < 500; ++i) k.push_back("ingredient" + std::to_string(i) + "Count");
        return k;
    }();
    return keys;
}

void BM_PrefStoreSet(benchmark::State& state) {
    const int perFrame = int(state.range(0));
    const std::string path = benchPath("store");
    const auto& keys = benchKeys();
    int64_t sets = 0;
    Clock::duration worst{};
    Clock::time_point start;
    {
        auto store = engine::PrefStore::open(path);
        start = Clock::now();
        int inFrame = 0;
        for (auto _ : state) {
            auto t0 = Clock::now();
            store->setInt(keys[size_t(sets) % keys.size()], int(sets));
            if (++inFrame == perFrame) {
                store->endFrame();
                inFrame = 0;
            }
            worst = std::max(worst, Clock::now() - t0);
            ++sets;
        }
        store->flush();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetItemsProcessed(sets);
    state.counters["worst_call_us"] = std::chrono::duration<double, std::micro>(worst).count();
    state.counters["durable_sets/s"] = double(sets) / seconds;
    removeDb(path);
}

void BM_RawSqliteUpsert(benchmark::State& state) {
    const int perFrame = int(state.range(0));
    const std::string path = benchPath("raw");
    const auto& keys = benchKeys();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, 0, ?2)"
                       " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    int64_t sets = 0;
    Clock::duration worst{};
    const auto start = Clock::now();
    int inFrame = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (inFrame == 0) sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        const std::string& key = keys[size_t(sets) % keys.size()];
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, int(sets));
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        if (++inFrame == perFrame) {
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            inFrame = 0;
        }
        worst = std::max(worst, Clock::now() - t0);
        ++sets;
    }
    if (inFrame) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(sets);
    state.counters["worst_call_us"] = std::chrono::duration<double, std::micro>(worst).count();
    state.counters["durable_sets/s"] = double(sets) / seconds;
    removeDb(path);
}

// 1: a key per frame (the usual game frame); 20: a busy frame; 500: a wipe and re-seed.
// Real time, since the raw case spends most of it waiting for fsync.
BENCHMARK(BM_PrefStoreSet)->Arg(1)->Arg(20)->Arg(500)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteUpsert)->Arg(1)->Arg(20)->Arg(500)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
