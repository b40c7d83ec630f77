#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Electric.h"
#include "battle/Point_Instantiate.h"
#include "battle/SpecialBoss.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace platform

class BaseBoss;
class Controler_heart_image;
class Done_GameController;
class Enemyshoot1;
class FindAndFly2;
class MiniBoss1;
class MoveInLine;

// The health of every hittable enemy thing: takes the player's damage, dies with its
// explosion and rewards, hatches eggs, fires spikes and kills the ship it touches.
class Done_DestroyByContact : public platform::Behaviour<Done_DestroyByContact, Electric> {
public:
    static constexpr float kSpawnedHealth = 1000000.0f;
    static constexpr float kUnkillable = 1000000000000.0f;
    static constexpr int kDropTemplates = 9;
    static constexpr int kNoDrop = 9;
    static constexpr int kNotRolled = 10;
    // Longest wait for an egg's death look before it hatches anyway.
    static constexpr float kHatchWait = 1.0f;

    // The ship is already dying.
    static inline bool isDie = false;

    int NoMiniBoss1Part = 0;
    SpecialBoss specialBoss = SpecialBoss::none;
    platform::Ref<MiniBoss1> miniBoss1;
    bool isnhim = false;
    bool isTrung = false;
    bool ISENEMY = true;
    bool isUnibulet = false;
    bool isEnemy = true;
    int doKhoBoss = 0;
    bool isPaticalOnEnemy = false;
    int kieugacon = 0;
    bool isGaduoi = false;
    std::optional<platform::Vector3> positionOfEffect_if_miniBosss;
    platform::Ref<platform::GameObject> phatno;
    float ScaleExplosion = 1.0f;
    platform::Ref<platform::Transform> chuadan;
    platform::Ref<platform::Transform> khohieuung;
    int scoreValue = 0;
    float currentHealth = 0.0f;
    bool isDestroy = false;
    platform::Ref<Done_DestroyByContact> gaconPrefab;
    float OriginalHealth = kSpawnedHealth;
    float HealthOfEgg = 10000000.0f;
    platform::Ref<Done_GameController> controller;
    platform::Ref<Enemyshoot1> enemyshoot;
    platform::Ref<FindAndFly2> fly2;
    platform::Ref<platform::SkeletonAnimation> skeletonEnemy;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<MoveInLine> moveIn;
    platform::Ref<Controler_heart_image> controler_heart;
    platform::Ref<platform::Collider2D> Mycollider2D;
    platform::Ref<platform::CircleCollider2D> circleCollider;
    std::array<platform::Ref<platform::GameObject>, kDropTemplates> type;
    float xacsuat__ = 0.0f;
    // Cumulative drop table c0..c10, shared by every enemy of a wave.
    std::shared_ptr<const std::vector<float>> phantram_cong = std::make_shared<std::vector<float>>(11, 0.0f);
    Point_Instantiate sauKhiNo;  // the look after hatching
    platform::Ref<BaseBoss> bossInterface;
    platform::Ref<platform::GameObject> shieldInstant;
    float xacSuatRaQua = 0.0f;
    float xacSuatRaBP = 0.0f;
    float xs = 0.0f;
    int _BulletNum = 0;
    float _BulletSpeed = 0.0f, _AccelerationSpeed = 0.0f, _AutoReleaseTime = 0.0f, _BetweenDelay = 0.0f;
    int soluonggai = 0;
    bool isCanBeDead = true;
    bool isDangVacham = false;
    bool CanTakeDameBecauseEndWaveBoss = true;
    int type_of_present = kNotRolled;
    platform::Ref<platform::GameObject> VitQuay;
    int tienGioiHan = 0;
    platform::Ref<platform::GameObject> hieuungno;
    bool israndom = false, isall = false;
    float max = 0.0f, delay = 0.0f, firerate = 0.0f, speed = 0.0f;
    int isdanduoi = 0;
    bool IsFindPlayer = false;
    float timeTobeginFire = 0.0f;
    int typeMove = 0;
    float times = 0.0f, waitForFly = 0.0f, timebegin = 0.0f;
    int bulletnum = 0;
    float bulletSpeed = 0.0f;
    int wayNum = 0;
    float giancach = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnTriggerEnter(platform::Collider2D& other) override;
    // A part's mini-boss sits in the same template and follows it into each copy.
    void VisitRefs(platform::RefVisitor& visitor) override;

    // Set-up by the spawners and bosses.
    void SetCurrentHealth(float health);
    float GetCurrentHealth() const { return currentHealth; }
    float GetOriginalHealth() const { return OriginalHealth; }
    void SetOriginalHealth(float health);
    void Translate_heart(float a, float b, bool isType30);
    void SetHealthToBoss(float mau);
    void CanTakeDameOnBoss();
    void CanNotTakeDameOnBoss();
    void SetScore(int score) { scoreValue = score; }
    void CaidatBantoa(bool isnhim1, int soluonggai1);
    void CaiTrung(bool isRandomTrung, int loaiTrung);
    void CaiTrung() { isTrung = true; }
    void Duoi(int bulletNum, float bulletSpeed, float acceleration, float autoRelease, float betweenDelay);
    void nhieutia(int bulletnum1, float bulletSpeed1, int wayNum1, float giancach1);
    void Setup(bool israndom, bool isall, float max, float delay, float firerate, float speed, bool IsFindPlayer,
               float timeTobeginFire);
    void Setup(bool israndom, bool isall, float max, float delay, float firerate, float speed, int isdanduoi,
               bool IsFindPlayer, float timeTobeginFire);
    void SetUp(int typeMove, float times, float waitForFly, float timebegin);
    void SetElectric(int no);

    // Drops.
    void Translate_Present(std::shared_ptr<const std::vector<float>> xacxuat, float xxxxx);
    void TinhXacSuat();
    void ThaDuiGa();
    void ThaNhieuDuiGa();

    // Play.
    void Vacham(float dame);
    void No();
    void PlayerDie(platform::Collider2D& collider);
    void Huy();
    void ShowExposion();
    void ShowExposion(const platform::Vector3& position);
    // Pauses the fire for 5 s.
    void PauseFireShoot();

private:
    void ShowHeartHolder(bool shown);
    platform::Routine DelayBeginRayCast();
    platform::Routine Nogacon();
    platform::Routine PauseFire();
    // The look's events: "idle" ends a hit's flinch, "dies" lets an egg hatch.
    void ListenToLook();
    void OnLookEvent(platform::TrackEntry& entry, const platform::SkeletonEvent& e);
    void RewardKill();
    void DropPresent();
    void DropPower();
    void DieAsEnemy();
    void DieAsBoss();
    void StopFire();
    // A body that may not die: its boss bullet ends its life instead.
    void EndBossBullet();
    void ShakeCameraForBoss();
    void TakeLook(const Point_Instantiate& look);
    platform::GameObject* SpawnPickup(platform::GameObject* prefab, const platform::Vector3& at, float vy);
    // The spike shots of a spiked enemy: children 0..2 of child 3 of child 0.
    platform::Transform* SpikeHolder() const;

    // A dead egg waiting to hatch; further hits must not kill it again.
    bool hatching_ = false;
    // Its death look has reached the "dies" event (or it has none).
    bool hatchSignalled_ = false;
    // Where it was hit: its chick comes out there if a move while it cracks takes the egg out of view.
    platform::Vector3 hatchAt_;
};
