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
    // The first three fighters come owned; a fighter bought or not later keeps its mark.
    for (int i = 0; i < total_num_player; ++i) {
        const std::string key = "damua" + std::to_string(i);
        if (!Store::HasKey(key)) Store::SetInt(key, i < 3 ? 1 : 0);
    }
}

float FormFighter::StoredPower(int fighter) {
    return static_cast<float>(Store::GetInt("power" + std::to_string(fighter)));
}

void FormFighter::OpenPlayer() {}
