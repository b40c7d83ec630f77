#include "screens/FormMenuHome.h"
