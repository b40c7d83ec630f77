/*
 * Runs a wave's repeating behaviour by passing control between routines and per-frame flags.
 * `OnActivate` starts one set-up routine for `newOption`; after `delay1` it regroups or places the
 * members and raises a flag. `OnFrame` sees the flag and starts the matching dive, which lowers it
 * before its first wait and raises it again at its end, so a dive does not overlap itself. The
 * ring builders share member lists such as `Circle4`, so routines must use or copy them before
 * waiting. `OnDeactivate` clears the flags, tweens and routines so that nothing carries over into
 * the next wave.
 */
#include "enemies/LV1_W1_ALL.h"

#include <cmath>
#include <numbers>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Members of the first group an arrow picks from.
constexpr size_t kArrowRoom = 64;

// Moves children of `from` from position `keep` on, in order, to the end of `to`.
void MoveTail(Transform* from, int keep, Transform* to) {
    // A child that is reparented leaves `from`, so the next one slides into slot `keep` and the
    // index never advances. If either group is missing, nobody moves.
    if (!from || !to) return;
    while (from->childCount() > keep) from->GetChild(keep)->SetParent(to, true);
}

}  // namespace

void LV1_W1_ALL::SetTime(float timeRun, int typeElectric, int typeOption) {
    timerun = timeRun;
    Electric = typeElectric;
    newOption = typeOption;
}

Transform* LV1_W1_ALL::GroupTransform(int g) const {
    if (g < 0 || g >= kGroups || !eachGroup[g]) return nullptr;
    return &eachGroup[g]->transform();
}

void LV1_W1_ALL::OnCreate() {
    tyle = Done_GameController::heSoTiLeManHinh;
    Done_GameController* c = Done_GameController::Current;
    // Without a controller the group references stay null, and `GroupTransform` then answers null
    // to the operations that ask for a group.
    if (!c) return;
    MainGroup = c->Parent_of_group_enemy;
    for (int i = 0; i < kGroups; ++i) eachGroup[i] = c->groupenemy[i];
    c->ResetPosition();
}

void LV1_W1_ALL::OnActivate() {
    // A `timerun` of 0 means the option's own default. The sway and the arrow dives get theirs
    // here because `OnFrame` and `Arrow2` use the value as it stands; the other dives fill it in
    // when they first run. A value outside 0 to 4, such as the initial 5, starts no option.
    switch (newOption) {
        case 0:
            if (timerun == 0.0f) timerun = 0.7f;
            StartRoutine(waitbt1());
            break;
        case 1: StartRoutine(BeginMoveFiveGroup()); break;
        case 2: StartRoutine(MoveCricle()); break;
        case 3:
            if (timerun == 0.0f) timerun = 4.0f;
            StartRoutine(SetRunRunArrow3());
            break;
        case 4: StartRoutine(SetRunX()); break;
        default: break;
    }
    if (Electric != 0) StartRoutine(ElectricBegin());
}

void LV1_W1_ALL::OnFrame() {
    if (isMove && MainGroup && MainGroup->activeInHierarchy() && timerun != 0.0f) {
        // `x` is the sway's phase in radians and gains one radian every `timerun` seconds, so 0.7
        // gives a full swing in about 4.4 s. The test for 0 above keeps this division valid.
        x += Time::deltaTime() / timerun;
        Transform& main = MainGroup->transform();
        Vector3 p = main.position();
        p.x = xMainGroup + 0.4f * tyle * std::cos(x);
        main.SetPosition(p);
    }
    for (int k = 0; k < 2; ++k)
        if (isOption4[k]) StartRoutine(RunOption4(k));
    if (isOption3) StartRoutine(Arrow());
    for (int k = 0; k < kGroups; ++k)
        if (isFind[k]) StartRoutine(RunOption2(k));
    if (isArrow) StartRoutine(Arrow2());
}

void LV1_W1_ALL::OnDeactivate() {
    if (MainGroup && MainGroup->activeInHierarchy()) MainGroup->transform().SetPosition(Vector3());
    // Every restart flag, not only option 2's: a dive left pending would fly the next wave.
    isOption4 = {};
    isFind = {};
    isOption3 = isArrow = false;
    newOption = 0;
    Circle4.clear();
    // A group dive under way would otherwise carry the groups off their places again.
    if (MainGroup) Tweens::KillTarget(MainGroup->transform());
    for (int g = 0; g < kGroups; ++g)
        if (Transform* group = GroupTransform(g)) Tweens::KillTarget(*group);
    // This comes after the tweens are killed, since a running one could move the groups again
    // after the reset.
    if (Done_GameController* c = Done_GameController::Current) c->ResetPosition();
    isMove = false;
    // Lets the next activation report a short group once more.
    warnedShort_ = false;
    StopAllRoutines();
}

void LV1_W1_ALL::Run(GameObject* /*group*/) {
    // A sway over no time would turn the main group's position into NaN.
    if (timerun == 0.0f) timerun = 0.7f;
    StartRoutine(waitbt1());
}

// Shared operations.

void LV1_W1_ALL::AddAllToGroup0() {
    // Without group 0 the merge is skipped and `CountAll` keeps its earlier value.
    Transform* first = GroupTransform(0);
    if (!first) return;
    for (int g = 1; g < kGroups; ++g) MoveTail(GroupTransform(g), 0, first);
    CountAll = first->childCount();
}

void LV1_W1_ALL::SplitFive() {
    // Needs `AddAllToGroup0` first, for the count and for having everyone in group 0. Each group
    // keeps q members and passes the rest on, so the last takes the remainder: 23 members give q 4
    // and groups of 4, 4, 4, 4 and 7. With fewer than five, q is 0 and all end in group 4.
    const int q = CountAll / 5;
    for (int g = 0; g < 4; ++g) MoveTail(GroupTransform(g), q, GroupTransform(g + 1));
}

// Also relies on `AddAllToGroup0`: of 10 members, 3 stay and 7 go to group 1.
void LV1_W1_ALL::SplitTwo() { MoveTail(GroupTransform(0), CountAll / 3, GroupTransform(1)); }

void LV1_W1_ALL::SetPart2(Transform* Group, float Radius) {
    Circle3.clear();
    anggle.clear();
    if (!Group) return;
    const int n = Group->childCount();
    // `Radius` is scaled down, so the 5 passed by the options gives a ring of radius 2. There is
    // one point per direct child, the first at an angle of 2 radians.
    const float r = Radius / 2.5f;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f + kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        anggle.push_back(a);
        Circle3.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
}

void LV1_W1_ALL::SetPart3(Transform* Group, float Radius, bool fiveGroup) {
    Circle4.clear();
    anggle.clear();
    if (!Group) return;
    const int n = Group->childCount();
    const float r = Radius / 2.5f;
    // With `fiveGroup` and an odd count, the last member takes the middle: 5 children give 4
    // points around and a fifth at the origin. A single child gets only the middle, and the loop
    // that divides by `around` does not run.
    const bool centre = fiveGroup && n % 2 == 1;
    const int around = centre ? n - 1 : n;
    for (int i = 0; i < around; ++i) {
        const float a = 2.0f + kTwoPi * static_cast<float>(i) / static_cast<float>(around);
        anggle.push_back(a);
        Circle4.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
    if (centre) Circle4.emplace_back();
}

std::vector<Vector3> LV1_W1_ALL::Way2(int Sort, const std::vector<Vector3>& input) {
    // Rotates the list so that it starts at `Sort`: {a, b, c, d} with 1 gives {b, c, d, a}.
    // Copying into `tam` before clearing `Ways` lets the input be `Ways` itself. An empty input
    // never reaches the modulo, and `Sort` must not be negative.
    tam = input;
    Ways.clear();
    const int n = static_cast<int>(tam.size());
    for (int i = 0; i < n; ++i) Ways.push_back(tam[(Sort + i) % n]);
    return Ways;
}

namespace {
// The shuffle's draw list, kept for the thread: a draw in battle takes no new room.
std::vector<int>& ShuffleRoom() {
    static thread_local std::vector<int> left;
    return left;
}
}  // namespace

void LV1_W1_ALL::PrepareRoom() {
    // The draw list belongs to the calling thread, so the reservation helps only if battle code
    // runs on that same thread.
    SttEnemy.reserve(kArrowRoom);
    ShuffleRoom().reserve(kArrowRoom);
    FormationMoves::MakeRoom();
    MakeRoom();
}

void LV1_W1_ALL::RandomDS(std::vector<int>& ListRD, int First) {
    // Only the size of `ListRD` matters; its old values are overwritten. Each draw is removed from
    // `left`, so no number repeats: for size 3 and `First` 0, picks 1, 1, 0 give 1, 2, 0.
    const int n = static_cast<int>(ListRD.size());
    std::vector<int>& left = ShuffleRoom();
    left.clear();
    left.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) left.push_back(i);
    for (int i = 0; i < n; ++i) {
        const int pick = Random::Range(0, static_cast<int>(left.size()));
        ListRD[i] = left[pick] + First;
        left.erase(left.begin() + pick);
    }
}

float LV1_W1_ALL::RowX(int j, int n) const {
    // Five members stand at -1.4, -0.7, 0, 0.7 and 1.4 times `tyle`; an even count leaves no one
    // at 0.
    return (static_cast<float>(j) - static_cast<float>(n - 1) / 2.0f) * 0.7f * tyle;
}

void LV1_W1_ALL::IDLE() {
    for (int g = 0; g < kGroups; ++g) {
        Transform* group = GroupTransform(g);
        if (!group) continue;
        // Group 0 sits one step below the main line and group 4 three above. `Arrow` returns a row
        // to this same height, so the two formulas must stay equal.
        group->SetPosition(Vector3(0.0f, static_cast<float>(g - 1) * 0.7f * tyle, 0.0f));
        SetIdle(*group);
    }
}

void LV1_W1_ALL::SetIdle(Transform& Group) {
    const int n = Group.childCount();
    for (int j = 0; j < n; ++j) Tweens::LocalMove(*Group.GetChild(j), Vector3(RowX(j, n), 0.0f, 0.0f), 2.0f);
}

void LV1_W1_ALL::EachArrow(int No) {
    Transform* group = GroupTransform(No);
    if (!group) return;
    Tweens::Move(*group, Vector3(0.0f, 2.8f * tyle, 0.0f), 0.5f);
    const int n = group->childCount();
    for (int j = 0; j < n; ++j) {
        const float xj = RowX(j, n);
        // Height equals the distance from the middle, which makes a V with its point down. The
        // delay lets the group finish its 0.5 s move first, so the figure is ready after the 1 s
        // that `Arrow` waits.
        Tweens::LocalMove(*group->GetChild(j), Vector3(xj, std::fabs(xj), 0.0f), 0.5f).SetDelay(0.5f);
    }
}

Vector3 LV1_W1_ALL::ShipPosition() const {
    Done_GameController* c = Done_GameController::Current;
    return c && c->player ? c->player->transform().position() : Vector3();
}

void LV1_W1_ALL::PlaceAllGroups(const Vector3& at) {
    for (int g = 0; g < kGroups; ++g)
        if (Transform* group = GroupTransform(g)) group->SetPosition(at);
}

// Option 0: the sway.

Routine LV1_W1_ALL::waitbt1() {
    co_await Seconds(delay1);
    // The centre is read after the wait, and the phase starts at π/2, where the cosine is 0, so
    // the sway begins without a jump.
    if (MainGroup) xMainGroup = MainGroup->transform().position().x;
    x = std::numbers::pi_v<float> / 2.0f;
    isMove = true;
}

// Option 1: five circling groups that dive at the ship.

Routine LV1_W1_ALL::BeginMoveFiveGroup() {
    SetPart2(MainGroup ? &MainGroup->transform() : nullptr, 5.0f);
    // `Circle3` has one point per child of the main group, so groups beyond that count are not
    // placed. The points are used again as dive offsets in `RunOption2`.
    for (int g = 0; g < kGroups && g < static_cast<int>(Circle3.size()); ++g)
        if (Transform* group = GroupTransform(g)) group->SetPosition(Circle3[g]);
    co_await Seconds(delay1);
    AddAllToGroup0();
    SplitFive();
    for (int h = 0; h < kGroups; ++h) StartRoutine(EachGroup(GroupTransform(h), h));
}

Routine LV1_W1_ALL::EachGroup(Ref<Transform> group, int h) {
    if (group) {
        // `Circle4` is shared by the five routines, so everything that needs it is done before the
        // wait below.
        SetPart3(group.get(), 2.0f, true);
        const int n = group->childCount();
        for (int i = 0; i < n && i < static_cast<int>(Circle4.size()); ++i)
            Tweens::LocalMove(*group->GetChild(i), Circle4[i], 1.5f).SetEase(Ease::Linear);
        // The centre point of an odd ring is no stop on the path: its member stays put.
        std::vector<Vector3> path = Circle4;
        if (n % 2 == 1) path.pop_back();
        // Odd groups fly the ring turned half round, since both x and y change sign.
        const float sign = h % 2 == 1 ? -1.0f : 1.0f;
        for (Vector3& p : path) p = p * sign;
        PathOptions options;
        options.type = PathType::CatmullRom;
        options.resolution = 10;
        options.closed = true;
        for (int k = 0; k < static_cast<int>(path.size()) && k < n; ++k) {
            // Each member's path starts one point further along the same ring, which keeps them
            // spread out as they circle. The 2.01 s delay lets the 1.5 s move onto the ring finish
            // first.
            const std::vector<Vector3> way = Way2(k, path);
            Tweens::LocalPath(*group->GetChild(k), way, 3.0f, options)
                .SetEase(Ease::Linear)
                .SetDelay(2.01f)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
    // Staggers the first dives: group 0 after 1.5 s, group 4 after 5.5 s.
    co_await Seconds(static_cast<float>(h) + 1.5f);
    isFind[h] = true;
}

Routine LV1_W1_ALL::RunOption2(int k) {
    isFind[k] = false;
    if (timerun == 0.0f) timerun = 3.0f;
    const float run = timerun;
    if (Transform* group = GroupTransform(k)) {
        // Half the ring offset makes the groups aim around the ship instead of at one shared
        // point. The ship's position is taken once, so a dive does not follow it.
        const Vector3 offset = k < static_cast<int>(Circle3.size()) ? Circle3[k] * 0.5f : Vector3();
        Tweens::Move(*group, ShipPosition() + offset, run);
    }
    // Waiting at least `run` lets the dive end before the next begins: 3 s gives a wait of 3 to
    // 3.6 s.
    co_await Seconds(Random::Range(run, 1.2f * run));
    isFind[k] = true;
}

// Option 2: two circling groups that dive at the ship.

Routine LV1_W1_ALL::MoveCricle() {
    SetPart2(MainGroup ? &MainGroup->transform() : nullptr, 5.0f);
    PlaceAllGroups(Vector3(0.0f, 1.0f, 0.0f));
    co_await Seconds(delay1);
    AddAllToGroup0();
    // With three members or fewer no group starts circling, and no dive follows.
    if (CountAll > 3) {
        SplitTwo();
        StartRoutine(MOVE(GroupTransform(0), 0));
        StartRoutine(MOVE(GroupTransform(1), 1));
    }
}

Routine LV1_W1_ALL::MOVE(Ref<Transform> group, int k) {
    if (!group || group->childCount() == 0) co_return;
    const int n = group->childCount();
    // `n / 4` is whole-number division: 10 members give 2, a ring of radius 0.8. The ring is then
    // copied, because the other group's call rewrites `Circle4`.
    SetPart3(group.get(), static_cast<float>(n / 4), false);
    const std::vector<Vector3> ring = Circle4;
    PathOptions options;
    options.type = PathType::CatmullRom;
    options.resolution = 10;
    options.closed = true;
    for (int i = 0; i < n && i < static_cast<int>(ring.size()); ++i)
        Tweens::LocalMove(*group->GetChild(i), ring[i], 2.0f).SetEase(Ease::Linear);
    for (int i = 0; i < n && i < static_cast<int>(ring.size()); ++i) {
        const std::vector<Vector3> way = Way2(i, ring);
        Tweens::LocalPath(*group->GetChild(i), way, 5.0f, options)
            .SetEase(Ease::Linear)
            .SetDelay(2.01f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    co_await Seconds(2.1f);
    isOption4[k] = true;
}

Routine LV1_W1_ALL::RunOption4(int k) {
    isOption4[k] = false;
    if (timerun == 0.0f) timerun = 2.5f;
    const float run = timerun;
    if (Transform* group = GroupTransform(k)) Tweens::Move(*group, ShipPosition(), run);
    // The extra fifth is a pause at the target: a 2.5 s dive repeats every 3 s.
    co_await Seconds(1.2f * run);
    isOption4[k] = true;
}

// Option 3: three-enemy arrow dives.

Routine LV1_W1_ALL::SetRunRunArrow3() {
    co_await NextFrame();
    PlaceAllGroups(Vector3(0.0f, 1.0f, 0.0f));
    co_await Seconds(delay1);
    AddAllToGroup0();
    isArrow = true;
}

Routine LV1_W1_ALL::Arrow2() {
    isArrow = false;
    Transform* first = GroupTransform(0);
    // Leaving here keeps `isArrow` false, so with fewer than three members the option stops for
    // this activation.
    if (!first || first->childCount() < 3) co_return;
    SttEnemy.assign(first->childCount(), 0);
    // The first three entries of a shuffle without repeats are three different members.
    RandomDS(SttEnemy, 0);
    const float run = timerun;
    const Vector3 ship = ShipPosition();
    std::array<Ref<Transform>, 3> arrow;
    for (int i = 0; i < 3; ++i) {
        arrow[i] = first->GetChild(SttEnemy[i]);
        // Saved before the first move, as this is where the member returns after its dive.
        idlePositonArrow[i] = arrow[i]->position();
        // The middle member is lower than the two beside it, so the arrow points down.
        const float y = i == 1 ? 2.0f : 3.0f;
        Tweens::Move(*arrow[i], Vector3(ship.x + static_cast<float>(i - 1) * 0.7f, y, 0.0f), run / 4.0f);
    }
    co_await Seconds(run / 4.0f);
    // A member may be gone or inactive after a wait, so each is checked again before it is used.
    for (const Ref<Transform>& m : arrow)
        if (m && m->gameObject().activeInHierarchy()) Tweens::MoveY(*m, -8.0f, run);
    co_await Seconds(run);
    for (int i = 0; i < 3; ++i) {
        Transform* m = arrow[i];
        if (!m || !m->gameObject().activeInHierarchy()) continue;
        // Survivors re-enter from above. The whole cycle takes 1.5 times `run`, or 6 s for the
        // default 4.
        m->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
        Tweens::Move(*m, idlePositonArrow[i], run / 4.0f);
    }
    co_await Seconds(run / 4.0f);
    isArrow = true;
}

// Option 4: rows that dive in a V.

Routine LV1_W1_ALL::SetRunX() {
    co_await NextFrame();
    PlaceAllGroups(Vector3(0.0f, 1.0f, 0.0f));
    co_await Seconds(delay1);
    AddAllToGroup0();
    // The rows come from splitting the merged group, so `IDLE` must follow to place them and space
    // their members.
    SplitFive();
    IDLE();
    isOption3 = true;
}

Routine LV1_W1_ALL::Arrow() {
    // The row number is held for the whole dive, and `Count` moves on only at the end, going from
    // 4 back to 0.
    const int c = Count;
    isOption3 = false;
    if (timerun == 0.0f) timerun = 2.5f;
    const float run = timerun;
    EachArrow(c);
    co_await Seconds(1.0f);
    if (Transform* group = GroupTransform(c)) Tweens::MoveY(*group, -10.0f, run);
    co_await Seconds(run);
    if (Transform* group = GroupTransform(c)) {
        // The row jumps above its place and its members drop the V for a flat line before it
        // slides down. With the default 2.5 s, one row takes 4 s and all five 20 s.
        group->SetPosition(Vector3(0.0f, 10.0f, 0.0f));
        const int n = group->childCount();
        for (int j = 0; j < n; ++j) group->GetChild(j)->SetLocalPosition(Vector3(RowX(j, n), 0.0f, 0.0f));
        Tweens::Move(*group, Vector3(0.0f, static_cast<float>(c - 1) * 0.7f * tyle, 0.0f), 0.5f);
    }
    co_await Seconds(0.5f);
    Count = Count == 4 ? 0 : Count + 1;
    isOption3 = true;
}

// Lightning links.

Routine LV1_W1_ALL::ElectricBegin() {
    // Starts 2 s after the option's own delay. Members without the contact component are passed
    // over.
    co_await Seconds(delay1 + 2.0f);
    for (int g = 0; g < kGroups; ++g) {
        Transform* group = GroupTransform(g);
        if (!group) continue;
        for (int i = 0; i < group->childCount(); ++i)
            if (auto* health = group->GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>())
                health->BeginRayCast();
    }
}
