#include "weapons/Shoot_Player3.h"

void Shoot_Player3::TurnOffFire() {}

void Shoot_Player3::congdan(int /*level*/) {}

void Shoot_Player3::pow() {}
