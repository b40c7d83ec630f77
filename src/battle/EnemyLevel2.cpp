#include "battle/EnemyLevel2.h"
