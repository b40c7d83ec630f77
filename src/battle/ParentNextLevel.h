#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Counts the members of the five enemy groups.
class ParentNextLevel : public platform::Behaviour<ParentNextLevel> {
public:
    static constexpr int kGroups = 5;

    std::array<platform::Ref<platform::GameObject>, kGroups> listgroup1;
    std::array<int, kGroups> h{};  // members per group, as last counted
    int tongso = 0;

    // Counts each group into `h` and returns their sum, also kept in `tongso`.
    int Tongso();
};
