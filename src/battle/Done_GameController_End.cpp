// The end of a level: home, replay, next level, the boss paths and the level's teardown.
#include "battle/Done_GameController.h"

// So far nothing is left behind to go home from or to recycle.
void Done_GameController::HomeBtn() {}
void Done_GameController::Disable_levelmap() {}
void Done_GameController::RecicleAfterSecond() {
    Disable_levelmap();
    Destroy_item_bullet();
}
