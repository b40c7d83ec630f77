#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

// The reward fly-in. So far it keeps what it was last asked to show.
class FormEarnGift : public platform::Behaviour<FormEarnGift> {
public:
    std::vector<std::string> shownKeys;
    std::vector<int> shownAmounts;

    void HieuUngNhanTien(const std::vector<std::string>& keys, const std::vector<int>& amounts);
};
