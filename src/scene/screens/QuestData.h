#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/SetImageToDailyGIFT.h"

namespace scene {

// One authored quest row as the packaged table "Quests" gives it.
struct QuestRowData {
    int num = 0;
    int go = 0;
    bool time = false;
    bool share = false;
    std::vector<int> targets, rewards, kinds;
};

// The packaged quest and calendar tables, checked row by row: a bad row is logged with its
// list and index and left out (a board row leaves its place empty, so task ids keep their rows).
class QuestData {
public:
    static constexpr int kBoardRows = 17;

    std::vector<QuestRowData> achievements;
    std::vector<std::optional<QuestRowData>> board = std::vector<std::optional<QuestRowData>>(kBoardRows);
    std::vector<QuestRowData> chests;
    std::vector<ThongSoMoiNgay> days = std::vector<ThongSoMoiNgay>(SetImageToDailyGIFT::kDays);

    static QuestData Load();
    // The same checks on given texts (tests feed damaged tables).
    static QuestData Parse(const std::string& quests, const std::string& days);
    static bool IsDayRewardKey(const std::string& key);
};

}  // namespace scene
