#include "progression/SuperAds.h"

void SuperAds::OnCreate() {
    curent = this;
}

void SuperAds::OnDestroy() {
    if (curent == this) curent = nullptr;
}

void SuperAds::WatchAds() {
    ++watched;
}
