#include "weapons/Shoot_Player7.h"

void Shoot_Player7::TurnOffFire() {}

void Shoot_Player7::congdan(int /*level*/) {}

void Shoot_Player7::pow() {}
