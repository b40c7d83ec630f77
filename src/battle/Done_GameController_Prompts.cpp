// After a level: the interstitial pacing, the rate prompt and the cross-promotion offer.
#include "battle/Done_GameController.h"

// So far the prompts show nothing.
void Done_GameController::ShowAds() {}
void Done_GameController::Show_Prioritize_rate_push_offer() {}
void Done_GameController::Rate() {}
