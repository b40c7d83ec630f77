#pragma once

#include <array>

#include "platform/core/Component.h"

// The in-level gift giver. So far the per-fighter damage factors and the given flag.
class GivePresentToIntroduce : public platform::Behaviour<GivePresentToIntroduce> {
public:
    static inline GivePresentToIntroduce* Current = nullptr;
    static inline bool isGiven = false;

    std::array<float, 7> DameGivePresentToIntroduce{1, 1, 1, 1, 1, 1, 1};

    void OnCreate() override;
    void OnDestroy() override;
};
