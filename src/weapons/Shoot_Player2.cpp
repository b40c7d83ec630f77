#include "weapons/Shoot_Player2.h"

void Shoot_Player2::TurnOffFire() {}

void Shoot_Player2::congdan(int /*level*/) {}

void Shoot_Player2::pow() {}
