#include "screens/FormDefeatBoss.h"
