#include "services/Dorv_Interface.h"

void Dorv_Interface::OnCreate() {
    if (!Current) Current = this;
}

void Dorv_Interface::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void Dorv_Interface::ShowInterstitialAd() { ++interstitialsAsked; }

void Dorv_Interface::EnablePush() {
    if (PushState) ++pushShown;
}
