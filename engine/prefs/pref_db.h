#pragma once
// One SQLite connection to a preference database: opening with the checks
// that decide whether the file is usable, loading every key, committing a
// batch as one transaction, and copying the database to another file.
//
// The table: prefs(key TEXT PRIMARY KEY, kind INTEGER, value). Integers are
// stored as INTEGER, floats as REAL (NaN, which SQLite cannot hold, as NULL),
// strings as TEXT.
#include <map>
#include <memory>
#include <string>

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefDb {
public:
    ~PrefDb();
    PrefDb(const PrefDb&) = delete;
    PrefDb& operator=(const PrefDb&) = delete;

    // Why an open failed. `damaged` says the file itself is unusable (not a
    // database, corrupt, empty, a directory, another program's database) and
    // may be moved aside; otherwise the file may be perfectly good and must be
    // left alone (no permission, read-only, disk full, locked by another
    // process, I/O error). `code` is SQLite's extended result code and
    // `sysErrno` the system's error number behind it, when known.
    struct OpenError {
        std::string reason;
        bool damaged = false;
        int code = 0;
        int sysErrno = 0;
    };

    // Opens (creating if absent) the database at `path` in WAL mode with
    // synchronous=FULL, both read back and checked, runs an integrity check
    // and makes sure the table exists. On failure returns nullptr and fills
    // `error` (nothing is logged here).
    // `lockWaitMs` is how long to wait for another process's lock.
    // `fullSync` false commits with synchronous=NORMAL instead (no sync per
    // commit): only the power-loss test's control run uses it.
    [[nodiscard]] static std::unique_ptr<PrefDb> open(const std::string& path, OpenError& error,
                                                      int lockWaitMs = 2000, bool fullSync = true);

    // Opens an existing store file for reading only, changing nothing in it
    // or beside it where SQLite allows (a store in a folder the game may not
    // write, a file it may not change, a full disk). Same checks as open;
    // commit always fails on it.
    [[nodiscard]] static std::unique_ptr<PrefDb> openReadOnly(const std::string& path, OpenError& error);

    // Reads whatever rows of a damaged store can still be read, without
    // changing the file; an unreadable file gives none.
    static std::map<std::string, PrefValue> salvage(const std::string& path);

    // Opens an existing file (a snapshot, or a second connection to a live
    // store) without changing its journal settings; same integrity and table
    // checks. A missing file is an error.
    [[nodiscard]] static std::unique_ptr<PrefDb> openExisting(const std::string& path, OpenError& error);

    // Writes `values` into a new database file at `target` (replaced if
    // present), for a store that has no file of its own.
    static bool writeFile(const std::string& target, const std::map<std::string, PrefValue>& values,
                          std::string& reason);

    // Reads every row. Rows that do not hold a valid kind and value are
    // skipped, each with one log line naming the key; returns false only when
    // the table cannot be read at all (reason set).
    [[nodiscard]] bool loadAll(std::map<std::string, PrefValue>& out, std::string& reason);

    // Applies the batch as one transaction; on failure rolls back, leaves the
    // database as it was and sets `reason`.
    bool commit(const PrefBatch& batch, std::string& reason);

    // Copies the whole committed database to `target` (replaced if present)
    // through SQLite's backup API; the file appears only when complete.
    bool copyTo(const std::string& target, std::string& reason);

    const std::string& path() const { return path_; }
    // SQLite's extended result code and the system's error number of the
    // last failed call.
    int lastCode() const;
    int lastErrno() const;

private:
    PrefDb(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    enum class Mode { Store, Existing, ReadOnly };
    static std::unique_ptr<PrefDb> openWith(const std::string& path, const std::string& uri, int flags,
                                            Mode mode, bool fullSync, int lockWaitMs, OpenError& error);
    bool checkAndPrepare(Mode mode, bool fullSync, OpenError& error);
    bool isForeign(OpenError& error);
    // Reads the rows `sql` selects (key, kind, value) into `out`, keeping
    // those read before a failure.
    bool readRows(const char* sql, std::map<std::string, PrefValue>& out, std::string& reason);
    bool exec(const char* sql, std::string& reason);
    std::string errorText() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool hasTable_ = false;  // the prefs table exists (or was created)
    std::string path_;
};

}  // namespace engine
