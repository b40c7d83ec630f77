/*
 * Drives a boss whose attacks are paced by its own animations. OnFrame starts a throw animation
 * whenever the throw clock is due, up to kThrows per round. The events in the animations come back
 * through AllEvent, which launches the big bullets and, after the last throw, starts the laser
 * sweeps. Sweep events switch lazetrai and lazephai, which OnFrame turns into beams, and the end
 * of the second sweep zeroes CountBigBullet so that the throws begin anew. OnFrame does nothing
 * until SetfireRate sets isFire after the intro.
 */
#include "bosses/MiniBoss12.h"

#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Big bullets that are not in flight are parked here rather than switched off.
const Vector3 kAway(1000.0f, 1000.0f, 1000.0f);

// The bullet lists may differ in length; an index outside a list reads as an empty slot.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get()
                                                       : nullptr;
}

}  // namespace

void MiniBoss12::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(player);
    v(BigBullet);
    v(nwayShot);
    v(shotCtrls);
    v(Boss);
    v(PositionFire);
    v(StartPositon);
    v(EndFire);
    v(line);
}

void MiniBoss12::Settemplate() {
    DailyRamp::Apply(
        table.templateBossDailyChallenger2, [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a,
                                               const Info_Dificulty_Boss& b, int i) {
            e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
            e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
            e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
            e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
        });
}

void MiniBoss12::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
}

void MiniBoss12::OnFirstFrame() {
    if (controller) player = controller->player;
    DefaultState();
    if (SkeletonAnimation* body = Boss.get()) {
        if (!body->valid()) body->Initialize(false);
        // A second listener would run AllEvent twice per event and count one sweep's end as two,
        // so the boss registers only once.
        if (body->valid() && !body->state().HasEventListenerOf(this))
            body->state().AddEventListener(
                [this](TrackEntry& entry, const SkeletonEvent& e) { AllEvent(&entry, e); }, this);
    }
}

void MiniBoss12::OnActivate() {
    isMove = -kFirstMoveDelay;
    BaseBoss::OnActivate();
    StartRoutine(SetfireRate());
}

void MiniBoss12::OnDeactivate() {
    BaseBoss::OnDeactivate();
    table.Restore();
    Play(0, true);
    DefaultState();
    StopAllRoutines();
}

void MiniBoss12::DefaultState() {
    lazephai = lazetrai = false;
    countLaze = 0;
    isFire = false;
    for (size_t i = 0; i < BigBullet.size(); ++i) {
        if (BigBullet[i]) BigBullet[i]->transform().SetPosition(kAway);
        if (ShotController* c = At(shotCtrls, static_cast<int>(i))) c->StopShotRoutine();
    }
    CountBigBullet = 0;
    for (auto& l : line) LaserBeam::Clear(l.get());
}

void MiniBoss12::SetBursts(const Info_Dificulty_Boss& row) {
    // A count of 0 would divide by zero further down. The flag makes Fire skip the burst, while
    // the bullet still flies.
    burstOff_ = row._BulletNum < 1;
    if (burstOff_) {
        Log::Warning("Boss ", BossName(), ": a burst of ", row._BulletNum,
                     " bullets fires nothing; the big bullets burst without bullets");
        return;
    }
    for (auto& shot : nwayShot) {
        if (!shot) continue;
        shot->bulletNum = row._BulletNum;
        shot->wayNum = row._BulletNum;
        shot->bulletSpeed = row._BulletSpeed;
        shot->accelerationSpeed = row._AccelerationSpeed;
        // Whole-number division: 12 bullets stand 30 degrees apart, while 7 stand 51 apart, which
        // leaves 54 degrees between the last and the first.
        shot->betweenAngle = static_cast<float>(360 / row._BulletNum);
    }
}

Routine MiniBoss12::SetfireRate() {
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    DefaultState();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (const Info_Dificulty_Boss* row = Row()) {
            heso = row->HesoSpeed;
            SetBursts(*row);
            if (done) done->SetHealthToBoss(row->Health_first);
        }
        SetColliderEnabled(true);
    }
    Tweens::Pause("BossMove");
    isFire = true;
}

void MiniBoss12::Play(int animation, bool loop, float timeScale) {
    SkeletonAnimation* body = Boss.get();
    if (!body || !body->valid() || animation < 0 || animation >= static_cast<int>(idle.size()))
        return;
    // The speed belongs to this one entry, so a slowed animation does not slow the next one.
    if (TrackEntry* entry =
            body->state().SetAnimation(0, idle[static_cast<size_t>(animation)], loop))
        entry->timeScale = timeScale;
}

// OnFrame passes the count before incrementing it, so the throws of a round alternate between
// animations 1 and 2, starting with 1.
void MiniBoss12::SetAniMationBoss(int No) {
    Play(No % 2 == 1 ? 2 : 1, false);
}

void MiniBoss12::OnFrame() {
    if (!isFire) return;
    const float dt = Time::deltaTime();
    isMove += dt;
    if (isMove > EachTurnMove * heso) {
        isMove = 0.0f;
        BossMoves::RandomMove(transform(), RandomXmin, RandomXmax, RandomYMin, RandomYMax, TimeMove,
                              heso);
    }
    BaseBoss::OnFrame();
    Runtime += dt;
    // Runtime keeps growing during the sweeps. If they outlast Firerate times heso, the next
    // round's first throw starts as soon as OnFrame sees CountBigBullet back at 0.
    if (CountBigBullet != kThrows && Runtime > Firerate * heso) {
        Runtime = 0.0f;
        SetAniMationBoss(CountBigBullet);
        countLaze = 0;
        ++CountBigBullet;
    }
    Laser(0, lazetrai);
    Laser(1, lazephai);
}

void MiniBoss12::Laser(int i, bool on) {
    LineRenderer* l = line[static_cast<size_t>(i)].get();
    if (!on) {
        LaserBeam::Clear(l);
        return;
    }
    if (controller && controller->MiniBoss12Laze && !controller->MiniBoss12Laze->isPlaying())
        controller->MiniBoss12Laze->Play();
    if (l) l->sortingOrder = 1;
    const Transform* a = StartPositon[static_cast<size_t>(i)].get();
    const Transform* b = EndFire[static_cast<size_t>(i)].get();
    if (!a || !b) return;
    LaserBeam::Step(l, a->position(), b->position(), 1.0f,
                    {SetTextureOffset, SetTextureScale, colliderMaskPlayer}, done.get(), target);
}

// Events are told apart by their place in the Event list; if the list is shorter, the numbers past
// its end never match.
bool MiniBoss12::Is(const SkeletonEvent& e, int n) const {
    return n < static_cast<int>(Event.size()) && e.name() == Event[static_cast<size_t>(n)];
}

void MiniBoss12::AllEvent(TrackEntry* /*entry*/, const SkeletonEvent& e) {
    // The count is already incremented when a throw's event arrives: the first five throws ask
    // Fire for slots 1 to 5, and the sixth, with the count at kThrows, asks for slot 0.
    const int n = CountBigBullet == kThrows ? 0 : CountBigBullet;
    if (Is(e, 0) && CountBigBullet == kThrows) Play(4, false);
    if (Is(e, 1)) {
        Log::Debug("Even1");
        StartRoutine(Fire(n));
    } else if (Is(e, 2)) {
        Log::Debug("Even2");
        StartRoutine(Fire(n));
    } else if (Is(e, 3) || Is(e, 4)) {
        Log::Debug(Is(e, 3) ? "Even3" : "Even4");
        // After the last throw the rest animation plays once at half speed instead of looping;
        // event 0 then starts the first sweep.
        if (CountBigBullet == kThrows)
            Play(0, false, 0.5f);
        else
            Play(0, true);
    }
    if (Is(e, 5)) {
        Log::Debug("Even5");
        lazephai = false;
    }
    if (Is(e, 6)) {
        Log::Debug("Even6");
        lazetrai = false;
    }
    if (Is(e, 7)) {
        Log::Debug("Even7");
        // Two sweep ends close a round, whichever of events 7 and 8 comes first. Event 7 at
        // countLaze 0 starts animation 3 and leaves 1; event 8 then finds 1, returns to rest and
        // lets the throws restart.
        if (countLaze++ == 1) {
            Play(0, true);
            CountBigBullet = 0;
        } else {
            Log::Debug("Laze phai kt");
            Play(3, false);
        }
    }
    if (Is(e, 8)) {
        Log::Debug("Even8");
        if (countLaze++ == 1) {
            Play(0, true);
            CountBigBullet = 0;
        } else {
            Play(4, false);
            Log::Debug("Laze trai kt");
        }
    }
    if (Is(e, 9)) {
        Log::Debug("Even9");
        lazephai = true;
    }
    if (Is(e, 10)) {
        Log::Debug("Even10");
        lazetrai = true;
    }
}

// Zero degrees stands for straight down: (0, -1) gives 0, (1, -1) gives 45, (1, 1) gives 180 - 45
// = 135 and (0, 1) gives 180. The 180 for upward directions is needed because the ratio x / y is
// the same for a vector and its opposite. A zero vector gives 0.
float MiniBoss12::ThrowAngle(const Vector3& d) {
    const float b = d.y > 0.0f ? 180.0f : 0.0f;
    if (d.y == 0.0f) return b - (d.x > 0.0f ? 90.0f : d.x < 0.0f ? -90.0f : 0.0f);
    return b - MiniBossMath::Degrees(std::atan(d.x / d.y));
}

Routine MiniBoss12::Fire(int No) {
    GameObject* bullet = At(BigBullet, No);
    // The slots are read again after the wait without a test, so the lists must keep these entries
    // until then.
    if (!bullet || !At(nwayShot, No) || !At(shotCtrls, No)) co_return;
    const Transform* from = PositionFire[static_cast<size_t>(No % 2)].get();
    const Vector3 start = from ? from->position() : transform().position();
    Transform& t = bullet->transform();
    bullet->SetActive(true);
    t.SetPosition(start);
    t.SetRotation(Quaternion::identity());
    // The target is read once at launch, so the bullet flies to where the player was. Without a
    // player it stays at its start point.
    const Vector3 f = player ? player->transform().position() : start;
    const Vector3 d = MiniBossMath::UnitOrZero(f - start);
    Tweens::Rotate(t, Vector3(0.0f, 0.0f, ThrowAngle(d)), heso * 0.5f);
    Tweens::Move(t, f, heso * 2.0f)
        .SetDelay(heso * 0.5f)
        .OnStart([this] {
            if (controller) controller->PlaySound(controller->MiniBoss12_Dantrum_Move);
        })
        .OnComplete([this] {
            if (!controller) return;
            if (controller->MiniBoss12_Dantrum_Move) controller->MiniBoss12_Dantrum_Move->Pause();
            controller->PlaySound(controller->MiniBoss12_Dantrum_toa);
        });
    // Half a heso of turning plus two of flight: at heso 1 the wait ends after 2.5 seconds, when
    // the bullet is due at its target.
    co_await Seconds(heso * 2.5f);
    At(nwayShot, No)->accelerationTurn = static_cast<float>(Random::Range(-10, 10));
    // A bullet switched off during its flight does not burst. The burst is started before the
    // bullet is moved away to its parking place.
    if (bullet->activeSelf() && !burstOff_) At(shotCtrls, No)->StartShotRoutine();
    t.SetPosition(kAway);
}
