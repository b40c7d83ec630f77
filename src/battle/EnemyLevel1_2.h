#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battle/Point_Instantiate.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
class Transform;
}

class Done_DestroyByContact;
class Done_GameController;

// The enemies of one placement group of a wave, in placement order.
struct ListDoneColor {
    std::vector<platform::Ref<Done_DestroyByContact>> listDone;
};

// The spawner of one enemy or boss wave: places the wave's enemies into the five groups when
// its wave container shows it, and ends the wave. The level builders fill it before that.
class EnemyLevel1_2 : public platform::Behaviour<EnemyLevel1_2> {
public:
    static constexpr int kGroups = 5;
    static constexpr int kExplosionGrid = 100;

    int sothutuWave = 0;  // 1-based wave number
    std::vector<platform::Ref<platform::GameObject>> Explosion;  // by a look's TypeExplosion
    std::vector<float> scaleExplosion;
    platform::Ref<platform::AudioSource> warning;
    int health = 0;
    int score = 0;
    int dokhoBoss = 0;
    bool IsBossOnSpaw = false;
    int noSpriteBullet = 0;

    // Spread volley.
    int bulletnum = 0;
    float bulletSpeed = 0.0f;
    int wayNum = 0;
    float giancach = 2.0f;
    // Homing volley.
    int _BulletNum = 0;
    float _BulletSpeed = 0.0f;
    float _AccelerationSpeed = 0.0f;
    float _AutoReleaseTime = 0.0f;
    float _BetweenDelay = 0.0f;
    float TIME = 0.0f;  // run time read by the sibling formation

    // Dive.
    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timespace = 0.0f;
    float waitForFly = 0.0f;
    float timeBegin = 0.0f;

    // Drops: the cumulative table every enemy of the wave shares; a new one at each set-up, so
    // copies of the spawner never share it.
    std::shared_ptr<std::vector<float>> xacxuat_congdon = std::make_shared<std::vector<float>>(11, 0.0f);
    // The entry's own drop weights, shared with it.
    std::shared_ptr<std::array<float, 9>> xaxsuat_raqua;
    float xacSuatRaQua = 0.0f;
    float xacSuatRaBP = 0.0f;

    // Single shots and volleys in all directions.
    bool israndom = false;
    float min = 0.0f;
    float max = 0.0f;
    bool isall = false;
    float delay = 0.0f;
    float firerate = 0.0f;
    float speed = 0.0f;

    bool isnhim = false;
    int HealthOfEgg = 0;
    bool istrung = false;
    int soluongGai = 0;
    int kieuquydao = 0;  // formation kind; 30 marks the large enemies with a health bar
    int isdanduoi = 0;   // 0 single shots, 1 homing volley, 2 spread volley
    bool IsFindPlayer = false;
    float timeTobeginFire = 0.0f;

    std::vector<int> k;  // enemies per group
    std::array<platform::Ref<platform::GameObject>, kGroups> listgroup1;
    platform::Ref<Done_DestroyByContact> Done;  // the enemy template, or the boss's
    std::vector<ListDoneColor> ListAllColor;
    float scale = 0.4f;
    int tongSo = 0;
    int sothutu = 0;
    // The wave's looks, shared with their look table (or a copy made for an egg wave).
    std::shared_ptr<std::vector<Point_Instantiate>> instan;
    float Bmacdinh = 0.0f;
    float Pmacdinh = 0.0f;
    // Members that received an explosion, by (record, position); both below kExplosionGrid.
    // Kept sorted in a list whose room is taken when the level is built.
    class ExplosionMap {
    public:
        using Key = std::pair<int, int>;
        platform::Ref<Done_DestroyByContact>& operator[](const Key& key);
        // Throws std::out_of_range for a key not set, as a map does.
        const platform::Ref<Done_DestroyByContact>& at(const Key& key) const;
        size_t count(const Key& key) const;
        size_t size() const { return entries_.size(); }
        void reserve(size_t n) { entries_.reserve(n); }

    private:
        using Entries = std::vector<std::pair<Key, platform::Ref<Done_DestroyByContact>>>;
        // Where the entry of `key` stands, or would stand.
        Entries::const_iterator Place(const Key& key) const;
        bool Holds(Entries::const_iterator at, const Key& key) const { return at != entries_.end() && at->first == key; }
        Entries entries_;
    };
    ExplosionMap SetExplosionToEnemy;
    platform::Ref<Done_GameController> controller;
    std::shared_ptr<std::vector<Point_Instantiate>> saukhino;  // egg waves: the chicks' looks
    platform::Ref<Done_DestroyByContact> Enemy;
    int xx = 0;
    int yy = 0;
    Point_Instantiate egg_example;
    int SoLuongType30 = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // Done when the level is built, before its first wave: every wave spawner of `level`
    // makes the room its start takes, and the copies of the enemy templates it uses get a
    // look for each of the level's colours, so a wave's start and a change of colour in
    // battle build nothing.
    static void PrepareLevel(platform::Transform& level);

    void Setup();
    void IfBuyPlane();
    void Instaler_Enemy();
    platform::Routine translate_color();
    void SetExplosion();
    void Xacsuatraqua(const std::array<float, 9>& qua);
    // Ends the running wave: the next container comes on, or the level is won.
    void ChangedParent();

private:
    void PlaceEnemy(int group, platform::GameObject& prefab);
    void ReserveForStart();
    // The looks of a wave of large enemies: all take the first look; made at load from `instan`.
    std::shared_ptr<std::vector<Point_Instantiate>> LargeLooks(const std::shared_ptr<std::vector<Point_Instantiate>>& looks) const;
    std::shared_ptr<std::vector<Point_Instantiate>> largeLooks_, largeLooksOf_;
    // The weights with weapon changes to fighters not owned zeroed; the entry's own stay as they are.
    std::array<float, 9> ownedWeights_{};
};
