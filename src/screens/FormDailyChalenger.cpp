#include "screens/FormDailyChalenger.h"
