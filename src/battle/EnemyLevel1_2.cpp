#include "battle/EnemyLevel1_2.h"
