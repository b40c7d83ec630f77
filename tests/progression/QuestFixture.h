/*
 * Builds the battle scene for the quest tests and finds their rows: daily tasks by position,
 * achievements by quest number and chests by an offset from 114. Clock and level are set before
 * the scene is built, and one frame is stepped before a test begins. The static helpers read a
 * row's state from its fixed child layout.
 */
#pragma once

#include <chrono>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/store/Store.h"
#include "progression/Controler_MainQuest.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/FormDailyGift.h"
#include "progression/FormDailyTask.h"
#include "scene/BattleScene.h"
#include "screens/ShowNoteAchievement.h"
#include "screens/UIcontroler.h"

// The authored scene past its first frame, on a reward clock the test moves by whole days.
struct QuestFixture {
    testing_support::TestWorld w;
    // 2026-03-10 12:00 UTC.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1773144000);
    Done_GameController* c = nullptr;

    explicit QuestFixture(int level = 1) {
        // The clock reads now through this, so AddDays takes effect at once and the fixture must
        // not be moved while its world lives.
        w->Module<platform::CheatResistantClock>().SetDeviceClock([this] { return now; });
        platform::Store::SetInt("level_name", level);
        c = &scene::BattleScene::Build(w.world());
        w.Step();
    }
    // Steps of 24 hours keep the UTC time at noon, well away from a date change.
    void AddDays(int days) { now += std::chrono::hours(24 * days); }
    UIcontroler& ui() const { return *c->UIcontrol; }
    FormDailyGift& gift() const { return *ui().formDailyGift; }
    FormDailyTask& board() const { return *ui().formDailyTask; }
    // The screen is reached through the link held by the first daily row.
    platform::GameObject& questScreen() const { return *Task(0).Achievement; }
    // id is the child position on the board, which need not equal the row's num_quest.
    Controller_Each_Quest& Task(int id) const {
        return *board().DailyTask->transform().GetChild(id)->gameObject().GetComponent<Controller_Each_Quest>();
    }
    Controller_Each_Quest* Achievement(int n) const {
        // Children without a quest component are skipped, and a number no row carries gives null,
        // so callers assert the result first.
        platform::Transform& list = questScreen().GetComponent<Controler_MainQuest>()->All->transform();
        for (int i = 0; i < list.childCount(); ++i)
            if (auto* q = list.GetChild(i)->gameObject().GetComponent<Controller_Each_Quest>(); q && q->num_quest == n)
                return q;
        return nullptr;
    }
    // Chest 114 is entry 0 and chest 116 is entry 2. n must not be below 114, because the cast
    // would turn a negative index into a huge one.
    Controller_Each_Quest& Chest(int n) const { return *board().mainQuest[static_cast<size_t>(n - 114)]; }
    // A row's part by its child path (see Controller_Each_Quest).
    static platform::GameObject& Part(Controller_Each_Quest& q, int child, int sub = -1) {
        platform::Transform* t = q.transform().GetChild(child);
        // A sub of -1 stops at the direct child.
        if (sub >= 0) t = t->GetChild(sub);
        return t->gameObject();
    }
    // Child 1 holds the three buttons or marks: 0 claim, 1 go, 2 completed. activeSelf lets these
    // helpers work while the quest screen itself is closed.
    static bool ClaimShown(Controller_Each_Quest& q) { return Part(q, 1, 0).activeSelf(); }
    static bool GoShown(Controller_Each_Quest& q) { return Part(q, 1, 1).activeSelf(); }
    static bool CompletedShown(Controller_Each_Quest& q) { return Part(q, 1, 2).activeSelf(); }
};
