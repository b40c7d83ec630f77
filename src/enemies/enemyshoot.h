#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace platform {
class ShotController;
}

// The older single-shot fire of a few templates: the same timing and firing rule as the
// current enemy fire, with eggs whose colour the remote configuration picks.
class enemyshoot : public platform::Behaviour<enemyshoot> {
public:
    platform::Ref<platform::GameObject> shot1;  // the bullet template
    platform::Ref<platform::Transform> chuadan;
    float speed_of_boom = -7.0f;
    bool israndom = false, isall = false;
    float min = 0.0f, max = 0.0f, delay = 0.0f, delay1 = 0.0f, firerate = 0.0f;
    int isdanduoi = 0;
    bool IsFindPlayer = false;
    float timeTobeginFire = 0.0f;
    float fireRateSingle = 0.0f, fireRateAll = 0.0f;
    bool firstDrawn = false;
    bool isControllColor = false;
    // Pictures: aimed shots, straight shots, and the eggs by colour and speed.
    std::string Dan2 = "enemy bullet aimed", Dan = "enemy bullet";
    std::string White = "egg white", White1 = "egg white fast", White2 = "egg white faster";
    std::string Green = "egg green", Red = "egg red";
    platform::Ref<platform::ShotController> Danduoi, DanNhieutia;

    void OnFrame() override;
    void OnDeactivate() override;

    void Setup(bool israndom, bool isall, float min, float max, float delay, float firerate, float speed,
               int isdanduoi, bool IsFindPlayer, float timeTobeginFire);
    void Duoi(int bulletNum, float speed, float acceleration, float autoRelease, float betweenDelay);
    void nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach);
    void Dungban();
    void Fire(bool isAll);
    // The egg picture for colour `type` at this fire's speed.
    std::string ImageEgg(int type) const;

private:
    platform::Routine StartVolley(platform::Ref<platform::ShotController> volley);
};
