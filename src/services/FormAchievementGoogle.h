#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "screens/FormBase.h"

// The world-rank overlay: the three rank texts, the sign-in button for the rank and the
// leaderboard button, moved to a result screen's anchors and parked out of sight when closed.
class FormAchievementGoogle : public platform::Behaviour<FormAchievementGoogle, FormBase> {
  public:
    platform::Ref<platform::Transform> RankText;
    platform::Ref<platform::Transform> RankText1;
    platform::Ref<platform::Transform> RankText2;
    platform::Ref<platform::Transform> SignInRank;
    platform::Ref<platform::Transform> LeaderboardGPS;

    void Open() override;
    void Close() override;
    // Moves the sign-in button and the rank texts to the anchor's world position.
    void SetPositionText(platform::Transform& anchor);
    // Moves the leaderboard button to the anchor's world position.
    void SetBtnPosition(platform::Transform& anchor);
    // The same after `time` seconds of game time, at the anchor's position then.
    void SetPositionText(platform::Transform& anchor, float time);
    void SetBtnPosition(platform::Transform& anchor, float time);

  private:
    platform::Routine Delay1(platform::Ref<platform::Transform> anchor, float time);
    platform::Routine Delay2(platform::Ref<platform::Transform> anchor, float time);
};
