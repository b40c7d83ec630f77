#include "enemies/Type30.h"
