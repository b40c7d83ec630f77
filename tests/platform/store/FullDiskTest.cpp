/*
 * Simulates a disk that runs out of space beneath SQLite and checks that the store keeps the
 * player's progress through it. FullDisk registers itself as SQLite's default file system and
 * wraps each opened file, passing calls to the real one unless they need new space while the disk
 * is full. The tests switch it to full, step the world so that the store tries to write, then free
 * the disk and look for the values in the file. A FullDisk must be declared before the world, so
 * that it outlives the connections that use it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "SaveFile.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// A file system that fills up on demand: the default one, except that while `full` every
// write, growth or new shared-memory region fails as on a disk without space.
class FullDisk {
public:
    FullDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real functions for everything not replaced below, such as
        // deleting files.
        vfs_ = *real_;
        vfs_.zName = "full-disk";
        // SQLite allocates this many bytes per open file. The block holds the wrapper first and
        // the real file's own data right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xGetLastError = &LastError;
        // The 1 makes it the default, so a database opened without naming a file system goes
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() {
        // The real file system becomes the default again before this one is withdrawn, so there is
        // a default at each moment.
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    // The flag is looked at on each call, so a change also affects files that are already open.
    void SetFull(bool full) { full_ = full; }

private:
    struct File {
        // Must stay the first member: SQLite sees only a sqlite3_file pointer, and Of() casts that
        // back to the whole File.
        sqlite3_file base;
        FullDisk* disk;
        // Shared-memory regions obtained so far. They already have their space, so they stay
        // usable on a full disk. Owned by the file: made in Open, deleted in Close.
        std::set<int>* mapped;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File* f = Of(file);
        // Clears base.pMethods as well. If the real open fails below, it stays null, which tells
        // SQLite not to call xClose on this file.
        std::memset(f, 0, sizeof(File));
        // The real open gets its own file system object and not the wrapper, whose pAppData has
        // been replaced by the pointer to this FullDisk.
        const int rc = disk->real_->xOpen(disk->real_, name, f->real(), flags, outFlags);
        if (f->real()->pMethods == nullptr) return rc;
        f->disk = disk;
        f->mapped = new std::set<int>;
        // One table serves all files of this disk. That works because each function finds its real
        // file through its argument and keeps nothing in the table.
        disk->methods_ = *f->real()->pMethods;
        disk->methods_.xClose = &Close;
        disk->methods_.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
            return Of(p)->real()->pMethods->xRead(Of(p)->real(), b, n, o);
        };
        disk->methods_.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
            // Refused before the real file is touched, so a failed write leaves no partial data
            // behind. Reads, syncs and locks go through even when full.
            if (Of(p)->disk->full_) return SQLITE_FULL;
            return Of(p)->real()->pMethods->xWrite(Of(p)->real(), b, n, o);
        };
        disk->methods_.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
            if (Of(p)->disk->full_) return SQLITE_FULL;
            return Of(p)->real()->pMethods->xTruncate(Of(p)->real(), size);
        };
        disk->methods_.xSync = [](sqlite3_file* p, int flags) { return Of(p)->real()->pMethods->xSync(Of(p)->real(), flags); };
        disk->methods_.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
            return Of(p)->real()->pMethods->xFileSize(Of(p)->real(), size);
        };
        disk->methods_.xLock = [](sqlite3_file* p, int l) { return Of(p)->real()->pMethods->xLock(Of(p)->real(), l); };
        disk->methods_.xUnlock = [](sqlite3_file* p, int l) { return Of(p)->real()->pMethods->xUnlock(Of(p)->real(), l); };
        disk->methods_.xCheckReservedLock = [](sqlite3_file* p, int* out) {
            return Of(p)->real()->pMethods->xCheckReservedLock(Of(p)->real(), out);
        };
        disk->methods_.xFileControl = [](sqlite3_file* p, int op, void* arg) {
            return Of(p)->real()->pMethods->xFileControl(Of(p)->real(), op, arg);
        };
        disk->methods_.xSectorSize = [](sqlite3_file* p) { return Of(p)->real()->pMethods->xSectorSize(Of(p)->real()); };
        disk->methods_.xDeviceCharacteristics = [](sqlite3_file* p) {
            return Of(p)->real()->pMethods->xDeviceCharacteristics(Of(p)->real());
        };
        disk->methods_.xShmMap = [](sqlite3_file* p, int region, int size, int extend, void volatile** out) {
            File* self = Of(p);
            // Only a region not mapped before needs space. With region 0 mapped, asking for it
            // again succeeds on a full disk, while region 1 fails.
            if (self->disk->full_ && !self->mapped->count(region)) return SQLITE_IOERR_SHMSIZE;
            const int r = self->real()->pMethods->xShmMap(self->real(), region, size, extend, out);
            // The real call can succeed with a null result when the region does not exist and was
            // not to be created; that one is not counted as mapped.
            if (r == SQLITE_OK && *out) self->mapped->insert(region);
            return r;
        };
        disk->methods_.xShmLock = [](sqlite3_file* p, int o, int n, int flags) {
            return Of(p)->real()->pMethods->xShmLock(Of(p)->real(), o, n, flags);
        };
        disk->methods_.xShmBarrier = [](sqlite3_file* p) { Of(p)->real()->pMethods->xShmBarrier(Of(p)->real()); };
        disk->methods_.xShmUnmap = [](sqlite3_file* p, int del) {
            // After unmapping, each region must be asked for anew and can fail again.
            Of(p)->mapped->clear();
            return Of(p)->real()->pMethods->xShmUnmap(Of(p)->real(), del);
        };
        // Version 2 includes the shared-memory functions. Version 3 adds xFetch and xUnfetch,
        // which are not wrapped here and would take the wrapper for the real file.
        disk->methods_.iVersion = std::min(disk->methods_.iVersion, 2);
        f->base.pMethods = &disk->methods_;
        return rc;
    }
    static int Close(sqlite3_file* p) {
        delete Of(p)->mapped;
        return Of(p)->real()->pMethods->xClose(Of(p)->real());
    }
    static int LastError(sqlite3_vfs* vfs, int n, char* out) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        // SQLite asks here for the system error behind a failed open or I/O call. ENOSPC lets the
        // store name a lack of space as the cause, even for the shared-memory error above.
        if (disk->full_) return ENOSPC;
        return disk->real_->xGetLastError(disk->real_, n, out);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    bool full_ = false;
};

}  // namespace

// The disk fills during play: the failure is named as lack of space, the changes wait, and
// all of them land once there is room again.
TEST(FullDisk, ProgressMadeWhileTheDiskIsFullLandsWhenSpaceIsBack) {
    FullDisk disk;
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    TestWorld tw;
    auto& store = tw->Module<KeyValueStore>();
    ASSERT_TRUE(store.Open(path));
    Store::SetInt("levels_won", 1);
    // Puts a first value in the file while there is room, so the later failures meet a save that
    // is already open and in use.
    Store::Save();

    disk.SetFull(true);
    Store::SetInt("levels_won", 2);
    // There is no Save from here on: the store has to try by itself as time passes, and keep the
    // change when that fails.
    tw.StepSeconds(1.5);
    Store::SetInt("gold", 300);
    tw.StepSeconds(1.5);
    // Both values must still be waiting, one changed before the first failed stretch and one after
    // it.
    EXPECT_TRUE(store.hasChanges());
    EXPECT_TRUE(tw.LogContains("the disk is full")) << tw.LogText();
    EXPECT_FALSE(tw.LogContains("cannot read")) << tw.LogText();

    disk.SetFull(false);
    tw.StepSeconds(1.5);
    EXPECT_FALSE(store.hasChanges());
    EXPECT_EQ(CommittedValue(path, "levels_won"), "2");
    EXPECT_EQ(CommittedValue(path, "gold"), "300");
}

// The game starts on a full disk: the save cannot be opened for want of space, the game plays
// from memory, and once there is space the file opens with its progress and what was played.
TEST(FullDisk, AGameStartedOnAFullDiskWritesItsProgressOnceSpaceIsBack) {
    FullDisk disk;
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    {
        // This world ends at the brace, which leaves a file with two values behind and no open
        // connection when the disk fills.
        TestWorld first;
        first->Module<KeyValueStore>().Open(path);
        Store::SetInt("levels_won", 4);
        Store::SetInt("gems", 8);
    }
    disk.SetFull(true);
    TestWorld tw;
    auto& store = tw->Module<KeyValueStore>();
    // The failed open must not lose the path: no second Open follows, and the store has to come
    // back to the file on its own.
    EXPECT_FALSE(store.Open(path));
    EXPECT_TRUE(tw.LogContains("Store: cannot open the save file " + path + ": the disk is full")) << tw.LogText();
    EXPECT_FALSE(tw.LogContains("cannot read")) << tw.LogText();
    EXPECT_FALSE(tw.LogContains("damaged")) << tw.LogText();
    Store::SetInt("gold", 50);
    tw.StepSeconds(2.5);

    disk.SetFull(false);
    tw.StepSeconds(2.5);
    EXPECT_EQ(store.path(), path);
    // The file's value and the one set in memory meanwhile are both there: 4 from the earlier
    // game, and 50 played while the file was closed.
    EXPECT_EQ(Store::GetInt("levels_won"), 4);
    EXPECT_EQ(Store::GetInt("gold"), 50);
    EXPECT_FALSE(store.hasChanges());
    EXPECT_EQ(CommittedValue(path, "gold"), "50");
    EXPECT_EQ(CommittedValue(path, "gems"), "8");
}
