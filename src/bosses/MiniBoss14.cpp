/*
 * Runs the fight in repeating periods of small lasers and a big laser. SetfireRate resets the
 * state, waits out the intro, takes health and heso from the table row and then sets isFire, which
 * lets OnFrame work. At a period start OnFrame has Min pick the emitters and ShowTarget fix the
 * aim point; in the frames that follow it hands those picks to FireType1 or FireType2, which pass
 * from warning to beam by the shared clock TimeBefore. DefaultState resets the fight both before
 * the intro and on deactivation.
 */
#include "bosses/MiniBoss14.h"

#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// The warning sound is asked for on every warning frame, so one that is already running must not
// be started again.
void PlayUnlessPlaying(const Ref<AudioSource>& s) {
    if (s && !s->isPlaying()) s->Play();
}

// A warning sound that gives way to its beam sound.
void WarningToBeam(const Ref<AudioSource>& warning, const Ref<AudioSource>& beam) {
    // Called on every beam frame: once the warning has been paused, this check ends the later
    // calls, so the beam sound starts at the switch and is not restarted.
    if (!warning || !warning->isPlaying()) return;
    warning->Pause();
    PlayUnlessPlaying(beam);
}

}  // namespace

void MiniBoss14::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(line);
    v(line2);
    v(BiglineNotification);
    v(BigLine);
    v(ParentOfSmallLaze);
    v(BeginLaze);
    v(Before);
    v(Center);
    v(Target);
    v(Boss);
}

void MiniBoss14::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a,
                        const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
                     });
}

void MiniBoss14::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (int i = 0; i < kEmitters; ++i) {
        Transform* e = BeginLaze[static_cast<size_t>(i)].get();
        if (!e || e->childCount() == 0) {
            WarnOnce("emitter " + std::to_string(i), "has no warning child");
            continue;
        }
        // The emitter's first child is its warning marker: BeforeFire toggles its sprite and
        // FireType1 draws the warning line with it.
        GameObject& child = e->GetChild(0)->gameObject();
        Before[static_cast<size_t>(i)] = child.GetComponent<SpriteRenderer>();
        line2[static_cast<size_t>(i)] = child.GetComponent<LineRenderer>();
    }
}

void MiniBoss14::OnFirstFrame() {
    if (SkeletonAnimation* body = Boss.get()) {
        if (!body->valid()) body->Initialize(false);
        // Keyed by this boss as owner, so a second listener is not added if the skeleton already
        // has one from it.
        if (body->valid() && !body->state().HasEventListenerOf(this))
            body->state().AddEventListener(
                [this](TrackEntry& entry, const SkeletonEvent& e) { HandleEvent2(&entry, e); },
                this);
    }
}

void MiniBoss14::OnActivate() {
    BaseBoss::OnActivate();
    StartRoutine(SetfireRate());
}

void MiniBoss14::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    for (auto& l : line) LaserBeam::Clear(l.get());
    DefaultState();
    if (controller) {
        if (controller->Tulaze1) controller->Tulaze1->Pause();
        if (controller->Tulaze2) controller->Tulaze2->Pause();
    }
}

void MiniBoss14::DefaultState() {
    if (Center) Center->SetActive(false);
    if (ParentOfSmallLaze)
        ParentOfSmallLaze->transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    isFire = false;
    // OnFrame counts up before it chooses, so a fight runs through 2, 3, 4, 5, 6: small, big,
    // small, small, big.
    CountToFireBigLaze = 1;
    Hide();
    count = 2;
    TimeBefore = 0.0f;
    IndexMin = 0;
    FireOrDone = false;
    for (int i = 0; i < kEmitters; ++i) {
        LaserBeam::Clear(line2[static_cast<size_t>(i)].get());
        LaserBeam::Clear(line[static_cast<size_t>(i)].get());
        BeforeFire(i, false);
    }
    LaserBeam::Clear(BiglineNotification.get());
    x = kRestPhase;
}

Routine MiniBoss14::SetfireRate() {
    DefaultState();
    if (IsDailyRun()) table.SwapInDaily();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (const Info_Dificulty_Boss* row = Row()) {
            // Has to be set before isFire, because OnFrame uses heso from its first firing frame;
            // without a row it keeps its earlier value.
            heso = row->HesoSpeed;
            if (done) done->SetHealthToBoss(row->Health_first);
        }
        SetColliderEnabled(true);
    }
    // Read after DefaultState has put the bar at its local rest place, so that the swing in
    // OnFrame is centred there.
    if (ParentOfSmallLaze) IDLE_position = ParentOfSmallLaze->transform().position().x;
    isFire = true;
}

void MiniBoss14::OnFrame() {
    if (!isFire) return;
    const float dt = Time::deltaTime();
    x += dt * 0.5f / LaserBeam::Divisor(heso, *this);
    if (ParentOfSmallLaze) {
        Transform& bar = ParentOfSmallLaze->transform();
        const Vector3 p = bar.position();
        // Swings one unit to either side of IDLE_position; a fight starts with the cosine near 0,
        // so the bar leaves the centre without a jump.
        bar.SetPosition(Vector3(IDLE_position + std::cos(x), p.y, p.z));
    }
    timeOnShow_EachLaze -= dt;
    if (timeOnShow_EachLaze <= 0.0f) {
        // Adding instead of assigning keeps the overshoot: with the default times, -0.01 becomes
        // 3.99, so the periods do not drift.
        timeOnShow_EachLaze += timeTurnOff + timeTurnOn;
        Min();
        ++CountToFireBigLaze;
        ShowTarget();
        // Counts 4, 7 and 10 follow a big laser and get animation 0; the counts between them, and
        // the opening 2 and 3, get animation 1.
        const size_t n = (CountToFireBigLaze - 1) % 3 == 0 ? 0 : 1;
        if (Boss && Boss->valid() && n < idle.size()) Boss->state().SetAnimation(0, idle[n], true);
    }
    // Firing comes first in a period: with the default times it covers the countdown from 4 s to 2
    // s, and the remaining 2 s are a pause.
    FireOrDone = timeOnShow_EachLaze > timeTurnOn;
    if (CountToFireBigLaze % 3 != 0) {
        // The pause goes through the same picks as the firing, so it switches off the emitters
        // that fired.
        FireType1(IndexMin, FireOrDone);
        for (int k = 0; k < count && k < 4; ++k)
            FireType1(listRandom[static_cast<size_t>(k)], FireOrDone);
    } else {
        FireType2(FireOrDone);
    }
}

// Falls back to the body's position for a bad index or an unassigned emitter, so Min and FireType1
// need no null check.
Vector3 MiniBoss14::Emitter(int i) const {
    const Transform* e =
        i >= 0 && i < kEmitters ? BeginLaze[static_cast<size_t>(i)].get() : nullptr;
    return e ? e->position() : transform().position();
}

// Finds the emitter nearest the fighter in x; on a tie the lower index stays. With emitters at -2,
// -1, 0, 1, 2 and the fighter at 0.6, the distances are 2.6, 1.6, 0.6, 0.4, 1.4, so IndexMin is 3
// and listRandom starts as 0, 1, 2, 4.
void MiniBoss14::Min() {
    const GameObject* ship = Ship();
    const float fx = ship ? ship->transform().position().x : 0.0f;
    IndexMin = 0;
    float best = std::abs(Emitter(0).x - fx);
    for (int i = 1; i < kEmitters; ++i) {
        const float d = std::abs(Emitter(i).x - fx);
        if (d < best) {
            best = d;
            IndexMin = i;
        }
    }
    size_t k = 0;
    for (int i = 0; i < kEmitters; ++i)
        if (i != IndexMin) listRandom[k++] = i;
    // Gives 0 to 3 companions; the shuffle then decides which emitters stand in the first count
    // entries.
    count = Random::Range(0, 4);
    RandomDS(listRandom, 0);
}

// Shuffles by drawing without replacement: the last remaining value fills the gap of the drawn
// one. From 0, 1, 2, 4 a pick of 1 puts 1 in the first slot and leaves 0, 4, 2 to draw from. First
// is added to each value, so 0 keeps them as they are.
void MiniBoss14::RandomDS(std::array<int, 4>& ListRD, int First) {
    std::array<int, 4> work = ListRD;
    int left = static_cast<int>(work.size());
    for (size_t slot = 0; slot < ListRD.size(); ++slot) {
        const int pick = Random::Range(0, left);
        ListRD[slot] = work[static_cast<size_t>(pick)] + First;
        work[static_cast<size_t>(pick)] = work[static_cast<size_t>(left - 1)];
        --left;
    }
}

// Runs once per period, so the big laser is aimed at where the fighter was when the period began,
// not at where it moves during the warning.
void MiniBoss14::ShowTarget() {
    const GameObject* ship = Ship();
    const Vector3 f = ship ? ship->transform().position() : Vector3::zero();
    Target2 = LaserBeam::Beyond(transform().position(), f);
    Position = f;
}

// Moves the marker far away but leaves it active, so FireType2 shows it again just by setting its
// position.
void MiniBoss14::Hide() {
    if (Target) Target->transform().SetPosition(Vector3(0.0f, 1000.0f, 0.0f));
}

void MiniBoss14::BeforeFire(int No, bool isRun) {
    if (No < 0 || No >= kEmitters) return;
    if (SpriteRenderer* s = Before[static_cast<size_t>(No)].get()) s->SetEnabled(isRun);
}

void MiniBoss14::BeforeBigLaze(bool isRun) {
    if (Center) Center->SetActive(isRun);
}

// Steps one small laser for one frame: a warning line while TimeBefore is under PhanXa × heso,
// then the beam. With heso at 0 the warning phase is empty.
void MiniBoss14::FireType1(int No, bool isRun) {
    if (No < 0 || No >= kEmitters) return;
    Hide();
    BeforeFire(No, isRun);
    LineRenderer* warning = line2[static_cast<size_t>(No)].get();
    LineRenderer* beam = line[static_cast<size_t>(No)].get();
    if (!isRun) {
        Keodai = 0.0f;
        TimeBefore = 0.0f;
        LaserBeam::Clear(warning);
        LaserBeam::Clear(beam);
        return;
    }
    const float dt = Time::deltaTime();
    TimeBefore += dt;
    const float limit = PhanXa * heso;
    const Vector3 a = Emitter(No);
    if (TimeBefore > 0.0f && TimeBefore < limit) {
        if (controller) PlayUnlessPlaying(controller->Tulaze1);
        Keodai = 0.0f;
        LaserBeam::Draw(warning, a, a - Vector3(0.0f, LaserBeam::kReach, 0.0f));
    } else if (TimeBefore > limit) {
        if (controller) WarningToBeam(controller->Tulaze1, controller->Banlaze1);
        // Beam time so far, from which the length below the emitter grows; the warning and the
        // pause set it to 0 so that a new beam starts short.
        Keodai += dt;
        LaserBeam::Clear(warning);
        const Vector3 b = a - Vector3(0.0f, Keodai * 5.0f / LaserBeam::Divisor(heso, *this), 0.0f);
        LaserBeam::Step(beam, a, b, 1.0f, Look(), done.get(), target);
    }
}

// Holds the entrance movement still through warning and beam, so the laser's origin stays put, and
// lets it go on in the pause.
void MiniBoss14::FireType2(bool isRun) {
    BeforeBigLaze(isRun);
    if (!isRun) {
        Tweens::Play("BossMove");
        Hide();
        TimeBefore = 0.0f;
        LaserBeam::Clear(BigLine.get());
        return;
    }
    Tweens::Pause("BossMove");
    TimeBefore += Time::deltaTime();
    const float limit = PhanXa * heso;
    const Vector3 a = transform().position();
    const Vector3 e = LaserBeam::EndPoint(Target2);
    if (TimeBefore > 0.0f && TimeBefore < limit) {
        if (Target) Target->transform().SetPosition(Position);
        LaserBeam::Draw(BiglineNotification.get(), a, e);
        if (controller) PlayUnlessPlaying(controller->Tulaze2);
    } else if (TimeBefore > limit) {
        if (controller) WarningToBeam(controller->Tulaze2, controller->Banlaze2);
        Hide();
        LaserBeam::Clear(BiglineNotification.get());
        if (BigLine) BigLine->sortingOrder = 7;
        LaserBeam::Step(BigLine.get(), a, e, 6.0f, Look(), done.get(), target);
    }
}

void MiniBoss14::HandleEvent2(TrackEntry* /*entry*/, const SkeletonEvent& e) {
    if (Event.empty() || e.name() != Event[0]) return;
    if (Boss && Boss->valid() && !idle.empty()) Boss->state().SetAnimation(0, idle[0], true);
}
