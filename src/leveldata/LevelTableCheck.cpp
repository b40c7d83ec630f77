/*
 * Checks and limits level tables of both record families, the packaged InfoLevel and the editor's
 * ImportXML::InfoLevel. The two types are unrelated but name the needed fields alike, so thin
 * overloads pass them to shared templates. The Check side only reads: it flattens a level into
 * Entry values, logs each fault and returns the number of faults. The Bound side changes the
 * records themselves, cutting overlong levels and clamping numbers, and returns how many changes
 * it made.
 */
#include "leveldata/LevelTableCheck.h"

#include <array>
#include <map>

#include "bosses/BossId.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Flattens the three lists into one, enemies first, then meteorites and bosses. Null entries are
// left out and so do not count as waves in CheckLevel. Only a boss carries a boss id; the others
// get 0, which CheckLevel does not look at.
template <class Level>
std::vector<LevelTableCheck::Entry> Collect(const Level& level) {
    std::vector<LevelTableCheck::Entry> entries;
    for (const auto& e : level.basic) {
        if (e) entries.push_back({LevelTableCheck::Kind::Enemy, e->ID, e->TypeOfWave, 0});
    }
    for (const auto& e : level.meteorite) {
        if (e) entries.push_back({LevelTableCheck::Kind::Meteorite, e->ID, e->TypeOfWave, 0});
    }
    for (const auto& e : level.Boss) {
        if (e) entries.push_back({LevelTableCheck::Kind::Boss, e->ID, e->TypeOfWave, e->ID_BOSS});
    }
    return entries;
}

const char* KindName(LevelTableCheck::Kind kind) {
    switch (kind) {
        case LevelTableCheck::Kind::Enemy:
            return "enemy";
        case LevelTableCheck::Kind::Meteorite:
            return "meteorite";
        case LevelTableCheck::Kind::Boss:
            return "boss";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

bool IsFormationKind(int kind) {
    return kind >= LevelTableCheck::kFirstFormationKind &&
           kind <= LevelTableCheck::kLastFormationKind;
}

// A level without data is one fault and does not stop the check of the levels after it. The index
// passed on counts from 0, while the log counts levels from 1.
template <class Level>
int CheckAll(std::string_view table, const std::vector<std::shared_ptr<Level>>& levels) {
    int faults = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!levels[i]) {
            Log::Error(table, ": level ", i + 1, " has no data");
            ++faults;
            continue;
        }
        faults += LevelTableCheck::CheckLevel(table, static_cast<int>(i),
                                              LevelTableCheck::Entries(*levels[i]));
    }
    return faults;
}

// Clamps one field into lo..hi, logging where it was out.
struct Bounder {
    std::string_view table;
    size_t level;
    int wave;
    int changed = 0;
    void operator()(const char* field, int& value, int lo, int hi) {
        // Both limits are allowed values. With limits 0..10, a 10 stays, -3 becomes 0 and 14
        // becomes 10; only the last two are logged and counted.
        if (value >= lo && value <= hi) return;
        const int clamped = value < lo ? lo : hi;
        Log::Error(table, ": level ", level + 1, ", wave ID ", wave, ": ", field, " is ", value, ", outside ", lo,
                   "..", hi, "; ", clamped, " is used");
        value = clamped;
        ++changed;
    }
};

// Works for every entry kind of both families, since all of them have these two fields. Negative
// values are kept down to the negated limit.
template <class E>
void BoundShared(Bounder& b, E& e) {
    b("health", e.health, -LevelTableCheck::kMaxHealth, LevelTableCheck::kMaxHealth);
    b("score", e.score, -LevelTableCheck::kMaxHealth, LevelTableCheck::kMaxHealth);
}

template <class E>
void BoundBasic(Bounder& b, E& e) {
    BoundShared(b, e);
    b("soluongType30", e.soluongType30, 0, LevelTableCheck::kMaxGroupMembers);
    b("soluonggai", e.soluonggai, 0, LevelTableCheck::kMaxVolley);
    b("healthOfEgg", e.healthOfEgg, -LevelTableCheck::kMaxHealth, LevelTableCheck::kMaxHealth);
    b("mutibullet.bulletnum", e.mutibullet.bulletnum, 0, LevelTableCheck::kMaxVolley);
    b("mutibullet.wayNum", e.mutibullet.wayNum, 0, LevelTableCheck::kMaxVolley);
    b("Setdanduoi._BulletNum", e.Setdanduoi._BulletNum, 0, LevelTableCheck::kMaxVolley);
}

// `room` is what the lists before this one have left over, and entries are cut from the end. With
// room for 10, lists of 7, 5 and 2 entries keep 7, 3 and 0. The subtraction cannot wrap below
// zero, because the list is no longer than `room` by then.
template <class T>
void LeaveOutPast(std::vector<std::shared_ptr<T>>& entries, size_t& room) {
    if (entries.size() > room) entries.resize(room);
    room -= entries.size();
}

// The const vector protects only the pointers: the levels and records behind them are changed in
// place, and every other holder of them sees the new values.
template <class Level>
int BoundAll(std::string_view table, const std::vector<std::shared_ptr<Level>>& levels) {
    int changed = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Passed over silently here; CheckAll is where a level without data is reported.
        if (!levels[i]) continue;
        Level& level = *levels[i];
        const size_t entries = level.basic.size() + level.meteorite.size() + level.Boss.size();
        if (entries > static_cast<size_t>(LevelTableCheck::kMaxWaves)) {
            Log::Error(table, ": level ", i + 1, " has ", entries, " entries, more than the ",
                       LevelTableCheck::kMaxWaves, " waves a level holds; the entries after them are left out");
            // Cutting comes before clamping, so entries that are left out are not clamped or
            // logged one by one. The order of the calls decides who loses: bosses go first, then
            // meteorites, then enemies.
            size_t room = LevelTableCheck::kMaxWaves;
            LeaveOutPast(level.basic, room);
            LeaveOutPast(level.meteorite, room);
            LeaveOutPast(level.Boss, room);
            // The cut counts as one change, however many entries it removes.
            ++changed;
        }
        for (auto& e : level.basic) {
            if (!e) continue;
            Bounder b{table, i, e->ID};
            BoundBasic(b, *e);
            changed += b.changed;
        }
        for (auto& e : level.meteorite) {
            if (!e) continue;
            Bounder b{table, i, e->ID};
            BoundShared(b, *e);
            changed += b.changed;
        }
        for (auto& e : level.Boss) {
            if (!e) continue;
            Bounder b{table, i, e->ID};
            BoundShared(b, *e);
            changed += b.changed;
        }
    }
    return changed;
}

}  // namespace

// Returns the number of clamped fields plus one for each level cut short; 0 means that the table
// was left as it was.
int LevelTableCheck::Bound(std::string_view table, const std::vector<std::shared_ptr<InfoLevel>>& levels) {
    return BoundAll(table, levels);
}

int LevelTableCheck::Bound(std::string_view table,
                           const std::vector<std::shared_ptr<ImportXML::InfoLevel>>& levels) {
    return BoundAll(table, levels);
}

std::vector<LevelTableCheck::Entry> LevelTableCheck::Entries(const InfoLevel& level) {
    return Collect(level);
}

std::vector<LevelTableCheck::Entry> LevelTableCheck::Entries(const ImportXML::InfoLevel& level) {
    return Collect(level);
}

// Expects the wave IDs to be exactly 0..n-1 for n entries, each used once. IDs 0, 0 and 3 make
// four faults: 3 is outside 0..2, slot 0 is held twice, and slots 1 and 2 are gaps. An empty level
// has no faults.
int LevelTableCheck::CheckLevel(std::string_view table, int levelIndex,
                                const std::vector<Entry>& entries) {
    const int waves = static_cast<int>(entries.size());
    int faults = 0;
    auto fault = [&](int id, const auto&... what) {
        Log::Error(table, ": level ", levelIndex + 1, ", wave ID ", id, ": ", what...);
        ++faults;
    };

    // Keeps the kinds and not just a count, so that the log can name what collides. The map is
    // ordered, so collisions are reported by rising ID.
    std::map<int, std::vector<Kind>> slots;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Enemy && !IsFormationKind(e.TypeOfWave)) {
            fault(e.ID, "enemy wave flies formation kind ", e.TypeOfWave, ", not one of ",
                  kFirstFormationKind, "..", kLastFormationKind);
        }
        // These tests are independent, so one boss entry can add several faults. A boss may use
        // the entrance value or any formation kind, while an enemy wave may use only a formation
        // kind.
        if (e.kind == Kind::Boss) {
            if (!BossId::Exists(e.ID_BOSS))
                fault(e.ID, "boss wave names boss id ", e.ID_BOSS, ", which is no boss");
            if (e.TypeOfWave != kBossEntrance && !IsFormationKind(e.TypeOfWave)) {
                fault(e.ID, "boss wave flies formation ", e.TypeOfWave,
                      ", neither the boss entrance nor a formation kind");
            }
        }
        if (e.ID < 0 || e.ID >= waves) {
            fault(e.ID, KindName(e.kind), " entry is outside the level's waves 0..", waves - 1);
        } else {
            // Only IDs in range take a slot; one outside it therefore shows up a second time, as
            // the gap it leaves.
            slots[e.ID].push_back(e.kind);
        }
    }
    for (const auto& [id, kinds] : slots) {
        if (kinds.size() < 2) continue;
        std::string list;
        for (Kind k : kinds) list += std::string(list.empty() ? "" : " and ") + KindName(k);
        fault(id, "one wave holds ", kinds.size(), " entries (", list,
              "); its spawner would place nothing");
    }
    for (int id = 0; id < waves; ++id) {
        if (!slots.count(id)) fault(id, "no entry for this wave; the wave IDs have a gap");
    }
    return faults;
}

int LevelTableCheck::Check(std::string_view table,
                           const std::vector<std::shared_ptr<InfoLevel>>& levels) {
    return CheckAll(table, levels);
}

int LevelTableCheck::Check(std::string_view table,
                           const std::vector<std::shared_ptr<ImportXML::InfoLevel>>& levels) {
    return CheckAll(table, levels);
}

int LevelTableCheck::CheckEndlessPool(std::string_view table,
                                      const std::vector<std::shared_ptr<InfoLevel>>& levels,
                                      int perDifficulty) {
    std::array<int, 11> counts{};
    auto count = [&](int d) {
        // Other difficulties are skipped, which also keeps the index inside the array.
        if (d >= 0 && d <= 10) ++counts[static_cast<size_t>(d)];
    };
    for (const auto& level : levels) {
        if (!level) continue;
        for (const auto& e : level->basic) count(e->Difficulty);
        for (const auto& e : level->meteorite) count(e->Difficulty);
        for (const auto& e : level->Boss) count(e->Difficulty);
    }
    int faults = 0;
    // Class 0 is counted but not checked.
    for (int d = 1; d <= 10; ++d) {
        int n = counts[static_cast<size_t>(d)];
        if (n >= perDifficulty) continue;
        // Drawn entries fill a difficulty's block from its start, so the empty waves are at its
        // end. With 5 waves per difficulty, difficulty 3 with 2 entries reports waves 13..15,
        // counted from 1.
        Log::Error(table, ": endless difficulty ", d, " has ", n, " entries, fewer than its ",
                   perDifficulty, " waves; endless waves ", perDifficulty * (d - 1) + n + 1, "..",
                   perDifficulty * d, " will be empty");
        ++faults;
    }
    return faults;
}
