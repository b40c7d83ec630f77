#include "platform/bullets/ShotController.h"

#include <algorithm>

#include "platform/bullets/BaseShot.h"
#include "platform/bullets/BulletReserve.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace platform {

ShotController::ShotController(const ShotController& o)
    : Behaviour(o), Drawable(o), shotList(o.shotList), startOnActivate(o.startOnActivate),
      loop(o.loop), bulletTemplate(o.bulletTemplate), bulletParent(o.bulletParent),
      firingSound(o.firingSound) {}

void ShotController::StartShotRoutine(float startDelay) {
    if (routine_) StopRoutine(routine_);
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("ShotController on \"", gameObject().name(), "\" is inactive; not started");
        return;
    }
    shooting_ = true;
    routine_ = StartRoutine(ShotRoutine(startDelay));
}

void ShotController::StopShotRoutine() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
    shooting_ = false;
    StopShots();
}

Routine ShotController::ShotRoutine(float startDelay) {
    if (startDelay > 0.0f) {
        co_await Seconds(startDelay);
    }
    if (shotList.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::Warning("ShotController on \"", gameObject().name(), "\" has an empty shot list");
    }
    do {
        bool paused = false;
        // By index: the game may edit the list while the routine waits.
        for (size_t i = 0; i < shotList.size(); ++i) {
            float delay = shotList[i].afterDelay;
            if (BaseShot* shot = shotList[i].shotObj.get()) FireEntry(*shot);
            if (delay > 0.0f) {
                paused = true;
                co_await Seconds(delay);
            }
        }
        // A list without pauses would otherwise repeat for ever inside one frame.
        if (loop && !paused) {
            co_await NextFrame();
        }
    } while (loop);
    shooting_ = false;
}

void ShotController::FireEntry(BaseShot& shot) {
    ++shotsFired_;
    PlayFiringSound();
    shot.Shot(*this);
}

void ShotController::PlayFiringSound() {
    // The audio source takes over here; until then the count shows what would have played.
    if (!firingSound.empty()) ++soundsPlayed_;
}

PatternBullet* ShotController::SpawnBullet(const Vector3& position) {
    GameObject* tmpl = bulletTemplate.get();
    if (!tmpl) {
        if (!warnedNoTemplate_) {
            warnedNoTemplate_ = true;
            Log::Warning("ShotController on \"", gameObject().name(), "\" has no bullet template; nothing fired");
        }
        return nullptr;
    }
    if (!drawing_) {
        world().Module<DrawList>().Register(*this);
        drawing_ = true;
    }
    return &pool_.Take(*this, *tmpl, bulletParent.get(), position);
}

void ShotController::WarmPool(Transform& holder) {
    const GameObject* tmpl = bulletTemplate.get();
    if (!tmpl) return;
    int count = 0;
    for (const ShotInfo& entry : shotList) {
        if (const BaseShot* shot = entry.shotObj.get()) count += std::max(shot->bulletNum, 0);
    }
    pool_.Warm(*this, *tmpl, holder, count);
    // The warmed bullets move under the bullet parent at their first shot; it takes room for
    // them now, on top of what other controllers' bullets asked of it.
    int moving = count;
    if (loop && count > 0) moving += count;
    if (Transform* parent = bulletParent.get(); parent && parent != &holder && moving > 0)
        parent->ReserveChildren(parent->children().capacity() + static_cast<size_t>(moving));
    // A looping list starts its next pass while the last one flies: those come from the reserve,
    // which holds as many again for every such controller.
    if (loop && count > 0) {
        BulletReserve& reserve = world().Module<BulletReserve>();
        reserve.Warm(*tmpl, holder, count);
        pool_.UseReserve(reserve, *tmpl);
    }
}

void ShotController::EmitDrawItems(DrawList& list) {
    for (const auto& ref : pool_.live()) {
        PatternBullet* b = ref.get();
        if (b && b->gameObject().activeInHierarchy()) b->EmitDrawItems(list);
    }
}

void ShotController::StopShots() {
    for (auto& entry : shotList) {
        if (BaseShot* shot = entry.shotObj.get()) shot->StopShot();
    }
}

void ShotController::OnActivate() {
    if (startOnActivate) StartShotRoutine();
}

void ShotController::OnDeactivate() {
    // The routine ends with the object; shots kept elsewhere must not go on firing either.
    routine_ = {};
    shooting_ = false;
    StopShots();
}

void ShotController::OnDestroy() {
    if (drawing_) world().Module<DrawList>().Unregister(*this);
    drawing_ = false;
    pool_.Close();
}

void ShotController::VisitRefs(RefVisitor& visitor) {
    for (auto& entry : shotList) visitor(entry.shotObj);
    visitor(bulletTemplate);
    visitor(bulletParent);
}

}  // namespace platform
