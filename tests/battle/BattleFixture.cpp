/*
 * Builds the battle scene in a test world and gives the tests shortcuts into a fight, the
 * analytics and the game services. The constructor steps once, so the scene's first frame has run
 * before a test touches the controller. The waiting helpers step the world a limited number of
 * times and return without an error if the awaited state does not come, so the test's own checks
 * have to show it.
 */
#include "BattleFixture.h"

#include "battle/PlayerControll.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/GameServices.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"
#include "screens/FormParameterCampaign.h"
#include "services/Sdk_Analytics.h"

using namespace platform;

namespace testing_support {

BattleFixture::BattleFixture(uint64_t seed) : w(seed) {
    c = &scene::BattleScene::Build(w.world());
    w.Step();
}

std::string BattleFixture::PowerText() const { return c->formParameterCampaign->txtPower->text(); }

void BattleFixture::StartFight(int fighter, int dan) {
    // Only absent limits are filled in, so a test can store its own limit for a fighter before the
    // call.
    for (int f = 0; f < Done_GameController::kFighters; ++f)
        if (!Store::HasKey("limitlv" + std::to_string(f))) Store::SetInt("limitlv" + std::to_string(f), 10);
    c->ShowImagePlayer(fighter);
    // The tests place the ship themselves; the steering would clamp it into its box.
    c->playerControll->SetEnabled(false);
    c->player->SetActive(true);
    // The fight state is written straight into the controller, so no start sequence has to be
    // played through first.
    c->playerdied = false;
    c->Game_state = true;
    c->mang = 2;
    c->dan = dan;
}

void BattleFixture::WaitForAnalytics() {
    for (int i = 0; i < 120 && !(Sdk_Analytics::current && Sdk_Analytics::current->isInit_analytics()); ++i) w.Step();
}

std::pair<std::string, int> BattleFixture::LastAnalyticsEvent() {
    const auto sent = w.world().Module<Analytics>().sent();
    // With nothing sent the result is an empty name and 0, not the -1 that stands for an event
    // without the number.
    if (sent.empty()) return {};
    // A parameter called number that holds another type than a 64-bit integer is passed over and
    // also ends in -1.
    for (const Analytics::Param& p : sent.back().params)
        if (p.name == "number" && std::holds_alternative<int64_t>(p.value))
            return {sent.back().name, static_cast<int>(std::get<int64_t>(p.value))};
    return {sent.back().name, -1};
}

void BattleFixture::SignInGameServices() {
    GameServices& services = w->Module<GameServices>();
    GameServices::Config config;
    // With no delay the sign-in needs only a few steps, which the loop below limits to 10.
    config.delay = 0.0;
    services.Configure(config);
    services.Authenticate({});
    for (int i = 0; i < 10 && !services.IsAuthenticated(); ++i) w.Step();
}

std::vector<long long> BattleFixture::BoardScores() {
    std::vector<long long> scores;
    for (const char* board : {"leaderboard_campaign", "leaderboard_boss", "leaderboard_endless"}) {
        long long best = -1;
        for (const auto& e : w->Module<GameServices>().Board(Settings::GetString(board))) best = e.score;
        scores.push_back(best);
    }
    return scores;
}

int BattleFixture::Submissions() const { return w.LogCount("GameServices: score "); }

}  // namespace testing_support
