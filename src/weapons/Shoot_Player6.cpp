#include "weapons/Shoot_Player6.h"

void Shoot_Player6::TurnOffFire() {}

void Shoot_Player6::congdan(int /*level*/) {}

void Shoot_Player6::pow() {}
