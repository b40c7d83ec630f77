#include "progression/FormFighter.h"

#include <string>

#include "platform/store/Store.h"

void FormFighter::SetSpace_buy() {
    using platform::Store;
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        if (!Store::HasKey("limitlv" + n)) Store::SetInt("limitlv" + n, 10);
        if (!Store::HasKey("power" + n)) Store::SetInt("power" + n, 10);
    }
    for (int i = 0; i < 3; ++i) Store::SetInt("damua" + std::to_string(i), 1);
}

void FormFighter::OpenPlayer() {}
