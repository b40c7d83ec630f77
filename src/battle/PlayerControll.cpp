#include "battle/PlayerControll.h"
