/*
 * Carries a pooled body from activation through set-up and hits to its death and release.
 * OnActivate resets it, so spawners and bosses must give health and roles after the spawn. Vacham
 * takes a hit and ends in No, which pays the reward and picks the boss or the enemy death; most of
 * these paths end in Huy, which returns the body to its pool. An egg instead waits in the Nogacon
 * routine, and the fire, flight and look settings stored on it pass to the chick. Contact with the
 * ship runs separately, through OnTriggerEnter and PlayerDie.
 */
#include "battle/Done_DestroyByContact.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "bosses/BaseBoss.h"
#include "bosses/BulleBoss13.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/MiniBoss1.h"
#include "platform/core/RefVisitor.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/FindAndFly2.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace {

constexpr int kSpikeShots = 3;

// Matches the five named tags and "type0" to "type6"; "type7" and "type10" do not match. The
// length is tested first, so reading tag[4] stays inside the string.
bool IsIgnoredTag(const GameObject& o) {
    static constexpr std::string_view kIgnored[] = {"Enemy", "congmang", "congdan", "pow", "dandich"};
    for (std::string_view tag : kIgnored)
        if (o.CompareTag(tag)) return true;
    const std::string& tag = o.tag();
    return tag.size() == 5 && tag.starts_with("type") && tag[4] >= '0' && tag[4] <= '6';
}

// Whether the main camera sees the point; with no camera, nothing is known to be in view.
bool InView(const Vector3& at) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 centre = camera->transform().position();
    const float halfHeight = camera->orthographicSize;
    // orthographicSize is half the view's height, and the aspect turns it into half the width:
    // size 5 at aspect 0.5 sees 2.5 to each side and 5 up and down. Points on the edge count as
    // seen, and z plays no part.
    return std::fabs(at.x - centre.x) <= halfHeight * camera->aspect() && std::fabs(at.y - centre.y) <= halfHeight;
}

}  // namespace

void Done_DestroyByContact::OnCreate() {
    Electric::OnCreate();
    bossInterface = GetComponent<BaseBoss>();
    controller = Done_GameController::Current;
    if (controller) {
        chuadan = controller->ParentOfBuletEnemy;
        khohieuung = controller->ParentOfEffect;
    }
    Mycollider2D = GetComponent<Collider2D>();
    circleCollider = GetComponent<CircleCollider2D>();
    if (!isEnemy) {
        moveIn = GetComponent<MoveInLine>();
        sprite = GetComponent<SpriteRenderer>();
    }
    // A boss part leaves here without looking up a shooter, a flight or a look of its own, which
    // is why PauseFireShoot has a second branch that goes to bossInterface.
    if (isPaticalOnEnemy) return;
    enemyshoot = GetComponent<Enemyshoot1>();
    fly2 = GetComponent<FindAndFly2>();
    if (transform().childCount() > 0) skeletonEnemy = transform().GetChild(0)->gameObject().GetComponent<SkeletonAnimation>();
}

void Done_DestroyByContact::OnActivate() {
    // Until set-up gives real health, a fresh body has a value that hits will not wear down.
    // Health set before activation is overwritten here, except on a ChildrMiniBoss3, which keeps
    // what it had.
    if (specialBoss != SpecialBoss::ChildrMiniBoss3) OriginalHealth = currentHealth = kUnkillable;
    isDestroy = false;
    isDangVacham = false;
    hatching_ = false;
    // A boss part waits for its boss to arm it.
    const bool armed = !isPaticalOnEnemy;
    CanTakeDameBecauseEndWaveBoss = armed;
    if (isPaticalOnEnemy) ShowHeartHolder(false);
    if (Mycollider2D) Mycollider2D->SetEnabled(armed);
}

void Done_DestroyByContact::OnDeactivate() {
    // Must come before the flags are cleared, since it depends on isTrung. It swaps the cracked
    // egg's look for the hatched one before the body is used again.
    if (isTrung) TakeLook(sauKhiNo);
    isDestroy = true;
    // The next user of this pooled body may want a plain enemy, so the egg, spike and chick-flight
    // roles must not carry over.
    isGaduoi = isnhim = isTrung = false;
    DropLink();
}

void Done_DestroyByContact::VisitRefs(RefVisitor& visitor) {
    Electric::VisitRefs(visitor);
    visitor(miniBoss1);
    visitor(bossInterface);
    // A boss template's health bar and shield are its own children.
    visitor(controler_heart);
    visitor(shieldInstant);
}

// Set-up.

void Done_DestroyByContact::SetCurrentHealth(float health) {
    currentHealth = health;
    Log::Info("SetHealth ", health);
}

void Done_DestroyByContact::SetOriginalHealth(float health) {
    Log::Info("SetOriginalHealth");
    OriginalHealth = health;
}

// a becomes both current and original health, and b is kept for the chick. With (50, 30, false)
// the egg dies after 50 damage and its chick starts with 30. isType30 also shows and fills the
// health bar and widens the hit circle from 0.2 to 0.6.
void Done_DestroyByContact::Translate_heart(float a, float b, bool isType30) {
    SetCurrentHealth(a);
    SetOriginalHealth(a);
    HealthOfEgg = b;
    ShowHeartHolder(isType30);
    if (isType30 && controler_heart) controler_heart->Set(a);
    if (isEnemy && circleCollider) circleCollider->SetRadius(isType30 ? 0.6f : 0.2f);
}

void Done_DestroyByContact::SetHealthToBoss(float mau) {
    OriginalHealth = currentHealth = mau;
    if (controler_heart) {
        controler_heart->done = this;
        controler_heart->Set(mau);
    }
    if (controller) {
        // Tested before the addition, so the count starts with the first health added: two parts
        // of 500 start it once, and the total goes 0, 500, 1000.
        if (controller->TongMauBoss == 0.0f) controller->StartCountTime();
        controller->TongMauBoss += mau;
    }
    CanTakeDameOnBoss();
}

// Accepts a missing bar or holder, so callers need no check of their own.
void Done_DestroyByContact::ShowHeartHolder(bool shown) {
    if (!controler_heart) return;
    if (GameObject* holder = controler_heart->Holder()) holder->SetActive(shown);
}

// The flag is what lets Vacham subtract damage; the bar is shown with it, so what the player sees
// agrees with what a hit does.
void Done_DestroyByContact::CanTakeDameOnBoss() {
    CanTakeDameBecauseEndWaveBoss = true;
    ShowHeartHolder(true);
}

void Done_DestroyByContact::CanNotTakeDameOnBoss() {
    CanTakeDameBecauseEndWaveBoss = false;
    ShowHeartHolder(false);
}

Transform* Done_DestroyByContact::SpikeHolder() const {
    if (transform().childCount() == 0) return nullptr;
    Transform& body = *transform().GetChild(0);
    // The holder is the fourth child, so at least four must exist before GetChild(3) is asked for.
    // Callers have to expect null.
    return body.childCount() > 3 ? body.GetChild(3) : nullptr;
}

void Done_DestroyByContact::CaidatBantoa(bool isnhim1, int soluonggai1) {
    if (isPaticalOnEnemy) return;
    // Without a spike there is nothing to fire, and no angle to divide by it.
    if (isnhim1 && soluonggai1 < 1) {
        Log::Warning("Done_DestroyByContact: ", gameObject().name(), " got ", soluonggai1,
                     " spikes; it fires none");
        isnhim1 = false;
    }
    isnhim = isnhim1;
    soluonggai = soluonggai1;
    Transform* holder = SpikeHolder();
    if (!holder) return;
    // Also switches the holder off, so a body without spikes does not show those of an earlier
    // use.
    holder->gameObject().SetActive(isnhim);
    if (!isnhim) return;
    for (int i = 0; i < kSpikeShots && i < holder->childCount(); ++i) {
        Transform& spike = *holder->GetChild(i);
        if (spike.childCount() == 0) continue;
        if (auto* shot = spike.GetChild(0)->gameObject().GetComponent<NwayShot>()) {
            shot->bulletNum = soluonggai;
            shot->wayNum = soluonggai;
            // Whole-number division: 8 spikes stand 45 degrees apart, while 7 get 51 and leave a
            // slightly wider gap to close the circle.
            shot->betweenAngle = static_cast<float>(360 / soluonggai);
        }
    }
}

// loaiTrung selects the stored fire settings the chick will get: 0 those of Setup, 1 those of
// Duoi, 2 those of nhieutia. Any other value leaves the chick's shooter as it was spawned.
void Done_DestroyByContact::CaiTrung(bool /*isRandomTrung*/, int loaiTrung) {
    kieugacon = loaiTrung;
    isTrung = true;
}

void Done_DestroyByContact::Duoi(int n, float s, float a, float r, float d) {
    _BulletNum = n;
    _BulletSpeed = s;
    _AccelerationSpeed = a;
    _AutoReleaseTime = r;
    _BetweenDelay = d;
    // Selects these settings at once, so a later CaiTrung with another kind overrides the choice.
    kieugacon = 1;
}

// Unlike Duoi, this leaves kieugacon alone: the values reach the chick only if kieugacon is set to
// 2 elsewhere, for instance through CaiTrung.
void Done_DestroyByContact::nhieutia(int bulletnum1, float bulletSpeed1, int wayNum1, float giancach1) {
    bulletnum = bulletnum1;
    bulletSpeed = bulletSpeed1;
    wayNum = wayNum1;
    giancach = giancach1;
}

// Stores the values without starting any fire; Nogacon copies them to the chick's shooter when
// kieugacon is 0.
void Done_DestroyByContact::Setup(bool israndom1, bool isall1, float max1, float delay1, float firerate1,
                                  float speed1, bool IsFindPlayer1, float timeTobeginFire1) {
    israndom = israndom1;
    isall = isall1;
    max = max1;
    delay = delay1;
    firerate = firerate1;
    speed = speed1;
    IsFindPlayer = IsFindPlayer1;
    timeTobeginFire = timeTobeginFire1;
}

void Done_DestroyByContact::Setup(bool israndom1, bool isall1, float max1, float delay1, float firerate1,
                                  float speed1, int isdanduoi1, bool IsFindPlayer1, float timeTobeginFire1) {
    Setup(israndom1, isall1, max1, delay1, firerate1, speed1, IsFindPlayer1, timeTobeginFire1);
    isdanduoi = isdanduoi1;
}

// Kept for the chick's FindAndFly2, which receives these four values at hatching if isGaduoi is
// set.
void Done_DestroyByContact::SetUp(int typeMove1, float times1, float waitForFly1, float timebegin1) {
    typeMove = typeMove1;
    times = times1;
    waitForFly = waitForFly1;
    timebegin = timebegin1;
}

// Kind 1 starts its ray cast one frame later, kinds 2 and 3 at once; any other number is stored
// and starts nothing.
void Done_DestroyByContact::SetElectric(int no) {
    TYPE_OF_ELECTRIC = no;
    if (no == 1) StartRoutine(DelayBeginRayCast());
    else if (no == 2 || no == 3) BeginRayCast();
}

Routine Done_DestroyByContact::DelayBeginRayCast() {
    co_await NextFrame();
    BeginRayCast();
}

// Play.

void Done_DestroyByContact::Vacham(float dame) {
    // isDangVacham keeps rapid hits from restarting the flinch; the look's "idle" event clears it,
    // and the next hit can then flinch again.
    if (skeletonEnemy && skeletonEnemy->valid() && !isDangVacham) {
        skeletonEnemy->state().SetAnimation(0, "idle2", false);
        ListenToLook();
        isDangVacham = true;
    }
    // A hit costs health only while the ship is active and not dying and this body is armed.
    // Otherwise the flinch, the bar and the death check still run, with the health unchanged.
    if (controller && controller->player && controller->player->activeInHierarchy() &&
        CanTakeDameBecauseEndWaveBoss && !controller->isPlayerDie)
        currentHealth -= dame;
    if (controler_heart && controler_heart->gameObject().activeInHierarchy()) {
        if (!controler_heart->done) controler_heart->done = this;
        controler_heart->SetHealthOnCollision(currentHealth);
    }
    if (controller && controller->loaibaybay == 3) {
        // Two players take turns: the second is used when the first is missing or still playing,
        // and if both are busy the hit adds none.
        if (controller->nomanh && !controller->nomanh->isPlaying()) controller->nomanh->Play();
        else if (controller->nomanh2 && !controller->nomanh2->isPlaying()) controller->nomanh2->Play();
    }
    if (fly2) fly2->t = true;
    No();
}

void Done_DestroyByContact::ListenToLook() {
    // One listener per look: a look is replaced with its listeners, so each new one gets its own.
    AnimationState& state = skeletonEnemy->state();
    if (state.HasEventListenerOf(this)) return;
    state.AddEventListener([this](TrackEntry& entry, const SkeletonEvent& e) { OnLookEvent(entry, e); }, this);
}

void Done_DestroyByContact::OnLookEvent(TrackEntry& entry, const SkeletonEvent& e) {
    if (e.name() == "dies") {
        entry.loop = false;
        hatchSignalled_ = true;
        return;
    }
    // An "idle" event that arrives while the egg cracks must not replace the "dies" animation, or
    // the hatch signal could be lost.
    if (e.name() != "idle" || !skeletonEnemy || hatching_) return;
    skeletonEnemy->state().SetAnimation(0, "idle", true);
    isDangVacham = false;
}

// Exactly zero counts as dead: with 30 health, the third hit of 10 kills. A body without an
// explosion template does not die here, and a cracking egg is not killed or rewarded twice.
void Done_DestroyByContact::No() {
    if (currentHealth > 0.0f || !phatno || hatching_) return;
    // Ends a running fire pause or delayed ray cast. It has to precede the death methods, because
    // DieAsEnemy starts the hatching routine, which must survive.
    StopAllRoutines();
    if (!ISENEMY) {
        if (controller) controller->PlaySound(controller->satvun);
        return;
    }
    // Paid while the body is still in place, before either death method can hand it back to the
    // pool.
    RewardKill();
    if (isPaticalOnEnemy) DieAsBoss();
    else DieAsEnemy();
}

void Done_DestroyByContact::DieAsBoss() {
    // With a position of its own, the blast appears there at half scale and the boss sound plays;
    // without one, it appears on the body at full scale.
    if (positionOfEffect_if_miniBosss) {
        ShowExposion(*positionOfEffect_if_miniBosss);
        if (controller) controller->PlaySound(controller->killBOSS);
    } else {
        ShowExposion();
    }
    StopAllRoutines();
    // The three MiniBoss1 kinds pass the death on to their mini-boss, and ChildrMiniBoss3 stops
    // after the blast. These four return early, so they skip the shake, the release and the
    // TruEnemy call below; only none goes on to them.
    switch (specialBoss) {
        case SpecialBoss::none: break;
        case SpecialBoss::MiniBoss1:
            if (miniBoss1) miniBoss1->Status2();
            return;
        case SpecialBoss::MiniBoss1Tachdoi:
            if (miniBoss1) miniBoss1->Status3(NoMiniBoss1Part);
            return;
        case SpecialBoss::MiniBoss1Tach4:
            if (miniBoss1) miniBoss1->Status4(NoMiniBoss1Part);
            return;
        case SpecialBoss::ChildrMiniBoss3: return;
    }
    ShakeCameraForBoss();
    if (isCanBeDead) Huy();
    else EndBossBullet();
    if (isEnemy && controller) controller->TruEnemy();
}

void Done_DestroyByContact::EndBossBullet() {
    if (auto* bullet = GetComponent<BulleBoss13>()) bullet->TimeToDisable = bullet->Wait1;
}

void Done_DestroyByContact::StopFire() {
    if (enemyshoot) enemyshoot->Dungban();
}

void Done_DestroyByContact::DieAsEnemy() {
    ShowExposion();
    StopFire();
    if (isnhim) {
        if (Transform* holder = SpikeHolder()) {
            const int i = Random::Range(0, kSpikeShots);
            // A drawn spike that is absent or empty fires nothing: with two spikes in the holder,
            // a draw of 2 is simply skipped.
            if (i < holder->childCount() && holder->GetChild(i)->childCount() > 0)
                if (auto* shot = holder->GetChild(i)->GetChild(0)->gameObject().GetComponent<NwayShot>()) shot->Shot();
        }
    }
    if (isTrung) {
        // Raised first: from here until the body is used again, No and the "idle" event both turn
        // back on this flag.
        hatching_ = true;
        // A formation may still fly a cracking egg: a wave's release parks it above the screen,
        // a dive carries it below; its chick must then come out where the egg was hit.
        hatchAt_ = transform().position();
        if (Mycollider2D) Mycollider2D->SetEnabled(false);
        // The egg cracks on its look's "dies" event; without a look it hatches next frame.
        // The listener only raises a flag, and goes with the look when the egg is recycled.
        hatchSignalled_ = true;
        if (skeletonEnemy && skeletonEnemy->valid()) {
            // Lowered before the animation starts, so that a "dies" event raised by it is not
            // wiped out afterwards.
            hatchSignalled_ = false;
            skeletonEnemy->state().SetAnimation(0, "dies", false);
            ListenToLook();
        }
        StartRoutine(Nogacon());
        // Leaves without score or TruEnemy: the chick inherits scoreValue and stands in for the
        // egg in the wave, so both are settled when the chick dies.
        return;
    }
    if (isCanBeDead) {
        Huy();
        if (controller) controller->AddScore(scoreValue);
    } else {
        EndBossBullet();
    }
    if (!controller) return;
    if (isEnemy) {
        controller->TruEnemy();
        controller->PlaySound(controller->Enemy_Die);
    } else {
        controller->PlaySound(controller->thienthach_die);
    }
}

Routine Done_DestroyByContact::Nogacon() {
    // Bounded: a look that never signals its death must not hold the wave for ever.
    const double giveUpAt = Time::time() + kHatchWait;
    co_await NextFrame();
    // Goes on at the signal or at the deadline, whichever comes first: an egg hit at 12.0 s
    // hatches by about 13.0 s even with no event.
    co_await Until([this, giveUpAt] { return hatchSignalled_ || Time::time() >= giveUpAt; });
    if (!hatchSignalled_)
        Log::Warning("Done_DestroyByContact: egg ", gameObject().name(), "'s death look sent no \"dies\" event; ",
                     "it hatches after ", kHatchWait, " s");
    if (Mycollider2D) Mycollider2D->SetEnabled(true);
    if (gaconPrefab) {
        // Where the egg is, or where it was hit if it has since left the view (an egg shot as it
        // comes in from the top edge flies on into view). Taken in the world, then put in its
        // group: a group waits far from the origin, so that place taken as a place in the group
        // would leave the chick out of sight.
        const Vector3 now = transform().position();
        // The hit place is used only when it is in view and the present one is not. If both are
        // out of view, or there is no camera, the chick appears at the egg's present place.
        const Vector3 at = !InView(now) && InView(hatchAt_) ? hatchAt_ : now;
        auto* chick = ObjectPool::Spawn(gaconPrefab.get(), at, Quaternion::identity());
        if (chick) {
            chick->transform().SetParent(transform().parent(), true);
            if (isnhim && !isPaticalOnEnemy) chick->CaidatBantoa(true, soluonggai);
            if (isGaduoi && chick->fly2) {
                chick->fly2->SetEnabled(true);
                chick->fly2->SetUp(typeMove, times, waitForFly, timebegin);
            }
            if (Enemyshoot1* fire = chick->enemyshoot) {
                if (kieugacon == 2) {
                    fire->nhieutia(bulletnum, bulletSpeed, wayNum, giancach);
                } else if (kieugacon == 1) {
                    fire->Duoi(_BulletNum, _BulletSpeed, _AccelerationSpeed, _AutoReleaseTime, _BetweenDelay);
                } else if (kieugacon == 0) {
                    fire->IsFindPlayer = IsFindPlayer;
                    fire->firerate = firerate;
                    fire->max = max;
                    fire->isall = isall;
                    fire->israndom = israndom;
                    fire->speed_of_boom = speed;
                    // Each starting delay is copied only for the firing mode that is switched on;
                    // the other keeps the shooter's own value.
                    if (israndom) fire->timeTobeginFireFirstSingleBullet = timeTobeginFire;
                    if (isall) fire->timeWaitFromSpawToSpawAllBullet = delay;
                }
            }
            // The factors multiply: 1.1 and 0.9 give 0.72 * 1.1 * 0.9 = 0.7128, the same on all
            // three axes.
            const float s = 0.72f * Done_GameController::heSoTiLeManHinh * Done_GameController::ScaleAllEnemy;
            chick->transform().SetLocalScale(Vector3(s, s, s));
            chick->isTrung = false;
            chick->scoreValue = scoreValue;
            // Has to follow the spawn, because OnActivate fills in the unkillable health. The
            // egg's stored b becomes the chick's health, and the chick's own HealthOfEgg becomes
            // 0.
            chick->Translate_heart(HealthOfEgg, 0.0f, false);
            chick->TakeLook(sauKhiNo);
        }
    } else {
        // No chick takes the egg's place in the wave, so the egg itself counts as the kill.
        Log::Warning("Done_DestroyByContact: egg ", gameObject().name(), " has no chick template");
        if (controller) {
            controller->AddScore(scoreValue);
            if (isEnemy) controller->TruEnemy();
        }
    }
    // Comes last: OnDeactivate clears isnhim and isGaduoi, which the chick's set-up above still
    // reads.
    Huy();
}

// Without skeleton data the present look stays untouched. The three fields are written before
// Initialize(true), so the rebuilt look starts from the new values.
void Done_DestroyByContact::TakeLook(const Point_Instantiate& look) {
    if (!skeletonEnemy || !look.type_enemy) return;
    skeletonEnemy->skeletonData = look.type_enemy;
    skeletonEnemy->startingAnimation = look.animationName;
    skeletonEnemy->initialSkinName = look.mySkinName;
    skeletonEnemy->Initialize(true);
    if (!look.mySkinName.empty()) skeletonEnemy->skeleton().SetSkin(look.mySkinName);
}

void Done_DestroyByContact::Huy() {
    if (!isCanBeDead) return;
    // Such a bullet belongs to a pattern, so its parent goes back to the pool as a whole; without
    // a parent, nothing is released here.
    if (isUnibulet) {
        if (Transform* parent = transform().parent()) PatternBullet::ReleaseToPool(parent->gameObject());
        return;
    }
    currentHealth = OriginalHealth = kSpawnedHealth;
    // A tween left running would go on moving this transform after the pool hands the body out
    // again.
    if (ISENEMY) Tweens::KillTarget(transform());
    ObjectPool::Recycle(&gameObject());
}

void Done_DestroyByContact::ShowExposion() {
    if (!phatno) return;
    hieuungno = ObjectPool::Spawn(phatno.get(), transform().position(), Quaternion::identity());
    if (!hieuungno) return;
    if (khohieuung) hieuungno->transform().SetParent(khohieuung.get());
    hieuungno->transform().SetLocalScale(Vector3(ScaleExplosion, ScaleExplosion, ScaleExplosion));
}

// Half the size of the other overload: a ScaleExplosion of 2 gives a blast scaled to 1.
void Done_DestroyByContact::ShowExposion(const Vector3& position) {
    if (!phatno) return;
    hieuungno = ObjectPool::Spawn(phatno.get(), position, Quaternion::identity());
    if (!hieuungno) return;
    if (khohieuung) hieuungno->transform().SetParent(khohieuung.get());
    const float s = ScaleExplosion * 0.5f;
    hieuungno->transform().SetLocalScale(Vector3(s, s, s));
}

void Done_DestroyByContact::PlayerDie(Collider2D& collider) {
    // isDie is static and so shared by all these bodies: when two touch the ship together, the
    // first sets it and the second turns back. A ship touched while soLuongEnemy is 0 survives.
    if (!collider.gameObject().CompareTag("Player") || isDie) return;
    if (!controller || controller->soLuongEnemy == 0) return;
    isDie = true;
    if (phatno) {
        Transform& ship = collider.transform();
        const Vector3 at = ship.position();
        const Quaternion turn = ship.rotation();
        // A blast that times itself out comes from the pool, for its template's time as a
        // copy of its own would live (at most two seconds); any other is a copy of its own.
        if (const auto* life = phatno->GetComponent<DestroyAfterTime>()) {
            if (GameObject* blast = ObjectPool::Spawn(phatno.get(), at, turn)) {
                blast->transform().SetParent(chuadan.get(), true);
                // Set after the parent, because joining it with the world place kept can alter the
                // local scale.
                blast->transform().SetLocalScale(phatno->transform().localScale());
                // The template's time is capped: 0.8 s stays 0.8 s, while 5 s becomes 2 s.
                if (auto* own = blast->GetComponent<DestroyAfterTime>()) own->SetTime(std::min(life->OldTimeToLive, 2.0f));
            }
        } else {
            GameObject& blast = world().Clone(*phatno, chuadan.get(), &at, &turn);
            blast.SetActive(true);
            world().Destroy(blast, 2.0f);
        }
    }
    controller->PlaySound(controller->player_die);
    controller->hoisinh();
}

// Ignored tags leave before anything else happens. PlayerDie tests for the "Player" tag itself, so
// it can be called for whatever remains.
void Done_DestroyByContact::OnTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (IsIgnoredTag(o)) return;
    PlayerDie(other);
    if (o.CompareTag("Destroy") && isCanBeDead) Huy();
    if (gameObject().CompareTag("dandich") && o.CompareTag("battu")) {
        ShowExposion();
        if (isCanBeDead) Huy();
    }
}

void Done_DestroyByContact::PauseFireShoot() {
    if (enemyshoot) StartRoutine(PauseFire());
    else if (bossInterface) bossInterface->PauseFireBoss();
}

Routine Done_DestroyByContact::PauseFire() {
    // The four modes are remembered before the first wait, so the pause can give back exactly the
    // ones that were on.
    const bool single = enemyshoot->israndom, all = enemyshoot->isall;
    const bool homing = enemyshoot->isDuoi, spread = enemyshoot->isNhieutia;
    co_await NextFrame();
    // The shooter can disappear during a wait, so the reference is tested again after each one
    // before it is used.
    if (!enemyshoot) co_return;
    enemyshoot->israndom = enemyshoot->isall = enemyshoot->isDuoi = enemyshoot->isNhieutia = false;
    // Clearing the flags is followed by stopping the volleys already under way, so both stop for
    // the five seconds.
    enemyshoot->StopVolleys();
    co_await Seconds(5.0);
    if (!enemyshoot) co_return;
    enemyshoot->israndom = single;
    enemyshoot->isall = all;
    enemyshoot->isDuoi = homing;
    enemyshoot->isNhieutia = spread;
}
