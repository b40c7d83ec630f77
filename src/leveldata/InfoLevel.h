#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

// The level records read from the packaged level XML tables. The readers create them and their
// tables own them; the endless pools and the assembled endless level hold the same records, so
// a change made through one holder (a new ID, a value a builder writes back) shows in all.
// Every field is public data; `ID` is the wave slot inside the level, counted from 0.

using DropWeights = std::array<float, 9>;  // element k: the wave's weight for drop kind k

struct FindAndKill {
    bool isfindPlayer = false;
    int typeOfFindPlayer = 0;
    float timespace = 0;
    float waitForFly = 0;
    float timeBegin = 0;
    int isdanduoi = 0;  // fire kind: 0 plain fire, 1 homing volleys, 2 n-way volleys
    bool operator==(const FindAndKill&) const = default;
};

struct VelocytyBoom {
    float speed = 0;
    bool israndom = false;
    bool isall = false;
    float min = 0;
    float max = 0;
    float delay = 0;
    float fireRate = 0;
    bool operator==(const VelocytyBoom&) const = default;
};

struct MutiBullet {
    int bulletnum = 0;
    float bulletSpeed = 0;
    int wayNum = 0;
    float giancach = 0;
    bool operator==(const MutiBullet&) const = default;
};

struct Danduoi {
    int _BulletNum = 0;
    float _BulletSpeed = 0;
    float _AccelerationSpeed = 0;
    float _AutoReleaseTime = 0;
    float _BetweenDelay = 0;
    bool operator==(const Danduoi&) const = default;
};

// The nine leading fields that the three entry records share. Nothing creates one; the entries
// repeat the fields rather than derive from it.
struct BaseOfWave {
    int ID = 0;
    std::string Name;
    int Difficulty = 0;  // endless difficulty class 0..10; other values are kept but never drawn
    int health = 0;
    int score = 0;
    float scale = 0;
    DropWeights mypresent{};
    float xacSuatRaQua = 0;  // chance in percent that a killed enemy drops anything
    int TypeOfWave = 0;
};

// An enemy wave flown in a formation.
struct Basic {
    int ID = 0;
    std::string Name;
    int Difficulty = 0;
    int health = 0;
    int score = 0;
    float scale = 0;
    DropWeights mypresent{};
    float xacSuatRaQua = 0;
    int TypeOfWave = 0;
    float timeRun = 0;  // timeRun, typeElectric and typeOption are not in the XML
    int typeElectric = 0;
    int typeOption = 0;
    float TIME = 0;
    FindAndKill findAndKill;
    VelocytyBoom veloboom;
    MutiBullet mutibullet;
    Danduoi Setdanduoi;
    bool istrung = false;
    int healthOfEgg = 0;
    bool isnhim = false;
    int soluonggai = 0;
    int soluongType30 = 0;
    bool operator==(const Basic&) const = default;
};

// A meteorite wave.
struct Meteorite {
    int ID = 0;
    std::string Name;
    int Difficulty = 0;
    int health = 0;
    int score = 0;
    float scale = 0;
    DropWeights mypresent{};
    float xacSuatRaQua = 0;
    int TypeOfWave = 0;  // not in the XML
    bool isRock = false;
    float timeOnturn = 0;
    float fireRate = 0;
    float speedx = 0;
    float speedy = 0;
    float kmin = 0;
    float kmax = 0;
    VelocytyBoom veloboom;
    bool operator==(const Meteorite&) const = default;
};

// A boss wave.
struct BOSSEX {
    int ID = 0;
    std::string Name;
    int capdo = 0;  // the boss's difficulty level, from the attribute "Elements"
    int Difficulty = 0;
    int health = 0;
    int score = 0;
    float scale = 0;
    DropWeights mypresent{};
    float xacSuatRaQua = 0;
    int TypeOfWave = 0;
    int ID_BOSS = 0;
    bool operator==(const BOSSEX&) const = default;
};

// One level: its enemy, meteorite and boss waves, each list in table order.
struct InfoLevel {
    std::vector<std::shared_ptr<Basic>> basic;
    std::vector<std::shared_ptr<Meteorite>> meteorite;
    std::vector<std::shared_ptr<BOSSEX>> Boss;

    int waveCount() const {
        return static_cast<int>(basic.size() + meteorite.size() + Boss.size());
    }
    // Equal records in the same order (the records themselves, not their addresses).
    bool SameValues(const InfoLevel& other) const;
};
