#pragma once

// The factors of one difficulty preset. Each field is read from the attribute of its name.

// Factors for enemy waves.
struct DifficultyBasic {
    float soluonggai = 0;
    float waveNum = 0;
    float bulletSpeed = 0;
    float giancach = 0;
    float waitForFly = 0;
    float timespace = 0;
    float health = 0;
    float score = 0;
    float veloboom_min = 0;
    float voloboom_max = 0;
    float delay = 0;
    float fireRate = 0;
    float speed = 0;
    bool operator==(const DifficultyBasic&) const = default;
};

// Factors for meteorite waves.
struct DifficultyMeteorite {
    float health = 0;
    float timeOnturn = 0;
    float fireRate = 0;
    float kmin = 0;
    float kmax = 0;
    float speedy = 0;
    float veloboom_min = 0;
    float veloboom_max = 0;
    float veloboom_speed = 0;
    bool operator==(const DifficultyMeteorite&) const = default;
};

// The difficulty level that boss waves get.
struct DifficultyBoss {
    int dokhoBoss = 0;
    bool operator==(const DifficultyBoss&) const = default;
};

struct EachDifficulty {
    DifficultyBasic difficultyBasic;
    DifficultyMeteorite difficultyMeteorite;
    DifficultyBoss difficultyBoss;
    bool operator==(const EachDifficulty&) const = default;
};
