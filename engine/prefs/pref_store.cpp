#include "engine/prefs/pref_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/pref_db.h"
#include "engine/prefs/pref_files.h"
#include "engine/prefs/pref_writer.h"

namespace engine {
namespace {

std::string quoted(const std::string& key) { return printablePrefValue(PrefValue(key)); }

PrefWriterOptions writerOptions(const PrefStoreOptions& o) {
    return {o.firstRetry, o.maxRetry, o.failCommit};
}

// Makes sure the folder of `path` exists, so a first start creates the file.
void createParentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) log("prefs: cannot create the folder " + parent.string() + ": " + ec.message());
}

// A side file without its database belongs to a store that is gone; SQLite
// would replay it into the new file.
void removeOrphanCompanions(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) return;
    for (const std::string& side : storeSideFiles(path)) {
        if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) continue;
        fs::remove_all(side, ec);
        log("prefs: removed " + side + ", left over without its database");
    }
}

// Opens and loads the database; on failure fills `error`.
std::unique_ptr<PrefDb> openAndLoad(const std::string& path, std::map<std::string, PrefValue>& values,
                                    const PrefStoreOptions& options, PrefDb::OpenError& error) {
    std::unique_ptr<PrefDb> db = PrefDb::open(path, error, int(options.lockWait.count()),
                                              options.syncCommits);
    if (db && !db->loadAll(values, error.reason)) {
        error.damaged = true;
        values.clear();
        db.reset();
    }
    return db;
}

// What a failure to open or write means for the player. `readable`: the
// save's values could be read.
StoreNotice classify(int code, int sysErrno, bool readable) {
    const int primary = code & 0xff;
    if (sysErrno == ENOSPC || primary == SQLITE_FULL) return StoreNotice::DiskFull;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreNotice::InUse;
    const bool denied = sysErrno == EACCES || sysErrno == EPERM || sysErrno == EROFS ||
                        primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
                        primary == SQLITE_CANTOPEN;
    if (!readable) return StoreNotice::NoAccess;
    return denied ? StoreNotice::ReadOnly : StoreNotice::CannotWrite;
}

std::string systemReason(int code, int sysErrno) {
    std::string text = sqlite3_errstr(code);
    if (sysErrno) text += std::string(", ") + std::strerror(sysErrno);
    return text;
}

bool isBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

}  // namespace

PrefStore::PrefStore(std::string path, PrefStoreOptions options)
    : path_(std::move(path)), options_(std::move(options)) {}

// The flush also ends the current frame, so changes made since the last endFrame are handed over
// before the writer is destroyed.
PrefStore::~PrefStore() {
    flush();
    writer_.reset();  // one last attempt if the flush failed
}

std::unique_ptr<PrefStore> PrefStore::openInMemory(PrefStoreOptions options) {
    return std::unique_ptr<PrefStore>(new PrefStore("", std::move(options)));
}

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path, PrefStoreOptions options) {
    if (path == ":memory:" || path.empty()) {
        if (path.empty()) log("prefs: no store path given; keeping preferences in memory only");
        return openInMemory(std::move(options));
    }
    std::unique_ptr<PrefStore> store(new PrefStore(path, std::move(options)));
    PrefDb::OpenError error;
    std::unique_ptr<PrefDb> db;
    if (store->options_.readOnly) {
        // As if opening for writing had been refused: nothing is created,
        // removed or changed on disk.
        error.code = SQLITE_READONLY;
        error.reason = "opened read-only";
    } else {
        createParentFolder(path);
        removeOrphanCompanions(path);
        db = openAndLoad(path, store->values_, store->options_, error);
    }
    std::map<std::string, PrefValue> salvaged;
    if (!db && error.damaged) {
        salvaged = PrefDb::salvage(path);
        std::string moveError;
        std::string aside = moveAsideBroken(path, store->stamp(), moveError);
        const std::string kept = salvaged.empty()
                                     ? ""
                                     : "; " + std::to_string(salvaged.size()) + " values could still be read";
        if (aside.empty()) {
            log("prefs: " + path + " cannot be used (" + error.reason + ") and cannot be moved aside (" +
                moveError + ")" + kept + "; keeping preferences in memory only");
            store->values_ = std::move(salvaged);
            store->notice_ = StoreNotice::CannotWrite;
            store->noticeDetail_ = path + ": " + error.reason + "; " + moveError;
            store->path_.clear();
            return store;
        }
        log("prefs: " + path + " cannot be used (" + error.reason + "); moved it to " + aside + kept +
            " and starting " + (salvaged.empty() ? "with an empty store" : "a fresh store with them"));
        store->notice_ = StoreNotice::MovedAside;
        store->noticeDetail_ = path + ": " + error.reason + "; moved to " + aside;
        db = openAndLoad(path, store->values_, store->options_, error);
        if (db) {
            // The rows read from the damaged file are the fresh store's first frame.
            for (auto& [key, value] : salvaged) store->store(key, std::move(value));
        }
    }
    if (!db && !error.damaged && !error.reason.empty()) {
        // A good file that cannot be opened for writing is read as it is, and
        // the game runs on it; nothing is moved or changed.
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec);
        PrefDb::OpenError readError;
        std::unique_ptr<PrefDb> reader;
        if (exists && !isBusy(error.code)) reader = PrefDb::openReadOnly(path, readError);
        std::string loadError;
        const bool loaded = reader && reader->loadAll(store->values_, loadError);
        if (!loaded) store->values_.clear();
        store->notice_ = classify(error.code, error.sysErrno, loaded || !exists);
        store->noticeDetail_ = path + ": " + error.reason +
                               (error.code ? " (" + systemReason(error.code, error.sysErrno) + ")" : "");
        if (loaded)
            logFailure("prefs: " + path + " can be read but not written (" + error.reason +
                       "); the game runs on it and keeps its changes in memory only");
        else if (exists)
            logFailure("prefs: cannot open " + path + " (" + error.reason +
                       (reader || readError.reason.empty() ? "" : "; reading it: " + readError.reason) +
                       "); it is left as it is and preferences are kept in memory only");
        else
            logFailure("prefs: cannot create " + path + " (" + error.reason +
                       "); keeping preferences in memory only");
        store->path_.clear();
        return store;
    }
    if (!db) {
        if (!error.reason.empty())
            log("prefs: cannot open " + path + " (" + error.reason + "); keeping preferences in memory only");
        store->path_.clear();
        return store;
    }
    try {
        store->writer_ = std::make_unique<PrefWriter>(std::move(db), writerOptions(store->options_));
    } catch (const std::exception& e) {  // the writer thread could not be started
        log("prefs: cannot start the writer for " + path + " (" + e.what() +
            "); keeping preferences in memory only");
        store->path_.clear();
    }
    return store;
}

StoreNotice PrefStore::notice() const {
    if (notice_ != StoreNotice::None && notice_ != StoreNotice::MovedAside) return notice_;
    if (writer_ && writer_->failingCode() != 0)
        return classify(writer_->failingCode(), writer_->failingErrno(), true);
    return notice_;
}

std::string PrefStore::noticeDetail() const {
    if (writer_ && writer_->failingCode() != 0 &&
        (notice_ == StoreNotice::None || notice_ == StoreNotice::MovedAside))
        return path_ + ": writing fails (" + systemReason(writer_->failingCode(), writer_->failingErrno()) +
               ")";
    return noticeDetail_;
}

std::string PrefStore::stamp() const { return options_.timestamp ? options_.timestamp() : localTimestamp(); }

const PrefValue* PrefStore::find(const std::string& key, PrefKind kind) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (engine::kindOf(it->second) != kind) {
        if (kindWarned_.insert(key).second)
            log("prefs: key " + quoted(key) + " holds " + prefKindName(engine::kindOf(it->second)) +
                ", read as " + prefKindName(kind) + "; returning the default");
        return nullptr;
    }
    return &it->second;
}

int PrefStore::getInt(const std::string& key, int def) const {
    const PrefValue* v = find(key, PrefKind::Int);
    return v ? std::get<int32_t>(*v) : def;
}

float PrefStore::getFloat(const std::string& key, float def) const {
    const PrefValue* v = find(key, PrefKind::Float);
    return v ? std::get<float>(*v) : def;
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
    const PrefValue* v = find(key, PrefKind::String);
    return v ? std::get<std::string>(*v) : def;
}

void PrefStore::store(const std::string& key, PrefValue value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second.index() != value.index() && kindWarned_.insert(key).second)
            log("prefs: key " + quoted(key) + " changes from " + prefKindName(engine::kindOf(it->second)) +
                " to " + prefKindName(engine::kindOf(value)));
        it->second = value;
    }
    frame_.changes.insert_or_assign(key, std::move(value));
}

void PrefStore::setInt(const std::string& key, int value) { store(key, PrefValue(int32_t(value))); }
void PrefStore::setFloat(const std::string& key, float value) { store(key, PrefValue(value)); }
void PrefStore::setString(const std::string& key, const std::string& value) { store(key, PrefValue(value)); }

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

// The nullopt replaces a value set earlier in the same frame, so setting and then deleting a key
// submits just the deletion.
void PrefStore::deleteKey(const std::string& key) {
    // A key that is not in memory is not on disk either once pending frames land.
    if (values_.erase(key)) frame_.changes.insert_or_assign(key, std::nullopt);
}

void PrefStore::deleteAll() {
    values_.clear();
    // Earlier changes of this frame are dropped because the wipe is applied before the changes,
    // and they would otherwise come back after it.
    frame_.changes.clear();
    frame_.clearAll = true;
}

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

std::optional<PrefKind> PrefStore::kindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // The qualifier is needed because the member of the same name hides the free function.
    return engine::kindOf(it->second);
}

std::string PrefStore::printableValue(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? "" : printablePrefValue(it->second);
}

void PrefStore::endFrame() {
    // An empty frame gets no number. If two of five frames change something, they become 1 and 2,
    // and flush then waits for 2.
    if (frame_.empty()) return;
    if (!writer_) {
        frame_.clear();  // in memory only: values_ already holds everything
        return;
    }
    frame_.lastFrame = ++frameCount_;
    writer_->submit(std::move(frame_));
    // Moving a batch leaves its clearAll flag as it was, so without this a deleteAll could be
    // submitted again with the next frame.
    frame_.clear();
}

bool PrefStore::flush() {
    endFrame();
    // Without a writer there is nothing to wait for, and the flush counts as successful.
    return !writer_ || writer_->waitCommitted(frameCount_);
}

std::string PrefStore::snapshot(const std::string& dirOrPath) {
    namespace fs = std::filesystem;
    std::string target = dirOrPath;
    // A name such as "backup.db" is used as it stands, while "backups" is taken as a folder and
    // receives a stamped file.
    if (fs::path(dirOrPath).extension() != ".db") {
        std::error_code ec;
        fs::create_directories(dirOrPath, ec);
        if (ec) {
            log("prefs: snapshot: cannot create the folder " + dirOrPath + ": " + ec.message());
            return "";
        }
        target = (fs::path(dirOrPath) / ("prefs-" + stamp() + ".db")).string();
    }

    std::string reason;
    bool ok;
    if (!writer_) {
        // With no file to copy, the snapshot is written from the map, which already includes the
        // changes of the current frame.
        ok = PrefDb::writeFile(target, values_, reason);
    } else if (!flush()) {
        ok = false;
        reason = "the store could not be written to disk";
    } else {
        // A second connection: WAL lets it read the committed state while the writer owns its own.
        PrefDb::OpenError error;
        std::unique_ptr<PrefDb> reader = PrefDb::openExisting(path_, error);
        ok = reader && reader->copyTo(target, reason);
        if (!reader) reason = error.reason;
    }
    if (!ok) {
        log("prefs: snapshot to " + target + " failed: " + reason);
        return "";
    }
    return target;
}

bool PrefStore::loadSnapshot(const std::string& snapshotPath) {
    PrefDb::OpenError error;
    // Loading into a separate map means that a file failing midway leaves the store as it was.
    std::map<std::string, PrefValue> loaded;
    std::unique_ptr<PrefDb> db = PrefDb::openExisting(snapshotPath, error);
    if (!db || !db->loadAll(loaded, error.reason)) {
        log("prefs: cannot load the snapshot " + snapshotPath + ": " + error.reason);
        return false;
    }
    // Wiping first empties the frame's changes, so each emplace below finds its key free. The
    // entries are copied into the frame before the map is moved, and reach the disk with the next
    // endFrame.
    deleteAll();
    for (const auto& [key, value] : loaded) frame_.changes.emplace(key, value);
    values_ = std::move(loaded);
    return true;
}

}  // namespace engine
