#pragma once

// What the health component asks of a boss.
class BossInterface {
public:
    virtual ~BossInterface() = default;
    virtual void PauseFireBoss() = 0;
};
