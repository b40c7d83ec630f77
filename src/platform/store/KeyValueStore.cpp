#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS player_state ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";
constexpr const char* kUpsert =
    "INSERT INTO player_state (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM player_state WHERE key = ?1";

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s.empty() ? sqlite3_errstr(rc) : s;
}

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

}  // namespace

KeyValueStore::KeyValueStore(World& world) : WorldModule(world) { OpenInMemory(); }

KeyValueStore::~KeyValueStore() {
    // What components wrote in their OnDestroy at the world's end.
    if (db_) Commit();
    CloseDatabase();
}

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
    std::string reason;
    if (!OpenDatabase(":memory:", true, reason)) Log::Error("Store: no in-memory database (", reason, ")");
    // What was not committed yet is still to be written, now to memory.
    for (auto& slot : entries_) {
        if (!slot.second.dirty) MarkDirty(slot);
    }
}

bool KeyValueStore::OpenDatabase(const std::string& path, bool create, std::string& reason) {
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(db_, rc);
        CloseDatabase();
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kErase, -1, &erase_, nullptr) != SQLITE_OK) {
        reason = Describe(db_, sqlite3_errcode(db_));
        CloseDatabase();
        return false;
    }
    return true;
}

bool KeyValueStore::Open(const std::string& path) {
    if (hasChanges() && db_) Commit();
    CloseDatabase();
    entries_.clear();
    dirty_.clear();
    clearAll_ = false;
    liveCount_ = 0;

    std::error_code ec;
    if (fs::exists(path, ec)) {
        std::string reason;
        int rc = SQLITE_OK;
        bool damaged = false;
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            rc = sqlite3_errcode(db_);
            reason = Describe(db_, rc);
            damaged = IsDamage(rc);
        } else {
            sqlite3_busy_timeout(db_, 200);
            std::string check;
            if (!QueryText(db_, "PRAGMA integrity_check", check, rc)) {
                reason = Describe(db_, rc);
                damaged = IsDamage(rc);
            } else if (check != "ok") {
                reason = "integrity check: " + check;
                damaged = true;
            } else {
                sqlite3_stmt* probe = nullptr;
                rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM player_state", -1, &probe, nullptr);
                sqlite3_finalize(probe);
                if (rc != SQLITE_OK) {
                    reason = "not a save file: " + Describe(db_, rc);
                    damaged = true;
                }
            }
        }
        CloseDatabase();
        if (!reason.empty()) {
            if (!damaged) {
                Log::Error("Store: cannot read the save file ", path, " (", reason,
                           "); progress is kept in memory only");
                OpenInMemory();
                return false;
            }
            SetAside(path, reason);
            if (fs::exists(path, ec)) {
                OpenInMemory();
                return false;
            }
        }
    }

    std::string reason;
    if (!OpenDatabase(path, true, reason)) {
        Log::Error("Store: cannot open the save file ", path, " (", reason,
                   "); progress is kept in memory only");
        OpenInMemory();
        return false;
    }
    std::string mode;
    int rc = SQLITE_OK;
    if (!QueryText(db_, "PRAGMA journal_mode = WAL", mode, rc) || mode != "wal")
        Log::Warning("Store: the save file ", path, " is not in write-ahead mode (", mode, ")");
    sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    path_ = path;
    if (!LoadRows(reason)) {
        Log::Error("Store: cannot read the save file ", path, " (", reason,
                   "); progress is kept in memory only");
        OpenInMemory();
        return false;
    }
    Log::Debug("Store: opened ", path, " with ", liveCount_, " keys");
    return true;
}

void KeyValueStore::SetAside(const std::string& path, const std::string& reason) {
    std::string aside = path + ".damaged-" + TimeStamp();
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".damaged-" + TimeStamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Store: the save file ", path, " is damaged (", reason, ") and could not be set aside (",
                   ec.message(), "); progress is kept in memory only");
        return;
    }
    // The write-ahead log belongs to the file it was written for.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    Log::Error("Store: set aside the damaged save file ", path, " as ", aside, " (", reason,
               "); starting with an empty store");
}

bool KeyValueStore::LoadRows(std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM player_state", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(db_, rc);
        return false;
    }
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        Entry e;
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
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
        entries_.insert_or_assign(std::move(key), std::move(e));
        ++liveCount_;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = Describe(db_, rc);
        entries_.clear();
        liveCount_ = 0;
        return false;
    }
    if (skipped > 0) Log::Warning("Store: ", skipped, " unreadable rows in ", path_, " were left out");
    return true;
}

const KeyValueStore::Entry* KeyValueStore::Find(std::string_view key, Kind kind) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

void KeyValueStore::MarkDirty(Map::value_type& slot) {
    if (slot.second.dirty) return;
    slot.second.dirty = true;
    dirty_.push_back(&slot);
}

KeyValueStore::Entry& KeyValueStore::Write(std::string_view key, Kind kind) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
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

void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, Kind::Int).i = value; }

void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, Kind::Float).f = value; }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String).s.assign(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.kind == Kind::None) return;
    it->second.kind = Kind::None;
    it->second.s.clear();
    --liveCount_;
    MarkDirty(*it);
}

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
        const std::string reason = Describe(db_, sqlite3_errcode(db_));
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
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string reason = Describe(db_, sqlite3_errcode(db_));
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
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return fail("write");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");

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
    lastCommit_ = world().clock().realTime();
}

void KeyValueStore::EndFrame() {
    if (!hasChanges()) return;
    const double now = world().clock().realTime();
    if (now - lastCommit_ < kCommitInterval - 1e-6) return;  // frame times do not sum exactly
    Commit();
    lastCommit_ = now;
}

void KeyValueStore::AppPause(bool paused) { CommitNow(paused ? "pause" : "resume"); }

void KeyValueStore::AppQuit() { CommitNow("quit"); }

void KeyValueStore::BeforeSceneLoad() { CommitNow("scene load"); }

void KeyValueStore::WorldEnding() { CommitNow("end"); }

}  // namespace platform
