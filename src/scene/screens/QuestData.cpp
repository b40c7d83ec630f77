/*
 * Turns two packaged XML texts into the rows that the quest screen and the calendar are built
 * from. Load fetches the texts and Parse checks them row by row, so a bad row costs only itself.
 * Achievements and chests are appended in table order, while board tasks and calendar days are
 * placed by their own id or index. Faults go to the log, and the caller still gets a QuestData
 * back, if need be with empty lists and unfilled places.
 */
#include "scene/screens/QuestData.h"

#include <charconv>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace scene {

namespace {

constexpr const char* kQuests = "Quests";
constexpr const char* kDays = "DailyGift";

// The whole text must be a decimal int: "12" passes, while "12x", " 12", "+12" and a number too
// large for int fail. An absent optional attribute returns true and leaves out untouched, so the
// caller's preset stands; a present but unreadable one fails even when optional.
bool ReadInt(pugi::xml_node node, const char* name, int& out, bool required = true) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (!required) return true;
        return false;
    }
    const std::string_view text = a.value();
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

// Checks one row; `why` tells the first fault.
bool ReadRow(pugi::xml_node node, bool daily, bool chest, QuestRowData& row, std::string& why) {
    // The two flags are read as numbers, and any nonzero value counts as true. Left out, they stay
    // 0 and so false.
    int time = 0, share = 0;
    if (!ReadInt(node, "num", row.num)) return why = "no readable \"num\"", false;
    if (!ReadInt(node, "go", row.go, false) || !ReadInt(node, "time", time, false) ||
        !ReadInt(node, "share", share, false))
        return why = "an unreadable flag or destination", false;
    row.time = time != 0;
    row.share = share != 0;
    // Chest counters lie inside the daily range, so the daily case has to cut them out: 115 passes
    // as a chest and fails as a daily task, 117 the other way round.
    if (chest) {
        if (row.num < 114 || row.num > 116) return why = "a chest counter outside 114..116", false;
    } else if (daily) {
        if (row.num < 100 || row.num > 122 || (row.num >= 114 && row.num <= 116))
            return why = "a daily counter outside 100..122 or on a chest's", false;
    } else if (row.num < 0 || row.num > 12) {
        return why = "an achievement counter outside 0..12", false;
    }
    // These counters are accepted only for achievements, so a daily or chest row with the time
    // flag is refused here.
    if (row.time && (row.num < 9 || row.num > 12)) return why = "a time row on a counter other than 9..12", false;
    if (row.go < 0 || row.go > 8) return why = "a destination outside 0..8", false;
    for (pugi::xml_node stage : node.children("Stage")) {
        int target = 0, reward = 0, kind = 0;
        if (!ReadInt(stage, "target", target) || !ReadInt(stage, "reward", reward) || !ReadInt(stage, "kind", kind))
            return why = "a stage without a readable target, reward and kind", false;
        if (target <= 0 || reward <= 0 || kind < 1 || kind > 4)
            return why = "a stage with a target or reward below 1 or a kind outside 1..4", false;
        // The three lists grow together, and only after the stage has passed, so one index means
        // one stage in all of them. A single bad stage refuses the whole row.
        row.targets.push_back(target);
        row.rewards.push_back(reward);
        row.kinds.push_back(kind);
    }
    if (row.targets.empty()) return why = "no stage", false;
    return true;
}

// index counts from 0 and includes refused rows, so it gives the row's place within its list in
// the table.
void Bad(const char* list, int index, const std::string& why) {
    Log::Error("Quest table \"", kQuests, "\": list ", list, " row ", index, " has ", why, "; the row is left out");
}

}  // namespace

bool QuestData::IsDayRewardKey(const std::string& key) {
    static const char* const kKeys[] = {"gold",     "gem",      "CountNormalBox", "CountEpicBox", "Present0",
                                        "Present1", "Present2", "Present3",       "Present4",     "Present5",
                                        "Present6", "Present7", "Present8",       "Present9",     "Present10",
                                        "skin2",    "skin4",    "skin6"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

QuestData QuestData::Parse(const std::string& questText, const std::string& dayText) {
    QuestData data;
    pugi::xml_document quests;
    pugi::xml_node root;
    // If loading fails, root stays null and a partly read tree is not used. A null pugixml node
    // has no children, so the loops below then run zero times.
    if (!quests.load_buffer(questText.data(), questText.size()) ||
        !(root = quests.child("Quests")))
        Log::Error("Quest table \"", kQuests, "\" is not a readable <Quests> table; no quest rows");
    int i = 0;
    for (pugi::xml_node node : root.child("Achievements").children("Quest")) {
        QuestRowData row;
        std::string why;
        if (ReadRow(node, false, false, row, why)) data.achievements.push_back(row);
        else Bad("Achievements", i, why);
        ++i;
    }
    i = 0;
    for (pugi::xml_node node : root.child("DailyTasks").children("Quest")) {
        QuestRowData row;
        std::string why;
        int id = -1;
        // The id is bounded before it indexes the board. Only a row that passed takes its place,
        // so after a refused row with id 3 a later valid row with id 3 still gets in.
        if (!ReadInt(node, "id", id) || id < 0 || id >= kBoardRows) Bad("DailyTasks", i, "a task id outside 0..16");
        else if (data.board[id]) Bad("DailyTasks", i, "the task id " + std::to_string(id) + " of an earlier row");
        else if (ReadRow(node, true, false, row, why)) data.board[id] = row;
        else Bad("DailyTasks", i, why);
        ++i;
    }
    for (int id = 0; id < kBoardRows; ++id)
        if (!data.board[id]) Log::Error("Quest table \"", kQuests, "\": the board has no task ", id);
    i = 0;
    for (pugi::xml_node node : root.child("Chests").children("Quest")) {
        QuestRowData row;
        std::string why;
        if (ReadRow(node, false, true, row, why)) data.chests.push_back(row);
        else Bad("Chests", i, why);
        ++i;
    }

    pugi::xml_document days;
    pugi::xml_node calendar;
    if (!days.load_buffer(dayText.data(), dayText.size()) || !(calendar = days.child("DailyGift")))
        Log::Error("Calendar table \"", kDays, "\" is not a readable <DailyGift> table; no day rewards");
    // Marks the days filled by a valid row. It catches duplicates during the loop and gaps after
    // it.
    std::vector<bool> seen(SetImageToDailyGIFT::kDays, false);
    i = 0;
    for (pugi::xml_node node : calendar.children("Day")) {
        int index = -1;
        ThongSoMoiNgay day;
        day.loaianh1 = node.attribute("key1").value();
        day.soluong1 = node.attribute("amount1").value();
        day.loaianh2 = node.attribute("key2").value();
        day.soluong2 = node.attribute("amount2").value();
        // Key and amount go together: without a key the amount must be empty too, and with one it
        // must be a whole number above 0. "5" passes; "0", "-1" and "5x" fail.
        auto amountOk = [](const std::string& key, const std::string& text) {
            if (key.empty()) return text.empty();
            int n = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            return ec == std::errc() && p == text.data() + text.size() && !text.empty() && n > 0;
        };
        std::string why;
        // The first test that fails names the fault, and the index is bounded before seen uses it.
        // The first reward key is required, the second may be empty.
        if (!ReadInt(node, "index", index) || index < 0 || index >= SetImageToDailyGIFT::kDays) why = "an index outside 0..27";
        else if (seen[index]) why = "the index of an earlier day";
        else if (day.loaianh1.empty() || !IsDayRewardKey(day.loaianh1) ||
                 (!day.loaianh2.empty() && !IsDayRewardKey(day.loaianh2)))
            why = "a reward key the popup does not know";
        else if (!amountOk(day.loaianh1, day.soluong1) || !amountOk(day.loaianh2, day.soluong2))
            why = "an amount that is no positive decimal count";
        if (!why.empty()) {
            Log::Error("Calendar table \"", kDays, "\": day row ", i, " has ", why, "; the day is left out");
        } else {
            seen[index] = true;
            data.days[index] = day;
        }
        ++i;
    }
    // Days are counted from 1 in this message, so index 0 is logged as day 1.
    for (int d = 0; d < SetImageToDailyGIFT::kDays; ++d)
        if (!seen[d]) Log::Error("Calendar table \"", kDays, "\": day ", d + 1, " has no reward");
    return data;
}

QuestData QuestData::Load() {
    // The two tables are fetched and checked apart, so a missing one does not cost the rows of the
    // other.
    std::optional<std::string> quests = Resources::LoadText(kQuests);
    std::optional<std::string> days = Resources::LoadText(kDays);
    if (!quests) Log::Error("Quest table \"", kQuests, "\" is missing from the packaged data");
    if (!days) Log::Error("Calendar table \"", kDays, "\" is missing from the packaged data");
    return Parse(quests.value_or(""), days.value_or(""));
}

}  // namespace scene
