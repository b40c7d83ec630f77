#include "progression/FormFighter.h"
