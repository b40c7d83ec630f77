#include "screens/FormInGame.h"
