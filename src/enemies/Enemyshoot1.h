#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace platform {
class BaseShot;
class GameObject;
class ShotController;
}  // namespace platform

class Done_GameController;
class MoveInLine;

// The fire of an enemy: single bullets, straight down or aimed at the ship, at a fixed rate
// or at random intervals, and the homing and n-way volleys of the two volley objects under
// its first child (children 1 and 2). Its spawner configures it each time it is placed.
class Enemyshoot1 : public platform::Behaviour<Enemyshoot1> {
public:
    // Enemies at or below this height hold their fire and their waits.
    static constexpr float kFireLine = -2.0f;

    int NoSpriteBullet = 0;
    platform::Ref<MoveInLine> bullet;  // the single-shot template
    platform::Ref<MoveInLine> bulletInstant;
    platform::Ref<platform::Transform> chuadan;
    float speed_of_boom = -7.0f;
    bool isNhieutia = false;
    bool isDuoi = false;
    bool israndom = false;
    bool isall = false;
    float max = 0.0f;
    float timeWaitFromSpawToSpawAllBullet = 0.0f;
    float firerate = 0.0f;
    bool IsFindPlayer = false;
    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::ShotController> Danduoi;
    platform::Ref<platform::ShotController> DanNhieutia;
    platform::Ref<platform::BaseShot> homingShot;
    platform::Ref<platform::BaseShot> nwayShot;
    platform::Vector3 b;
    float timeTobeginFireFirstSingleBullet = 0.0f;
    float fireRateSpawSingleBullet = 0.0f;
    float fireRateSpawAllBullet = 0.0f;
    bool CanbeFireSingleBulet = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void Setup(bool israndom, bool isall, float max, float timeWaitFromSpawToSpawAllBullet, float firerate,
               float speed_of_boom, bool IsFindPlayer, float timeTobeginFireFirstSingleBullet);
    void Duoi(int _BulletNum, float _BulletSpeed, float _AccelerationSpeed, float _AutoReleaseTime,
              float _BetweenDelay);
    void nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach);
    void SetSpriteBullet(int No) { NoSpriteBullet = No; }
    // Ends both volleys under way.
    void StopVolleys();
    // Stops every kind of fire.
    void Dungban();
    // One single bullet now, straight or aimed as configured.
    void Fire();

    // The volley objects: children 1 and 2 of the first child; null where missing.
    platform::GameObject* HomingVolley() const;
    platform::GameObject* NwayVolley() const;

private:
    platform::Routine StartHoming();
    platform::Routine StartNway();
    // The picture of `NoSpriteBullet`; picture 0, logged, outside the table.
    std::string BulletPicture();
    // Finds the volley objects' controllers and shots along their child paths.
    void FindVolleys();

    // A picture index outside the table has been reported since the last activation.
    bool warnedPicture_ = false;
};
