#include "screens/TutorialUpgradeFighter1.h"

#include "battle/Done_GameController.h"
#include "platform/store/Store.h"
#include "platform/ui/Canvas.h"
#include "progression/FormFighter.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Screens just shown are laid out at the next frame; the pointer must not be moved by that
// afterwards, nor read a button where it stood before.
void LayOut(Transform& t) {
    for (Transform* p = &t; p; p = p->parent()) {
        Canvas* canvas = p->gameObject().GetComponent<Canvas>();
        if (canvas && canvas->isRootCanvas()) canvas->UpdateLayout();
    }
}

// A pointer goes where the real button stands.
void PlaceAt(GameObject* pointer, const Ref<Transform>& at) {
    if (!pointer || !at) return;
    LayOut(*at);
    LayOut(pointer->transform());
    pointer->transform().SetPosition(at->position());
}

void Done(const char* key) { Store::SetInt(key, 1); }

}  // namespace

void TutorialUpgradeFighter1::OpenUpgrade() {
    if (Store::HasKey("BackTutorial") || Store::GetInt("limitlv0") != kStartLevel) {
        PressBackTutorial();
        return;
    }
    // The dim takes every tap but the pointer's: a step the map or the purse still locks would
    // hold the player in the hangar. The tutorial waits for a visit where its step is open.
    if (!Pointable(Store::GetInt("power0") != kStartLevel)) {
        StepAside();
        return;
    }
    Show(PanelTutorialUpgradeFighter1, true);
    PlaceAt(BtnLimitlv.get(), BTN_Limit);
    PlaceAt(BtnPower.get(), BTN_Power);
    OnConpleteUpgradeTutorial(false);
}

bool TutorialUpgradeFighter1::Pointable(bool limit) const {
    if (Store::GetInt(limit ? "limitlv0" : "power0") != kStartLevel) return false;
    const FormFighter* f = hangar.get();
    return f && f->StepOpen(f->showing_player, limit);
}

void TutorialUpgradeFighter1::StepAside() {
    Show(Power, false);
    Show(LimitLv, false);
    Show(PanelTutorialUpgradeFighter1, false);
}

void TutorialUpgradeFighter1::OnConpleteUpgradeTutorial(bool isNew) {
    if (Store::GetInt("power0") == kStartLevel) {
        if (Pointable(false)) Show(Power, true);
        else StepAside();
    } else if (Store::GetInt("limitlv0") == kStartLevel) {
        // The level limit opens later than power: until then the next visit takes it up.
        if (Pointable(true)) Show(LimitLv, true);
        else StepAside();
    } else if (isNew) {
        if (Store::HasKey("BackTutorial")) PressBackTutorial();
        else BackAfterUpgradeShow();
    }
}

void TutorialUpgradeFighter1::PowerFirst() {
    Show(Power, false);
    Done("TutorialUpgradeFighter1_Power");
    Done("TutorialUpgrade");
    OnConpleteUpgradeTutorial(true);
}

void TutorialUpgradeFighter1::LimitFirst() {
    Show(LimitLv, false);
    Done("TutorialUpgradeFighter1_Limit");
    OnConpleteUpgradeTutorial(true);
}

void TutorialUpgradeFighter1::BackAfterUpgradeShow() {
    if (Store::HasKey("BackTutorial")) return;
    Show(BackPanel, true);
    Show(BackTutorial, true);
}

void TutorialUpgradeFighter1::PressBackTutorial() {
    Done("BackTutorial");
    Show(BackPanel, false);
    Show(PanelTutorialUpgradeFighter1, false);
}

void TutorialUpgradeFighter1::TutorialSaveMeShow() {
    Show(PanelTutorial_SaveMe, true);
    PlaceAt(SaveMeTutorial.get(), SaveMeBtn);
}

void TutorialUpgradeFighter1::ReSpawByTutorial() {
    Done("TutorialSaveMe");
    Show(PanelTutorial_SaveMe, false);
}

void TutorialUpgradeFighter1::TutorialNextLevelShow() {
    Show(PanelTutorial_NextLevel, true);
    PlaceAt(NextLevelTutorial ? &NextLevelTutorial->gameObject() : nullptr, NextLevel);
}

void TutorialUpgradeFighter1::NextLevel_() {
    Done("TutorialNextLevel");
    Show(PanelTutorial_NextLevel, false);
}

void TutorialUpgradeFighter1::TutorialStartShow() {
    Show(PanelTutorial_Start, true);
    PlaceAt(StartTutorial.get(), StartBtn);
}

void TutorialUpgradeFighter1::Start_() {
    Done("TutorialStart");
    Show(PanelTutorial_Start, false);
}

void TutorialUpgradeFighter1::TutorialReplayShow() {
    Show(PanelTutorial_Replay, true);
    StartRoutine(ReplayShow());
}

void TutorialUpgradeFighter1::Replay_() {
    Done("TutorialReplay");
    Show(PanelTutorial_Replay, false);
}

// The defeat screen's buttons settle first; until then the pointer stays where it was.
Routine TutorialUpgradeFighter1::ReplayShow() {
    co_await Seconds(kReplayDelay);
    const Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    const TypePlay mode = c ? c->typePlay : TypePlay::campaign;
    const Ref<Transform>& at = mode == TypePlay::boss ? Replay2 : mode == TypePlay::endless ? Replay3 : Replay;
    PlaceAt(ReplayTutorial.get(), at);
}
