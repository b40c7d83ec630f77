/*
 * Runs one timed shower of a level: after a one-second lead-in it drops objects at intervals for
 * twenty seconds, waits until the group it drops into is empty, then switches to the next
 * container or ends the level. OnFrame drives this through Fire0 and ChangedParent, and its timers
 * stand still while the player is missing or inactive. The sign of speedx picks the lanes a drop
 * may start from, and each completed drop recomputes speedx for the next one. Setup3 has to run
 * before the first drop, because the drops of an activation share the table it fills.
 */
#include "battle/taothienthach.h"

#include <algorithm>
#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/DropTable.h"
#include "battle/MoveInLine.h"
#include "enemies/Enemyshoot1.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr float kFiringTime = 20.0f;
constexpr float kLeadIn = 1.0f;
// Kills cannot use this up, and contacts kill the ship only while the count is not 0.
constexpr int kShowerCount = 1000;
constexpr int kRockPictures = 3;
constexpr float kElectricGap = 2.5f;
constexpr float kTop = 5.0f;

Done_GameController* Controller() { return Done_GameController::Current; }

// Prefers the mover already linked on the object and searches its components only without one. An
// object with neither gets no speed, and nothing is logged.
void SetVelocity(Done_DestroyByContact& o, float vx, float vy) {
    MoveInLine* mover = o.moveIn ? o.moveIn.get() : o.GetComponent<MoveInLine>();
    if (mover) mover->ControlSpeed(vx, vy);
}

}  // namespace

void taothienthach::OnCreate() {
    Done_GameController* c = Controller();
    // Looked up once, at creation. Without the group, drops keep the parent they were spawned with
    // and OnFrame ends the wave without waiting for them.
    if (c) chuadich = c->groupenemy[0];
    if (!chuadich) Log::Error("taothienthach: no enemy group 0 to drop meteorites into");
}

// Precomputes three sets of start points, scaled by the screen coefficient. With a coefficient of
// 1, temp1 runs along the top from x -2.8 to 2.52, while temp2 starts at x 2.8, y 8.136 and steps
// right and down to x 8.12, y -1.364. temp3 mirrors temp2 on the left.
void taothienthach::OnFirstFrame() {
    coefficient = Done_GameController::heSoTiLeManHinh;
    const float c = coefficient;
    const float rise = (5.6f * c) * (5.6f * c) / 10.0f + 5.0f;
    for (int i = 0; i < kLanes; ++i) {
        const float fi = static_cast<float>(i);
        temp1[i] = Vector3(-2.8f * c + 0.28f * c * fi, kTop, 0.0f);
        temp2[i] = Vector3(2.8f * c + 0.28f * c * fi, rise - 0.5f * fi, 0.0f);
        temp3[i] = Vector3(-2.8f * c - 0.28f * c * fi, rise - 0.5f * fi, 0.0f);
    }
}

void taothienthach::OnActivate() {
    warnedTemplate_ = warnedLook_ = waitingForFight_ = false;
    Done_GameController* c = Controller();
    if (c) {
        player = c->player;
        c->soLuongEnemy = kShowerCount;
    }
    Setup3();
    if (c && !c->DontGetSohieuWave) {
        c->soHieuWave = sothutuWave;
        Log::Info("WAE   ", sothutuWave);
    }
    CountDown = CountDown2 = 0.0f;
    // Restarts the full firing time, so a value set in the field beforehand has no effect.
    delay = kFiringTime;
}

void taothienthach::OnDeactivate() {
    if (Done_GameController* c = Controller()) c->soLuongEnemy = 0;
}

void taothienthach::OnFrame() {
    if (!player || !player->activeInHierarchy()) return;
    const float dt = Time::deltaTime();
    if (CountDown2 < kLeadIn) {
        CountDown2 += dt;
        return;
    }
    // Reached only after the lead-in, so the lead-in takes nothing from the firing time.
    delay -= dt;
    if (delay < 0.0f) {
        // Drops are parented to this group, so a child count of 0 means that none is left.
        // ChangedParent may decline to end the wave, and is then called again on the next frame.
        if (!chuadich || chuadich->transform().childCount() == 0) ChangedParent();
        return;
    }
    CountDown += dt;
    if (CountDown <= fireRate) return;
    // Starts again from 0 and discards the overshoot, so the real interval is fireRate plus up to
    // about a frame.
    CountDown = 0.0f;
    // Electric enemies come as a row of three; Fire0 gives each call of the row its own column
    // through count.
    const int drops = !isRock && Electric == 1 ? 3 : 1;
    for (int i = 0; i < drops; ++i) Fire0();
}

std::array<float, 9> taothienthach::IfBuyPlane() const {
    if (!xaxsuat_raqua) Log::Warning("taothienthach: wave ", sothutuWave, " has no drop weights; it drops nothing");
    return xaxsuat_raqua ? DropTable::Owned(*xaxsuat_raqua) : DropTable::Weights{};
}

void taothienthach::ReserveForStart() {
    if (!ownTable_) ownTable_ = std::make_shared<std::vector<float>>(11, 0.0f);
}

// Refills the table in place only when nobody else reads it. ownTable_ is one owner and dropTable_
// a second once an earlier start has run, so a use count of 2 means the vector is free to reuse,
// while 3 means another owner remains and a new vector is made.
void taothienthach::Setup3() {
    // A drop of an earlier activation may still hold the table: it keeps what it has, and
    // this start takes new room.
    if (ownTable_ && ownTable_.use_count() > (dropTable_ == ownTable_ ? 2 : 1)) ownTable_.reset();
    ReserveForStart();
    DropTable::FillCumulative(IfBuyPlane(), *ownTable_);
    // The destination holds 11 values, the size ReserveForStart gives the table; a longer table
    // would write past its end.
    std::copy(ownTable_->begin(), ownTable_->end(), xacxuat_congdon.begin());
    dropTable_ = ownTable_;
    if (Done_GameController* c = Controller()) c->UpdateRound();
}

void taothienthach::Xacsuatraqua(const std::array<float, 9>& qua) {
    // A fresh array: the one held may be the level entry's own.
    xaxsuat_raqua = std::make_shared<std::array<float, 9>>(qua);
}

// Returns null for a missing template, for a pool that gives no object, and for a copy without the
// component, so callers must check before use. The copy appears at vitritaothienthach, which has
// to be set first.
Done_DestroyByContact* taothienthach::SpawnDrop(const Ref<Done_DestroyByContact>& prefab, const char* what) {
    if (!prefab) {
        if (!warnedTemplate_)
            Log::Error("taothienthach: wave ", sothutuWave, " has no ", what, " template; nothing is dropped");
        warnedTemplate_ = true;
        return nullptr;
    }
    GameObject* o = ObjectPool::Spawn(&prefab->gameObject(), vitritaothienthach, Quaternion::identity());
    return o ? o->GetComponent<Done_DestroyByContact>() : nullptr;
}

void taothienthach::Fire0() {
    const int r = Random::Range(0, kLanes);
    // Objects start on the side they move away from: a negative speedx uses the right-hand lanes,
    // a positive one the left-hand lanes, and 0 the top row.
    vitritaothienthach = speedx == 0.0f ? temp1[r] : speedx < 0.0f ? temp2[r] : temp3[r];
    const float S = Done_GameController::ScaleAllEnemy;
    Done_DestroyByContact* ga = nullptr;
    if (isRock) {
        ga = SpawnDrop(DoneEnemy[0], "rock");
        if (!ga) return;
        const int p = Random::Range(0, kRockPictures);
        if (ga->sprite && p < static_cast<int>(anh.size()) && anh[p]) ga->sprite->sprite = anh[p];
        // The random size drives speed, health and scale together. With k1 at 2, a health_of_rock
        // of 30 and a coefficient of 1, the rock falls at half speed, has 60 health and is drawn
        // twice as large. The check below must come before the divisions, since a size of 0 or
        // less would break them or reverse the motion.
        k1 = Random::Range(kmin, kmax);
        if (k1 <= 0.0f) {
            Log::Warning("taothienthach: wave ", sothutuWave, " rock size range [", kmin, ", ", kmax,
                         "] is not positive; the rock takes size 1");
            k1 = 1.0f;
        }
        SetVelocity(*ga, speedx / k1, speedy / k1);
        ga->Translate_heart(k1 * static_cast<float>(health_of_rock) / coefficient, 0.0f, false);
        ga->transform().SetLocalScale(Vector3(k1 * S, k1 * S, S));
        if (ga->transform().childCount() > 0) {
            const float s = k1 * 1.5f * S;
            ga->transform().GetChild(0)->SetLocalScale(Vector3(s, s, s));
        }
    } else {
        if (Electric == 1) {
            // Replaces the random lane with one of three columns: count 0, 1 and 2 give x -2.5, 0
            // and 2.5 at a coefficient of 1. The count moves on before the spawn, so a failed drop
            // still uses up its column.
            const float x = (static_cast<float>(count) - 1.0f) * kElectricGap * coefficient;
            vitritaothienthach = Vector3(x, kTop, 0.0f);
            count = (count + 1) % 3;
        }
        ga = SpawnDrop(DoneEnemy[1], "falling enemy");
        if (!ga) return;
        FireFallingEnemy(*ga);
    }
    NhanHang = ga;
    if (chuadich) ga->transform().SetParent(&chuadich->transform());
    ga->SetElectric(Electric);
    ga->xacSuatRaQua = xacSuatRaQua;
    ga->xacSuatRaBP = xacSuatRaBP;
    // Hands over the shared table itself; this is why Setup3 looks at the use count before
    // refilling it.
    ga->Translate_Present(dropTable_, xacSuatRaQua);
    Log::Info("Electric", Electric);
    // Comes last because this drop already has its velocity; the new speedx applies from the next
    // drop, including its choice of lanes.
    NextHorizontalSpeed();
}

void taothienthach::FireFallingEnemy(Done_DestroyByContact& ga) {
    const float s = 0.72f * coefficient * Done_GameController::ScaleAllEnemy;
    ga.transform().SetLocalScale(Vector3(s, s, s));
    SetVelocity(ga, speedx, speedy);
    ga.CaidatBantoa(isnhim, soluongGai);
    if (istrung) {
        FireEgg(ga);
        return;
    }
    ga.Translate_heart(static_cast<float>(health_of_rock), static_cast<float>(HealthOfEgg), false);
    SetAnimation(ga);
    Enemyshoot1* fire = ga.enemyshoot.get();
    if (!fire) return;
    fire->NoSpriteBullet = noSpriteBullet;
    // Mode 2 mixes two kinds of fire: about half of the enemies get the spread, and the rest fall
    // through to the plain Setup that mode 0 uses.
    const bool spread = isdanduoi == 2 && Random::Range(0, 2) == 0;
    if (spread) fire->nhieutia(bulletnum, bulletSpeed, wayNum, giancach);
    else if (isdanduoi == 1) fire->Duoi(_BulletNum, _BulletSpeed, _AccelerationSpeed, _AutoReleaseTime, _BetweenDelay);
    else if (isdanduoi == 0 || isdanduoi == 2)
        fire->Setup(israndom, isall, max, delay_bullet, firerate, speed, IsFindPlayer, Random::Range(0.0f, 1.0f));
}

// Splits health_of_rock between egg and hatched chick: with 50 in total and a HealthOfEgg of 20,
// the egg takes 20 and 30 is passed as the second part. A HealthOfEgg above the total would make
// that part negative.
void taothienthach::FireEgg(Done_DestroyByContact& ga) {
    ga.Translate_heart(static_cast<float>(HealthOfEgg), static_cast<float>(health_of_rock - HealthOfEgg), false);
    ga.CaiTrung(false, isdanduoi);
    SetAnimation(ga);
    ga.sauKhiNo = SetEgg;
    if (Enemyshoot1* fire = ga.enemyshoot.get()) {
        fire->NoSpriteBullet = noSpriteBullet;
        // Unlike ordinary falling enemies, eggs in mode 2 do not draw at random, and the spread is
        // set on the egg object instead of its shooter.
        if (isdanduoi == 2) {
            ga.nhieutia(bulletnum, bulletSpeed, wayNum, giancach);
        } else if (isdanduoi == 1) {
            fire->Duoi(_BulletNum, _BulletSpeed, _AccelerationSpeed, _AutoReleaseTime, _BetweenDelay);
        } else if (isdanduoi == 0) {
            fire->Setup(israndom, isall, max, delay_bullet, firerate, speed, IsFindPlayer, Random::Range(0.0f, 1.0f));
            ga.Setup(israndom, isall, max, delay_bullet, firerate, speed, isdanduoi, IsFindPlayer,
                     Random::Range(0.0f, 1.0f));
        }
    }
    // Kept outside the shooter check, so an egg without a shooter still receives these settings.
    if (isfindPlayer) {
        ga.isGaduoi = true;
        ga.SetUp(typeOfFindPlayer, timespace, waitForFly, timeBegin);
    }
}

// Keeps the sideways direction and ties its speed to the screen shape. For a downward speedy of -3
// on a screen twice as high as wide, a negative speedx becomes -6 and a positive one 6. A speedx
// of 0 stays 0, so a vertical shower remains vertical.
void taothienthach::NextHorizontalSpeed() {
    const int w = Screen::width();
    if (w <= 0) return;
    const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(w);
    if (speedx < 0.0f) speedx = speedy * ratio;
    if (speedx > 0.0f) speedx = -speedy * ratio;
}

void taothienthach::SetAnimation(Done_DestroyByContact& Ga) {
    Log::Info("Set Anim");
    SkeletonAnimation* skeleton = Ga.skeletonEnemy.get();
    if (!skeleton) return;
    if (!SetColor.type_enemy) {
        if (!warnedLook_)
            Log::Warning("taothienthach: wave ", sothutuWave, " has no look for its falling enemies; they keep the template's");
        warnedLook_ = true;
        return;
    }
    // The old state is cleared and the new data, animation and skin are filled in before
    // Initialize, which has to find them in place. The skin is then also set on the skeleton that
    // exists after that call.
    skeleton->ClearState();
    skeleton->skeletonData = SetColor.type_enemy;
    skeleton->startingAnimation = SetColor.animationName;
    skeleton->startingLoop = true;
    if (!SetColor.mySkinName.empty()) skeleton->initialSkinName = SetColor.mySkinName;
    skeleton->Initialize(true);
    if (!SetColor.mySkinName.empty()) skeleton->skeleton().SetSkin(SetColor.mySkinName);
}

void taothienthach::ChangedParent() {
    Done_GameController* c = Controller();
    Transform* container = transform().parent();
    Transform* level = container ? container->parent() : nullptr;
    // Searches from the end for the last active child of the level and takes it as the current
    // container. With no level or no active child the index stays -1, which counts as having no
    // next wave.
    sothutu = -1;
    if (level)
        for (int i = level->childCount() - 1; i >= 0; --i)
            if (level->GetChild(i)->gameObject().activeSelf()) {
                sothutu = i;
                break;
            }
    const bool hasNext = level && sothutu >= 0 && sothutu + 1 < level->childCount();
    const bool endsLevel = isEndLevel || !hasNext;
    // Victory over a fight already lost (or not yet revived) would leave its screens up with
    // nothing behind them: the wave waits until the fight runs again.
    if (endsLevel && !(c && c->Game_state && c->mang >= 1)) {
        if (!waitingForFight_) Log::Info("taothienthach: wave ", sothutuWave, " waits for the fight to end the level");
        waitingForFight_ = true;
        return;
    }
    if (sothutu >= 0) {
        Transform& current = *level->GetChild(sothutu);
        for (int i = 0; i < current.childCount(); ++i) current.GetChild(i)->gameObject().SetActive(false);
        current.gameObject().SetActive(false);
    }
    // Runs before the next container is activated, so tweens started by that activation are not
    // killed with the old ones.
    Tweens::KillAll();
    Log::Info("TaoThienThach--------------");
    if (!endsLevel) {
        level->GetChild(sothutu + 1)->gameObject().SetActive(true);
        return;
    }
    if (!isEndLevel)
        Log::Warning("taothienthach: wave ", sothutuWave, " has no wave after it; the level ends here");
    // The controller cannot be null here, because the wait above returns whenever the level should
    // end without one. At 100 or more no victory is requested from this method.
    if (c->mandangchon < 100) c->hienthiVictory();
}
