#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class PopupPaper;

// The campaign defeat screen: the run score, its total and the level's high score.
class FormDefeat : public platform::Behaviour<FormDefeat, FormBase> {
public:
    platform::Ref<PopupPaper> language;
    platform::Ref<platform::Text> _endScoreText;
    platform::Ref<platform::Text> txtHighScore;
    platform::Ref<platform::Text> txtTotalTime;
    platform::Ref<platform::Text> total_defeat;
    platform::Ref<platform::Text> DF_Score_Title;
    platform::Ref<platform::Text> DF_High_Score_Title;
    platform::Ref<platform::Text> DF_Coin_title;
    platform::Ref<platform::Transform> TextWordRank;
    platform::Ref<platform::Transform> btnWorldRank;

    FormDefeat();

    void Open() override;
    void OnDeactivate() override;
    // The three captions.
    void UpdateDF_();

    void UpdateText(int score);
    void UpdateHighScore(int score);
    void UpdateTotalTime(int time);
    void Updatetotal_defeat(const std::string& text);
    // The victory screen's count-up, on `txtTotalTime`.
    void Add(int begin, int end, int step);
};
