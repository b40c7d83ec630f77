#include "weapons/Shoot_Player1.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

using Shot = Shoot_Player1::Shot;

// Centre shots: one, a pair or three abreast.
void Centre(std::vector<Shot>& out, int count) {
    if (count == 1) out.push_back({0, 0.0f});
    if (count == 2) out.insert(out.end(), {{0, 0.05f}, {0, -0.05f}});
    if (count == 3) out.insert(out.end(), {{0, 0.1f}, {0, 0.0f}, {0, -0.1f}});
}

// Angled mounts n and m side by side.
void Pair(std::vector<Shot>& out, int n, int m) { out.insert(out.end(), {{n, 0.05f}, {m, -0.05f}}); }

// Angled mounts n..m, each at the centre.
void Fan(std::vector<Shot>& out, int n, int m) {
    for (int i = n; i <= m; ++i) out.push_back({i, 0.0f});
}

}  // namespace

std::vector<Shot> Shoot_Player1::Pattern(int level) {
    std::vector<Shot> out;
    if (level < 1 || level > kLevels) return out;
    out.reserve(11);  // the widest volley: three abreast, four angled mounts and two pairs
    static constexpr int kCentre[kLevels] = {1, 2, 3, 1, 2, 3, 2, 3, 2, 2, 2, 3};
    Centre(out, kCentre[level - 1]);
    if (level == 4) Fan(out, 1, 2);
    if (level >= 9) Fan(out, 1, 4);
    if (level >= 5) Pair(out, 1, 2);
    if (level >= 7 && level != 9) Pair(out, 3, 4);
    return out;
}

void Shoot_Player1::OnActivate() {
    // A volley cut short by a deactivation must not leave the gun waiting for ever.
    x = true;
}

void Shoot_Player1::OnFrame() {
    Done_GameController* c = Done_GameController::Current;
    const int level = c ? c->dan : 0;
    k = level - 1;
    if (x && level >= 1 && level <= kLevels) StartRoutine(Volley(level));
}

Routine Shoot_Player1::Volley(int level) {
    x = false;
    co_await Seconds(waitdan);
    Fire(level);
    x = true;
}

void Shoot_Player1::Fire(int level) {
    const std::vector<Shot> shots = Pattern(level);
    Transform* centre = trans[0].get();
    if (!centre) {
        if (!shots.empty()) Log::Warning("Shoot_Player1: ", gameObject().name(), " has no centre mount; it fires nothing");
        return;
    }
    const Vector3 from = centre->position();
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        const size_t n = static_cast<size_t>(s.mount);
        GameObject* prefab = n < dan.size() ? dan[n].get() : nullptr;
        Transform* mount = trans[n].get();
        if (!prefab || !mount) continue;
        GameObject& o = Clone(*prefab, from + Vector3(s.dx, 0.0f, 0.0f), mount->rotation());
        o.transform().SetParent(chuadan.get(), true);
        o.transform().SetLocalScale(Vector3(1.0f, 2.0f, 1.0f));
        o.SetActive(true);
        if (i < dandich.size()) dandich[i] = &o;
    }
}
