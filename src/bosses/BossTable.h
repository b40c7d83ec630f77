#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Log.h"

// Reading a boss's per-difficulty lists, and the table a mini-boss fights with.
class BossTable {
public:
    // Entry `index` of `table`. An index past the end (the raised campaign index on a boss
    // with three steps) reads the last entry and says so; a negative one reads the first.
    // Null only for an empty table.
    template <class Row>
    static const Row* Entry(const std::vector<Row>& table, int index, std::string_view boss) {
        if (table.empty()) return nullptr;
        const int last = static_cast<int>(table.size()) - 1;
        if (index > last || index < 0) {
            const int used = index < 0 ? 0 : last;
            platform::Log::Warning("Boss ", boss, ": difficulty ", index, " has no entry in its table of ",
                                   table.size(), "; entry ", used, " is used");
            return &table[static_cast<size_t>(used)];
        }
        return &table[static_cast<size_t>(index)];
    }

    // The clamped index itself, for lists read in step with the table.
    static int Clamp(int index, int size) {
        if (size <= 0) return 0;
        return index < 0 ? 0 : (index >= size ? size - 1 : index);
    }
};

// The table a mini-boss fights with: `InfoBoss` in use, the campaign table saved when the
// daily one is swapped in, and the ten-row daily table. `Row` is the boss's own record, which
// has a float `health`-like field read through `HealthOf`.
template <class Row>
class MiniBossTable {
public:
    std::vector<Row> InfoBoss;
    std::vector<Row> saved;
    std::vector<Row> templateBossDailyChallenger2;
    bool swapped = false;

    // The daily table replaces the one in use (the table in use is kept to be put back).
    void SwapInDaily() {
        if (templateBossDailyChallenger2.empty() || swapped) return;
        saved = InfoBoss;
        InfoBoss = templateBossDailyChallenger2;
        swapped = true;
    }
    // Puts the saved table back; nothing when none was swapped in.
    void Restore() {
        if (!swapped) return;
        InfoBoss = saved;
        swapped = false;
    }
    const Row* Entry(int index, std::string_view boss) const { return BossTable::Entry(InfoBoss, index, boss); }
};
