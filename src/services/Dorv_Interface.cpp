#include "services/Dorv_Interface.h"

void Dorv_Interface::OnCreate() {
    if (!Current) Current = this;
}

void Dorv_Interface::OnDestroy() {
    if (Current == this) Current = nullptr;
}
