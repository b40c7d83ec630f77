/*
 * Moves a ring of bullets through a repeating cycle of circling, widening and narrowing, while a
 * timer in OnFrame drops bombs. SetfireRate loads the difficulty row after the intro and starts
 * Bantia, which drives the ring, starts the shots and launches itself again at the end. The two
 * sides meet in ChophepThaBom, which Bantia clears for the first 6 s of a cycle. Way2_bigger
 * leaves the widened end points in Circle6, from which Way2_smaller builds the way back.
 */
#include "bosses/MiniBoss6.h"

#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/DailyRamp.h"
#include "foundation/ObjectPool.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

Tween RingMove(Transform& t, const std::vector<Vector3>& way, float seconds, bool closed) {
    PathOptions o;
    o.type = PathType::CatmullRom;
    o.resolution = 10;
    o.closed = closed;
    return Tweens::LocalPath(t, way, seconds, o).SetEase(Ease::Linear).SetTarget(t);
}

}  // namespace

void MiniBoss6::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(bullet);
    v(luoicua);
    v(shotCtrl);
    v(HealthBar);
    v(lockOnShots);
    v(dandich1);
    v(shot1);
}

// The bullet counts are not ramped: each daily entry keeps its own.
void MiniBoss6::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e.GravitiScale = DailyRamp::Float(a.GravitiScale, b.GravitiScale, i);
                     });
}

void MiniBoss6::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (auto& shot : lockOnShots)
        if (shot) shot->firingSound = "MiniBoss6_bandantrum";
}

void MiniBoss6::OnFirstFrame() { DefaultState(); }

void MiniBoss6::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss6::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

// isFire is what holds the bombs back through the intro; ChophepThaBom alone would allow them.
void MiniBoss6::DefaultState() {
    if (shotCtrl) shotCtrl->StopShotRoutine();
    TimeBoom = 0.0f;
    isFire = false;
    ChophepThaBom = true;
}

void MiniBoss6::Idle_Default() {
    for (int i = 0; i < kRing; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Steps of 45 degrees from -90: i = 0 is the bottom of the ring, i = 2 its right side.
        // This step closes the circle with eight points.
        anggle[k] = static_cast<float>(i) * 0.7853982f - 1.5707964f;
        Circle4[k] = Vector3(kRadius * std::cos(anggle[k]), kRadius * std::sin(anggle[k]), Circle4[k].z);
        if (bullet[k]) bullet[k]->transform().SetLocalPosition(Circle4[k]);
    }
    if (HealthBar) HealthBar->SetActive(false);
}

Routine MiniBoss6::SetfireRate() {
    // One spin per saw blade: a new fight restarts it rather than adding another.
    for (auto& saw : luoicua)
        if (saw) BossMoves::EndlessSpin(saw->transform(), 1.0f, true);
    Idle_Default();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first);
            // The values must reach the shots before Bantia starts the shot routine; without a row
            // the shots keep what they had.
            for (size_t i = 0; i < lockOnShots.size() && i < 2; ++i) {
                if (!lockOnShots[i]) continue;
                lockOnShots[i]->bulletNum = row->_BulletNum;
                lockOnShots[i]->bulletSpeed = row->_BulletSpeed;
                lockOnShots[i]->accelerationSpeed = row->_AccelerationSpeed;
            }
        }
        SetColliderEnabled(true);
    }
    if (HealthBar) HealthBar->SetActive(true);
    StartRoutine(Bantia());
    isFire = true;
}

// Lists the points from Sort on and wraps round: Sort 2 of eight gives 2..7, 0, 1, and -1 counts
// as 7. The input must not view Ways or tam, since both are cleared first. Empty input returns
// before the modulo by zero.
void MiniBoss6::Rotated(int Sort, std::span<const Vector3> input) {
    const int n = static_cast<int>(input.size());
    tam.clear();
    Ways.clear();
    if (n == 0) return;
    const int k = ((Sort % n) + n) % n;
    for (int i = 0; i < k; ++i) tam.push_back(input[static_cast<size_t>(i)]);
    for (int i = k; i < n; ++i) Ways.push_back(input[static_cast<size_t>(i)]);
    Ways.insert(Ways.end(), tam.begin(), tam.end());
}

std::vector<Vector3> MiniBoss6::Way2(int Sort, std::span<const Vector3> input) {
    Rotated(Sort, input);
    return Ways;
}

// Point j moves out by the factor 1 + j * Biger: with 0.5 and eight points, from 1 to 4.5. The
// last point, where this bullet comes to rest, is kept in Circle6 under Sort, so the widening has
// to run before the narrowing.
std::vector<Vector3> MiniBoss6::Way2_bigger(int Sort, std::span<const Vector3> input, float Biger) {
    Rotated(Sort, input);
    for (size_t j = 0; j < Ways.size(); ++j) Ways[j] = Ways[j] * (1.0f + static_cast<float>(j) * Biger);
    if (!Ways.empty() && Sort >= 0 && Sort < kRing) Circle6[static_cast<size_t>(Sort)] = Ways.back();
    return Ways;
}

// Divides by the same factors, so the same Biger cancels the widening: a point 4.5 times out,
// reached last, is back on the ring's radius. The path starts at the bullet's own Circle6 point.
std::vector<Vector3> MiniBoss6::Way2_smaller(int Sort, std::span<const Vector3> input, float Biger) {
    Rotated(Sort, input);
    for (size_t j = 0; j < Ways.size(); ++j) Ways[j] = Ways[j] * (1.0f / (1.0f + static_cast<float>(j) * Biger));
    return Ways;
}

Routine MiniBoss6::Bantia() {
    // Four laps of 3 s fill the two 6 s waits; with 5 s of widening and 4 s of narrowing a cycle
    // takes 21 s.
    for (int i = 0; i < kRing; ++i)
        if (GameObject* b = bullet[static_cast<size_t>(i)].get())
            RingMove(b->transform(), Way2(i, Circle4), 3.0f, true).SetLoops(4);
    if (shotCtrl) shotCtrl->StartShotRoutine();
    ChophepThaBom = false;
    co_await Seconds(6.0);
    ChophepThaBom = true;
    co_await Seconds(6.0);
    if (controller) controller->PlaySound(controller->MiniBoss6_morong);
    for (int i = 0; i < kRing; ++i)
        if (GameObject* b = bullet[static_cast<size_t>(i)].get())
            RingMove(b->transform(), Way2_bigger(i, Circle4, 0.5f), 5.0f, false);
    co_await Seconds(5.0);
    if (controller) controller->PlaySound(controller->MiniBoss6_thuhep);
    for (int i = 0; i < kRing; ++i)
        if (GameObject* b = bullet[static_cast<size_t>(i)].get())
            RingMove(b->transform(), Way2_smaller(i, Circle6, 0.5f), 4.0f, false);
    co_await Seconds(4.0);
    StartRoutine(Bantia());
}

// Without a row the factor is 1 and Fire passes -5 to the mover; a GravitiScale of 1.5 makes it
// -7.5.
float MiniBoss6::Gravity() const {
    const Info_Dificulty_Boss* row = BossTable::Entry(table.InfoBoss, dokho, "MiniBoss6");
    return row ? row->GravitiScale : 1.0f;
}

void MiniBoss6::Fire() {
    if (!shot1) return;
    GameObject* bomb = ObjectPool::Spawn(shot1.get(), &transform());
    if (!bomb) return;
    dandich1 = bomb;
    if (parrent) bomb->transform().SetParent(parrent.get(), true);
    if (auto* mover = bomb->GetComponent<MoveInLine>()) {
        // A bomb from the pool may still have its first child turned from an earlier use.
        if (bomb->transform().childCount() > 0) bomb->transform().GetChild(0)->SetLocalRotation(Quaternion::identity());
        mover->ControlSpeed(0.0f, -5.0f * Gravity());
    }
}

void MiniBoss6::OnFrame() {
    PauseTimer();
    // While bombs are barred the timer stops but is not reset, so the time already counted carries
    // over to the next allowed stretch.
    if (!isFire || !ChophepThaBom) return;
    TimeBoom += Time::deltaTime();
    if (TimeBoom <= kBombPeriod) return;
    TimeBoom = 0.0f;
    if (controller) controller->PlaySound(controller->MiniBoss6_thabom);
    Fire();
}
