#include "enemies/Controler_Pile.h"
