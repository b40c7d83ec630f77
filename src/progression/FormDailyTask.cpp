/*
 * Starts a new day for the task board: ResetDailyTask clears the day's counters in the Store,
 * draws a new order of task ids and stores it under the NoOfQuest keys. SetDailyTask reads those
 * keys back and shows or hides the board's rows, so it can also redraw a stored day without
 * drawing again. FormDailyGift calls the reset when its calendar moves on, and relies on it to
 * open the next gift.
 */
#include "progression/FormDailyTask.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/SuperAds.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/UIcontroler.h"

using namespace platform;

// Draws without repeats by removing each pick from the pool, so the list becomes a permutation of
// First..First + size - 1. With three entries and First 14, picks 1, 1, 0 give 15, 16, 14.
void FormDailyTask::RandomDS(std::vector<int>& ListRD, int First) {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(ListRD.size()); ++i) pool.push_back(i);
    for (size_t i = 0; i < ListRD.size(); ++i) {
        const int j = Random::Range(0, static_cast<int>(pool.size()));
        ListRD[i] = pool[static_cast<size_t>(j)] + First;
        pool.erase(pool.begin() + j);
    }
}

void FormDailyTask::ResetDailyTask() {
    Store::SetInt("UpdateCardOpenByGem", 2);
    int boss = Random::Range(0, 30);
    // 15 is redrawn up to three times, so it is stored only if four draws in a row give it.
    for (int i = 0; i < 3 && boss == 15; ++i) boss = Random::Range(0, 30);
    Store::SetInt("IDBossChallenger", boss);
    watchtoEarnCoins* holder = watchtoEarnCoins::Current;
    if (uIcontroler && uIcontroler->controller && uIcontroler->controller->watchToEarnCoin)
        holder = uIcontroler->controller->watchToEarnCoin.get();
    Store::SetInt("CountTimePlayDailyChallenger", holder ? holder->LvReSetDailyChallenger : 0);
    Log::Debug("Vao Day2");
    SuperAds* panel = uIcontroler && uIcontroler->super ? uIcontroler->super.get() : SuperAds::curent;
    if (panel) panel->ResetAdsNewDay();
    Log::Debug("ResetDailyTask");
    Store::SetFloat("timeCountMission", 0.0f);
    // Minutes played yesterday must not count toward today's play-time tasks.
    if (holder) holder->RestartPlayCount();
    // Opens the gift again; FormDailyGift redraws its claim button after this call.
    Store::SetInt("received_daily_gift", 0);
    // This range includes Q105, which FormFighter raises with each upgrade.
    for (int n = 100; n <= 122; ++n) {
        Store::SetInt("Q" + std::to_string(n), 0);
        Store::SetInt("LVQ" + std::to_string(n), 0);
    }
    auto store = [](const std::vector<int>& list, int firstSlot) {
        for (size_t i = 0; i < list.size(); ++i)
            Store::SetInt("NoOfQuest" + std::to_string(firstSlot + static_cast<int>(i)), list[i]);
    };
    // Each list draws from its own id range, so no task lands in two groups. The list sizes have
    // to match these offsets.
    RandomDS(ListRandom1, 0);
    store(ListRandom1, 0);
    RandomDS(ListRandom2, 8);
    store(ListRandom2, 8);
    RandomDS(ListRandom3, 14);
    store(ListRandom3, 14);
    RandomDS(ListRandom4, 17);
    store(ListRandom4, 17);
    Store::SetInt("CountDailyTask", 0);
    // Has to follow the NoOfQuest writes, because it reads the drawn ids from the Store.
    SetDailyTask();
    Store::SetInt("CurrentSpin", Store::GetInt("TotalSpin"));
}

void FormDailyTask::SetDailyTask() {
    if (Store::GetInt("level_name") <= 0 || !DailyTask) return;
    Transform& board = DailyTask->transform();
    if (board.childCount() < kTaskRows)
        Log::Error("Daily task board \"", DailyTask->name(), "\" has ", board.childCount(), " rows, not ", kTaskRows);
    auto row = [&board](int slot) -> GameObject* {
        const int id = Store::GetInt("NoOfQuest" + std::to_string(slot));
        if (id < 0 || id >= board.childCount()) {
            Log::Error("Daily task slot ", slot, " holds the task id ", id, ", which the board has no row for");
            return nullptr;
        }
        return &board.GetChild(id)->gameObject();
    };
    // Slots 0..4, 8..9 and 14 are today's tasks; the rest of each group is hidden.
    constexpr struct { int first, shown, last; } kGroups[] = {{0, 5, 7}, {8, 2, 13}, {14, 1, 16}};
    int placed = 0;
    for (const auto& g : kGroups)
        for (int slot = g.first; slot <= g.last; ++slot) {
            // A slot leads to a row through its stored id. Since ids do not repeat, hiding a later
            // slot cannot hide a row already shown.
            GameObject* o = row(slot);
            if (!o) continue;
            const bool shown = slot < g.first + g.shown;
            o->SetActive(shown);
            if (shown && rowPitch > 0.0f) {
                // Only shown rows that exist are counted, so a missing one leaves no gap: with
                // rowTop 300 and rowPitch 100 the rows sit at 300, 200, 100.
                RectTransform::Of(*o).SetAnchoredPosition({0.0f, rowTop - rowPitch * static_cast<float>(placed)});
                ++placed;
            }
        }
}

void FormDailyTask::UpdateMainDailyTask() {
    for (const auto& chest : mainQuest)
        if (chest) chest->SetProgress();
}
