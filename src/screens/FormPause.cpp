#include "screens/FormPause.h"

#include "battle/Done_GameController.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"

using namespace platform;

void FormPause::Pause() {
    Done_GameController* controller = Done_GameController::Current;
    if (!controller || !controller->player || !controller->player->activeInHierarchy()) return;
    if (Store::GetInt("level_name") <= 0) return;
    Open();
    isPause = true;
    Time::SetScale(0.0f);
}

void FormPause::Resume() {
    isPause = false;
    Time::SetScale(1.0f);
    if (SoundAndMusicController* sounds = SoundAndMusicController::Instance()) sounds->Sound_muscic_nomal();
    Close();
}
