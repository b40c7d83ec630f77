#include "screens/UIcontroler.h"
