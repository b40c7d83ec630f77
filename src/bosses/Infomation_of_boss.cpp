/*
 * Runs the music, pickups and gem reward that go with a boss. Activation swaps the battle music
 * for the boss theme and arms `isrd`; OnFrame sees the flag and starts one timed drop, which arms
 * it again when done. Deactivation clears the flag and swaps the music back. The gem roll stands
 * apart from this cycle and reads the wave from the controller.
 */
#include "bosses/Infomation_of_boss.h"

#include <string>

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "foundation/Earn_gift.h"
#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "screens/FormTilleCoinAndGem.h"

using namespace platform;

namespace {

// The endless gem chance and count by boss level 1..10 (five waves a level).
struct GemBand {
    float probability;
    int gems;
};
constexpr GemBand kGemBands[10] = {
    {0.30f, 1}, {0.35f, 1}, {0.40f, 1}, {0.50f, 1}, {0.50f, 2},
    {0.50f, 2}, {0.50f, 2}, {0.50f, 2}, {0.55f, 2}, {0.55f, 2},
};

}  // namespace

void Infomation_of_boss::MakeRoom(const Done_GameController* battle) {
    ListBoster.reserve(kFighters);  // the pickup draw's list, at most every fighter
    if (battle) Mini_Boss_sound.reserve(battle->Music_MiniBoss.size());
}

void Infomation_of_boss::OnCreate() {
    MakeRoom(nullptr);
    controller = Done_GameController::Current;
    // Without a battle the references stay as they were; GiveGemOnBossEndLess looks the controller
    // up again.
    if (!controller) return;
    chuadan = controller->ParentOfBuletEnemy;
    Boss = controller->Music_Boss;
    InGame = controller->Music_Ingame;
    Mini_Boss_sound = controller->Music_MiniBoss;
}

AudioSource* Infomation_of_boss::ThemeMusic() const {
    if (NoOfMusicBoss == 0) return Boss.get();
    // The number indexes the list directly, so entry 0 is not reached here: 0 has already chosen
    // `Boss`.
    if (NoOfMusicBoss > 0 && NoOfMusicBoss < static_cast<int>(Mini_Boss_sound.size()))
        return Mini_Boss_sound[static_cast<size_t>(NoOfMusicBoss)].get();
    Log::Warning("Boss ", gameObject().name(), ": mini-boss music ", NoOfMusicBoss, " does not exist");
    return nullptr;
}

void Infomation_of_boss::OnActivate() {
    isrd = true;
    // OnDeactivate has the same guard, so the battle music is paused and resumed as a pair or left
    // alone.
    if (!InGame || !Boss) return;
    InGame->Pause();
    if (AudioSource* theme = ThemeMusic()) theme->Play();
}

void Infomation_of_boss::OnDeactivate() {
    isrd = false;
    if (!InGame || !Boss) return;
    InGame->Play();
    if (AudioSource* theme = ThemeMusic()) theme->Stop();
}

void Infomation_of_boss::OnFrame() {
    if (!isrd) return;
    // This return and the next leave `isrd` set, so the conditions are checked again on the next
    // frame.
    if (ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin) return;
    if (controller && controller->typePlay == TypePlay::endless) return;
    StartRoutine(DropTimer());
}

Routine Infomation_of_boss::DropTimer() {
    // Cleared before the wait; otherwise OnFrame would start another timer on each frame of it.
    isrd = false;
    // With the default delay of 2.5 a boss waits 5 seconds, a mini-boss 10.
    co_await Seconds(isMiniBoss ? kMiniBossDropSeconds : 2.0f * delay_each_turn_fire);
    Drop();
}

void Infomation_of_boss::Drop() {
    ListBoster.clear();
    for (int i = 0; i < kFighters; ++i)
        if (Store::GetInt("damua" + std::to_string(i)) == 1) ListBoster.push_back(i);
    // No fighter owned: nothing to draw from, and no further timer this fight.
    if (ListBoster.empty()) return;
    // The draw picks a place in the list, not a fighter: with {0, 3, 5} a draw of 1 gives fighter
    // 3.
    const int fighter = ListBoster[static_cast<size_t>(Random::Range(0, static_cast<int>(ListBoster.size())))];
    GameObject* prefab = fighter < static_cast<int>(type.size()) ? type[static_cast<size_t>(fighter)].get() : nullptr;
    if (!prefab) {
        Log::Warning("Boss ", gameObject().name(), ": no pickup template for fighter ", fighter);
    } else if (GameObject* pickup = ObjectPool::Spawn(prefab, transform().position())) {
        if (chuadan) pickup->transform().SetParent(chuadan.get());
        if (auto* mover = pickup->GetComponent<MoveInLine>()) mover->ControlSpeed(0.0f, -1.0f);
        pickup->transform().SetLocalScale(Vector3(kPickupScale, kPickupScale, kPickupScale));
    }
    // Also reached when the template is missing or the spawn fails, so a later turn can still drop
    // something.
    isrd = true;
}

void Infomation_of_boss::GiveGemOnBossEndLess() {
    if (!controller) controller = Done_GameController::Current;
    if (!controller) return;
    const int w = controller->soHieuWave;
    WaveEndLess = w;
    // Waves 1 to 5 give row 0 and waves 46 to 50 row 9. From wave 51 on, the chance and count keep
    // their former values, while `LevelOfDifficultBoss` goes on rising.
    const int k = (w - 1) / 5;
    LevelOfDifficultBoss = k + 1;
    if (k >= 0 && k < 10) {
        ProbabilityGiveGems = kGemBands[k].probability;
        CountGemGive = kGemBands[k].gems;
    }
    // A chance of 0.30 pays out on draws below 0.30; a chance of 0 pays nothing, since a draw of 0
    // also returns here.
    if (Random::Range(0.0f, 1.0f) >= ProbabilityGiveGems) return;
    Earn_gift::Earn("gem", CountGemGive);
    if (controller->formCoinGem) controller->formCoinGem->UpdateGold();
    controller->ShowGemEgect();
    controller->PlaySound(controller->GemBossEndLess);
}
