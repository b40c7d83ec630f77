#pragma once

#include <string>
#include <vector>

#include "platform/bullets/BulletPool.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Drawable.h"

namespace platform {

class BaseShot;
class GameObject;
class PatternBullet;
class Transform;

// One entry of a controller's list: the shot, and the pause after it.
struct ShotInfo {
    Ref<BaseShot> shotObj;
    float afterDelay = 0.0f;
};

// Fires its list of shots in order, pausing by each entry's after-delay, and repeats until
// stopped or deactivated. It owns the pool that every shot of its list takes bullets from,
// and draws the live ones, which fly on while it is inactive.
class ShotController : public Behaviour<ShotController>, public Drawable {
public:
    ShotController() = default;
    ShotController(const ShotController& o);

    std::vector<ShotInfo> shotList;
    bool startOnActivate = false;
    bool loop = true;  // false fires the list once per start
    // The game's bullet: any component on it is carried by every copy.
    Ref<GameObject> bulletTemplate;
    Ref<Transform> bulletParent;  // where live bullets sit; the scene root when empty
    std::string firingSound;      // clip played as each entry fires

    // Starts the list from its first entry, after `startDelay` seconds; a start while firing
    // begins again from the top.
    void StartShotRoutine(float startDelay = 0.0f);
    // Ends the routine and every volley of its shots still under way.
    void StopShotRoutine();
    bool shooting() const { return shooting_; }

    // Entries fired, and of those, how many played the firing sound.
    int shotsFired() const { return shotsFired_; }
    int soundsPlayed() const { return soundsPlayed_; }

    BulletPool& pool() { return pool_; }
    // Fills the pool ahead with a pass of its list's bullets (each entry's bulletNum), made
    // under the inactive `holder`; nothing without a template.
    void WarmPool(Transform& holder);
    // A live bullet at `position` from the pool; null, with a warning once, without a template.
    PatternBullet* SpawnBullet(const Vector3& position);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& visitor) override;
    void EmitDrawItems(DrawList& list) override;

private:
    Routine ShotRoutine(float startDelay);
    void FireEntry(BaseShot& shot);
    void PlayFiringSound();
    void StopShots();

    RoutineHandle routine_;
    BulletPool pool_;
    bool shooting_ = false;
    bool drawing_ = false;
    bool warnedNoTemplate_ = false;
    bool warnedEmpty_ = false;
    int shotsFired_ = 0;
    int soundsPlayed_ = 0;
};

}  // namespace platform
