#pragma once

#include <string_view>
#include <vector>

// Reading a weapon's per-level tuning table. A level past the table's end (a level cap raised
// beyond the authored levels) reads the last entry, reported once per table through `reported`;
// an empty table reads `empty`.
class LevelTable {
public:
    static float Read(const std::vector<float>& table, int level, bool& reported, std::string_view weapon,
                      std::string_view name, float empty);
};
