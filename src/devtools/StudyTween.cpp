/*
 * Activation records the group's centre and its children's local positions; the frame step sways
 * the group about that centre while the enemy is active, and Move sends one child out and home
 * again.
 */
#include "devtools/StudyTween.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void StudyTween::OnActivate() {
    if (!Group) return;
    Transform& g = Group->transform();
    xGroup = g.position().x;
    // Cleared first, or a second activation would append to the old list and shift the indices.
    x0.clear();
    for (int i = 0; i < g.childCount(); ++i) x0.push_back(g.GetChild(i)->localPosition());
}

void StudyTween::OnFrame() {
    x += Time::deltaTime() * Speed;
    if (!Enemy || !Enemy->activeInHierarchy() || !Group) return;
    Transform& g = Group->transform();
    g.SetPosition(Vector3(xGroup + Biendo * std::cos(x), g.position().y, 0.0f));
}

void StudyTween::Caculating(int n) {
    if (n >= 0 && n < static_cast<int>(x0.size())) NextPositon = x0[n];
}

void StudyTween::Move(float out, float back, int n) {
    // The child count is tested too, since it may have dropped since activation.
    if (!Group || n < 0 || n >= static_cast<int>(x0.size()) || n >= Group->transform().childCount()) {
        Log::Warning("StudyTween: the group has no member ", n);
        return;
    }
    NextPositon = x0[n];
    Transform& member = *Group->transform().GetChild(n);
    Tweens::Move(member, Vector3(0, 3, 0), out);
    // The delay equals the first leg's time, so the return follows it; being local, it ends at the
    // member's place in the swayed group.
    Tweens::LocalMove(member, NextPositon, back).SetDelay(out);
}
