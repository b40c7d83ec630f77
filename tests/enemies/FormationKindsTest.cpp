/*
 * Checks formation kinds in two ways. The first test flies one wave of each listed kind through
 * FormationFlight, samples the members' positions twice, and compares the samples with what
 * looping or settling kinds should do. The second builds a small fixture per kind class and runs
 * five spawner settings through it, checking isMove against a table written out in RuleOf and
 * Expected. Both depend on stepped time, so the order of steps and samples around delay1 or
 * kSettle matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "common/FormationFlight.h"
#include "enemies/FormationKind.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;
using testing_support::FormationFixture;
using testing_support::FormationFlight;

namespace {

// Compares axis by axis with a strict limit, so two points stop being near as soon as one axis
// differs by eps or more.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The kinds of this family that loop on their own paths for ever.
bool Loops(int kind) { return kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 12; }

}  // namespace

// End to end: every kind of the family flies one wave in the authored scene. Looping kinds keep
// their members moving and never hand over; the others bring every member to rest on screen
// before `delay1` and sway from `delay1` on; no error line either way.
TEST(FormationKinds, EveryKindFliesAWaveInTheAuthoredScene) {
    for (int kind : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 39, 40, 41}) {
        FormationFlight flight;
        FormationFlight::Wave wave;
        wave.kind = kind;
        ASSERT_TRUE(flight.Fly(wave)) << kind;
        ASSERT_GT(flight.memberCount(), 0) << kind;
        const float f = Done_GameController::heSoTiLeManHinh;
        const std::string what = "kind " + std::to_string(kind);
        if (Loops(kind)) {
            flight.StepSeconds(6.0);
            // Positions are stored flat across the groups. The second pass must walk groups and
            // members in the same order, or before[i++] would pair different members.
            std::vector<Vector3> before;
            for (const auto& group : flight.members())
                for (const auto& m : group) before.push_back(m->position());
            flight.StepSeconds(0.2);
            size_t i = 0;
            for (const auto& group : flight.members())
                for (const auto& m : group) EXPECT_FALSE(Near(m->position(), before[i++])) << what << " keeps looping";
            flight.StepSeconds(10.0);
            EXPECT_FALSE(flight.Swaying()) << what;
        } else {
            const float delay1 = flight.formation->delay1;
            // The samples bracket delay1: the first at delay1 - 0.35, the second at delay1 - 0.15,
            // the sway check at delay1 + 0.15. With delay1 = 5 that is 4.65, 4.85 and 5.15 s.
            flight.StepSeconds(delay1 - 0.35);
            std::vector<Vector3> before;
            for (const auto& group : flight.members())
                for (const auto& m : group) before.push_back(m->position());
            flight.StepSeconds(0.2);
            size_t i = 0;
            for (const auto& group : flight.members())
                for (const auto& m : group) {
                    const Vector3 p = m->position();
                    EXPECT_TRUE(Near(p, before[i++])) << what << " member at rest " << Str(p);
                    // The limits scale with f. At f = 1 a resting member must lie within x -3 to 3
                    // and y -2 to 4.5.
                    EXPECT_LE(std::fabs(p.x), 3.0f * f) << what << " on screen " << Str(p);
                    EXPECT_GE(p.y, -2.0f * f) << what << " on screen " << Str(p);
                    EXPECT_LE(p.y, 4.5f * f) << what << " on screen " << Str(p);
                }
            EXPECT_FALSE(flight.Swaying()) << what << ": not before delay1";
            flight.StepSeconds(0.3);
            EXPECT_TRUE(flight.Swaying()) << what << ": from delay1 " << delay1;
        }
        const auto errors = flight.Errors();
        // front() is undefined on an empty list, hence the test inside the message.
        EXPECT_TRUE(errors.empty()) << what << ": " << (errors.empty() ? "" : errors.front());
    }
}

namespace {

enum class Rule { Never, WithSpawner, FireKindZero, FireKindZeroNoDives, Always };

// The default covers 10, 14, 15, 17, 18, 19, 40 and 41. A new kind lands there too unless it gets
// its own case.
Rule RuleOf(int kind) {
    switch (kind) {
        case 4: case 5: case 6: case 7: case 12: return Rule::Never;
        case 8: return Rule::FireKindZeroNoDives;
        case 11: case 39: return Rule::FireKindZero;
        case 2: case 9: case 13: case 16: return Rule::Always;
        default: return Rule::WithSpawner;
    }
}

// With an active spawner, fire kind 0 and dives on, FireKindZero gives true and
// FireKindZeroNoDives false.
bool Expected(Rule rule, bool spawner, int fireKind, bool dives) {
    switch (rule) {
        case Rule::Never: return false;
        case Rule::WithSpawner: return spawner;
        case Rule::FireKindZero: return spawner && fireKind == 0;
        case Rule::FireKindZeroNoDives: return spawner && fireKind == 0 && !dives;
        case Rule::Always: return true;
    }
    return false;
}

// The game clock runs this many times faster than the frames, to keep the table quick.
constexpr float kFast = 4.0f;

template <class Kind>
void CheckHandOver(int number) {
    struct Case {
        bool spawner;
        int fireKind;
        bool dives;
    };
    // The first case separates Always from the spawner rules, the third separates the two
    // fire-kind-zero rules, and the fourth separates those from WithSpawner.
    const Case cases[] = {{false, 0, false}, {true, 0, false}, {true, 0, true}, {true, 1, false}, {true, 2, true}};
    FormationFixture<Kind> f;
    Time::SetScale(kFast);
    for (const Case& k : cases) {
        // A spawner whose object is inactive counts as none.
        f.container->transform().GetChild(1)->gameObject().SetActive(k.spawner);
        EnemyLevel1_2* s = f.container->transform().GetChild(1)->gameObject().template GetComponent<EnemyLevel1_2>();
        s->isdanduoi = k.fireKind;
        s->isfindPlayer = k.dives;
        // One fixture serves all five cases, so the formation is switched off before Activate
        // starts it again under the new settings.
        f.formationObject->SetActive(false);
        f.Activate(0, 1.0f, 0.25f);
        const bool handsOver = Expected(RuleOf(number), k.spawner, k.fireKind, k.dives);
        const std::string what = "kind " + std::to_string(number) + (k.spawner ? " spawner" : " none") + " fire " +
                                 std::to_string(k.fireKind) + (k.dives ? " dives" : "");
        // Decided at compile time: a kind without kSettle drops the first branch, which would not
        // compile for it.
        if constexpr (requires { Kind::kSettle; }) {
            // delay1 is set whenever the kind got past its own checks, and the option starts then.
            if (handsOver) {
                EXPECT_FLOAT_EQ(f.kind->delay1, Kind::kSettle) << what;
            }
            // Dividing by kFast turns game seconds into stepped ones. The checks fall 0.2 game
            // seconds before and after kSettle, so the second step is 0.4 / 4 = 0.1 s.
            f.w.StepSeconds((Kind::kSettle - 0.2) / kFast);
            EXPECT_FALSE(f.kind->isMove) << what;
            f.w.StepSeconds(0.4 / kFast);
        } else {
            EXPECT_FLOAT_EQ(f.kind->delay1, 0.25f) << what << ": a looping kind never sets delay1";
            f.w.StepSeconds(1.0 / kFast);
        }
        EXPECT_EQ(f.kind->isMove, handsOver) << what;
    }
    // The scale is static and outlives the fixture; left at kFast, it would speed up whatever runs
    // next.
    Time::SetScale(1.0f);
}

}  // namespace

TEST(FormationKinds, HandOverRules) {
    CheckHandOver<Type2>(2);
    CheckHandOver<Type4>(4);
    CheckHandOver<Type5>(5);
    CheckHandOver<Type6>(6);
    CheckHandOver<Type7>(7);
    CheckHandOver<Type8>(8);
    CheckHandOver<Type9>(9);
    CheckHandOver<Type10>(10);
    CheckHandOver<Type11>(11);
    CheckHandOver<Type12>(12);
    CheckHandOver<Type13>(13);
    CheckHandOver<Type14>(14);
    CheckHandOver<Type15>(15);
    CheckHandOver<Type16>(16);
    CheckHandOver<Type17>(17);
    CheckHandOver<Type18>(18);
    CheckHandOver<Type19>(19);
    CheckHandOver<Type39>(39);
    CheckHandOver<Type40>(40);
    CheckHandOver<Type41>(41);
}
