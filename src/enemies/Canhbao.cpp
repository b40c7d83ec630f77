#include "enemies/Canhbao.h"
