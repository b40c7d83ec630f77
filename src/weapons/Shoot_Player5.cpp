#include "weapons/Shoot_Player5.h"

void Shoot_Player5::TurnOffFire() {}

void Shoot_Player5::congdan(int /*level*/) {}

void Shoot_Player5::pow() {}
