#pragma once
// The persistent key-value preference store: 32-bit integers, 32-bit floats
// and strings under exact, case-sensitive keys.
//
// Reads and writes are served from memory on the main thread. At the end of
// every frame, endFrame() hands that frame's changes to a writer thread which
// commits them as one SQLite transaction, so the main thread never waits for
// the disk and a crash loses at most the last frames, always whole frames.
// flush() commits everything now and waits (going to the background, quit).
//
// A store is used from one thread (the main thread); only the writer inside
// it runs elsewhere.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_files.h"  // defaultPrefsPath()
#include "engine/prefs/pref_value.h"

namespace engine {

class PrefWriter;

struct PrefStoreOptions {
    // Date stamp for snapshot and broken-file names; local time by default.
    std::function<std::string()> timestamp;
    // Pause before retrying a failed write; doubles up to maxRetry.
    std::chrono::milliseconds firstRetry{50};
    std::chrono::milliseconds maxRetry{5000};
    // How long opening waits for a lock held by another process.
    std::chrono::milliseconds lockWait{2000};
    // Test seam: called on the writer thread before each commit; true makes
    // the commit fail as a disk error would.
    std::function<bool()> failCommit;
    // Test seam: false commits without a sync each time (synchronous=NORMAL),
    // for the power-loss test's control run.
    bool syncCommits = true;
    // Development: open the save exactly as a read-only file is opened (read,
    // played on, never written, the ReadOnly notice), also where file modes
    // stop nobody (a run as root).
    bool readOnly = false;
};

// What the player should be told about the save, if anything.
enum class StoreNotice {
    None,
    MovedAside,   // the file was damaged and was moved aside; what could be read was kept
    ReadOnly,     // the save was read but may not be written (read-only file or folder)
    DiskFull,     // the save was read but the disk is full
    NoAccess,     // the save may not be read at all: the game runs without it, the file untouched
    InUse,        // another program holds the save
    CannotWrite,  // the save was read but writing it fails for another reason
};

class PrefStore {
public:
    // Opens the store at `path`, never throwing. Only a damaged file (not a
    // database, corrupt, empty, a directory, another program's database) is
    // moved aside, to "<path>.broken-<stamp>", with one log line; the rows
    // that can still be read from it are kept in the fresh store. A good file
    // that cannot be written (read-only, a read-only folder, a full disk) is
    // loaded all the same and the game runs on it, keeping its changes in
    // memory; one that cannot be read at all (no permission, locked by
    // another process) is left untouched and the store starts empty in
    // memory. Either way notice() says so. ":memory:" gives an in-memory
    // store. Never returns nullptr.
    [[nodiscard]] static std::unique_ptr<PrefStore> open(const std::string& path,
                                                         PrefStoreOptions options = {});
    // A store without any file; endFrame and flush keep everything in memory.
    [[nodiscard]] static std::unique_ptr<PrefStore> openInMemory(PrefStoreOptions options = {});

    // Flushes, then stops the writer.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // An absent key, or a key of another kind (logged once per key), reads as `def`.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    // Storing a kind other than the key holds replaces it (logged once per key).
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    // Every key, sorted by bytes.
    std::vector<std::string> keys() const;

    // The kind a key holds, nullopt when absent.
    std::optional<PrefKind> kindOf(const std::string& key) const;
    // The value as one printable line (see printablePrefValue), "" when absent.
    std::string printableValue(const std::string& key) const;

    // Ends the frame: hands its changes to the writer. Call once per frame.
    void endFrame();
    // Ends the frame and waits until everything is on disk. Returns false
    // (logged by the writer) when a write fails; the changes stay pending
    // and are retried.
    bool flush();

    // Flushes and copies the committed store to a backup file: into the
    // directory `dirOrPath` as "prefs-<stamp>.db", or to `dirOrPath` itself
    // when it ends in ".db". Returns the file's path, or "" (logged).
    std::string snapshot(const std::string& dirOrPath);
    // Replaces every key with the contents of a snapshot file, as one change
    // of the current frame. False (logged, store untouched) when the file
    // cannot be read.
    [[nodiscard]] bool loadSnapshot(const std::string& snapshotPath);

    // The store's file, "" for an in-memory store.
    const std::string& path() const { return path_; }
    bool onDisk() const { return writer_ != nullptr; }

    // What happened to the save when it was opened, or, while commits keep
    // failing, why progress is not being saved; None when all is well.
    StoreNotice notice() const;
    // The file and the system's reason behind notice(), for the log.
    std::string noticeDetail() const;

private:
    PrefStore(std::string path, PrefStoreOptions options);
    const PrefValue* find(const std::string& key, PrefKind kind) const;
    void store(const std::string& key, PrefValue value);
    std::string stamp() const;

    std::string path_;
    PrefStoreOptions options_;
    std::map<std::string, PrefValue> values_;   // the truth, as the game sees it
    PrefBatch frame_;                           // this frame's changes
    uint64_t frameCount_ = 0;                   // frames handed to the writer
    std::unique_ptr<PrefWriter> writer_;        // null: in memory only
    mutable std::set<std::string> kindWarned_;  // keys already logged for a kind mix-up
    StoreNotice notice_ = StoreNotice::None;    // from opening
    std::string noticeDetail_;
};

}  // namespace engine
