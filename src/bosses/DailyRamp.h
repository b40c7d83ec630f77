#pragma once

#include <utility>
#include <vector>

// The daily-challenge tables: ten entries of which the first and the last carry the design and
// the ones between are filled in once, when the boss is made. A table of any other length is
// left as authored.
class DailyRamp {
public:
    static constexpr int kEntries = 10;

    // Entry i of a float field: e0 + (e9 - e0) / 9 * i.
    static float Float(float e0, float e9, int i) { return e0 + (e9 - e0) / 9.0f * static_cast<float>(i); }
    // The same over tenths, for the fields ramped that way: entry 9 stops a tenth short of e9.
    static float Tenths(float e0, float e9, int i) { return e0 + (e9 - e0) / 10.0f * static_cast<float>(i); }
    // An integer field (a bullet count): e0 + i * ((e9 - e0) / 10), the division in integers.
    static int Int(int e0, int e9, int i) { return e0 + i * ((e9 - e0) / 10); }

    // Runs `rampEntry(entry, first, last, i)` for i = 0..9 over a ten-entry table, reading the
    // first and last entries afresh each time (the last is rewritten last). Nothing for any
    // other length.
    template <class Row, class Fn>
    static bool Apply(std::vector<Row>& table, Fn rampEntry) {
        if (static_cast<int>(table.size()) != kEntries) return false;
        // Copied into kept rows: a row's lists keep their room from one boss to the next, and
        // a boss is made at its first activation, in battle.
        auto& [first, last] = Kept<Row>();
        for (int i = 0; i < kEntries; ++i) {
            first = table.front();
            last = table.back();
            rampEntry(table[static_cast<size_t>(i)], std::as_const(first), std::as_const(last), i);
        }
        return true;
    }

    // Gives the kept rows the room of a table's first and last entries, with the level.
    template <class Row>
    static void MakeRoom(const std::vector<Row>& table) {
        if (static_cast<int>(table.size()) != kEntries) return;
        auto& [first, last] = Kept<Row>();
        first = table.front();
        last = table.back();
    }

private:
    // One pair of rows for each kind of row, whichever boss ramps it.
    template <class Row>
    static std::pair<Row, Row>& Kept() {
        thread_local std::pair<Row, Row> rows;
        return rows;
    }
};
