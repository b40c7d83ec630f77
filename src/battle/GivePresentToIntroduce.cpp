#include "battle/GivePresentToIntroduce.h"

void GivePresentToIntroduce::OnCreate() {
    if (!Current) Current = this;
}

void GivePresentToIntroduce::OnDestroy() {
    if (Current == this) Current = nullptr;
}
