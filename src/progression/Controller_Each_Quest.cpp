#include "progression/Controller_Each_Quest.h"

void Controller_Each_Quest::SetProgress() {}
