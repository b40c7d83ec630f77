#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class PopupPaper;

// The battle display: texts written by the battle controller and the shop, the pause button
// and the two item buttons.
class FormParameterCampaign : public platform::Behaviour<FormParameterCampaign, FormBase> {
public:
    platform::Ref<platform::Text> txtLevel_title;
    platform::Ref<platform::Text> txtLevel_titleBoss;
    platform::Ref<platform::Text> txtModeBoss;
    platform::Ref<platform::Text> CombatPower;
    platform::Ref<platform::Text> Difficulty_InGame;
    platform::Ref<platform::Text> txtPower;
    platform::Ref<platform::Text> time;
    platform::Ref<platform::Text> txtLife;
    platform::Ref<platform::Text> _scoreText;
    platform::Ref<platform::Text> txtCoinBonus;
    platform::Ref<platform::Text> txtWave;  // written by the wave spawners
    platform::Ref<platform::GameObject> newKhien;
    platform::Ref<platform::GameObject> newTenlua;
    // The display's layouts of the campaign-like modes and of the boss modes.
    platform::Ref<platform::GameObject> gridCampaign;
    platform::Ref<platform::GameObject> gridBoss;

    platform::Ref<PopupPaper> language;

    void UpdatetxtLevel_title(const std::string& text);
    void UpdatetxtLevel_titleBoss(const std::string& text);
    void SetModeBoss(const std::string& text);
    void UpdateCombatPower(const std::string& text);
    void UpdateDifficulty_InGame(const std::string& text);
    void UpdatePower(const std::string& text);
    void UpdateTime(const std::string& text);
    void UpdateLife(int lives);
    // The text table's score word followed by the number grouped in thousands.
    void UpdateScore(int score);
    void UpdateCoinBonus(int coins);

    // Both layouts hidden; the battle controller shows the one of the mode.
    void Open() override;
    void Close() override;
    // The pause button.
    void Pause();
};
