#include "enemies/Infomation_Indifferent.h"
