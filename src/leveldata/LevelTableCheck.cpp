#include "leveldata/LevelTableCheck.h"

#include <array>
#include <map>

#include "bosses/BossId.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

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
    return "?";
}

bool IsFormationKind(int kind) {
    return kind >= LevelTableCheck::kFirstFormationKind &&
           kind <= LevelTableCheck::kLastFormationKind;
}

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

}  // namespace

std::vector<LevelTableCheck::Entry> LevelTableCheck::Entries(const InfoLevel& level) {
    return Collect(level);
}

std::vector<LevelTableCheck::Entry> LevelTableCheck::Entries(const ImportXML::InfoLevel& level) {
    return Collect(level);
}

int LevelTableCheck::CheckLevel(std::string_view table, int levelIndex,
                                const std::vector<Entry>& entries) {
    const int waves = static_cast<int>(entries.size());
    int faults = 0;
    auto fault = [&](int id, const auto&... what) {
        Log::Error(table, ": level ", levelIndex + 1, ", wave ID ", id, ": ", what...);
        ++faults;
    };

    std::map<int, std::vector<Kind>> slots;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Enemy && !IsFormationKind(e.TypeOfWave)) {
            fault(e.ID, "enemy wave flies formation kind ", e.TypeOfWave, ", not one of ",
                  kFirstFormationKind, "..", kLastFormationKind);
        }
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
        if (d >= 0 && d <= 10) ++counts[static_cast<size_t>(d)];
    };
    for (const auto& level : levels) {
        if (!level) continue;
        for (const auto& e : level->basic) count(e->Difficulty);
        for (const auto& e : level->meteorite) count(e->Difficulty);
        for (const auto& e : level->Boss) count(e->Difficulty);
    }
    int faults = 0;
    for (int d = 1; d <= 10; ++d) {
        int n = counts[static_cast<size_t>(d)];
        if (n >= perDifficulty) continue;
        Log::Error(table, ": endless difficulty ", d, " has ", n, " entries, fewer than its ",
                   perDifficulty, " waves; endless waves ", perDifficulty * (d - 1) + n + 1, "..",
                   perDifficulty * d, " will be empty");
        ++faults;
    }
    return faults;
}
