/*
 * Answers reads from a map in memory and sends changed entries to SQLite in one transaction. The
 * setters go through Write, which records the slot in dirty_; Commit replays that list and clears
 * it only after the database has accepted everything. Open first inspects what is on disk, moves a
 * damaged save aside and salvages what it can, then opens the database and fills the map from its
 * rows. If no file can be used, an in-memory database takes its place, and after a full disk
 * EndFrame keeps retrying the file. Because dirty_ holds pointers into entries_, code that empties
 * the map must empty the list too.
 */
#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite stores each value in the type it was bound
// with: the text 12 stays text. LoadRows depends on this when it compares kind with the column's
// type. The primary key is also what the upsert's conflict clause needs.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS player_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* kUpsert =
    "INSERT INTO player_state (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM player_state WHERE key = ?1";

// The low byte of a result code is its primary code and higher bits add detail, so masking makes
// 267 count as 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

// A write that failed for want of space, as opposed to a file that cannot be read.
bool NoSpace(sqlite3* db, int rc) {
    rc &= 0xff;
    return rc == SQLITE_FULL || (rc == SQLITE_IOERR && db && sqlite3_system_errno(db) == ENOSPC);
}

// Without a connection only the generic text for rc is available; with one, its own last message
// is more precise, so this must run before another call on db replaces that message.
std::string Describe(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s.empty() ? sqlite3_errstr(rc) : s;
}

// UTC, as eight digits, a dash and six digits: 15 characters and the terminator, well inside the
// buffer. Two calls in the same second give the same text, which is why SetAside also tries
// numbered names.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A single-row query's first column as text; false with the reason when it fails.
bool QueryText(sqlite3* db, const char* sql, std::string& out, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(st);
    out.clear();
    if (rc == SQLITE_ROW) {
        if (const unsigned char* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_OK;
}

// A file that is missing or cannot be opened gives an empty string, which InspectLog takes as an
// empty log and IndexedFrames as no index.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, and a failed flush sets the stream's error state, so the stream
    // is tested only afterwards.
    out.close();
    return static_cast<bool>(out);
}

// Each byte is widened before its shift, since a byte promoted to int could overflow at 24 bits.
// The bytes 00 00 10 00 give 4096.
uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// SQLite's running checksum over pairs of 32-bit words in the log's byte order.
void LogChecksum(bool bigEndian, const unsigned char* p, size_t n, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint32_t x0, x1;
        if (bigEndian) {
            x0 = BigEndian32(p + i);
            x1 = BigEndian32(p + i + 4);
        } else {
            x0 = uint32_t{p[i]} | uint32_t{p[i + 1]} << 8 | uint32_t{p[i + 2]} << 16 | uint32_t{p[i + 3]} << 24;
            x1 = uint32_t{p[i + 4]} | uint32_t{p[i + 5]} << 8 | uint32_t{p[i + 6]} << 16 |
                 uint32_t{p[i + 7]} << 24;
        }
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

// What a write-ahead log holds: SQLite drops a log with a bad header and every frame from the
// first bad one on without a word, so a damaged log would lose committed progress silently.
struct LogVerdict {
    bool damaged = false;
    bool inFrames = false;  // the header is sound; a frame is not
    std::string fault;
    size_t committedBytes = 0;  // the header and every frame up to the last intact commit
    uint32_t committedFrames = 0;
};

// The number of log frames the shared memory's index counts as committed, or -1 when the
// shared memory holds no sound index.
long long IndexedFrames(const std::string& shm) {
    constexpr size_t kHeader = 48;
    // The index header is stored twice in a row; copies that differ mean an update was under way,
    // so the count cannot be relied on.
    if (shm.size() < 2 * kHeader || std::memcmp(shm.data(), shm.data() + kHeader, kHeader) != 0) return -1;
    uint32_t version = 0, frames = 0;
    std::memcpy(&version, shm.data(), 4);
    std::memcpy(&frames, shm.data() + 16, 4);
    if (version != 3007000u || shm[12] != 1) return -1;
    return frames;
}

// Walks the log from its header and stops at the first frame that is stale, cut short or fails its
// checksum. An empty log is sound. The committed totals move forward only on commit frames, so
// they describe a prefix that ends on a whole transaction.
LogVerdict InspectLog(const std::string& bytes) {
    constexpr size_t kHeader = 32, kFrameHeader = 24;
    LogVerdict v;
    if (bytes.empty()) return v;
    // Returns a copy of v with the progress made so far, so a fault in a later frame still reports
    // how much of the log before it is usable.
    auto damaged = [&v](std::string fault) {
        v.damaged = true;
        v.fault = std::move(fault);
        return v;
    };
    if (bytes.size() < kHeader) return damaged("the log is cut short inside its header");
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t magic = BigEndian32(p);
    const uint32_t pageSize = BigEndian32(p + 8);
    // The two accepted magic numbers differ in the lowest bit, which selects the checksum's byte
    // order. A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 3000 &
    // 2999 is not.
    if ((magic & ~1u) != 0x377f0682u || BigEndian32(p + 4) != 3007000u || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return damaged("the log's header is not a log header");
    const bool bigEndian = (magic & 1u) != 0;
    uint32_t s0 = 0, s1 = 0;
    // The checksum covers the first 24 header bytes and is stored in the last 8. The sums are not
    // reset afterwards, because the first frame's checksum continues from them.
    LogChecksum(bigEndian, p, 24, s0, s1);
    if (s0 != BigEndian32(p + 24) || s1 != BigEndian32(p + 28)) return damaged("the log's header fails its checksum");
    const uint32_t salt1 = BigEndian32(p + 16), salt2 = BigEndian32(p + 20);
    // With 4096-byte pages a frame takes 4120 bytes, so frame 1 starts at 32 and frame 3 at 8272.
    // If frame 2 is the last intact commit, committedBytes is 8272.
    const size_t frame = kFrameHeader + pageSize;
    v.committedBytes = kHeader;
    v.inFrames = true;
    size_t at = kHeader;
    for (int n = 1; at < bytes.size(); ++n, at += frame) {
        const unsigned char* f = p + at;
        const size_t left = bytes.size() - at;
        // Frames with other salts are left over from before the log last restarted.
        if (left >= 16 && (BigEndian32(f + 8) != salt1 || BigEndian32(f + 12) != salt2)) break;
        // A remainder under 16 bytes is too short to hold both salts, so it also ends up here as a
        // cut frame rather than as a stale one.
        if (left < frame) return damaged("the log is cut short in frame " + std::to_string(n));
        // Only the first 8 bytes of the frame header and the page are summed; the salts and the
        // stored sums are left out. As the chain runs through every frame, nothing after a bad one
        // can be verified.
        LogChecksum(bigEndian, f, 8, s0, s1);
        LogChecksum(bigEndian, f + kFrameHeader, pageSize, s0, s1);
        if (BigEndian32(f) == 0 || s0 != BigEndian32(f + 16) || s1 != BigEndian32(f + 20))
            return damaged("frame " + std::to_string(n) + " of the log fails its checksum");
        // A nonzero value here marks the last frame of a transaction. Frames after it count for
        // nothing until the next such mark.
        if (BigEndian32(f + 4) != 0) {
            v.committedBytes = at + frame;
            v.committedFrames = static_cast<uint32_t>(n);
        }
    }
    return v;
}

}  // namespace

KeyValueStore::KeyValueStore(World& world) : WorldModule(world) { OpenInMemory(); }

KeyValueStore::~KeyValueStore() {
    // What components wrote in their OnDestroy at the world's end.
    if (db_) Commit();
    CloseDatabase();
}

// The statements are finalized before their connection is closed. Finalizing null does nothing, so
// this also cleans up after an OpenDatabase that failed halfway and may be called when nothing is
// open.
void KeyValueStore::CloseDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::OpenInMemory() {
    CloseDatabase();
    path_.clear();
    waitingFor_.clear();
    std::string reason;
    if (!OpenDatabase(":memory:", true, reason)) Log::Error("Store: no in-memory database (", reason, ")");
    // What was not committed yet is still to be written, now to memory.
    for (auto& slot : entries_) {
        if (!slot.second.dirty) MarkDirty(slot);
    }
}

bool KeyValueStore::OpenDatabase(const std::string& path, bool create, std::string& reason) {
    noSpace_ = false;
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It holds the error text
        // and the system error, so both are read before CloseDatabase releases it.
        reason = Describe(db_, rc);
        noSpace_ = NoSpace(db_, rc);
        CloseDatabase();
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    // The result is not examined here: if the table is absent, preparing the statements below
    // fails and reports the reason, since both name it.
    sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr) != SQLITE_OK) {
        reason = Describe(db_, sqlite3_errcode(db_));
        noSpace_ = NoSpace(db_, sqlite3_errcode(db_));
        CloseDatabase();
        return false;
    }
    return true;
}

// Checks the log first, then the database, and returns at the first fault; an empty reason means
// Open may go on. When the log is damaged the database file itself has not been examined yet,
// which Salvage makes up for by inspecting its copy.
KeyValueStore::Inspection KeyValueStore::Inspect(const std::string& path) {
    Inspection in;
    std::error_code ec;
    const std::string logPath = path + "-wal";
    if (fs::exists(logPath, ec)) {
        LogVerdict log = InspectLog(ReadFileBytes(logPath));
        // Frames past the last commit the index knows of are a write that a kill cut short:
        // they were never committed, and SQLite drops them as it should.
        if (log.damaged && log.inFrames) {
            const long long indexed = IndexedFrames(ReadFileBytes(path + "-shm"));
            // If the index counts 5 frames and the last intact commit is frame 5, a broken frame 6
            // was never committed and is no damage. If it counts 8, committed frames are lost and
            // the verdict stands, as it does without a sound index.
            if (indexed >= 0 && indexed <= log.committedFrames) log.damaged = false;
        }
        if (log.damaged) {
            in.reason = "its write-ahead log " + logPath + " is damaged: " + log.fault;
            in.damaged = in.logDamaged = true;
            in.committedLogBytes = log.committedBytes;
            return in;
        }
        if (!fs::exists(path, ec) && fs::file_size(logPath, ec) > 0) {
            in.reason = "a write-ahead log " + logPath + " without its save file";
            in.damaged = true;
            return in;
        }
    }
    if (!fs::exists(path, ec)) return in;

    // Read-only: closing a connection that may write would fold the log into the file.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        rc = db ? sqlite3_errcode(db) : rc;
        in.reason = Describe(db, rc);
        in.damaged = IsDamage(rc);
        in.noSpace = NoSpace(db, rc);
    } else {
        sqlite3_busy_timeout(db, 200);
        std::string check;
        // SQLite reads little of a file while opening it, so a file that is no database typically
        // fails here at the first query. Only the first row is taken: it is ok for a sound file
        // and a description of a problem otherwise.
        if (!QueryText(db, "PRAGMA integrity_check", check, rc)) {
            in.reason = Describe(db, rc);
            in.damaged = IsDamage(rc);
            in.noSpace = NoSpace(db, rc);
        } else if (check != "ok") {
            in.reason = "integrity check: " + check;
            in.damaged = true;
        } else {
            sqlite3_stmt* probe = nullptr;
            // Preparing without stepping is enough to show that the table and its three columns
            // exist; no row is read.
            rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM player_state", -1, &probe, nullptr);
            sqlite3_finalize(probe);
            if (rc != SQLITE_OK) {
                in.noSpace = NoSpace(db, rc);
                in.reason = (in.noSpace ? "" : "not a save file: ") + Describe(db, rc);
                in.damaged = !in.noSpace;
            }
        }
    }
    sqlite3_close_v2(db);
    return in;
}

// The outcome of Inspect decides the path: a full disk waits, an unreadable but undamaged file is
// left where it is, and a damaged one is moved away before a new file is created under its name.
bool KeyValueStore::Open(const std::string& path) {
    // Changes still pending belong to the database that is open now, so they are offered to it
    // before the map and the list are emptied for the next one.
    if (hasChanges() && db_) Commit();
    CloseDatabase();
    entries_.clear();
    dirty_.clear();
    clearAll_ = false;
    liveCount_ = 0;

    std::error_code ec;
    if (fs::exists(path, ec) || fs::exists(path + "-wal", ec)) {
        // The shared memory is rewritten by any reader; keep it as it was for the set-aside copy.
        AsFound found;
        // Noted before Inspect, because even a read-only connection can create the log and shared
        // memory. SetAside uses this to tell what was part of the save from what the check left
        // behind.
        found.file = fs::exists(path, ec);
        found.log = fs::exists(path + "-wal", ec);
        if (fs::exists(path + "-shm", ec)) found.sharedMemory = ReadFileBytes(path + "-shm");
        const Inspection in = Inspect(path);
        if (!in.reason.empty()) {
            if (in.noSpace) return WaitForSpace(path, in.reason);
            if (!in.damaged) {
                Log::Error("Store: cannot read the save file ", path, " (", in.reason,
                           "); progress is kept in memory only");
                OpenInMemory();
                return false;
            }
            std::string aside;
            if (!SetAside(path, in.reason, found, aside)) {
                OpenInMemory();
                return false;
            }
            // Salvage starts from the set-aside database file, so a damaged log that had no file
            // beside it leads to an empty store.
            if (in.logDamaged && found.file) Salvage(path, aside, in.committedLogBytes);
            else Log::Error("Store: starting with an empty store");
        }
    }

    std::string reason;
    if (!OpenDatabase(path, true, reason)) {
        if (noSpace_) return WaitForSpace(path, reason);
        Log::Error("Store: cannot open the save file ", path, " (", reason,
                   "); progress is kept in memory only");
        OpenInMemory();
        return false;
    }
    std::string mode;
    int rc = SQLITE_OK;
    if (!QueryText(db_, "PRAGMA journal_mode = WAL", mode, rc) || mode != "wal")
        Log::Warning("Store: the save file ", path, " is not in write-ahead mode (", mode, ")");
    // Makes SQLite sync the log at each commit, so a commit that succeeded is meant to survive a
    // power loss.
    sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // Set before LoadRows, whose warnings name the path; OpenInMemory clears it again if loading
    // fails.
    path_ = path;
    if (!LoadRows(reason)) {
        if (noSpace_) return WaitForSpace(path, reason);
        Log::Error("Store: cannot read the save file ", path, " (", reason,
                   "); progress is kept in memory only");
        OpenInMemory();
        return false;
    }
    if (reportedNoSpace_) Log::Info("Store: the save file ", path, " is open again");
    reportedNoSpace_ = false;
    Log::Debug("Store: opened ", path, " with ", liveCount_, " keys");
    return true;
}

bool KeyValueStore::WaitForSpace(const std::string& path, const std::string& reason) {
    // Every failed retry comes through here, so the flag keeps one full disk from logging an error
    // each second. A successful Open resets it.
    if (!reportedNoSpace_)
        Log::Error("Store: cannot open the save file ", path, ": the disk is full (", reason,
                   "); progress is kept in memory and written to the file once there is space");
    reportedNoSpace_ = true;
    OpenInMemory();
    // Must follow OpenInMemory, which clears waitingFor_; the other way round the file would never
    // be tried again.
    waitingFor_ = path;
    return false;
}

void KeyValueStore::RetryOpen() {
    // What was played meanwhile is newer than the file: it goes over the file's rows.
    Map played;
    // Taking the entries out and emptying the change list leaves hasChanges false, so Open does
    // not first commit them to the in-memory database it is about to close.
    played.swap(entries_);
    const bool cleared = clearAll_;
    dirty_.clear();
    clearAll_ = false;
    liveCount_ = 0;
    // Moved to a local because Open takes its path by reference and may clear waitingFor_ before
    // it has finished with the path. If the disk is still full, Open sets waitingFor_ again.
    const std::string path = std::move(waitingFor_);
    waitingFor_.clear();
    Open(path);
    if (cleared) {
        entries_.clear();
        dirty_.clear();
        clearAll_ = true;
    }
    for (auto& [key, e] : played) {
        if (e.kind == Kind::None) {
            DeleteKey(key);
            continue;
        }
        auto it = entries_.insert_or_assign(key, std::move(e)).first;
        // The flag may still be set from the old list, and MarkDirty would then skip the entry and
        // it would never reach the file. Clearing it first gets the entry listed once.
        it->second.dirty = false;
        MarkDirty(*it);
    }
    // The merge put entries in without counting them, some over keys the file already had, so the
    // live keys are counted afresh.
    liveCount_ = 0;
    for (const auto& slot : entries_) liveCount_ += slot.second.kind != Kind::None;
}

bool KeyValueStore::SetAside(const std::string& path, const std::string& reason, const AsFound& found,
                             std::string& aside) {
    // The new name only adds to the old one, so it stays in the same directory and the move is a
    // plain rename. If the name is taken, -2, -3 and so on are tried.
    aside = path + ".damaged-" + TimeStamp();
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = path + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    std::string moved;
    auto fail = [&](const std::string& what, const std::error_code& why) {
        Log::Error("Store: the save file ", path, " is damaged (", reason, ") and ", what,
                   " could not be set aside (", why.message(), "); progress is kept in memory only");
        return false;
    };
    // The file and its log go together: either alone would read as other progress.
    if (found.file) {
        fs::rename(path, aside, ec);
        if (ec) return fail(path, ec);
        moved = path;
    }
    if (found.log) {
        fs::rename(path + "-wal", aside + "-wal", ec);
        if (ec) {
            // A separate error code for the move back keeps ec, which holds the reason the log
            // could not be moved, for the message.
            std::error_code back;
            if (found.file) fs::rename(aside, path, back);
            return fail(path + "-wal", ec);
        }
        moved += (moved.empty() ? "" : ", ") + path + "-wal";
    } else {
        fs::remove(path + "-wal", ec);  // made by the check, not found
    }
    std::error_code ignored;
    if (found.sharedMemory) {
        if (WriteFileBytes(aside + "-shm", *found.sharedMemory))
            moved += ", " + path + "-shm";
        else
            Log::Warning("Store: could not keep a copy of ", path, "-shm with the damaged save file");
    }
    // The old index describes the log that was moved away and must not be found beside a new
    // database of the same name.
    fs::remove(path + "-shm", ignored);
    Log::Error("Store: set aside the damaged save file ", path, " (", reason, "): ", moved, " as ", aside,
               found.log ? " with its log" : "");
    return true;
}

void KeyValueStore::Salvage(const std::string& path, const std::string& aside, size_t committedLogBytes) {
    std::error_code ec;
    // Copied rather than moved, so the set-aside save stays as it was found whatever happens to
    // the copy.
    fs::copy_file(aside, path, fs::copy_options::overwrite_existing, ec);
    bool ok = !ec;
    // 32 bytes is the log header alone, and 0 means even that was bad. Neither holds a commit, so
    // the database file is used without a log.
    if (ok && committedLogBytes > 32) {
        const std::string log = ReadFileBytes(aside + "-wal");
        ok = log.size() >= committedLogBytes &&
             WriteFileBytes(path + "-wal", std::string_view(log).substr(0, committedLogBytes));
    }
    // The trimmed log ends on a commit and should pass; this is also the first integrity check of
    // the database file. A failure removes the copy, and Open then creates an empty one.
    if (ok) ok = Inspect(path).reason.empty();
    if (!ok) {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix, ignored);
        Log::Error("Store: nothing of ", aside, " could be read back; starting with an empty store");
        return;
    }
    Log::Warning("Store: kept the progress that ", aside, " still holds up to the damage in its log");
}

// Expects an empty map. Rows it cannot interpret are skipped and counted, but an error while
// reading discards everything loaded, so a partial read is never taken for the whole store.
bool KeyValueStore::LoadRows(std::string& reason) {
    noSpace_ = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM player_state", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(db_, rc);
        noSpace_ = NoSpace(db_, rc);
        return false;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) {
            ++skipped;
            continue;
        }
        // The length comes from SQLite rather than from a terminator, so a key with a zero byte
        // inside is kept whole.
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        Entry e;
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // Columns hold 64-bit integers but an entry holds 32: 2147483648 is skipped here
            // rather than wrapped to a negative number.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                Log::Warning("Store: key \"", key, "\" in ", path_, " holds ", v, ", beyond an integer; ignored");
                ++skipped;
                continue;
            }
            e.kind = Kind::Int;
            e.i = static_cast<int32_t>(v);
        } else if (kind == static_cast<int>(Kind::Float) &&
                   (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
            e.kind = Kind::Float;
            // SQLite keeps a NaN as NULL.
            e.f = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(sqlite3_column_double(st, 2));
        } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
            e.kind = Kind::String;
            e.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                       static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        } else {
            Log::Warning("Store: key \"", key, "\" in ", path_, " has an unreadable value (kind ", kind,
                         "); ignored");
            ++skipped;
            continue;
        }
        // Loaded entries keep dirty as false, since they match what the file holds.
        entries_.insert_or_assign(std::move(key), std::move(e));
        ++liveCount_;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = Describe(db_, rc);
        noSpace_ = NoSpace(db_, rc);
        entries_.clear();
        liveCount_ = 0;
        return false;
    }
    if (skipped > 0) Log::Warning("Store: ", skipped, " unreadable rows in ", path_, " were left out");
    return true;
}

// A key stored under another kind counts as absent, so GetInt on a float returns the default.
// Deleted entries have kind None, which no getter asks for.
const KeyValueStore::Entry* KeyValueStore::Find(std::string_view key, Kind kind) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

// The flag keeps each slot in the list at most once. Commit erases deleted entries through these
// pointers, so a second mention would point to a freed node.
void KeyValueStore::MarkDirty(Map::value_type& slot) {
    if (slot.second.dirty) return;
    slot.second.dirty = true;
    dirty_.push_back(&slot);
}

// The key must not be in the map yet; Write has just looked. Assigning into a spare node's key
// reuses its reserved room, so a key of up to 31 characters needs no new memory.
KeyValueStore::Map::iterator KeyValueStore::Insert(std::string_view key) {
    if (spare_.empty()) return entries_.emplace(std::string(key), Entry{}).first;
    Map::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key().assign(key);
    node.mapped() = Entry{};
    return entries_.insert(std::move(node)).position;
}

// Tops the spares up to the number asked for rather than adding that many: with 5 kept, Reserve(8)
// makes 3 more. The change list gets room as well, because every new key is also listed there.
void KeyValueStore::Reserve(size_t keys) {
    entries_.reserve(entries_.size() + keys);
    dirty_.reserve(entries_.size() + keys);
    if (spare_.size() >= keys) return;
    spare_.reserve(keys);
    // Nodes made in a map of their own, so that no key of the store is touched.
    Map made;
    made.reserve(keys - spare_.size());
    // The numbers serve only as distinct keys, as equal ones would collapse into a single node;
    // Insert overwrites them.
    for (size_t i = spare_.size(); i < keys; ++i) made.emplace(std::to_string(i), Entry{});
    while (!made.empty()) {
        Map::node_type node = made.extract(made.begin());
        node.key().reserve(kSpareKeyRoom);
        spare_.push_back(std::move(node));
    }
}

// Finds or creates the slot, sets its kind and lists it; the caller then stores the value through
// the returned reference. Writing an unchanged value still counts as a change.
KeyValueStore::Entry& KeyValueStore::Write(std::string_view key, Kind kind) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = Insert(key);
    // Kind None covers both a slot just created and a key deleted but not yet committed; either
    // becomes live again. This has to be tested before the kind is overwritten.
    if (it->second.kind == Kind::None) ++liveCount_;
    if (kind != Kind::String) it->second.s.clear();
    it->second.kind = kind;
    MarkDirty(*it);
    return it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind != Kind::None;
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
    const Entry* e = Find(key, Kind::Int);
    return e ? e->i : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    const Entry* e = Find(key, Kind::Float);
    return e ? e->f : def;
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& def) const {
    const Entry* e = Find(key, Kind::String);
    return e ? e->s : def;
}

// Assigns into the caller's string so that its capacity can be reused, unlike GetString, which
// returns a new one. An absent key empties it.
bool KeyValueStore::ReadString(std::string_view key, std::string& into) const {
    const Entry* e = Find(key, Kind::String);
    if (!e) {
        into.clear();
        return false;
    }
    into.assign(e->s);
    return true;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, Kind::Int).i = value; }

void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, Kind::Float).f = value; }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String).s.assign(value);
}

// The entry stays in the map with kind None so that Commit knows which row to delete, and is
// erased only once that has been committed.
void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind == Kind::None) return;
    it->second.kind = Kind::None;
    it->second.s.clear();
    --liveCount_;
    MarkDirty(*it);
}

// One flag replaces a deletion mark for each key. Commit clears the table before it writes the
// listed entries, so keys set after this call survive.
void KeyValueStore::DeleteAll() {
    entries_.clear();
    dirty_.clear();
    liveCount_ = 0;
    clearAll_ = true;
}

size_t KeyValueStore::keyCount() const { return liveCount_; }

bool KeyValueStore::Commit() {
    if (!hasChanges()) return true;
    if (!db_) return false;
    const char* what = path_.empty() ? "memory" : path_.c_str();
    auto fail = [&](const char* step) {
        // Read before the rollback, which is a database call of its own and would replace the
        // error.
        const int rc = sqlite3_errcode(db_);
        const std::string reason = (NoSpace(db_, rc) ? "the disk is full: " : "") + Describe(db_, rc);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!lastCommitFailed_) {
            Log::Error("Store: could not write ", what, " (", step, ": ", reason,
                       "); the changes are kept and written at the next commit");
        } else {
            Log::Debug("Store: still cannot write ", what, " (", reason, ")");
        }
        lastCommitFailed_ = true;
        return false;
    };
    // Takes the write lock at the start, so a lock held elsewhere shows up here, after the busy
    // timeout, and not halfway through the writes. No transaction is open if this fails, so there
    // is nothing to roll back.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int rc = sqlite3_errcode(db_);
        const std::string reason = (NoSpace(db_, rc) ? "the disk is full: " : "") + Describe(db_, rc);
        if (!lastCommitFailed_)
            Log::Error("Store: could not write ", what, " (begin: ", reason,
                       "); the changes are kept and written at the next commit");
        lastCommitFailed_ = true;
        return false;
    }
    if (clearAll_ && sqlite3_exec(db_, "DELETE FROM player_state", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("clear");
    for (Map::value_type* slot : dirty_) {
        const std::string& key = slot->first;
        const Entry& e = slot->second;
        sqlite3_stmt* st = e.kind == Kind::None ? erase_ : upsert_;
        // SQLITE_STATIC means SQLite reads the bytes in place without copying. They belong to the
        // map's node, which does not change before the bindings are cleared below.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        switch (e.kind) {
            case Kind::None: break;
            case Kind::Int:
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(st, 3, e.i);
                break;
            case Kind::Float:
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_double(st, 3, e.f);
                break;
            case Kind::String:
                sqlite3_bind_int(st, 2, static_cast<int>(Kind::String));
                sqlite3_bind_text(st, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
                break;
        }
        const int rc = sqlite3_step(st);
        // Reset comes before the result is tested, so the statement is idle and reusable on
        // failure too and does not stand in the way of the rollback.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return fail("write");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");

    // Flags and deleted entries are settled only after COMMIT has succeeded. An earlier failure
    // leaves the list whole, so the next commit repeats all of it.
    for (Map::value_type* slot : dirty_) {
        slot->second.dirty = false;
        if (slot->second.kind == Kind::None) entries_.erase(entries_.find(slot->first));
    }
    dirty_.clear();
    clearAll_ = false;
    if (lastCommitFailed_) Log::Info("Store: ", what, " is written again");
    lastCommitFailed_ = false;
    return true;
}

void KeyValueStore::CommitNow(const char* why) {
    if (!hasChanges()) return;
    Log::Debug("Store: commit (", why, ")");
    Commit();
    // Also set when the commit failed, so EndFrame waits a full interval before the next attempt.
    lastCommit_ = world().clock().realTime();
}

// The file is retried before the commit, so that entries RetryOpen has just merged can be written
// in the same call. Both timers start far in the past, which lets the first attempt through at
// once.
void KeyValueStore::EndFrame() {
    if (!waitingFor_.empty()) {
        const double now = world().clock().realTime();
        if (now - lastOpenTry_ >= kCommitInterval - 1e-6) {
            lastOpenTry_ = now;
            RetryOpen();
        }
    }
    if (!hasChanges()) return;
    const double now = world().clock().realTime();
    // The tolerance lets a difference such as 0.9999999 count as a full second; otherwise the
    // commit would slip by one more frame.
    if (now - lastCommit_ < kCommitInterval - 1e-6) return;  // frame times do not sum exactly
    Commit();
    lastCommit_ = now;
}

// Expects pending changes to be committed already, as its callers do with CommitNow, since it
// moves only what is in the log. An in-memory store has no file to fold into. After a failure the
// committed data stays readable from the log.
void KeyValueStore::Checkpoint(const char* why) {
    if (!db_ || path_.empty()) return;
    // Folds the log into the file, so the file alone holds the progress at these moments.
    int logFrames = 0, folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
    if (rc != SQLITE_OK)
        Log::Warning("Store: could not fold the log into ", path_, " (", why, ": ", Describe(db_, rc),
                     "); it is kept in the log");
}

void KeyValueStore::AppPause(bool paused) {
    CommitNow(paused ? "pause" : "resume");
    if (paused) Checkpoint("pause");
}

void KeyValueStore::AppQuit() {
    CommitNow("quit");
    Checkpoint("quit");
}

void KeyValueStore::BeforeSceneLoad() {
    CommitNow("scene load");
    Checkpoint("scene load");
}

void KeyValueStore::WorldEnding() { CommitNow("end"); }

}  // namespace platform
