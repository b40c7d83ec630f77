#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "leveldata/ImportXML.h"
#include "leveldata/InfoLevel.h"

// The load-time check of a level table. A level's waves are its entries, so every wave slot
// 0..W-1 must hold exactly one of them: the spawner of a wave with two entries places nothing,
// and an empty wave has no spawner, so neither wave could ever be cleared. Enemy waves fly a
// formation kind 1..50; boss waves name a boss that exists and fly the boss entrance or a
// formation kind. Each fault is logged as an error with its table, level and wave.
class LevelTableCheck {
public:
    static constexpr int kFirstFormationKind = 1;
    static constexpr int kLastFormationKind = 50;
    // The formation template slot that no formation kind uses: the boss entrance.
    static constexpr int kBossEntrance = 0;

    enum class Kind { Enemy, Meteorite, Boss };
    struct Entry {
        Kind kind;
        int ID;
        int TypeOfWave;
        int ID_BOSS;  // boss entries only
    };

    // What the game can hold: members of one group, waves of one level, bullets of one volley
    // (spikes, n-way and homing volleys), health and score of one entry.
    static constexpr int kMaxGroupMembers = 64;
    static constexpr int kMaxWaves = 50;
    static constexpr int kMaxVolley = 64;
    static constexpr int kMaxHealth = 100'000'000;

    // Bounds every count and size of every level by what the game holds: a value beyond is
    // logged with its table, level, wave and field and clamped; entries past kMaxWaves are
    // left out. The number of values changed.
    static int Bound(std::string_view table, const std::vector<std::shared_ptr<InfoLevel>>& levels);
    static int Bound(std::string_view table, const std::vector<std::shared_ptr<ImportXML::InfoLevel>>& levels);

    static std::vector<Entry> Entries(const InfoLevel& level);
    static std::vector<Entry> Entries(const ImportXML::InfoLevel& level);

    // One level, `levelIndex` from 0; the number of faults logged.
    static int CheckLevel(std::string_view table, int levelIndex,
                          const std::vector<Entry>& entries);
    // Every level of a table; a missing level is a fault.
    static int Check(std::string_view table, const std::vector<std::shared_ptr<InfoLevel>>& levels);
    static int Check(std::string_view table,
                     const std::vector<std::shared_ptr<ImportXML::InfoLevel>>& levels);
    // The endless pool: `perDifficulty` entries or more for each endless difficulty 1..10, so that
    // every slot of the endless level gets a wave.
    static int CheckEndlessPool(std::string_view table,
                                const std::vector<std::shared_ptr<InfoLevel>>& levels,
                                int perDifficulty);
};
