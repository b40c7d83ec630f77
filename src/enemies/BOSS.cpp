#include "enemies/BOSS.h"
