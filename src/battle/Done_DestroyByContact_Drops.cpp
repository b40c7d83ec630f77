// What a kill hands out: the drop rolled at placement, drumstick coins, the kill-count
// power-up, the kill counters and a boss's shower of coins.
#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "bosses/Infomation_of_boss.h"
#include "foundation/Earn_gift.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/ControlSkin.h"
#include "weapons/AddForce.h"

using namespace platform;

namespace {

constexpr int kPowerUp = 7;
constexpr int kBossCoins = 10;
constexpr float kDropSpeed = -0.7f;
constexpr float kPowerSpeed = -0.5f;

// The first kind i in [first, last] whose slice [c(i), c(i+1)) holds v; -1 when none does.
int KindAt(const std::vector<float>& c, float v, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (v < c[i + 1] && (i == first || v >= c[i])) return i;
    return -1;
}

}  // namespace

// Keeps a share of the table instead of a copy, then rolls the drop at once, so the kind is
// settled before the enemy dies. The replacement table keeps the reads in TinhXacSuat, which go up
// to c[9], within bounds.
void Done_DestroyByContact::Translate_Present(std::shared_ptr<const std::vector<float>> xacxuat, float xxxxx) {
    if (!xacxuat || xacxuat->size() < 11) {
        Log::Warning("Done_DestroyByContact: drop table of ", gameObject().name(),
                     " has fewer than 11 entries; it drops nothing");
        xacxuat = std::make_shared<std::vector<float>>(11, 0.0f);
    }
    phantram_cong = std::move(xacxuat);
    xacSuatRaQua = xxxxx;
    TinhXacSuat();
}

// Two steps: first whether anything drops, then which kind. Needs phantram_cong to be set, as
// Translate_Present does before calling.
void Done_DestroyByContact::TinhXacSuat() {
    const std::vector<float>& c = *phantram_cong;
    xs = Random::Range(0.0f, 100.0f);
    // With a chance of 30, rolls from 0 up to just under 30 go on to pick a kind; a chance of 0
    // stops every roll here.
    if (xs >= xacSuatRaQua) {
        type_of_present = kNoDrop;
        return;
    }
    int kind = -1;
    const bool endless = controller && controller->typePlay == TypePlay::endless;
    if (!endless && controller && controller->isNewProbability) {
        const float r = Random::Range(0.0f, 100.0f);
        // Here kinds 7 and 8 have a percentage of their own, xacSuatRaBP. Their slices then only
        // settle which of the two it is, and the other branch rolls below c[7] so that neither can
        // come up.
        if (r < xacSuatRaBP) {
            xacsuat__ = Random::Range(c[7], c[9]);
            kind = xacsuat__ < c[8] ? 7 : 8;
        } else {
            xacsuat__ = Random::Range(0.0f, c[7]);
            kind = KindAt(c, xacsuat__, 0, 6);
        }
    } else {
        xacsuat__ = Random::Range(0.0f, c[9]);
        kind = KindAt(c, xacsuat__, 0, 8);
    }
    // A roll on the very top of its range matches no kind and keeps the last one.
    if (kind >= 0) type_of_present = kind;
}

// Returns null when the pool gives no object. The scale is set outright, not multiplied, so a
// reused object does not shrink or grow from one drop to the next.
GameObject* Done_DestroyByContact::SpawnPickup(GameObject* prefab, const Vector3& at, float vy) {
    GameObject* drop = ObjectPool::Spawn(prefab, chuadan.get(), at);
    if (!drop) return nullptr;
    if (auto* mover = drop->GetComponent<MoveInLine>()) mover->ControlSpeed(0.0f, vy);
    const float s = 0.15f * Done_GameController::heSoTiLeManHinh;
    drop->transform().SetLocalScale(Vector3(s, s, s));
    return drop;
}

// Needs a controller, which RewardKill has checked. Nothing drops while isDangRaQua is set, nor
// when the rolled kind equals the controller's loaibaybay.
void Done_DestroyByContact::DropPresent() {
    if (controller->isDangRaQua) return;
    const int kind = type_of_present;
    if (kind < 0 || kind >= kDropTemplates || kind == controller->loaibaybay) return;
    if (kind == kPowerUp) {
        // One kind 7 drop sets the flag, and later ones are refused until it is cleared elsewhere.
        if (controller->isHanCheRaP) return;
        controller->isHanCheRaP = true;
    }
    if (!type[kind]) {
        Log::Warning("Done_DestroyByContact: ", gameObject().name(), " has no drop template ", kind);
        return;
    }
    SpawnPickup(type[kind].get(), transform().position(), kDropSpeed);
    controller->ThucHienDemGiay();
}

// Also relies on RewardKill's controller check. With a test skin on, it returns before the
// counters, so such kills are not counted.
void Done_DestroyByContact::DropPower() {
    if (ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin) return;
    // Compared before this kill is added: with a target of 100, the power-up falls on the kill
    // that finds 100 already stored. Without the HasKey test, a target of 0 could match before
    // anything was counted.
    if (Store::HasKey("Q0") && Store::GetInt("Q0") == controller->CountEnemytoSpawPow) {
        controller->IsPowBuy = true;
        if (type[kPowerUp]) {
            SpawnPickup(type[kPowerUp].get(), transform().position() + Vector3(0.0f, 0.5f, 0.0f), kPowerSpeed);
            controller->ThucHienDemGiay();
        }
    }
    Earn_gift::Earn("Q0", 1);
    Earn_gift::Earn("Q106", 1);
}

void Done_DestroyByContact::RewardKill() {
    if (!controller) return;
    DropPresent();
    if (controller->typePlay != TypePlay::endless) {
        const int m = controller->mandangchon;
        const bool newest = m == Store::GetInt("level_name");
        // Coins stop dropping once BonusCoin reaches this limit. For level 5 it is (1000 + 1000) *
        // 0.1 = 200 while that is the stored level_name, and (750 + 150) * 0.1 = 90 otherwise.
        tienGioiHan = static_cast<int>(newest ? (m * 200 + 1000) * 0.1f : (m * 150 + 150) * 0.1f);
        if (controller->BonusCoin < tienGioiHan) ThaDuiGa();
    }
    DropPower();
    if (isPaticalOnEnemy && controller->typePlay == TypePlay::endless) {
        if (auto* info = GetComponent<Infomation_of_boss>()) info->GiveGemOnBossEndLess();
        Earn_gift::Earn("Q108", 1);
    }
}

void Done_DestroyByContact::ThaDuiGa() {
    if (!VitQuay) return;
    const int r = Random::Range(0, 40);
    if (r >= 10) return;
    // Rolls 0 to 4 give kind 0, 5 to 7 kind 1, and 8 or 9 kind 2; from 10 up no coin falls, so
    // about one kill in four pays.
    const int kind = r < 5 ? 0 : r < 8 ? 1 : 2;
    GameObject* coin = ObjectPool::Spawn(VitQuay.get(), chuadan.get(), transform().position());
    if (auto* force = coin ? coin->GetComponent<AddForce>() : nullptr) force->SetAnh(kind);
}

void Done_DestroyByContact::ThaNhieuDuiGa() {
    if (!VitQuay) return;
    // The stored position wins when one was set; otherwise the coins appear where this object
    // stands.
    const Vector3 at = positionOfEffect_if_miniBosss.value_or(transform().position());
    for (int i = 0; i < kBossCoins; ++i) {
        GameObject* coin = ObjectPool::Spawn(VitQuay.get(), chuadan.get(), at);
        if (auto* force = coin ? coin->GetComponent<AddForce>() : nullptr) force->SetAnh(2);
    }
}

void Done_DestroyByContact::ShakeCameraForBoss() {
    if (Camera* camera = Camera::main()) {
        Transform& t = camera->transform();
        // The shake runs on unscaled time, so a slowed or stopped clock does not hold it up. When
        // it completes, the camera is put at a fixed point, so no leftover offset stays.
        Tweens::ShakePosition(t, 1.0f, 0.3f, 100, 10.0f, false, true)
            .SetUnscaled()
            .OnComplete([&t] { t.SetPosition(Vector3(0.0f, 0.0f, -10.0f)); });
    }
    if (controller && controller->typePlay != TypePlay::endless) ThaNhieuDuiGa();
}
