/*
 * Spaw chooses by play mode: a campaign wave is checked for each kind of gift, while the free
 * daily challenge only switches on the timer in OnFrame. Each gift runs as a routine that waits
 * briefly and then calls Drop, which takes an object from the pool and sets it moving down. Spaw
 * checks that there is a controller before it calls the SpawB, SpawP and SpawFighterIntroduce
 * helpers, which dereference it unchecked.
 */
#include "battle/GivePresentToIntroduce.h"

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {
constexpr float kDropDelay = 0.1f;
constexpr float kHelpPeriod = 10.0f;
constexpr float kIntroductionFactors[GivePresentToIntroduce::kIntroductions] = {1.6f, 1.7f, 1.8f, 1.9f};
}  // namespace

void GivePresentToIntroduce::OnCreate() {
    if (Current && Current != this) {
        world().Destroy(gameObject());
        return;
    }
    Current = this;
}

void GivePresentToIntroduce::OnDestroy() {
    // A duplicate destroyed by OnCreate must not clear the pointer to the instance that stays.
    if (Current == this) Current = nullptr;
}

Done_GameController* GivePresentToIntroduce::Controller() const {
    return control ? control.get() : Done_GameController::Current;
}

void GivePresentToIntroduce::OnFirstFrame() {
    isGiven = false;
    if (Done_GameController* c = Controller()) chuadan = c->ParentOfBuletEnemy;
}

int GivePresentToIntroduce::congthem2(int level) {
    // The argument is compared with 0-based level indexes: 35 gives 1, 45 gives 2, and anything
    // below 30 or above 59 gives 0.
    if (level >= 30 && level <= 39) return 1;
    if (level >= 40 && level <= 49) return 2;
    if (level >= 50 && level <= 59) return 3;
    return 0;
}

void GivePresentToIntroduce::Spaw() {
    isHelpDailyChallengerFree = false;
    Done_GameController* c = Controller();
    if (!c) return;
    if (c->typePlay == TypePlay::campaign) {
        SpawB();
        SpawFighterIntroduce();
        SpawP();
    } else if (c->typePlay == TypePlay::dailyChallengerFree) {
        isHelpDailyChallengerFree = true;
    }
}

void GivePresentToIntroduce::SpawB() {
    Done_GameController& c = *Controller();
    const int w = c.soHieuWave;
    if (w < 0 || w >= kMinimumWaves) return;
    congthem = congthem2(c.mandangchon);
    // With a table minimum of 3 at level index 45 the threshold is 3 + 2 = 5, so a dan of 4 earns
    // a drop and 5 does not.
    if (c.dan < CapDoDanToiThieu[w] + congthem) StartRoutine(GiveB());
}

void GivePresentToIntroduce::SpawP() {
    if (Store::GetInt("level_name") == 0 && Controller()->soHieuWave == 1) StartRoutine(GiveP());
}

void GivePresentToIntroduce::SpawFighterIntroduce() {
    const Done_GameController& c = *Controller();
    for (int i = 0; i < kIntroductions; ++i) {
        // Lv counts levels from 1 and mandangchon from 0, so an Lv of 5 matches index 4.
        if (!isGiven && c.soHieuWave == wave[i] && Lv[i] == c.mandangchon + 1 && Store::GetInt(HasFighter[i]) == 0)
            StartRoutine(Give(i));
    }
}

GameObject* GivePresentToIntroduce::Drop(GameObject* prefab, float scale) {
    if (!prefab) {
        Log::Warning("GivePresentToIntroduce: a gift template is missing on ", gameObject().name());
        return nullptr;
    }
    GameObject* gift = ObjectPool::Spawn(prefab, chuadan.get(), transform().position());
    if (!gift) return nullptr;
    // The downward speed of 1 also gives the pickup a lifetime of 11 / 1 = 11, if it has a
    // DestroyAfterTime.
    if (auto* mover = gift->GetComponent<MoveInLine>()) mover->ControlSpeed(0.0f, -1.0f);
    gift->transform().SetLocalScale(Vector3(scale, scale, scale));
    return gift;
}

Routine GivePresentToIntroduce::GiveB() {
    co_await Seconds(kDropDelay);
    Drop(B.get(), 0.15f * Done_GameController::heSoTiLeManHinh);
}

Routine GivePresentToIntroduce::GiveP() {
    co_await Seconds(kDropDelay);
    Drop(P.get(), 0.15f * Done_GameController::heSoTiLeManHinh);
}

Routine GivePresentToIntroduce::Give(int i) {
    isGiven = true;
    co_await Seconds(kDropDelay);
    Drop(Fighter[i].get(), 0.2f);
    Log::Info("Gioi thieu may bay");
    // The introductions fill entries 3 to 6, from 1.6 for i = 0 to 1.9 for i = 3; entries 0 to 2
    // are not touched here.
    DameGivePresentToIntroduce[i + 3] = kIntroductionFactors[i];
}

void GivePresentToIntroduce::OnFrame() {
    Done_GameController* c = Controller();
    // Time counts only while Game_state is set, so the help period stands still otherwise.
    if (!isHelpDailyChallengerFree || !c || !c->Game_state) return;
    Add += Time::deltaTime();
    if (Add <= kHelpPeriod) return;
    Add = 0.0f;
    RD = Random::Range(0, 2);
    if (RD == 1) StartRoutine(GiveP());
    else StartRoutine(GiveB());
}
