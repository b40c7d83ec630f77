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
