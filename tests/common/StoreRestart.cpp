/*
 * Reads the save file through its own read-only SQLite connection, apart from the store that
 * writes it. That way a test sees only what has been committed. `Run` compares the file right
 * after an action with the file once the store has no changes left.
 */
#include "StoreRestart.h"

#include <sqlite3.h>

#include <cstdlib>

#include "platform/store/KeyValueStore.h"

namespace testing_support {

SavedState SavedState::Read(const std::string& path) {
    SavedState state;
    sqlite3* db = nullptr;
    // A file that cannot be opened or lacks the table yields an empty state, so lookups fall back
    // to their defaults.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM player_state", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* k = sqlite3_column_text(st, 0);
                const unsigned char* v = sqlite3_column_text(st, 1);
                // The text is copied because SQLite's pointers last only until the next step. A
                // NULL value is kept as empty text, so its key still counts as present.
                if (k) state.values_[reinterpret_cast<const char*>(k)] = v ? reinterpret_cast<const char*>(v) : "";
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return state;
}

std::optional<std::string> SavedState::Value(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// The default covers only a missing key: stored text without a leading number reads as 0.
int SavedState::Int(const std::string& key, int def) const {
    auto v = Value(key);
    return v ? std::atoi(v->c_str()) : def;
}

float SavedState::Float(const std::string& key, float def) const {
    auto v = Value(key);
    return v ? std::strtof(v->c_str(), nullptr) : def;
}

StoreRestart::StoreRestart(TestWorld& tw) : tw_(tw), path_(dir_.File(platform::KeyValueStore::kFileName)) {
    tw_->Module<platform::KeyValueStore>().Open(path_);
}

StoreRestart::Reads StoreRestart::Run(const std::function<void()>& action) {
    auto& store = tw_->Module<platform::KeyValueStore>();
    // Start from a committed file, so the reads tell only what the action changed.
    store.Commit();
    action();
    Reads reads;
    reads.beforeCommit = Read();
    // Stops after 600 frames even if changes remain, so the second read may then still precede the
    // commit.
    for (int frame = 0; frame < 600 && store.hasChanges(); ++frame) tw_.Step();
    reads.afterCommit = Read();
    return reads;
}

}  // namespace testing_support
