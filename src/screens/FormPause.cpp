/*
 * Stops and restarts the game clock together with the sound, and keeps the shared isPause flag in
 * step with them. Pause refuses unless a ship is active and "level_name" is above 0. Resume undoes
 * the stop, while HomeBtn hands the exit to the battle controller.
 */
#include "screens/FormPause.h"

#include "battle/Done_GameController.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

Done_GameController* Controller(const Ref<Done_GameController>& own) {
    return own ? own.get() : Done_GameController::Current;
}

}  // namespace

void FormPause::Pause() {
    Done_GameController* c = Controller(controller);
    if (!c || !c->player || !c->player->activeInHierarchy()) return;
    if (Store::GetInt("level_name") <= 0) return;
    // The click goes first, because the sounds are silenced a few lines down.
    c->PlaySound(c->click);
    Open();
    isPause = true;
    Time::SetScale(0.0f);
    if (SoundAndMusicController* sounds = SoundAndMusicController::Instance()) sounds->TatNhacVaAm();
}

void FormPause::Resume() {
    Done_GameController* c = Controller(controller);
    if (c) c->PlaySound(c->click);
    // The shop relies on the same stopped clock, so isPause, time scale and sound are restored
    // only when it is not active.
    const bool shopOpen = c && c->shopInGame && c->shopInGame->activeInHierarchy();
    if (!shopOpen) {
        isPause = false;
        Time::SetScale(1.0f);
        if (SoundAndMusicController* sounds = SoundAndMusicController::Instance()) sounds->Sound_muscic_nomal();
    }
    Close();
}

void FormPause::HomeBtn() {
    Done_GameController* c = Controller(controller);
    if (c) {
        c->PlaySound(c->click);
        c->HomeBtn();
    }
    Close();
}
