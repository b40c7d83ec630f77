#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "screens/FormBase.h"

// The tutorial overlays of the first levels: the fighter upgrade (power, level limit, back),
// the revive, next-level, start and replay buttons. Each step's key, once stored, keeps the
// step from showing again.
class FormFighter;

class TutorialUpgradeFighter1 : public platform::Behaviour<TutorialUpgradeFighter1, FormBase> {
public:
    // The fighter upgrade.
    platform::Ref<platform::GameObject> Power;
    platform::Ref<platform::GameObject> LimitLv;
    platform::Ref<platform::GameObject> BackPanel;
    platform::Ref<platform::GameObject> BackTutorial;
    platform::Ref<platform::GameObject> BtnPower;
    platform::Ref<platform::GameObject> BtnLimitlv;
    platform::Ref<platform::GameObject> PanelTutorialUpgradeFighter1;
    platform::Ref<platform::Transform> BTN_Power;
    platform::Ref<platform::Transform> BTN_Limit;
    // The hangar whose steps it points at; a step it would not take is never pointed at.
    platform::Ref<FormFighter> hangar;
    // The revive.
    platform::Ref<platform::GameObject> PanelTutorial_SaveMe;
    platform::Ref<platform::GameObject> SaveMeTutorial;
    platform::Ref<platform::Transform> SaveMeBtn;
    // The next level; the controller lets its pointer be pressed once the victory has paid.
    platform::Ref<platform::GameObject> PanelTutorial_NextLevel;
    platform::Ref<platform::Button> NextLevelTutorial;
    platform::Ref<platform::Transform> NextLevel;
    // The pre-level shop's start.
    platform::Ref<platform::GameObject> PanelTutorial_Start;
    platform::Ref<platform::GameObject> StartTutorial;
    platform::Ref<platform::Transform> StartBtn;
    // The replay, on the campaign, boss and endless defeat screens.
    platform::Ref<platform::GameObject> PanelTutorial_Replay;
    platform::Ref<platform::GameObject> ReplayTutorial;
    platform::Ref<platform::Transform> Replay;
    platform::Ref<platform::Transform> Replay2;
    platform::Ref<platform::Transform> Replay3;
    // Hidden whenever the fighter hangar opens.
    platform::Ref<platform::GameObject> Step1;

    static constexpr int kStartLevel = 10;
    static constexpr float kReplayDelay = 1.1f;

    void OpenUpgrade();
    void PowerFirst();
    void LimitFirst();
    void PressBackTutorial();
    // Hides the upgrade steps for this visit, storing nothing: a later visit shows them again.
    void StepAside();

    void TutorialSaveMeShow();
    void ReSpawByTutorial();
    void TutorialNextLevelShow();
    void NextLevel_();
    void TutorialStartShow();
    void Start_();
    void TutorialReplayShow();
    void Replay_();

private:
    // The step, power or level limit, is still to be shown and the hangar would take it now.
    bool Pointable(bool limit) const;
    void OnConpleteUpgradeTutorial(bool isNew);
    void BackAfterUpgradeShow();
    platform::Routine ReplayShow();
};
