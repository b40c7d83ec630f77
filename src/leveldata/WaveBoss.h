#pragma once

// A boss's entrance values, by boss id: the entrance's run time, sway scale and height.
struct WaveBoss {
    float timeRun = 0;
    float ScaleBiendo = 0;
    float y = 0;
};
