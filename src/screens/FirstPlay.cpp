/*
 * Seeds four stored counters on creation; Begin then either runs rd on a later start or hides the
 * level menu and starts level 1 through a routine.
 */
#include "screens/FirstPlay.h"

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "screens/RandomSkeleton.h"

using namespace platform;

void FirstPlay::OnCreate() {
    for (const char* key : {"Q9", "Q10", "Q11", "Q12"}) {
        // Only absent keys are written, so a counter saved earlier, even a 0, survives.
        if (!Store::HasKey(key)) Store::SetInt(key, kSeedCounter);
    }
}

// "begindaily" is stored once the daily gift has been met: from then on this is a later run.
void FirstPlay::Begin() {
    if (Store::HasKey("begindaily")) {
        Log::Debug("First play: not the first run");
        if (rd) rd->Run();
        return;
    }
    if (menuLevel) menuLevel->SetActive(false);
    StartRoutine(BatDau());
    Log::Debug("First play: the first run starts campaign level 1");
}

Routine FirstPlay::BatDau() {
    Done_GameController* c = control ? control.get() : Done_GameController::Current;
    if (!c) {
        Log::Error("First play: no battle controller to start level 1");
        co_return;
    }
    c->luachontenman(1);
    // The lives are written a frame after the level start, replacing any value set in between.
    co_await NextFrame();
    c->mang = kFirstRunLives;
}

void FirstPlay::AutoSelect() {
    if (CAMPAIGN) CAMPAIGN->SetActive(true);
    if (menuLevel) menuLevel->SetActive(false);
}
