#pragma once

#include <string>

#include "platform/core/Component.h"

// The services facade. So far which leaderboard it offers.
class Dorv_Interface : public platform::Behaviour<Dorv_Interface> {
public:
    static inline Dorv_Interface* Current = nullptr;

    std::string showRankMode;

    void OnCreate() override;
    void OnDestroy() override;
};
