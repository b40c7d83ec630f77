/*
 * Holds the search and the vector maths shared by the homing components. Fill lists the enemies
 * once at launch; Nearest then goes through that list each frame and skips those that have left
 * the stage. Toward and Heading give the directions from which a caller works out its turn.
 */
#include "weapons/HomingSearch.h"

#include <cmath>
#include <limits>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kBoxHalfWidth = 3.0f;
constexpr float kBoxHalfHeight = 6.0f;
constexpr float kSamePlace = 0.00001f;
}  // namespace

// Walks the controller's groups in order and returns how many entries are valid; entries past that
// count keep old values. soluong holds full group sizes even when the list is cut: with room for
// 80 and groups of 50 and 40, it reads 50 and 40 but 80 is returned.
int HomingSearch::Fill(std::span<Ref<GameObject>> enemy, std::array<int, kGroups>& soluong, bool& reported,
                       std::string_view who) {
    soluong.fill(0);
    const Done_GameController* c = Done_GameController::Current;
    if (!c) return 0;
    const int room = static_cast<int>(enemy.size());
    int tong = 0;
    int members = 0;
    for (int g = 0; g < kGroups; ++g) {
        const GameObject* group = c->groupenemy[g].get();
        if (!group) continue;
        const Transform& t = group->transform();
        soluong[g] = t.childCount();
        members += soluong[g];
        for (int i = 0; i < soluong[g] && tong < room; ++i) enemy[tong++] = &t.GetChild(i)->gameObject();
    }
    if (members > room && !reported) {
        reported = true;
        Log::Warning(who, ": ", members, " enemies on stage at launch, more than the ", room,
                     " its list holds; it chases among the first ", room);
    }
    return tong;
}

// An enemy counts while it is active and still a direct child of one of the groups, so one that
// was switched off or moved elsewhere since Fill is passed over.
bool HomingSearch::OnStage(const GameObject* candidate) {
    if (!candidate || !candidate->activeInHierarchy()) return false;
    const Done_GameController* c = Done_GameController::Current;
    if (!c) return false;
    const Transform* parent = candidate->transform().parent();
    if (!parent) return false;
    for (const auto& group : c->groupenemy)
        if (group && &group->transform() == parent) return true;
    return false;
}

// khoangcach and dai are the caller's work arrays and need at least tong entries; those of skipped
// candidates keep old values. On equal distances the earlier candidate wins.
GameObject* HomingSearch::Nearest(std::span<const Ref<GameObject>> enemy, int tong, const Vector3& from,
                                  std::span<Vector3> khoangcach, std::span<float> dai, GameObject* kept) {
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < tong; ++i) {
        GameObject* candidate = enemy[i].get();
        if (!OnStage(candidate)) continue;
        khoangcach[i] = candidate->transform().position() - from;
        dai[i] = khoangcach[i].magnitude();
        if (dai[i] < best) {
            best = dai[i];
            closest = candidate;
        }
    }
    if (closest) return closest;
    // `kept` can come from an earlier flight's list, so it must pass the same stage test.
    return OnStage(kept) ? kept : nullptr;
}

bool HomingSearch::InChaseBox(const Vector3& p) {
    // The edges belong to the box and z is ignored.
    return p.x >= -kBoxHalfWidth && p.x <= kBoxHalfWidth && p.y >= -kBoxHalfHeight && p.y <= kBoxHalfHeight;
}

Vector2 HomingSearch::Toward(const Vector3& from, const Vector2& aim) {
    const Vector2 d(aim.x - from.x, aim.y - from.y);
    const float length = d.magnitude();
    // Avoids a division by zero when both points coincide; the zero vector then stands for "no
    // direction". Otherwise an offset of (3, 4) gives (0.6, 0.8).
    if (length <= kSamePlace) return Vector2(0.0f, 0.0f);
    return Vector2(d.x / length, d.y / length);
}

Vector2 HomingSearch::Heading(const Transform& t, int gocbay) {
    const float g = static_cast<float>(gocbay) * kDegToRad;
    const Vector3 up = t.up();
    const Vector3 right = t.right();
    const float s = std::sin(g);
    const float k = std::cos(g);
    // Rotates from the right axis towards the up axis: gocbay 0 gives right, 90 gives up.
    return Vector2(up.x * s + right.x * k, up.y * s + right.y * k);
}
