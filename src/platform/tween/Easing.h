#pragma once

namespace platform {

// The standard ease curves. Each maps the share of a lap done (0..1) to the share of the
// change applied; every curve starts at exactly 0 and ends at exactly 1.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // `overshootOrAmplitude` is the overshoot of the back curves and the amplitude of the
    // elastic ones; `period` is the elastic period as a share of the lap (0: the usual 0.3).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0.0f);
};

}  // namespace platform
