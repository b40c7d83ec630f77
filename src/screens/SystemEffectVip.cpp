#include "screens/SystemEffectVip.h"

void SystemEffectVip::IDLE_ALL() { playing = -1; }

void SystemEffectVip::ShowEffectVip(int type) { playing = type; }
