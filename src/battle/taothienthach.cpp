#include "battle/taothienthach.h"
