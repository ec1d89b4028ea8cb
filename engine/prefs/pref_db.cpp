/*
 * Keeps typed preferences as rows of one SQLite table and opens, checks, reads, writes and copies
 * such files. The normal ways to open a store meet in openWith(), which has the file checked
 * before its table is touched and reports whether a failure means damage or only a file that is
 * unusable for now. Writable stores then hold two prepared statements, which commit() uses to
 * apply a batch in one transaction. Salvage skips the checks and reads what it can, while copies
 * and new files are built under a ".part" name and renamed at the end.
 */
#include "engine/prefs/pref_db.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_files.h"

namespace engine {
namespace {

// Runs `sql` and returns the first column of its first row as text ("" when
// there is no row); false with `reason` on error.
bool queryText(sqlite3* db, const char* sql, std::string& result, std::string& reason, int& code) {
    // `code` goes back to the caller beside the text, so that it can decide whether the failure
    // means damage.
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // The text belongs to the statement, so it is copied before the finalize below; a NULL
            // column counts as "".
            result = text ? reinterpret_cast<const char*>(text) : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            result.clear();
            code = SQLITE_OK;
        }
    }
    // The message is taken before finalizing, while the connection still describes this failure.
    if (code != SQLITE_OK) reason = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return code == SQLITE_OK;
}

// Whether an SQLite result code says the file itself is at fault, as opposed
// to a condition that leaves a good file unusable for now: no permission, a
// read-only file or folder, a full disk, a lock, an I/O error.
bool isDamageCode(int code) {
    // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT, so
    // the detailed variants are recognised too.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_SCHEMA:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// "file:" URI of `path` for SQLite, with the characters a URI gives a
// meaning escaped.
std::string fileUri(const std::string& path, const char* query) {
    // For example "a#b.db" with "immutable=1" gives "file:a%23b.db?immutable=1"; unescaped, the
    // "#" would cut the path short.
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            // Room for "%", two hex digits and the terminator. `c` is unsigned, so a byte such as
            // 0xC3 prints as two digits.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        } else {
            uri += char(c);
        }
    }
    return uri + "?" + query;
}

std::string keyForLog(const std::string& key) { return printablePrefValue(PrefValue(key)); }

}  // namespace

// The statements go before the connection they belong to. Each pointer may be null, as in a store
// opened for reading, and SQLite accepts that.
PrefDb::~PrefDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close_v2(db_);
}

int PrefDb::lastCode() const { return sqlite3_extended_errcode(db_); }

int PrefDb::lastErrno() const { return sqlite3_system_errno(db_); }

std::string PrefDb::errorText() const {
    return std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(sqlite3_extended_errcode(db_)) + ")";
}

// For statements whose rows do not matter. SQLite allocates the message, so it is freed here after
// being copied into `reason`.
bool PrefDb::exec(const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    reason = std::string(sql) + ": " + (message ? message : "unknown error") + " (code " +
             std::to_string(sqlite3_extended_errcode(db_)) + ")";
    sqlite3_free(message);
    return false;
}

// Opens the game's own store and creates it when it is missing. An existing file of zero bytes is
// reported as damaged instead of being filled.
std::unique_ptr<PrefDb> PrefDb::open(const std::string& path, OpenError& error, int lockWaitMs,
                                     bool fullSync) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A store the game wrote is never empty: an empty file holds no game, and
    // taking it over would hide whatever put it there.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) {
        error = {"the file is empty", true};
        return nullptr;
    }
    return openWith(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Mode::Store, fullSync, lockWaitMs,
                    error);
}

// Never creates a file, so a mistyped path fails. The journal and sync settings are left as they
// are, but the table and the statements are prepared, so commit() works.
std::unique_ptr<PrefDb> PrefDb::openExisting(const std::string& path, OpenError& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = {"no such file", false};
        return nullptr;
    }
    return openWith(path, path, SQLITE_OPEN_READWRITE, Mode::Existing, true, 2000, error);
}

std::unique_ptr<PrefDb> PrefDb::openReadOnly(const std::string& path, OpenError& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = {"no such file", false};
        return nullptr;
    }
    std::unique_ptr<PrefDb> db = openWith(path, path, SQLITE_OPEN_READONLY, Mode::ReadOnly, true, 2000,
                                          error);
    // A verdict of damage is final; only a file that could not be used gets the second attempt.
    if (db || error.damaged) return db;
    // Where SQLite cannot even keep its lock and index files beside the
    // store (a read-only folder or file system), the file is read as it lies.
    OpenError second;
    // "immutable=1" makes SQLite skip locking and ignore a WAL beside the file, so changes that
    // are still only in the WAL are not seen.
    db = openWith(path, fileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, Mode::ReadOnly,
                  true, 2000, second);
    // If the second attempt fails without finding damage, the first error stays, since it tells
    // why the normal way did not work. On success this clears it.
    if (db || second.damaged) error = second;
    return db;
}

// Goes around openWith() because its integrity check would turn away the very files this is for.
// The result may be partial or empty, and no error is reported.
std::map<std::string, PrefValue> PrefDb::salvage(const std::string& path) {
    std::map<std::string, PrefValue> rows;
    sqlite3* raw = nullptr;
    const std::string uri = fileUri(path, "immutable=1");
    const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is given an owner
    // before the code is tested.
    std::unique_ptr<PrefDb> db(new PrefDb(raw, path));
    if (code != SQLITE_OK) return rows;
    // In key order up to the first damaged page, then from the end back to
    // the last one: what lies between is lost.
    std::string ignored;
    (void)db->readRows("SELECT key, kind, value FROM prefs", rows, ignored);
    (void)db->readRows("SELECT key, kind, value FROM prefs ORDER BY key DESC", rows, ignored);
    // If the page with keys "m" to "p" is damaged, the first pass can bring keys up to "l" and the
    // second those from the end back to "q". A key met twice is simply assigned again.
    return rows;
}

// `path` is used for file checks and log lines, `uri` is what SQLite opens; they differ only for
// the immutable attempt.
std::unique_ptr<PrefDb> PrefDb::openWith(const std::string& path, const std::string& uri, int flags,
                                         Mode mode, bool fullSync, int lockWaitMs, OpenError& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = {"it is a directory", true};
        return nullptr;
    }
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
    std::unique_ptr<PrefDb> db(new PrefDb(raw, path));  // closes `raw` on every path out
    if (code != SQLITE_OK) {
        // A path where nothing exists cannot be damaged, whatever the code says.
        bool exists = std::filesystem::exists(path, ec);
        // `raw` is null when SQLite could not even allocate a connection; the text then comes from
        // the code alone.
        error = {std::string("cannot open: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)),
                 exists && isDamageCode(code), raw ? sqlite3_extended_errcode(raw) : code,
                 raw ? sqlite3_system_errno(raw) : 0};
        return nullptr;
    }
    // From here on result codes carry their detail, which is why isDamageCode() masks them.
    sqlite3_extended_result_codes(raw, 1);
    // Another process of the game holding a lock briefly should not count as a failure.
    sqlite3_busy_timeout(raw, lockWaitMs);
    if (!db->checkAndPrepare(mode, fullSync, error)) {
        // SQLite's integrity report has one problem per line; the log wants one line.
        for (char& c : error.reason)
            if (c == '\n') c = ' ';
        return nullptr;
    }
    return db;
}

// True means "do not use this file": it belongs to another program, or its schema could not be
// read. False means an empty database or a matching prefs table, and `hasTable_` records which.
bool PrefDb::isForeign(OpenError& error) {
    // Reading the schema is the first read of the file, so garbage fails here.
    sqlite3_stmt* stmt = nullptr;
    // Leaves out SQLite's internal tables. The underscore is escaped because LIKE lets a bare one
    // match any character, which would also hide a table named "sqliteXdata".
    int code = sqlite3_prepare_v2(db_,
                                  "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name "
                                  "NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                  -1, &stmt, nullptr);
    std::vector<std::string> tables;
    if (code == SQLITE_OK)
        while ((code = sqlite3_step(stmt)) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    // Reached both when the prepare failed and when the loop broke off early; only SQLITE_DONE
    // means the list of names is complete.
    if (code != SQLITE_DONE) {
        error = {"reading the schema: " + errorText(), isDamageCode(sqlite3_extended_errcode(db_)),
                 sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)};
        return true;
    }
    for (const std::string& name : tables) {
        if (name != "prefs") {
            error = {"another program's database (it holds a table \"" + name + "\")", true};
            return true;
        }
    }
    // No tables at all is a new database, which is acceptable; `hasTable_` stays false.
    if (tables.empty()) return false;
    std::vector<std::string> columns;
    stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs')", -1, &stmt, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    // Names and order must both match. If the column query fails, the list is empty or short and
    // the file is refused as well.
    if (columns != std::vector<std::string>{"key", "kind", "value"}) {
        error = {"another program's database (its prefs table has other columns)", true};
        return true;
    }
    hasTable_ = true;
    return false;
}

// The order counts: first whose file it is, then the settings, then the integrity check, and only
// then the table and the statements. Each failure says whether the file is at fault.
bool PrefDb::checkAndPrepare(Mode mode, bool fullSync, OpenError& error) {
    std::string value;
    int code = SQLITE_OK;
    auto fail = [&](std::string reason, bool damaged) {
        error = {std::move(reason), damaged, sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)};
        return false;
    };

    // Nothing is changed before the file is known to be a store: another
    // program's database is moved aside as it is.
    if (isForeign(error)) return false;
    if (mode == Mode::Store) {
        // SQLite may open a write-protected file for reading even when writing was asked for, so
        // success in opening does not prove that commits will work.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            error = {"the file can only be read", false, SQLITE_READONLY, sqlite3_system_errno(db_)};
            return false;
        }
        // A refused switch can come back as the old mode without an error, so the mode in force is
        // read and compared below.
        if (!queryText(db_, "PRAGMA journal_mode=WAL", value, error.reason, code))
            return fail(error.reason, isDamageCode(code));
        if (!queryText(db_, "PRAGMA journal_mode", value, error.reason, code))
            return fail(error.reason, isDamageCode(code));
        // A file system without the shared memory WAL needs refuses it; the
        // file itself is fine, so it must not be moved aside.
        if (value != "wal") return fail("journal mode is \"" + value + "\" instead of \"wal\"", false);
        // In WAL mode FULL syncs at every commit, while NORMAL may lose the latest commits on a
        // power cut but keeps the database consistent.
        const char* sync = fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
        const char* expected = fullSync ? "2" : "1";
        if (!queryText(db_, sync, value, error.reason, code)) return fail(error.reason, isDamageCode(code));
        if (!queryText(db_, "PRAGMA synchronous", value, error.reason, code))
            return fail(error.reason, isDamageCode(code));
        if (value != expected) return fail("synchronous is " + value + " instead of " + expected, false);
    }
    // The argument stops the check at the first problem, as one is enough to reject the file. A
    // sound database answers with the single row "ok".
    if (!queryText(db_, "PRAGMA integrity_check(1)", value, error.reason, code))
        return fail(error.reason, isDamageCode(code));
    if (value != "ok") return fail("integrity check failed: " + value, true);
    // Leaves before anything is written. `upsert_` stays null, which is how commit() knows to
    // refuse.
    if (mode == Mode::ReadOnly) return true;

    std::string reason;
    // Does nothing when the table exists. `value` has no declared type, so SQLite keeps integers,
    // floats, text and NULL as they were bound, and readRows() can check the type against `kind`.
    if (!exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
              " WITHOUT ROWID",
              reason))
        return fail(reason, isDamageCode(sqlite3_extended_errcode(db_)));
    hasTable_ = true;

    // A key that exists has its kind and value replaced together, so a key can change from one
    // type to another.
    const char* upsertSql =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    // Prepared once and reused for every change in every commit; the destructor frees them.
    if (sqlite3_prepare_v3(db_, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                           nullptr) != SQLITE_OK)
        return fail("the prefs table has an unexpected shape: " + errorText(), true);
    return true;
}

// Adds to `out` without clearing it; a key already there is overwritten by the stored value.
bool PrefDb::loadAll(std::map<std::string, PrefValue>& out, std::string& reason) {
    if (!hasTable_) return true;  // a store opened for reading before its first write
    return readRows("SELECT key, kind, value FROM prefs", out, reason);
}

// A row that does not fit its kind is logged and skipped without failing the read. False means
// SQLite itself failed; rows read before that stay in `out`, which salvage() relies on.
bool PrefDb::readRows(const char* sql, std::map<std::string, PrefValue>& out, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        reason = "cannot read the prefs table: " + errorText();
        return false;
    }
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Built from the byte count, so a key with a zero byte inside keeps its full length.
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(stmt, 0)));
        int kind = sqlite3_column_int(stmt, 1);
        // Taken before the value is fetched, because a conversion by SQLite can change the type it
        // reports.
        int type = sqlite3_column_type(stmt, 2);
        auto skip = [&](const std::string& why) {
            log("prefs: " + path_ + ": skipping key " + keyForLog(key) + ": " + why);
        };
        if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || kind < 0 || kind > 2) {
            skip("unknown kind");
            continue;
        }
        switch (static_cast<PrefKind>(kind)) {
            case PrefKind::Int: {
                // Read as 64 bits so that the range can be checked: 2147483648 is skipped instead
                // of wrapping to -2147483648.
                sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
                    v > std::numeric_limits<int32_t>::max()) {
                    skip("value is not a 32-bit integer");
                    // Inside the switch, continue moves the outer loop on to the next row.
                    continue;
                }
                out.insert_or_assign(std::move(key), PrefValue(int32_t(v)));
                break;
            }
            case PrefKind::Float:
                // The counterpart of commit(), which stores NaN as NULL.
                if (type == SQLITE_NULL) {
                    out.insert_or_assign(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
                } else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                    out.insert_or_assign(std::move(key), PrefValue(float(sqlite3_column_double(stmt, 2))));
                } else {
                    skip("value is not a number");
                    continue;
                }
                break;
            case PrefKind::String: {
                if (type != SQLITE_TEXT) {
                    skip("value is not text");
                    continue;
                }
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                out.insert_or_assign(
                    std::move(key),
                    PrefValue(std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, 2)))));
                break;
            }
        }
    }
    // The loop also ends on an error such as a damaged page, so the last code decides whether the
    // read was complete.
    if (code != SQLITE_DONE) reason = "reading the prefs table failed: " + errorText();
    sqlite3_finalize(stmt);
    return code == SQLITE_DONE;
}

// Applies the whole batch or nothing. After a failure `reason` holds the first error and the table
// is as it was before.
bool PrefDb::commit(const PrefBatch& batch, std::string& reason) {
    if (!upsert_) {
        reason = "the store is open for reading only";
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so waiting for another process happens here and
    // not halfway through the batch.
    if (!exec("BEGIN IMMEDIATE", reason)) return false;
    bool ok = true;
    // The wipe comes first, so the changes of the same batch survive it.
    if (batch.clearAll) ok = exec("DELETE FROM prefs", reason);
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const std::string& key = it->first;
        // A change without a value deletes its key; deleting a key that is not stored still counts
        // as success.
        sqlite3_stmt* stmt = it->second ? upsert_ : erase_;
        sqlite3_reset(stmt);
        // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. The text lives in the
        // batch, which must not change until the step is done.
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (it->second) {
            const PrefValue& value = *it->second;
            sqlite3_bind_int(stmt, 2, int(kindOf(value)));
            if (const int32_t* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                if (std::isnan(*f)) sqlite3_bind_null(stmt, 3);  // SQLite would store NULL anyway
                else sqlite3_bind_double(stmt, 3, double(*f));
            } else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_text(stmt, 3, s.data(), int(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            reason = "writing key " + keyForLog(key) + ": " + errorText();
            ok = false;
        }
        // Ends the statement before COMMIT and makes it usable for the next key; clearing the
        // bindings drops the pointers into the batch.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = exec("COMMIT", reason);
    // Some errors, such as a full disk, make SQLite roll back by itself. Autocommit is then on
    // again and a second ROLLBACK would only fail.
    if (!ok && !sqlite3_get_autocommit(db_)) {
        // Kept apart so that a failing rollback does not replace the error that caused it.
        std::string ignored;
        exec("ROLLBACK", ignored);
    }
    return ok;
}

// Copies the open database through SQLite's backup interface, so commits that are still in the WAL
// are included. The target is touched only by the final rename.
bool PrefDb::copyTo(const std::string& target, std::string& reason) {
    const std::string temp = target + ".part";
    // Clears what an interrupted earlier copy may have left under the same name.
    removeStoreFiles(temp);
    sqlite3* dest = nullptr;
    int code = sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
        if (backup) {
            // -1 copies all pages in one call, so the copy shows a single state of the store.
            code = sqlite3_backup_step(backup, -1);
            if (code == SQLITE_DONE) code = SQLITE_OK;
            // Must be called even after a failed step, as it frees the backup. Its code counts
            // only when the step reported no error of its own.
            int finish = sqlite3_backup_finish(backup);
            if (code == SQLITE_OK) code = finish;
        } else {
            // When the backup cannot start, SQLite leaves the error on the destination connection.
            code = sqlite3_errcode(dest);
        }
    }
    // A copy is a plain file on its own: no WAL beside it.
    if (code == SQLITE_OK) code = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        reason = std::string("copying to ") + temp + ": " +
                 (dest ? sqlite3_errmsg(dest) : sqlite3_errstr(code));
    // After the message has been read and before the rename, so the file is no longer open when it
    // gets its final name.
    sqlite3_close_v2(dest);
    if (code != SQLITE_OK) {
        removeStoreFiles(temp);
        return false;
    }
    std::error_code ec;
    // The temporary file lies in the same folder as the target, so this is a plain rename that
    // replaces an older copy.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        reason = "renaming " + temp + " to " + target + ": " + ec.message();
        removeStoreFiles(temp);
        return false;
    }
    return true;
}

// Builds a new store holding exactly `values`, using the same open and commit steps as the live
// store. Like copyTo(), it leaves an existing target alone until the new file is complete.
bool PrefDb::writeFile(const std::string& target, const std::map<std::string, PrefValue>& values,
                       std::string& reason) {
    const std::string temp = target + ".part";
    removeStoreFiles(temp);
    bool ok = false;
    {
        // This block ends before the rename so that the connection is closed first.
        OpenError error;
        std::unique_ptr<PrefDb> db = open(temp, error);
        if (!db) {
            reason = "creating " + temp + ": " + error.reason;
        } else {
            PrefBatch batch;
            for (const auto& [key, value] : values) batch.changes.emplace(key, value);
            // Leaving WAL mode folds the log into the main file, so renaming that one file moves
            // everything.
            ok = db->commit(batch, reason) && db->exec("PRAGMA journal_mode=DELETE", reason);
        }
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            reason = "renaming " + temp + " to " + target + ": " + ec.message();
            ok = false;
        }
    }
    // Covers a failed open, commit or rename alike, so no partial file stays behind under the
    // temporary name.
    if (!ok) removeStoreFiles(temp);
    return ok;
}

}  // namespace engine
