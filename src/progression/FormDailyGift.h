#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/FormBase.h"

namespace platform {
class Scrollbar;
}
class SetImageToDailyGIFT;
class UIcontroler;

// The 28-day login calendar. Once per calendar date by the reward clock it moves to the next
// day of the cycle, opens itself and starts the new-day reset; the player then claims the
// day's gift: on the first day of a cycle at once, on the others once or doubled by video 18.
class FormDailyGift : public platform::Behaviour<FormDailyGift, FormBase> {
public:
    static constexpr int kDays = 28;

    platform::Ref<UIcontroler> uIcontroler;
    std::vector<platform::Ref<platform::GameObject>> image_red;
    std::vector<platform::Ref<platform::GameObject>> image_dark;
    platform::Ref<platform::GameObject> AllDay;
    platform::Ref<platform::Scrollbar> barDailyGift;
    platform::Ref<platform::GameObject> claimDailyGift;
    platform::Ref<platform::GameObject> closeDailyGift;
    platform::Ref<platform::GameObject> noteDailyGift;
    platform::Ref<SetImageToDailyGIFT> ImageDailyGift;
    platform::Ref<platform::GameObject> PopUpX2DailyGift;
    // The popup's two reward slots: icon as child 0, amount text as child 1.
    std::array<platform::Ref<platform::GameObject>, 2> Child;
    std::vector<std::string> kk = std::vector<std::string>(2);
    std::vector<int> countGift = std::vector<int>(2);
    int levelReview = 0;
    bool isRepeat = false;
    float updateTimeRepeat = 0.0f;

    FormDailyGift() {
        isDelayClose = true;
        strBack = "default";
    }

    void OnFrame() override;

    // The day check.
    void Set_gold_daily();
    void CheckReceivedDailyGift();
    void Nhapnhay(int a);
    void ShowReceived(int a);
    // The claim button.
    void BeforeDisableDaily();
    // The popup's take-once button.
    void DisableX1();
    // The reward of video 18: today's gift doubled.
    void DisableX2();
    void Disable_Daily(bool isX2);
    void Congtien_congitem(int a, bool isX2);

private:
    platform::Routine turn();
    void CollectMarkers();
    void NewDay(const std::string& today, bool first);
    // Today's record, checked: its rewards as keys and amounts; false (logged) when it has none
    // or a value does not read.
    bool DayRewards(int a, std::vector<std::string>& keys, std::vector<int>& amounts) const;
    int Day() const;
};
