/*
 * Fetches one value from player_state as text over a separate read-only SQLite connection, so a
 * test sees committed data and not the store's memory.
 */
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

// Reads a save file behind the store's back, as the next start of the game would.
inline std::optional<std::string> CommittedValue(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM player_state WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                out = t ? reinterpret_cast<const char*>(t) : "";
            }
        }
        // Finalized first, since sqlite3_close refuses a connection with open statements.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}
