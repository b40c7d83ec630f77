#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/Point_Instantiate.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

class Done_DestroyByContact;

// The spawner of a meteorite wave: a timed shower of rocks or falling enemies from the top of
// the screen, then the hand-over to the next wave or the level's end.
class taothienthach : public platform::Behaviour<taothienthach> {
public:
    static constexpr int kLanes = 20;

    int sothutu = 0;
    int sothutuWave = 0;
    bool isEndLevel = false;
    // Templates: 0 the rock, 1 the falling enemy.
    std::array<platform::Ref<Done_DestroyByContact>, 2> DoneEnemy;
    platform::Ref<Done_DestroyByContact> NhanHang;
    Point_Instantiate SetColor;  // the falling enemy's look
    Point_Instantiate SetEgg;    // egg waves: the chick's look after hatching
    int noSpriteBullet = 0;
    platform::Ref<platform::GameObject> chuadich;
    int health_of_rock = 0;
    float delay = 0.0f;  // remaining firing time
    float fireRate = 0.0f;
    float k1 = 0.0f;
    float kmin = 0.0f;
    float kmax = 0.0f;
    platform::Vector3 vitritaothienthach{0.0f, 5.0f, 0.0f};
    float speedx = 0.0f;
    float speedy = 0.0f;
    bool isRock = false;
    std::array<platform::Vector3, kLanes> temp1{}, temp2{}, temp3{};
    float coefficient = 1.0f;
    float xacSuatRaQua = 0.0f;
    float xacSuatRaBP = 0.0f;
    std::array<float, 11> xacxuat_congdon{};
    // The entry's own drop weights, shared with it.
    std::shared_ptr<std::array<float, 9>> xaxsuat_raqua;
    bool israndom = false;
    bool isall = false;
    float min = 0.0f;
    float max = 0.0f;
    float delay_bullet = 0.0f;
    float firerate = 0.0f;
    float speed = 0.0f;
    std::vector<platform::Sprite> anh;  // rock pictures
    int Electric = 1;
    int count = 0;
    int isdanduoi = 0;
    bool isnhim = false;
    int soluongGai = 0;
    bool istrung = false;
    int HealthOfEgg = 0;
    bool IsFindPlayer = false;
    float timeTobeginFire = 0.0f;
    int bulletnum = 0;
    float bulletSpeed = 0.0f;
    int wayNum = 0;
    float giancach = 2.0f;
    int _BulletNum = 0;
    float _BulletSpeed = 0.0f;
    float _AccelerationSpeed = 0.0f;
    float _AutoReleaseTime = 0.0f;
    float _BetweenDelay = 0.0f;
    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timespace = 0.0f;
    float waitForFly = 0.0f;
    float timeBegin = 0.0f;
    platform::Ref<platform::GameObject> player;
    float CountDown = 0.0f;
    float CountDown2 = 0.0f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    // The drop table from the entry's weights and the controller's round count.
    void Setup3();
    // Makes the drop table's room at the level's build, for the start to fill.
    void ReserveForStart();
    // The entry's weights with the weapon changes to fighters not owned taken out. The entry's
    // own array stays as authored, so a fighter bought later drops again when it replays.
    std::array<float, 9> IfBuyPlane() const;
    // Drops one object.
    void Fire0();
    void SetAnimation(Done_DestroyByContact& Ga);
    // Ends the wave: the next container, or the level's end once the fight runs.
    void ChangedParent();
    void Xacsuatraqua(const std::array<float, 9>& qua);

private:
    void FireFallingEnemy(Done_DestroyByContact& ga);
    void FireEgg(Done_DestroyByContact& ga);
    void NextHorizontalSpeed();
    // Takes a copy of a template for this drop, or none with a log line.
    Done_DestroyByContact* SpawnDrop(const platform::Ref<Done_DestroyByContact>& prefab, const char* what);

    // `xacxuat_congdon` as the health components take it, shared by this activation's drops.
    std::shared_ptr<const std::vector<float>> dropTable_;
    // The table's own room, made with the level and refilled while no drop still holds it.
    std::shared_ptr<std::vector<float>> ownTable_;
    // A missing template or look is reported once per wave, not once per drop.
    bool warnedTemplate_ = false;
    bool warnedLook_ = false;
    // The level's end waits for the fight; said once.
    bool waitingForFight_ = false;
};
