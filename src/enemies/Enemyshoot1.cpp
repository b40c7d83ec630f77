/*
 * Fires an enemy's weapons along two paths. Single bullets are timed in OnFrame and launched by
 * Fire, which takes a pooled copy of the template and gives it a picture, scale, speed and
 * lifetime. Volleys are run by ShotControllers that OnCreate looks up and aims at the ship; Duoi
 * and nhieutia only load them with values and raise a flag, which a routine started on activation
 * reads 0.2 seconds later. Those two calls must come within that delay to take effect, and
 * Dungban, which deactivation also runs, lowers the flags again.
 */
#include "enemies/Enemyshoot1.h"

#include <cmath>
#include <numbers>

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace {

// Shortest distance to the ship that still gives a usable direction; it also keeps Fire from
// dividing by zero.
constexpr float kFlatDirection = 0.00001f;
constexpr float kBulletReach = 11.0f;  // world units a bullet flies before its remover takes it

// Walks enemy, child 0, then child `index`, checking each count before GetChild; a hierarchy
// without that branch yields null.
GameObject* VolleyObject(const Transform& enemy, int index) {
    if (enemy.childCount() == 0) return nullptr;
    const Transform& fireObject = *enemy.GetChild(0);
    return fireObject.childCount() > index ? &fireObject.GetChild(index)->gameObject() : nullptr;
}

// Child 0 of a volley object carries its controller, and child 0 of that its shot.
void Lookup(GameObject* volley, Ref<ShotController>& controller, Ref<BaseShot>& shot) {
    // Both results are cleared first, so a lookup that stops halfway leaves null instead of
    // references from an earlier search.
    controller = nullptr;
    shot = nullptr;
    if (!volley || volley->transform().childCount() == 0) return;
    Transform& holder = *volley->transform().GetChild(0);
    controller = holder.gameObject().GetComponent<ShotController>();
    if (holder.childCount() > 0) shot = holder.GetChild(0)->gameObject().GetComponent<BaseShot>();
}

}  // namespace

GameObject* Enemyshoot1::HomingVolley() const { return VolleyObject(transform(), 1); }
GameObject* Enemyshoot1::NwayVolley() const { return VolleyObject(transform(), 2); }

void Enemyshoot1::FindVolleys() {
    Lookup(HomingVolley(), Danduoi, homingShot);
    Lookup(NwayVolley(), DanNhieutia, nwayShot);
}

void Enemyshoot1::OnCreate() {
    controller = Done_GameController::Current;
    if (controller) chuadan = controller->ParentOfBuletEnemy;
    FindVolleys();
    // The volleys chase and aim at the ship, and their bullets live where the controller
    // clears enemy bullets at the end of a level.
    Transform* ship = controller && controller->player ? &controller->player->transform() : nullptr;
    Transform* holder = controller && controller->ParentOfPatternBullets && controller->ParentOfPatternBullets->childCount() > 0
                            ? controller->ParentOfPatternBullets->GetChild(0)
                            : nullptr;
    for (ShotController* volley : {Danduoi.get(), DanNhieutia.get()}) {
        if (!volley) continue;
        // A parent that is already set on the controller is kept; the pattern holder only fills a
        // gap.
        if (holder && !volley->bulletParent) volley->bulletParent = holder;
        for (ShotInfo& entry : volley->shotList)
            if (BaseShot* shot = entry.shotObj.get(); shot && ship) shot->targetTransform = ship;
    }
}

void Enemyshoot1::OnActivate() {
    // Each activation may log one bad picture index again.
    warnedPicture_ = false;
    StartRoutine(StartHoming());
    StartRoutine(StartNway());
}

Routine Enemyshoot1::StartHoming() {
    // The spawner configures a copy in the frame in which the pool activated it.
    co_await Seconds(0.2);
    // The flag is read after the wait, so a Duoi call made during it counts, and a Dungban call
    // during it cancels the volley.
    if (isDuoi && Danduoi) Danduoi->StartShotRoutine();
}

Routine Enemyshoot1::StartNway() {
    co_await Seconds(0.2);
    if (isNhieutia && DanNhieutia) DanNhieutia->StartShotRoutine();
}

void Enemyshoot1::OnDeactivate() { Dungban(); }

void Enemyshoot1::VisitRefs(RefVisitor& visitor) {
    visitor(Danduoi);
    visitor(DanNhieutia);
    visitor(homingShot);
    visitor(nwayShot);
}

// Stores the settings for single bullets. Each first-shot wait is written only when its mode is
// on, so the wait of a mode that is off keeps its old value. The volleys are not touched here.
void Enemyshoot1::Setup(bool israndom_, bool isall_, float max_, float wait, float firerate_, float speed,
                        bool IsFindPlayer_, float firstShot) {
    IsFindPlayer = IsFindPlayer_;
    firerate = firerate_;
    max = max_;
    isall = isall_;
    israndom = israndom_;
    speed_of_boom = speed;
    if (israndom) timeTobeginFireFirstSingleBullet = firstShot;
    if (isall) timeWaitFromSpawToSpawAllBullet = wait;
}

// Loads the homing volley without starting it; StartHoming does that. The controller is searched
// for again if OnCreate found none, and if it is still missing isDuoi stays as it was. Only the
// first entry of the shot list receives the delay.
void Enemyshoot1::Duoi(int bulletNum, float speed, float acceleration, float autoRelease, float betweenDelay) {
    if (GameObject* volley = HomingVolley()) volley->SetActive(true);
    if (!Danduoi) FindVolleys();
    if (!Danduoi) return;
    if (!Danduoi->shotList.empty()) Danduoi->shotList.front().afterDelay = betweenDelay;
    if (BaseShot* shot = homingShot.get()) {
        shot->bulletNum = bulletNum;
        shot->bulletSpeed = speed;
        shot->accelerationSpeed = acceleration;
        shot->autoReleaseTime = autoRelease;
        shot->bulletSprite = BulletPicture();
    }
    isDuoi = true;
}

void Enemyshoot1::nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach) {
    if (GameObject* volley = NwayVolley()) volley->SetActive(true);
    if (!DanNhieutia) FindVolleys();
    if (!DanNhieutia) return;
    if (!DanNhieutia->shotList.empty()) DanNhieutia->shotList.front().afterDelay = giancach;
    if (BaseShot* shot = nwayShot.get()) {
        shot->bulletNum = bulletnum;
        shot->bulletSpeed = bulletSpeed;
        // The way count exists only on NwayShot; another kind of shot in this place still gets the
        // number, speed and picture.
        if (auto* nway = dynamic_cast<NwayShot*>(shot)) nway->wayNum = wayNum;
        shot->bulletSprite = BulletPicture();
    }
    isNhieutia = true;
}

void Enemyshoot1::StopVolleys() {
    if (Danduoi) Danduoi->StopShotRoutine();
    if (DanNhieutia) DanNhieutia->StopShotRoutine();
}

// Lowering the volley flags matters as well as stopping the controllers: a start routine still in
// its 0.2 second wait then finds nothing to start. Clearing CanbeFireSingleBulet lets the next
// random-fire wait draw a new interval.
void Enemyshoot1::Dungban() {
    StopVolleys();
    isNhieutia = isDuoi = israndom = isall = CanbeFireSingleBulet = false;
}

// An empty result means there is no picture table, and Fire then leaves the bullet's own sprite in
// place. An index outside the table falls back to picture 0 and is logged once per activation,
// since this runs for every shot.
std::string Enemyshoot1::BulletPicture() {
    const std::vector<std::string>* table = controller ? &controller->SpriteAllBulletEnemy : nullptr;
    if (!table || table->empty()) return {};
    if (NoSpriteBullet >= 0 && NoSpriteBullet < static_cast<int>(table->size())) return (*table)[NoSpriteBullet];
    if (!warnedPicture_) {
        warnedPicture_ = true;
        Log::Warning("Enemy fire of ", gameObject().name(), ": bullet picture ", NoSpriteBullet, " is not among the ",
                     table->size(), " enemy bullet pictures; picture 0 is used");
    }
    return table->front();
}

void Enemyshoot1::OnFrame() {
    // This height test holds back single bullets only; volleys already started run on in their
    // controllers.
    if (transform().position().y <= kFireLine) return;
    const float dt = Time::deltaTime();
    if (isall) {
        if (timeWaitFromSpawToSpawAllBullet >= 0.0f) {
            timeWaitFromSpawToSpawAllBullet -= dt;
            // Held at zero during the wait, so the first bullet leaves on the first frame after
            // it.
            fireRateSpawAllBullet = 0.0f;
        } else {
            if (fireRateSpawAllBullet <= 0.0f) {
                fireRateSpawAllBullet = firerate;
                Fire();
            }
            // The firing frame's own time is subtracted too, which keeps the spacing at firerate:
            // with 1.0 and frames of 0.25 the timer reads 0.75, 0.5, 0.25, 0, and the next shot
            // comes four frames after the last.
            fireRateSpawAllBullet -= dt;
        }
    }
    if (israndom) {
        if (timeTobeginFireFirstSingleBullet >= 0.0f) {
            timeTobeginFireFirstSingleBullet -= dt;
            // The latch makes this draw happen once per wait. The first random shot therefore
            // comes after the wait plus a further 0 to max seconds, so enemies with equal waits do
            // not fire together.
            if (!CanbeFireSingleBulet) {
                CanbeFireSingleBulet = true;
                fireRateSpawSingleBullet = Random::Range(0.0f, max);
            }
        } else {
            if (fireRateSpawSingleBullet <= 0.0f) {
                fireRateSpawSingleBullet = Random::Range(0.0f, max);
                Fire();
            }
            fireRateSpawSingleBullet -= dt;
        }
    }
}

void Enemyshoot1::Fire() {
    if (!bullet) return;
    const Vector3 at = transform().position();
    bulletInstant = ObjectPool::Spawn(bullet.get(), at, Quaternion::identity());
    MoveInLine* shot = bulletInstant.get();
    if (!shot) return;
    Transform& t = shot->transform();
    if (chuadan) t.SetParent(chuadan.get());
    const float f = Done_GameController::heSoTiLeManHinh;
    // Applied after the parent is set, so the factor is relative to the bullet's final parent.
    t.SetLocalScale(Vector3(f, f, f));
    SpriteRenderer* picture = shot->gameObject().GetComponentInChildren<SpriteRenderer>(true);
    const std::string name = BulletPicture();
    if (picture && !name.empty()) picture->SetSprite(name);
    Transform* pictureTransform = picture ? &picture->transform() : &t;

    GameObject* ship = controller ? controller->player.get() : nullptr;
    if (!IsFindPlayer || !ship) {
        pictureTransform->SetLocalRotation(Quaternion::identity());
        // speed_of_boom is a signed vertical speed: the default -7 flies down.
        shot->ControlSpeed(0.0f, speed_of_boom);
    } else {
        const Vector3 there = ship->transform().position();
        // The difference points from the ship to the enemy, and the negative speed turns it round.
        // With the enemy at (0, 4) and the ship at (3, 0), b is (-0.6, 0.8), and a speed of -7
        // gives (4.2, -5.6), towards the ship. The picture turns by about 37 degrees. A positive
        // speed would fly away from the ship.
        Vector3 d(at.x - there.x, at.y - there.y, 0.0f);
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // From the ship's own position there is no direction: the shot goes straight down.
        b = length > kFlatDirection ? d * (1.0f / length) : Vector3(0.0f, 1.0f, 0.0f);
        // The picture points along the flight, down for a straight shot.
        const float degrees = std::atan2(-b.x, b.y) * 180.0f / std::numbers::pi_v<float>;
        pictureTransform->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
        shot->ControlSpeed(speed_of_boom * b.x, speed_of_boom * b.y);
    }
    // A shot with no vertical speed would otherwise never be taken off the screen.
    if (shot->afterTime && !std::isfinite(shot->afterTime->OldTimeToLive)) {
        // Runs after ControlSpeed because the lifetime depends on the bullet's speed: 11 units at
        // speed 7 last about 1.57 seconds, and a bullet at rest gets 11 seconds. A lifetime that
        // is already finite is left alone.
        const float speed = std::hypot(shot->speedx, shot->speedy);
        shot->afterTime->OldTimeToLive = kBulletReach / (speed > 0.0f ? speed : 1.0f);
    }
}
