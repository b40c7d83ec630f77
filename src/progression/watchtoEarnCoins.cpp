#include "progression/watchtoEarnCoins.h"

#include <string>

#include "platform/store/Store.h"

using namespace platform;

void watchtoEarnCoins::OnCreate() {
    if (!Current) Current = this;
}

// Until the launch reset refreshes the menus, the damage factors are stored here, once.
void watchtoEarnCoins::OnFirstFrame() { SetDamage(); }

void watchtoEarnCoins::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void watchtoEarnCoins::SetDamage() {
    for (size_t i = 0; i < hesodame.size(); ++i) Store::SetFloat("hesodame" + std::to_string(i), hesodame[i]);
}

void watchtoEarnCoins::ShowVerSionUpdate() {}
