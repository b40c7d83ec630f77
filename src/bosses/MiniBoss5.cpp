/*
 * Repeats one cycle for as long as the fight lasts: Idle_Default sets the cards on a pentagon,
 * whirls them and starts one of two attack routines, which stacks the cards, attacks, fans them
 * out and calls Idle_Default again. Fixed waits pace the routines, not the completion of the
 * tweens, so a changed duration needs its wait changed too. Stack pauses BossMove and the end of
 * each attack plays it again. The path builders share scratch vectors, so a returned list holds
 * only until the next call.
 */
#include "bosses/MiniBoss5.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/DailyRamp.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Closed for the whirl, which ends where it began; open for stacking and fanning out.
PathOptions Curved(bool closed) {
    PathOptions o;
    o.type = PathType::CatmullRom;
    o.closed = closed;
    o.resolution = 10;
    return o;
}

}  // namespace

void MiniBoss5::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(Boss);
    v(AllBullet);
    v(bullet);
    v(luoicua);
}

void MiniBoss5::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Heso = DailyRamp::Float(a.Heso, b.Heso, i);
                     });
}

void MiniBoss5::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
}

// The play alternation (`Chanle`) carries over to the next fight of a pooled boss.
void MiniBoss5::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss5::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

void MiniBoss5::DefaultState() {
    if (!Boss || animation_.empty()) return;
    if (!Boss->valid()) Boss->Initialize(false);
    Boss->state().timeScale = 1.0f;
    Boss->state().SetAnimation(0, animation_[0], true);
}

void MiniBoss5::Play(const Ref<AudioSource>& sound) const {
    if (controller) controller->PlaySound(sound);
}

// Null for an empty slot; callers skip that card but keep the same timing.
Transform* MiniBoss5::Card(int k) const {
    GameObject* card = bullet[static_cast<size_t>(k)].get();
    return card ? &card->transform() : nullptr;
}

// The 2 equals kRadius: with AllBullet at the local origin this is (0, -2), card 0's point, where
// Stack gathers the cards and FanOut starts them.
Vector3 MiniBoss5::GatheringPoint() const {
    const Vector3 at = AllBullet ? AllBullet->transform().localPosition() : Vector3::zero();
    return at - Vector3(0.0f, 2.0f, 0.0f);
}

Routine MiniBoss5::SetfireRate() {
    // One spin per saw blade: starting it again replaces the former one.
    for (auto& saw : luoicua)
        if (saw) BossMoves::EndlessSpin(saw->transform(), 1.0f, true);
    // The first attack routine already runs during the intro, but it first needs heso after 9.02 +
    // 2 s, well after the row is read at 5 s.
    Idle_Default();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first);
            heso = row->Heso;
        }
        SetColliderEnabled(true);
    }
}

// Sort 1 of five points gives 1 2 3 4 0 1 2 3 4 0, and the closed path then leads back to 1.
const std::vector<Vector3>& MiniBoss5::X2Way2(int Sort, std::span<const Vector3> points) {
    BossMoves::RotatedScaled(points, Sort, 0, 0.0f, tam);
    Ways.assign(tam.begin(), tam.end());
    Ways.insert(Ways.end(), tam.begin(), tam.end());
    return Ways;
}

const std::vector<Vector3>& MiniBoss5::Way3(int Sort, std::span<const Vector3> points) {
    Ways2.clear();
    for (int i = 0; i <= Sort && i < static_cast<int>(points.size()); ++i) Ways2.push_back(points[static_cast<size_t>(i)]);
    return Ways2;
}

// A Sort beyond the last point is cut to it; with no points the index starts at -1 and the list
// stays empty.
const std::vector<Vector3>& MiniBoss5::Way4(int Sort, std::span<const Vector3> points) {
    tam.clear();
    for (int i = std::min(Sort, static_cast<int>(points.size()) - 1); i >= 0; --i) tam.push_back(points[static_cast<size_t>(i)]);
    return tam;
}

// Card k sits at -90 + 72k degrees: card 0 at (0, -2), card 1 at about (1.90, -0.62). The first
// loop must finish before the second starts, because each path runs through the whole circle.
void MiniBoss5::Idle_Default() {
    for (int k = 0; k < kCards; ++k) {
        anggle[static_cast<size_t>(k)] = -std::numbers::pi_v<float> / 2.0f + static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        Vector3& p = Circle4[static_cast<size_t>(k)];
        p = Vector3(kRadius * std::cos(anggle[static_cast<size_t>(k)]), kRadius * std::sin(anggle[static_cast<size_t>(k)]), p.z);
        if (Transform* card = Card(k)) card->SetLocalPosition(p);
    }
    for (int k = 0; k < kCards; ++k) {
        Transform* card = Card(k);
        if (!card) continue;
        // The delay of 2.01 s and 3 s for two laps end at 5.01 s, inside the 9.02 s that the
        // attacks wait before Stack.
        Tweens::LocalPath(*card, X2Way2(k, Circle4), 3.0f, Curved(true))
            .SetEase(Ease::InQuad)
            .SetDelay(kWhirlDelay)
            .SetTarget(*card)
            .OnStart([this] { Play(controller ? controller->MiniBoss5_xoay : Ref<AudioSource>()); });
    }
    // Each routine raises Chanle by one, so the next call here picks the other.
    if (Chanle % 2 == 1) StartRoutine(Bantia2());
    else StartRoutine(Bantia());
}

void MiniBoss5::Stack() {
    Tweens::Pause("BossMove");
    Play(controller ? controller->sound_MiniBoss5_xepbai : Ref<AudioSource>());
    for (int k = 1; k < kCards; ++k)
        if (Transform* card = Card(k))
            Tweens::LocalPath(*card, Way4(k, Circle4), 1.0f, Curved(false)).SetEase(Ease::Linear).SetTarget(*card);
}

void MiniBoss5::FanOut() {
    for (int k = 1; k < kCards; ++k)
        if (Transform* card = Card(k))
            Tweens::LocalPath(*card, Way3(k, Circle4), 1.0f, Curved(false)).SetEase(Ease::Linear).SetTarget(*card);
}

Routine MiniBoss5::Bantia() {
    ++Chanle;
    co_await Seconds(kWhirlSeconds);
    Stack();
    co_await Seconds(2.0);
    for (int i = 0; i < kCards; ++i) {
        Play(controller ? controller->sound_MiniBoss5_phibai : Ref<AudioSource>());
        if (Transform* card = Card(i)) {
            // The ship's position is read once, at launch, so a card does not follow it; with no
            // ship the card stays where it is.
            const GameObject* ship = Ship();
            Tweens::Move(*card, ship ? ship->transform().position() : card->position(), heso).SetTarget(*card);
        }
        co_await Seconds(heso * 0.5);
    }
    co_await Seconds(1.0);
    for (int i = 0; i < kCards; ++i) {
        Play(controller ? controller->sound_MiniBoss5_phibai : Ref<AudioSource>());
        if (Transform* card = Card(i)) Tweens::LocalMove(*card, GatheringPoint(), heso).SetTarget(*card);
        co_await Seconds(heso * 0.5);
    }
    // The last card still has heso / 2 of its flight to go. One second covers that for heso up to
    // 2; with more, FanOut would start in mid-flight.
    co_await Seconds(1.0);
    Play(controller ? controller->sound_MiniBoss5_chiabai : Ref<AudioSource>());
    FanOut();
    co_await Seconds(1.0);
    Tweens::Play("BossMove");
    Idle_Default();
}

Routine MiniBoss5::Bantia2() {
    ++Chanle;
    co_await Seconds(kWhirlSeconds);
    Stack();
    co_await Seconds(2.0);
    const Vector3 g = GatheringPoint();
    Play(controller ? controller->sound_MiniBoss5_phibai : Ref<AudioSource>());
    // j - 2 runs from -2 to 2, so the row is centred on g, one unit between cards, with card 0 at
    // the right end.
    for (int j = 0; j < kCards; ++j)
        if (Transform* card = Card(j))
            Tweens::LocalMove(*card, g - Vector3(static_cast<float>(j - 2), 0.0f, 0.0f), heso).SetTarget(*card);
    co_await Seconds(heso);
    Play(controller ? controller->sound_MiniBoss5_phibai_all : Ref<AudioSource>());
    // The middle card goes first and the outermost 0.2 s later, so the last one lands after 0.2 +
    // 1.0 = 1.2 s, the wait that follows.
    for (int j = 0; j < kCards; ++j)
        if (Transform* card = Card(j))
            Tweens::LocalMove(*card, g - Vector3(static_cast<float>(j - 2), 8.0f, 0.0f), 1.0f)
                .SetDelay(static_cast<float>(std::abs(j - 2)) * 0.1f)
                .SetTarget(*card);
    co_await Seconds(1.2);
    Play(controller ? controller->sound_MiniBoss5_phibai_all_nguoc : Ref<AudioSource>());
    for (int j = 0; j < kCards; ++j)
        if (Transform* card = Card(j)) Tweens::LocalMove(*card, g, 1.0f).SetTarget(*card);
    co_await Seconds(1.0);
    Play(controller ? controller->sound_MiniBoss5_xepbai : Ref<AudioSource>());
    FanOut();
    co_await Seconds(1.0);
    Tweens::Play("BossMove");
    Idle_Default();
}
