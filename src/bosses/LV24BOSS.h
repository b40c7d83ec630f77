#pragma once

// The shot records of the level-24 boss: the common settings of a pattern shot, the kind's
// own, and the pause after it in the controller's list. Angles in degrees.
struct RandomAimingShot {
    int bulletNum = 30;
    float bulletSpeed = 4.0f, accelerationSpeed = 0.0f, accelerationTurn = 0.0f;
    bool UseAutoRelease = false;
    float AutoReleaseTime = 4.0f;
    int RandomCenterAngle = 180, RandomRangeSize = 45;
    float RandomSpeedMin = 2.0f, RandomSpeedMax = 3.5f, RandomDelayMin = 0.0f, RandomDelayMax = 0.0f;
    float AfterDelay = 3.0f;
};

struct SpiralLeftShot {
    int bulletNum = 100;
    float bulletSpeed = 2.2f, accelerationSpeed = 0.0f, accelerationTurn = 0.0f;
    bool UseAutoRelease = false;
    float AutoReleaseTime = 4.0f;
    int StartAngle = 180, ShiftAngle = 11;
    float BettweenDelay = 0.01f;
    float AfterDelay = 5.0f;
};

struct FiveWayShot {
    int bulletNum = 30;
    float bulletSpeed = 3.0f, accelerationSpeed = 0.5f, accelerationTurn = 0.0f;
    bool UseAutoRelease = false;
    float AutoReleaseTime = 4.0f;
    int wayNum = 4, centerAngle = 180, BetweenAngle = 10;
    float NextLineDelay = 0.1f;
    float AfterDelay = 3.0f;
};

struct HomingShot {
    int bulletNum = 20;
    float bulletSpeed = 2.3f, accelerationSpeed = 0.5f, accelerationTurn = 0.0f;
    bool UseAutoRelease = false;
    float AutoReleaseTime = 4.0f;
    float BettweenDelay = 0.01f, HomingAngleSpeed = 90.0f;
    float AfterDelay = 8.0f;
};

struct SpiralMultiLeftShot {
    int bulletNum = 20;
    float bulletSpeed = 2.3f, accelerationSpeed = 0.5f, accelerationTurn = 0.0f;
    bool UseAutoRelease = false;
    float AutoReleaseTime = 4.0f;
    int SpiralWayNum = 4, StartAngle = 180, ShiftAngle = 11;
    float BetweenDelay = 0.05f;
    float AfterDelay = 4.0f;
};

// One tier of the level-24 boss: its health before the remote factor and its six shots.
struct LV24BOSS {
    float mau = 0.0f;
    RandomAimingShot randomAimingShot;
    SpiralLeftShot spiralLeftShot;
    FiveWayShot fiveWayShot1;
    HomingShot homingShot;
    FiveWayShot fiveWayShot2;
    SpiralMultiLeftShot spiralMultiLeftShot;
};
