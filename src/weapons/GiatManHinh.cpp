#include "weapons/GiatManHinh.h"
