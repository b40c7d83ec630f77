#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class ShotController;
}

// The fire of an enemy. So far the switches and settings the health component hands over.
class Enemyshoot1 : public platform::Behaviour<Enemyshoot1> {
public:
    int NoSpriteBullet = 0;
    bool israndom = false;
    bool isall = false;
    bool isDuoi = false;
    bool isNhieutia = false;
    bool CanbeFireSingleBulet = false;
    bool IsFindPlayer = false;
    // The homing and spread volley controllers, or none.
    platform::Ref<platform::ShotController> Danduoi, DanNhieutia;
    float firerate = 1.0f;
    float max = 0.0f;
    float speed_of_boom = 1.0f;
    float timeTobeginFireFirstSingleBullet = 0.0f;
    float timeWaitFromSpawToSpawAllBullet = 0.0f;

    // Homing volley: bullet count, speed, acceleration, lifetime, delay between volleys.
    int duoiBulletNum = 0;
    float duoiSpeed = 0.0f, duoiAcceleration = 0.0f, duoiLifetime = 0.0f, duoiDelay = 0.0f;
    // Spread volley.
    int nhieutiaBulletNum = 0, nhieutiaWayNum = 0;
    float nhieutiaSpeed = 0.0f, nhieutiaDelay = 0.0f;

    void Setup(bool israndom, bool isall, float max, float timeWaitFromSpawToSpawAllBullet, float firerate,
               float speed_of_boom, bool IsFindPlayer, float timeTobeginFireFirstSingleBullet);
    void Duoi(int bulletNum, float speed, float acceleration, float lifetime, float delay);
    void nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach);
    void VisitRefs(platform::RefVisitor& visitor) override;
    // Ends both volleys under way.
    void StopVolleys();
    // Stops every kind of fire.
    void Dungban();
};
