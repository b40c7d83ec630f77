/*
 * Fires single eggs from two independent frame timers and starts prepared volleys on child shot
 * controllers. Setup fills the timing fields; OnFrame counts them down and calls Fire, which
 * spawns a copy of shot1, picks its picture and sets its speed. Duoi and nhieutia bypass the
 * timers: each writes its settings into a controller found under child 0 and starts it after a
 * short wait. Deactivation clears both timer flags, so frame fire stays off until they are set
 * again, as Setup does.
 */
#include "enemies/enemyshoot.h"

#include <cmath>
#include <numbers>

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;

namespace {
// Child 0's children 1 and 2, their child 0: the volley controllers, looked up at each call.
ShotController* VolleyController(const Transform& t, int index) {
    if (t.childCount() == 0) return nullptr;
    const Transform& fire = *t.GetChild(0);
    // Index 2 needs at least three children here; a template lacking the branch yields null, and
    // the callers then start nothing.
    if (fire.childCount() <= index || fire.GetChild(index)->childCount() == 0) return nullptr;
    return fire.GetChild(index)->GetChild(0)->gameObject().GetComponent<ShotController>();
}
BaseShot* FirstShot(ShotController* c) {
    return c && !c->shotList.empty() ? c->shotList.front().shotObj.get() : nullptr;
}
}  // namespace

void enemyshoot::Setup(bool israndom_, bool isall_, float min_, float max_, float delay_, float firerate_,
                       float speed, int isdanduoi_, bool IsFindPlayer_, float timeTobeginFire_) {
    israndom = israndom_;
    isall = isall_;
    min = min_;
    max = max_;
    // delay1 is the copy that OnFrame counts down, while delay keeps the configured value.
    delay = delay1 = delay_;
    firerate = firerate_;
    speed_of_boom = speed;
    isdanduoi = isdanduoi_;
    IsFindPlayer = IsFindPlayer_;
    if (Done_GameController* c = Done_GameController::Current) chuadan = c->ParentOfBuletEnemy;
    if (israndom) timeTobeginFire = timeTobeginFire_;
}

void enemyshoot::Duoi(int bulletNum, float speed, float acceleration, float autoRelease, float betweenDelay) {
    Danduoi = VolleyController(transform(), 1);
    if (!Danduoi) return;
    // The pause belongs to the list entry and the other settings to the shot it refers to, which
    // may be null, so the two are checked separately.
    if (!Danduoi->shotList.empty()) Danduoi->shotList.front().afterDelay = betweenDelay;
    if (BaseShot* shot = FirstShot(Danduoi)) {
        shot->bulletNum = bulletNum;
        shot->bulletSpeed = speed;
        shot->accelerationSpeed = acceleration;
        shot->autoReleaseTime = autoRelease;
    }
    StartRoutine(StartVolley(Danduoi));
}

void enemyshoot::nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach) {
    DanNhieutia = VolleyController(transform(), 2);
    if (!DanNhieutia) return;
    if (!DanNhieutia->shotList.empty()) DanNhieutia->shotList.front().afterDelay = giancach;
    if (BaseShot* shot = FirstShot(DanNhieutia)) {
        shot->bulletNum = bulletnum;
        shot->bulletSpeed = bulletSpeed;
        // Only an NwayShot has a way count; another kind of shot still takes the two settings
        // above.
        if (auto* nway = dynamic_cast<NwayShot*>(shot)) nway->wayNum = wayNum;
    }
    StartRoutine(StartVolley(DanNhieutia));
}

Routine enemyshoot::StartVolley(Ref<ShotController> volley) {
    co_await Seconds(0.2);
    // Tested again, because the caller's check is a fifth of a second old by now.
    if (volley) volley->StartShotRoutine();
}

// Clearing firstDrawn makes the next random fire draw a new opening interval.
void enemyshoot::Dungban() { firstDrawn = israndom = isall = false; }
void enemyshoot::OnDeactivate() { Dungban(); }

void enemyshoot::OnFrame() {
    // At or below y = -2 both timers stand still; they resume from the same values if the enemy
    // climbs again.
    if (transform().position().y <= -2.0f) return;
    const float dt = Time::deltaTime();
    if (isall) {
        if (delay1 >= 0.0f) {
            delay1 -= dt;
            // Held at zero during the delay, so the first shot leaves on the first frame after it
            // and the next about firerate seconds later.
            fireRateAll = 0.0f;
        } else {
            if (fireRateAll <= 0.0f) {
                fireRateAll = firerate;
                Fire(true);
            }
            fireRateAll -= dt;
        }
    }
    if (israndom) {
        if (timeTobeginFire >= 0.0f) {
            timeTobeginFire -= dt;
            // The opening interval is drawn once, during the wait, so enemies with equal settings
            // need not open fire together.
            if (!firstDrawn) {
                firstDrawn = true;
                fireRateSingle = Random::Range(0.0f, max);
            }
        } else {
            if (fireRateSingle <= 0.0f) {
                fireRateSingle = Random::Range(0.0f, max);
                Fire(false);
            }
            fireRateSingle -= dt;
        }
    }
}

std::string enemyshoot::ImageEgg(int type) const {
    if (type == 2) return Green;
    if (type != 1) return Red;
    // Speeds are negative downwards, so a smaller number is a faster egg: -3 gives White, -4 to
    // just above -7 gives White1, and -7 or below gives White2.
    if (speed_of_boom > -4.0f) return White;
    return speed_of_boom > -7.0f ? White1 : White2;
}

void enemyshoot::Fire(bool /*isAll*/) {
    if (!shot1) return;
    GameObject* copy = ObjectPool::Spawn(shot1.get(), &transform(), transform().position(), Quaternion::identity());
    if (!copy) return;
    if (chuadan) copy->transform().SetParent(chuadan.get());
    if (auto* mover = copy->GetComponent<MoveInLine>()) {
        SpriteRenderer* picture = copy->GetComponentInChildren<SpriteRenderer>(true);
        GameObject* ship = Done_GameController::Current ? Done_GameController::Current->player.get() : nullptr;
        if (IsFindPlayer && ship) {
            // d points from the ship to the enemy, and a negative speed turns it round. Enemy (0,
            // 4) and ship (3, 0) give b = (-0.6, 0.8); at speed -7 the shot moves by (4.2, -5.6),
            // towards the ship.
            const Vector3 d = transform().position() - ship->transform().position();
            const float length = std::hypot(d.x, d.y);
            // When the two places coincide there is no direction to normalise, so the shot goes
            // straight down instead of dividing by zero.
            const Vector3 b = length > 0.00001f ? d * (1.0f / length) : Vector3(0.0f, 1.0f, 0.0f);
            if (picture) {
                picture->SetSprite(Dan2);
                picture->transform().SetLocalRotation(
                    Quaternion::Euler(0.0f, 0.0f, std::atan2(-b.x, b.y) * 180.0f / std::numbers::pi_v<float>));
            }
            mover->ControlSpeed(speed_of_boom * b.x, speed_of_boom * b.y);
        } else {
            if (picture) {
                const int colour = watchtoEarnCoins::Current ? watchtoEarnCoins::Current->Color_Egg : 1;
                picture->SetSprite(isControllColor ? ImageEgg(colour) : Dan);
                // A pooled copy may still carry the rotation of an earlier aimed shot.
                picture->transform().SetLocalRotation(Quaternion::identity());
            }
            mover->ControlSpeed(0.0f, speed_of_boom);
        }
    }
    const float f = Done_GameController::heSoTiLeManHinh;
    copy->transform().SetLocalScale(Vector3(f, f, f));
}
