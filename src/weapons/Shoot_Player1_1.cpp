#include "weapons/Shoot_Player1_1.h"

void Shoot_Player1_1::TurnOffFire() {}

void Shoot_Player1_1::congdan(int /*level*/) {}

void Shoot_Player1_1::pow() {}
