// Wave sequencing: kills counted down, the wave's end, the wave-test counter and the developer
// operations that clear a wave, win the level or drop the bomb.
#include <string>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/taothienthach.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

namespace {

// Container `index` of the level object, or none.
GameObject* WaveContainer(const Ref<GameObject>& level, int index) {
    if (!level || index < 0 || index >= level->transform().childCount()) return nullptr;
    return &level->transform().GetChild(index)->gameObject();
}

// Child 1 of a container, where its spawner sits, or none.
GameObject* SpawnerSlot(GameObject* container) {
    if (!container || container->transform().childCount() < 2) return nullptr;
    return &container->transform().GetChild(1)->gameObject();
}

}  // namespace

void Done_GameController::TruEnemy() {
    if (!Game_state) return;
    --soLuongEnemy;
    if (soLuongEnemy > 0) CheckExceptionNotNextWave();
    else if (WaveContainer(Lv, soHieuWave - 1)) Tach1();
    if (HackDeBug) HackDeBug->SetText(std::to_string(soLuongEnemy));
}

void Done_GameController::CheckExceptionNotNextWave() {
    for (const auto& group : groupenemy)
        if (group && group->transform().childCount() > 0) return;
    GameObject* slot = SpawnerSlot(WaveContainer(Lv, soHieuWave - 1));
    if (auto* spawner = slot ? slot->GetComponent<EnemyLevel1_2>() : nullptr) spawner->ChangedParent();
}

void Done_GameController::Tach1() {
    GameObject* container = WaveContainer(Lv, soHieuWave - 1);
    if (!container) return;
    Child1 = container;
    if (container->transform().childCount() > 1) Tach2();
}

void Done_GameController::Tach2() {
    GameObject* slot = SpawnerSlot(Child1.get());
    if (!slot) return;
    Child2 = slot;
    // A meteorite wave's slot has no wave spawner: it ends on its own timer.
    if (auto* spawner = slot->GetComponent<EnemyLevel1_2>()) spawner->ChangedParent();
}

void Done_GameController::UpdateRound() {
    if (typePlay == TypePlay::testWave) {
        ++sohieuROUND;
        if (formParameterCampaign) formParameterCampaign->UpdatetxtLevel_title(LevelTitle(sohieuROUND));
    }
    Log::Info("NEXT");
}

void Done_GameController::StopStation() { Log::Info("StopStation"); }

void Done_GameController::DestroyByNewAtomBoom() {
    if (!atomBoom) {
        Log::Warning("Battle controller: no bomb template; the bomb is not dropped");
        return;
    }
    GameObject& bomb = platform::Clone(*atomBoom, Vector3(-0.5f, -7.0f, 0.0f), Quaternion::identity());
    PlaySound(fly);
    bomb.transform().SetParent(ParentOfBuletPlayer.get());
    bomb.transform().SetLocalScale(Vector3(1, 1, 1));
    // Templates rest inactive; the bomb acts from here on.
    bomb.SetActive(true);
    StartRoutine(Nomanh());
}

Routine Done_GameController::Nomanh() {
    co_await Seconds(2);
    PlaySound(nosieumanh);
    co_await Seconds(3.5);
    if (nosieumanh) nosieumanh->Stop();
}

void Done_GameController::HackDestroy() {
    if (++cheat < 2) return;
    Game_state = false;
    GameObject* container = WaveContainer(Lv, soHieuWave - 1);
    GameObject* slot = SpawnerSlot(container);
    if (auto* rocks = slot ? slot->GetComponent<taothienthach>() : nullptr) {
        rocks->delay = 1.0f;
        cheat = 0;
        Game_state = true;
        return;
    }
    // The running level's own tree stays out: the hand-over below walks it.
    ObjectPool::RecycleAllBut(Lv ? &Lv->transform() : nullptr);
    cheat = 0;
    // Running again before the hand-over: skipping the last wave wins, and a win stops the fight.
    Game_state = true;
    if (auto* spawner = slot ? slot->GetComponent<EnemyLevel1_2>() : nullptr) spawner->ChangedParent();
    else Log::Warning("Battle controller: wave ", soHieuWave, " has no wave spawner to end");
}

void Done_GameController::HackWinNextLv() { hienthiVictory(); }
