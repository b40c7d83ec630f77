#include "progression/FormFighter.h"

#include <string>

#include "platform/store/Store.h"

using namespace platform;

void FormFighter::SetSpace_buy() {
    for (int i = 0; i < total_num_player; ++i) {
        const std::string n = std::to_string(i);
        if (!Store::HasKey("limitlv" + n)) Store::SetInt("limitlv" + n, kStartStat);
        if (!Store::HasKey("power" + n)) Store::SetInt("power" + n, kStartStat);
    }
}

float FormFighter::StoredPower(int fighter) {
    return static_cast<float>(Store::GetInt("power" + std::to_string(fighter)));
}
