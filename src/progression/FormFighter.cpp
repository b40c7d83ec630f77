#include "progression/FormFighter.h"

void FormFighter::SetSpace_buy() {}

void FormFighter::OpenPlayer() {}
