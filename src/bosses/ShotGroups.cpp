/*
 * Finds a boss's shot groups in its hierarchy and keeps a base copy of one controller's delays and
 * its shots' speeds. The calls run in order: Reset, then SaveDelays and SaveSpeeds while the
 * values are still unscaled, then Scale for a fight and Restore after it. Scale works from the
 * saved copy and not from the live values, so repeated calls don't compound.
 */
#include "bosses/ShotGroups.h"

#include <algorithm>

#include "platform/bullets/BaseShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/RandomSpiralMultiShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

// The random speed range of the kinds that have one.
bool RandomRange(BaseShot& shot, float*& min, float*& max) {
    if (auto* r = dynamic_cast<RandomShot*>(&shot)) {
        min = &r->randomSpeedMin;
        max = &r->randomSpeedMax;
        return true;
    }
    if (auto* r = dynamic_cast<RandomSpiralMultiShot*>(&shot)) {
        min = &r->randomSpeedMin;
        max = &r->randomSpeedMax;
        return true;
    }
    return false;
}

Transform* GroupChild(GameObject& boss, int index) {
    Transform& t = boss.transform();
    // Child 2 exists only when there are at least three children.
    if (t.childCount() <= 2) return nullptr;
    Transform* groups = t.GetChild(2);
    if (index < 0 || index >= groups->childCount()) return nullptr;
    return groups->GetChild(index);
}

}  // namespace

int ShotGroups::Pick(int index, int count) {
    if (count <= 0) return 0;
    // With three groups, index 5 gives 2 and index -1 gives 0.
    return std::clamp(index, 0, count - 1);
}

ShotController* ShotGroups::Group(GameObject& boss, int index) {
    Transform* child = GroupChild(boss, index);
    return child ? child->gameObject().GetComponent<ShotController>() : nullptr;
}

void ShotGroups::Show(GameObject& boss, int index, bool shown) {
    if (Transform* child = GroupChild(boss, index)) child->gameObject().SetActive(shown);
}

void ShotGroups::Reserve(size_t delays, size_t speeds) {
    delays_.reserve(delays);
    speeds_.reserve(speeds);
}

void ShotGroups::Reset() {
    controller_ = {};
    delays_.clear();
    speeds_.clear();
    saved_ = false;
    scaled_ = false;
}

void ShotGroups::SaveDelays(ShotController& controller, int entries) {
    controller_ = &controller;
    // The count is capped at the list's length, so asking for more entries than it has saves them
    // all.
    const size_t n = entries < 0 ? controller.shotList.size()
                                 : std::min(controller.shotList.size(), static_cast<size_t>(entries));
    delays_.clear();
    for (size_t i = 0; i < n; ++i) delays_.push_back(controller.shotList[i].afterDelay);
    saved_ = true;
}

void ShotGroups::SaveSpeeds(BaseShot* shot, RandomSpeeds random) {
    // A null shot takes no slot, so speeds_ can be shorter than the caller's list. Each other call
    // appends, and saving a shot twice keeps it twice.
    if (!shot) return;
    Speeds s{shot, random, shot->bulletSpeed};
    float* min = nullptr;
    float* max = nullptr;
    if (RandomRange(*shot, min, max)) {
        s.min = *min;
        s.max = *max;
    } else {
        // A shot without a random range falls back to none, so that Scale changes its bulletSpeed
        // instead of nothing.
        s.random = RandomSpeeds::none;
    }
    speeds_.push_back(s);
    saved_ = true;
}

void ShotGroups::Scale(float delayFactor, float speedFactor) {
    // The loop checks both lengths, since the live list may have become shorter than the saved
    // one.
    if (ShotController* c = controller_.get())
        for (size_t i = 0; i < delays_.size() && i < c->shotList.size(); ++i)
            c->shotList[i].afterDelay = delays_[i] * delayFactor;
    for (Speeds& s : speeds_) {
        BaseShot* shot = s.shot.get();
        if (!shot) continue;
        float* min = nullptr;
        float* max = nullptr;
        // Either the bullet speed or the random range scales, not both; a shot saved with a range
        // leaves bulletSpeed alone.
        if (s.random == RandomSpeeds::none || !RandomRange(*shot, min, max)) {
            shot->bulletSpeed = s.speed * speedFactor;
            continue;
        }
        *min = s.min * speedFactor;
        // With minOnly the top stays put: a range of 2 to 6 at factor 1.5 becomes 3 to 6, while
        // both gives 3 to 9.
        if (s.random == RandomSpeeds::both) *max = s.max * speedFactor;
    }
    scaled_ = true;
}

void ShotGroups::Restore() {
    if (!scaled_) return;
    // Factors of 1 write the saved values back; Scale sets scaled_ again, so it is cleared
    // afterwards.
    Scale(1.0f, 1.0f);
    scaled_ = false;
}
