#pragma once
// An SQLite VFS for the store's tests, wrapping the system's own. It does two
// things the real disk cannot be made to do on demand (and that file modes
// cannot do for root, who runs CI):
//
// - error injection: opening a file whose name ends in a given suffix fails
//   with a chosen SQLite code and errno (no permission), opening it for
//   writing gives a read-only file instead (a read-only file or folder),
//   and every write can fail as on a full disk;
// - power loss: it remembers which bytes of each file were synced. After a
//   cut (armed to strike after a number of writes and syncs), nothing more
//   reaches the files, and restoreAfterCut() puts every file back to its
//   synced bytes plus a random choice of the writes that had not been
//   synced, as a disk that lost its cache would. Syncs are only recorded,
//   never passed on, so hundreds of cuts take little time.
//
// Install() registers it as the default VFS for as long as the object lives.
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace prefs_test {

class FaultVfs {
public:
    struct OpenFault {
        std::string suffix;  // file names ending in it
        int code = SQLITE_CANTOPEN;
        int sysErrno = EACCES;
        bool readOnlyInstead = false;  // a write open becomes a read-only one instead of failing
        bool onlyCreating = false;     // only when the file does not exist yet
    };

    FaultVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "tavelle-test-fault";
        vfs_.pAppData = this;
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &FaultVfs::xOpen;
        vfs_.xGetLastError = &FaultVfs::xGetLastError;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // Error injection.
    void failOpen(OpenFault fault) {
        std::lock_guard lock(mutex_);
        openFaults_.push_back(std::move(fault));
    }
    void clearFaults() {
        std::lock_guard lock(mutex_);
        openFaults_.clear();
        fullDisk_ = false;
    }
    void fullDisk(bool on) {
        std::lock_guard lock(mutex_);
        fullDisk_ = on;
    }

    // Power loss: the cut strikes after `operations` more writes and syncs.
    void armCut(long operations, uint32_t seed) {
        std::lock_guard lock(mutex_);
        opsLeft_ = operations;
        cut_ = false;
        syncsRecordedOnly_ = true;
        random_.seed(seed);
    }
    bool cutHappened() const {
        std::lock_guard lock(mutex_);
        return cut_;
    }
    // With every connection closed: each file written since the last forget()
    // goes back to its synced bytes plus a random part of its unsynced writes;
    // the WAL index (shared memory, rebuilt by SQLite) is removed.
    void restoreAfterCut() {
        std::lock_guard lock(mutex_);
        for (auto& [path, state] : files_) {
            std::string bytes = state.synced;
            for (const Write& w : state.pending) {
                if (random_() % 2) continue;  // this write never reached the disk
                apply(bytes, w);
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            std::error_code ec;
            std::filesystem::remove(path + "-shm", ec);
        }
        files_.clear();
        opsLeft_ = -1;
        cut_ = false;
    }
    void forget() {
        std::lock_guard lock(mutex_);
        files_.clear();
    }

private:
    struct Write {
        long long offset;
        std::string bytes;
        long long truncateTo = -1;  // a truncation instead of a write
    };
    struct FileState {
        std::string synced;          // what survives a cut for certain
        std::vector<Write> pending;  // written since the last sync
    };
    struct File {
        sqlite3_file base;
        FaultVfs* owner;
        std::string* path;
        sqlite3_io_methods methods;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static void apply(std::string& bytes, const Write& w) {
        if (w.truncateTo >= 0) {
            bytes.resize(size_t(w.truncateTo));
            return;
        }
        const size_t end = size_t(w.offset) + w.bytes.size();
        if (bytes.size() < end) bytes.resize(end, '\0');
        std::memcpy(bytes.data() + w.offset, w.bytes.data(), w.bytes.size());
    }

    static FaultVfs* self(sqlite3_vfs* vfs) { return static_cast<FaultVfs*>(vfs->pAppData); }
    static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static std::string readWhole(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Under the lock: false when the power is off (the cut struck).
    bool powerOn() {
        if (cut_) return false;
        if (opsLeft_ > 0 && --opsLeft_ == 0) cut_ = true;
        return !cut_;
    }
    FileState& state(const std::string& path) {
        auto it = files_.find(path);
        if (it == files_.end()) it = files_.emplace(path, FileState{readWhole(path), {}}).first;
        return it->second;
    }

    static int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        FaultVfs* me = self(vfs);
        File* w = file(f);
        w->base.pMethods = nullptr;
        const std::string path = name ? name : "";
        {
            std::lock_guard lock(me->mutex_);
            for (const OpenFault& fault : me->openFaults_) {
                if (path.size() < fault.suffix.size() ||
                    path.compare(path.size() - fault.suffix.size(), fault.suffix.size(), fault.suffix) != 0)
                    continue;
                std::error_code ec;
                if (fault.onlyCreating && std::filesystem::exists(path, ec)) continue;
                if (fault.readOnlyInstead && (flags & SQLITE_OPEN_READWRITE)) {
                    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
                    continue;
                }
                if (fault.readOnlyInstead) continue;
                me->lastErrno_ = fault.sysErrno;
                return fault.code;
            }
        }
        const int rc = me->real_->xOpen(me->real_, name, w->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        w->owner = me;
        w->path = new std::string(path);
        w->methods = *w->real()->pMethods;
        w->methods.iVersion = std::min(w->methods.iVersion, 2);  // no memory-mapped reads
        w->methods.xClose = &FaultVfs::xClose;
        w->methods.xWrite = &FaultVfs::xWrite;
        w->methods.xTruncate = &FaultVfs::xTruncate;
        w->methods.xSync = &FaultVfs::xSync;
        w->methods.xRead = &FaultVfs::xRead;
        w->methods.xFileSize = &FaultVfs::xFileSize;
        w->methods.xLock = &FaultVfs::xLock;
        w->methods.xUnlock = &FaultVfs::xUnlock;
        w->methods.xCheckReservedLock = &FaultVfs::xCheckReservedLock;
        w->methods.xFileControl = &FaultVfs::xFileControl;
        w->methods.xSectorSize = &FaultVfs::xSectorSize;
        w->methods.xDeviceCharacteristics = &FaultVfs::xDeviceCharacteristics;
        w->methods.xShmMap = &FaultVfs::xShmMap;
        w->methods.xShmLock = &FaultVfs::xShmLock;
        w->methods.xShmBarrier = &FaultVfs::xShmBarrier;
        w->methods.xShmUnmap = &FaultVfs::xShmUnmap;
        w->base.pMethods = &w->methods;
        return SQLITE_OK;
    }
    static int xGetLastError(sqlite3_vfs* vfs, int n, char* out) {
        FaultVfs* me = self(vfs);
        if (const int injected = me->lastErrno_.exchange(0)) return injected;
        return me->real_->xGetLastError(me->real_, n, out);
    }

    static int xClose(sqlite3_file* f) {
        File* w = file(f);
        const int rc = w->real()->pMethods->xClose(w->real());
        delete w->path;
        return rc;
    }
    static int xWrite(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
        File* w = file(f);
        FaultVfs* me = w->owner;
        {
            std::lock_guard lock(me->mutex_);
            if (me->fullDisk_) {
                me->lastErrno_ = ENOSPC;
                return SQLITE_FULL;
            }
            if (me->opsLeft_ >= 0) {
                if (!me->powerOn()) return SQLITE_IOERR_WRITE;
                me->state(*w->path).pending.push_back(
                    {offset, std::string(static_cast<const char*>(data), size_t(n))});
            }
        }
        return w->real()->pMethods->xWrite(w->real(), data, n, offset);
    }
    static int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
        File* w = file(f);
        FaultVfs* me = w->owner;
        {
            std::lock_guard lock(me->mutex_);
            if (me->opsLeft_ >= 0) {
                if (!me->powerOn()) return SQLITE_IOERR_TRUNCATE;
                me->state(*w->path).pending.push_back({0, {}, size});
            }
        }
        return w->real()->pMethods->xTruncate(w->real(), size);
    }
    static int xSync(sqlite3_file* f, int flags) {
        File* w = file(f);
        FaultVfs* me = w->owner;
        std::lock_guard lock(me->mutex_);
        if (me->opsLeft_ < 0)
            return me->syncsRecordedOnly_ ? SQLITE_OK : w->real()->pMethods->xSync(w->real(), flags);
        if (!me->powerOn()) return SQLITE_IOERR_FSYNC;
        FileState& s = me->state(*w->path);
        for (const Write& write : s.pending) apply(s.synced, write);
        s.pending.clear();
        return SQLITE_OK;
    }
    static int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 offset) {
        File* w = file(f);
        return w->real()->pMethods->xRead(w->real(), out, n, offset);
    }
    static int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
        File* w = file(f);
        return w->real()->pMethods->xFileSize(w->real(), size);
    }
    static int xLock(sqlite3_file* f, int level) {
        File* w = file(f);
        return w->real()->pMethods->xLock(w->real(), level);
    }
    static int xUnlock(sqlite3_file* f, int level) {
        File* w = file(f);
        return w->real()->pMethods->xUnlock(w->real(), level);
    }
    static int xCheckReservedLock(sqlite3_file* f, int* out) {
        File* w = file(f);
        return w->real()->pMethods->xCheckReservedLock(w->real(), out);
    }
    static int xFileControl(sqlite3_file* f, int op, void* arg) {
        File* w = file(f);
        return w->real()->pMethods->xFileControl(w->real(), op, arg);
    }
    static int xSectorSize(sqlite3_file* f) {
        File* w = file(f);
        return w->real()->pMethods->xSectorSize(w->real());
    }
    static int xDeviceCharacteristics(sqlite3_file* f) {
        File* w = file(f);
        return w->real()->pMethods->xDeviceCharacteristics(w->real());
    }
    static int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        File* w = file(f);
        return w->real()->pMethods->xShmMap(w->real(), page, size, extend, out);
    }
    static int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
        File* w = file(f);
        return w->real()->pMethods->xShmLock(w->real(), offset, n, flags);
    }
    static void xShmBarrier(sqlite3_file* f) {
        File* w = file(f);
        w->real()->pMethods->xShmBarrier(w->real());
    }
    static int xShmUnmap(sqlite3_file* f, int deleteFlag) {
        File* w = file(f);
        return w->real()->pMethods->xShmUnmap(w->real(), deleteFlag);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    mutable std::mutex mutex_;
    std::vector<OpenFault> openFaults_;
    bool fullDisk_ = false;
    std::atomic<int> lastErrno_{0};
    long opsLeft_ = -1;  // -1: no power-loss tracking
    bool cut_ = false;
    bool syncsRecordedOnly_ = false;  // once a cut was armed, no sync reaches the disk
    std::mt19937 random_;
    std::map<std::string, FileState> files_;
};

}  // namespace prefs_test
