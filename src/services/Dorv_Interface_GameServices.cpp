/*
 * Signs the player in, reports the three stored scores and shows the world rank of the chosen
 * mode. An authenticated `SignInGPS` and `OnPlayerConnected` both go through `SubmitScore`, which
 * ends by calling `ShowRank`. The rank arrives later in a callback, and `rankBoard_` decides
 * whether that answer is still wanted. A missing driver gives a warning and its step is skipped.
 */
#include <string>

#include "foundation/PopupPaper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/GameServices.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "services/Dorv_Interface.h"
#include "services/GooglePlayServices.h"

using namespace platform;

namespace {

bool Authenticated() { return World::Current().Module<GameServices>().IsAuthenticated(); }

// May return null after the warning, so callers test the result.
GooglePlayServices* Driver() {
    if (!GooglePlayServices::current) Log::Warning("Dorv_Interface: no game-services driver in the scene");
    return GooglePlayServices::current;
}

// A text on the holder itself is preferred to one on its children. A null holder or a missing text
// is passed over silently, so scenes may leave these fields unset.
void Write(GameObject* holder, const std::string& text) {
    if (!holder) return;
    Text* label = holder->GetComponent<Text>();
    if (!label) label = holder->GetComponentInChildren<Text>(true);
    if (label) label->SetText(text);
}

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

std::string Dorv_Interface::CalculatingText() const { return language ? language->Calculating : "Calculating"; }

// Without a session this only asks for sign-in and remembers the panel; no score is sent. With
// one, the scores go out before the leaderboard is opened.
void Dorv_Interface::SignInGPS(const std::string& _panel) {
    GooglePlayServices* driver = Driver();
    if (!Authenticated()) {
        if (driver) driver->SignInGPS();
        Log::Info("sign in 2");
        panel = _panel;
        return;
    }
    SubmitScore();
    if (_panel == "default") {
        if (driver) driver->SignInGPS();
        Hide(SignInBtn.get());
        Write(WorldRankText.get(), CalculatingText());
    }
    if (_panel == "leaderboard" && driver) driver->ShowLeaderboardUI();
    Log::Info("Sign In 1");
    panel = _panel;
}

void Dorv_Interface::SignInLeaderboard() {
    if (GooglePlayServices* driver = Driver()) driver->SignInGPS();
}

void Dorv_Interface::ShowLeaderboard() {
    if (GooglePlayServices* driver = Driver()) driver->ShowLeaderboardUI();
}

void Dorv_Interface::OnPlayerConnected() {
    if (!Authenticated()) return;
    // `OnFirstFrame` reads this mark on later launches to sign in unasked. The session test above
    // keeps a failed connection from setting it.
    Store::SetInt("signInGPS", 1);
    SubmitScore();
}

// The rank is requested last, after the three scores have been handed to the driver.
void Dorv_Interface::SubmitScore() {
    if (!Authenticated()) return;
    GooglePlayServices* driver = Driver();
    if (!driver) return;
    driver->SubmitScore(static_cast<int64_t>(Store::GetInt("totalscore")), leaderboardCampaign);
    driver->SubmitScore(static_cast<int64_t>(Store::GetInt("totalstar")), leaderboardBoss);
    driver->SubmitScore(static_cast<int64_t>(Store::GetInt("highscore200")), leaderboardEndless);
    ShowRank();
}

// The text is written when the chosen board's own load returns: the driver keeps one rank for
// all boards, so reading it at the call would show whichever board answered last.
void Dorv_Interface::ShowRank() {
    if (!Authenticated()) return;
    std::string board;
    GameObject* target = nullptr;
    GameObject* others[2] = {nullptr, nullptr};
    if (showRankMode == "Campaign") {
        board = leaderboardCampaign;
        target = WorldRankText.get();
        others[0] = WorldRankBossText.get();
        others[1] = WorldRankEndlessText.get();
    } else if (showRankMode == "Boss") {
        board = leaderboardBoss;
        target = WorldRankBossText.get();
        others[0] = WorldRankText.get();
        others[1] = WorldRankEndlessText.get();
    } else if (showRankMode == "Endless") {
        board = leaderboardEndless;
        target = WorldRankEndlessText.get();
        others[0] = WorldRankText.get();
        others[1] = WorldRankBossText.get();
    } else {
        // An unknown mode asks for no rank and leaves the three texts as they are.
        Hide(SignInBtn.get());
        return;
    }
    GooglePlayServices* driver = Driver();
    if (!driver) return;
    // Set before the request, because the callback compares its own board with this field.
    rankBoard_ = board;
    // A rank already shown for this board stays until the new one arrives.
    if (rankShownFor_ != board) {
        // Refreshing the campaign board while it shows rank 12 keeps the 12 on screen; switching
        // to the boss board comes here and shows the placeholder.
        rankShownFor_.clear();
        Write(target, CalculatingText());
    }
    for (GameObject* other : others) Write(other, "");
    Hide(SignInBtn.get());
    // Held as a `Ref` because the text object may be destroyed before the answer comes.
    Ref<GameObject> text = target;
    // If campaign is asked for and then boss, `rankBoard_` holds the boss board, so the campaign
    // answer is dropped whenever it arrives.
    driver->RetrieveInfor(board, [self = Ref<Dorv_Interface>(this), board, text](bool valid, int r) {
        // Another board's late answer leaves the shown rank alone.
        if (!self || !valid || self->rankBoard_ != board) return;
        self->Rank = r;
        // A rank of 0 or less is shown as the placeholder, and the shown board is cleared with it,
        // so the next `ShowRank` starts from the placeholder again.
        Write(text.get(), r > 0 ? std::to_string(r) : self->CalculatingText());
        self->rankShownFor_ = r > 0 ? board : std::string();
    });
}
