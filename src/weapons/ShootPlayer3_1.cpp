#include "weapons/ShootPlayer3_1.h"

void ShootPlayer3_1::TurnOffFire() {}

void ShootPlayer3_1::congdan(int /*level*/) {}

void ShootPlayer3_1::pow() {}
