#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Done_DestroyByContact;

// The wave spawner. So far the fields the level builders set.
class EnemyLevel1_2 : public platform::Behaviour<EnemyLevel1_2> {
public:
    int sothutuWave = 0;
    platform::Ref<Done_DestroyByContact> Done;  // the health-component template
    bool IsBossOnSpaw = false;
    int dokhoBoss = 0;

    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timeBegin = 0.0f;
    int isdanduoi = 0;
    float timespace = 0.0f;
    float waitForFly = 0.0f;
    bool isnhim = false;
    bool istrung = false;
    int soluongGai = 0;

    int bulletnum = 0;
    float bulletSpeed = 0.0f;
    int wayNum = 0;
    float giancach = 0.0f;
    int _BulletNum = 0;
    float _BulletSpeed = 0.0f;
    float _AccelerationSpeed = 0.0f;
    float _AutoReleaseTime = 0.0f;
    float _BetweenDelay = 0.0f;
    float TIME = 0.0f;

    std::vector<int> k;  // enemies per group
    int SoLuongType30 = 0;
    // The entry's own drop weights, shared with it.
    std::shared_ptr<std::array<float, 9>> xaxsuat_raqua;
    float xacSuatRaQua = 0.0f;
    float xacSuatRaBP = 0.0f;
    int health = 0;
    int HealthOfEgg = 0;
    int score = 0;
    float scale = 0.0f;

    float min = 0.0f;
    float max = 0.0f;
    bool isall = false;
    bool israndom = false;
    float delay = 0.0f;
    float firerate = 0.0f;
    float speed = 0.0f;
    bool IsFindPlayer = false;
    float timeTobeginFire = 0.0f;
    int kieuquydao = 0;
};
