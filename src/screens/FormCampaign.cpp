#include "screens/FormCampaign.h"
