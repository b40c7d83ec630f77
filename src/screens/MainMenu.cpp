/*
 * Sets up the title screen on creation, showing the scenery and writing the stored best score, and
 * passes a quit request to the world.
 */
#include "screens/MainMenu.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"

using namespace platform;

void MainMenu::OnCreate() {
    if (!toancanh) {
        Log::Error("MainMenu on \"", gameObject().name(), "\": no scenery");
        // Without scenery the set-up ends here, so the score label is not written either.
        return;
    }
    toancanh->SetActive(true);
    Unload = toancanh->GetComponent<Animator>();
    if (Unload) Unload->SetBool("haha", false);
    if (diemcao) diemcao->SetText(std::to_string(Store::GetInt("highscore")));
}

void MainMenu::Quit() { world().RequestQuit(); }
