#include "screens/FormRate5Star.h"
