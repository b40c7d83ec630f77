#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Done_GameController;

// The offer scheduler: after a defeat an offer popup paced by the defeats counted in
// "countDie", after a victory the donation popups paced by "CountVictoryDonate". The popups
// only lead to other screens; nothing is sold here.
class CheckOffer : public platform::Behaviour<CheckOffer> {
public:
    // An offer popup, first shown at the defeat that brings "countDie" to `countDie`.
    struct Offer {
        platform::Ref<platform::GameObject> popup;
        int countDie = 0;
    };

    std::vector<Offer> offers;
    // The chance (0..1) that a defeat with no new offer shows again one already passed.
    float chanceRepeat = 0.0f;
    // The donation popups in order; "currentDonate" is the one offered now.
    std::vector<platform::Ref<platform::GameObject>> donates;
    // A donation popup at every this many counted victories.
    int everyVictoryDonate = 3;
    // The home screen's donation button.
    platform::Ref<platform::GameObject> btnDonate;
    platform::Ref<Done_GameController> controller;

    // Checks asked for, as the battle's tests read them.
    int defeatChecks = 0;
    int victoryChecks = 0;
    int donateButtonChecks = 0;

    // After a defeat: one frame later, the first offer whose threshold is reached and that
    // never showed; else, at `chanceRepeat`, one already passed.
    void TrungGian1();
    // After a victory: one frame later, the donation popup at "currentDonate" when the
    // counted victories reach the next multiple of `everyVictoryDonate`.
    void CallDonate();
    // The home screen's donation button: shown once a donation popup has shown and while one
    // is left.
    void ShowBtnDonate_Menu();
    // The donation button on the home screen: the popup at "currentDonate".
    void OpenDonate();
    // The donation popup's offer was taken: the next popup is offered from now on.
    void TakeDonate();
    // A popup's close: false, and nothing happens, while the level's end still holds the input.
    bool Dismiss(platform::GameObject& popup);
    // A popup's way on: as `Dismiss`, and a finished level is left for home first.
    bool Leave(platform::GameObject& popup);

    // The stored flag of offer `i` having shown.
    static std::string ShownKey(int i);
    // "currentDonate", a damaged value read as 0.
    static int CurrentDonate();

    // A popup that came with a level's end goes once the level is left.
    void OnFrame() override;

private:
    platform::Routine DefeatNextFrame();
    platform::Routine VictoryNextFrame();
    void ShowOffer();
    void ShowDonate();
    bool AnyShown() const;
    void Show(platform::GameObject& popup);
    Done_GameController* Controller() const;
    bool shownAtEnd_ = false;
};
