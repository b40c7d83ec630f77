#include "progression/watchtoEarnCoins.h"

void watchtoEarnCoins::OnCreate() {
    if (!Current) Current = this;
}

void watchtoEarnCoins::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void watchtoEarnCoins::ShowVerSionUpdate() {}
