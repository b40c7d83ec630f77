#include "enemies/rhombus.h"
