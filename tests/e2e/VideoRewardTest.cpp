/*
 * Shows rewarded videos through the service facade in the built main scene and checks what they
 * leave in the store, the coin bar, the analytics and the log. A scene helper either scripts the
 * ad unit to close by itself or leaves it as a panel that must be closed by touch. Each showing
 * first waits for a loaded video, then steps the world past its end before the results are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdPanel.h"
#include "platform/sdk/Analytics.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "scene/SceneBuilder.h"
#include "screens/FormTilleCoinAndGem.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The authored scene, with the rewarded unit scripted or left to a person.
struct VideoScene {
    TestWorld w;
    explicit VideoScene(bool scripted) {
        if (scripted) {
            AdScript script;
            script.loadSeconds = 0.1;
            script.closeAfter = 0.5;
            w->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_rewarded"), script);
        }
        w->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        w->LoadScene(scene::kMainScene);
    }
    Dorv_Interface& facade() const { return *Dorv_Interface::Current; }
    // The condition is tested before each step, so one already met costs no frame, and once more
    // at the end, so one met on the last step still counts. It is a plain function pointer, which
    // is why Ready is static and reaches the service through Current.
    bool StepUntil(bool (*done)(), int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) w.Step();
        return done();
    }
    static bool Ready() { return Dorv_Ad::Current && Dorv_Ad::Current->RewardedReady(); }
    void ExpectNoServiceComplaint() {
        for (const auto& line : w.log()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            // An error fails whoever logged it; a warning fails only when its text names the ad
            // and interface services, so other parts may warn.
            if (line.level == LogLevel::Warning) {
                EXPECT_EQ(line.text.find("Dorv_"), std::string::npos) << line.text;
                EXPECT_EQ(line.text.find("AppOpenAdManager"), std::string::npos) << line.text;
            }
        }
    }
};

}  // namespace

// Every reward id goes through a real video of the stand-in and lands on a component of the scene.
TEST(VideoReward, EveryRewardIdOfTheSceneIsGrantedAfterItsVideo) {
    VideoScene s(true);
    for (int id = 0; id <= 21; ++id) {
        ASSERT_TRUE(s.StepUntil(&VideoScene::Ready)) << "video " << id << " never loaded";
        const int views = Store::GetInt("ShowRVCount");
        s.facade().ShowVideoAd(id, s.facade().RewardCallback());
        // Checked before the world steps again: the view is counted when the video is shown, not
        // when it pays.
        EXPECT_EQ(Store::GetInt("ShowRVCount"), views + 1) << id;
        s.w.StepSeconds(1.0);
        EXPECT_FALSE(s.w->Module<AdMediation>().showing()) << id;
    }
    s.ExpectNoServiceComplaint();
}

// Reward 3 pays 200 coins: 50 + 200 = 250. The 50 is written straight to the store after the scene
// has loaded, so the bar can read 250 only if the reward refreshes it.
TEST(VideoReward, AShopCoinVideoCreditsTheCoinsAndTheQuestAndRefreshesTheBar) {
    VideoScene s(true);
    ASSERT_TRUE(s.StepUntil(&VideoScene::Ready));
    Store::SetInt("gold", 50);
    s.facade().ShowVideoAd(3, s.facade().RewardCallback());
    s.w.StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt("gold"), 250);
    EXPECT_EQ(Store::GetInt("Q112"), 1);
    EXPECT_EQ(Done_GameController::Current->formCoinGem->coin->text(), "250");
    const auto names = s.w->Module<Analytics>().sentNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Reward_ShopCoins"), names.end());
    s.ExpectNoServiceComplaint();
}

// On a desktop the video is a panel: a person waits for the countdown and closes it.
TEST(VideoReward, ADesktopPlayerWatchesToTheEndAndClosesThePanel) {
    VideoScene s(false);
    ASSERT_TRUE(s.StepUntil(&VideoScene::Ready));
    Store::SetInt("gold", 0);
    s.facade().ShowVideoAd(3, s.facade().RewardCallback());
    s.w.StepSeconds(1.0);
    ASSERT_TRUE(s.w->Module<AdMediation>().showing());
    s.w.StepSeconds(5.0);
    const Rect close = AdPanel::CloseButton();
    s.w.TouchDown({close.x + close.width / 2, close.y + close.height / 2});
    // One frame runs between press and release, so the panel sees the finger down before it goes
    // up.
    s.w.Step();
    s.w.TouchUp();
    s.w.StepSeconds(0.5);
    EXPECT_FALSE(s.w->Module<AdMediation>().showing());
    EXPECT_EQ(Store::GetInt("gold"), 200);
    s.ExpectNoServiceComplaint();
}
