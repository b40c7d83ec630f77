#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One day of the login calendar: up to two rewards, keys as the reward popup names them and
// amounts as decimal text. An empty key is no reward.
struct ThongSoMoiNgay {
    std::string day;
    std::string loaianh1;
    std::string soluong1;
    std::string loaianh2;
    std::string soluong2;
};

// Builds the calendar's 28 day slots from the day records: numbers, icons and amounts.
// Slot children: 0 red marker, 1 day number (text as child 0), 2 rewards (child 0 holds the
// first icon as child 1, child 1 the first amount text as child 0, child 2 the second icon as
// child 1, child 3 the second amount text as child 0), 3 dark overlay.
class SetImageToDailyGIFT : public platform::Behaviour<SetImageToDailyGIFT> {
public:
    static constexpr int kDays = 28;

    platform::Ref<platform::GameObject> AllDay;
    std::string gold = "Reward_gold";
    std::string gem = "Reward_gem";
    std::string nomarlBox = "Reward_NormalBox";
    std::string CountEpicBox = "Reward_EpicBox";
    std::array<std::string, 11> Present;
    std::string skin2 = "Reward_skin2";
    std::string skin4 = "Reward_skin4";
    std::string skin6 = "Reward_skin6";
    std::string font;
    std::vector<ThongSoMoiNgay> moingay = std::vector<ThongSoMoiNgay>(kDays);
    std::vector<platform::Ref<platform::Text>> nameDay1, text1, text2;
    std::vector<platform::Ref<platform::Image>> image1, image2;

    void OnCreate() override;
    void Build();

    // The record of day index `a`, or null outside the calendar.
    const ThongSoMoiNgay* Record(int a) const;

private:
    void Dress(platform::Image* icon, const std::string& key) const;
    bool built_ = false;
};
