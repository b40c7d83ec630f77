/*
 * Looks up a level in a tuning table, holding it to the nearest end and logging a miss once per
 * flag the caller keeps.
 */
#include "weapons/LevelTable.h"

#include "platform/core/Log.h"

using platform::Log;

float LevelTable::Read(const std::vector<float>& table, int level, bool& reported, std::string_view weapon,
                       std::string_view name, float empty) {
    const int size = static_cast<int>(table.size());
    if (level >= 0 && level < size) return table[level];
    if (!reported) {
        reported = true;
        if (size == 0)
            Log::Error(weapon, ": the table ", name, " is empty; level ", level, " reads ", empty);
        else
            Log::Warning(weapon, ": level ", level, " is outside the table ", name, " of ", size,
                         " levels; it reads the ", level < 0 ? "first" : "last", " entry");
    }
    if (size == 0) return empty;
    // With 5 entries, level 7 reads entry 4 and level -1 reads entry 0. An empty vector has no
    // front or back, so that case must return first.
    return level < 0 ? table.front() : table.back();
}
