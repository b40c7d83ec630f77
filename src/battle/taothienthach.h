#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"

// The meteorite spawner. So far the fields the level builders set.
class taothienthach : public platform::Behaviour<taothienthach> {
public:
    int sothutuWave = 0;
    bool isRock = false;
    int health_of_rock = 0;
    int HealthOfEgg = 0;
    float delay = 0.0f;
    float fireRate = 0.0f;
    float kmin = 0.0f;
    float kmax = 0.0f;
    float speedy = 0.0f;
    float speedx = 0.0f;
    int Electric = 0;
    bool istrung = false;
    bool isnhim = false;
    int soluongGai = 0;

    int isdanduoi = 0;
    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timespace = 0.0f;
    float waitForFly = 0.0f;
    float timeBegin = 0.0f;
    int bulletnum = 0;
    float bulletSpeed = 0.0f;
    int wayNum = 0;
    float giancach = 0.0f;
    int _BulletNum = 0;
    float _BulletSpeed = 0.0f;
    float _AccelerationSpeed = 0.0f;
    float _AutoReleaseTime = 0.0f;
    float _BetweenDelay = 0.0f;

    // The entry's own drop weights, shared with it.
    std::shared_ptr<std::array<float, 9>> xaxsuat_raqua;
    float xacSuatRaQua = 0.0f;
    float xacSuatRaBP = 0.0f;

    // Egg bullets.
    bool israndom = false;
    float min = 0.0f;
    float max = 0.0f;
    bool isall = false;
    float delay_bullet = 0.0f;
    float firerate = 0.0f;
    float speed = 0.0f;
    bool IsFindPlayer = false;

    bool isEndLevel = false;
};
