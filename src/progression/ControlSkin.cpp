#include "progression/ControlSkin.h"

void ControlSkin::OnCreate() {
    if (!controlSkin) controlSkin = this;
}

void ControlSkin::OnDestroy() {
    if (controlSkin == this) controlSkin = nullptr;
}
