#include "battle/SetupColorToEnemy.h"
