#include "screens/FormBoss.h"
