#pragma once

// One difficulty's numbers of a boss: its health before the remote factor, and a bullet speed,
// a fire period and a random pause range for each of up to three fire groups.
struct ThongtinBoss {
    float mau = 0.0f;
    float speed1 = 0.0f, FireRate1 = 0.0f, delaymin1 = 0.0f, delaymax1 = 0.0f;
    float speed2 = 0.0f, FireRate2 = 0.0f, delaymin2 = 0.0f, delaymax2 = 0.0f;
    float speed3 = 0.0f, FireRate3 = 0.0f, delaymin3 = 0.0f, delaymax3 = 0.0f;
};
