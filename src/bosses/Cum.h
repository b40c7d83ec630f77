#pragma once

// One fire group of a boss with any number of them.
struct Cum {
    float speed = 0.0f;
    float FireRate = 0.0f;
    float delaymin = 0.0f;
    float delaymax = 0.0f;
};
