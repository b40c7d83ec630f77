/*
 * Passes sign-in, score submission, leaderboard screens and rank loads to the game-services
 * module, and turns its answers into state on this component and calls to the facade. Answers come
 * back through callbacks that hold a Ref to the component and test it first, so one that arrives
 * after the component is gone is dropped. A successful sign-in or submission goes on to
 * Dorv_Interface when one exists.
 */
#include "services/GooglePlayServices.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "services/Dorv_Interface.h"

using namespace platform;

void GooglePlayServices::OnCreate() { current = this; }

void GooglePlayServices::OnDestroy() {
    // Another instance may have taken `current` over in its own OnCreate; clearing it without the
    // test would drop that one.
    if (current == this) current = nullptr;
}

void GooglePlayServices::OnFirstFrame() { world().Module<GameServices>().Activate(true); }

bool GooglePlayServices::IsAuthenticated() const { return world().Module<GameServices>().IsAuthenticated(); }

void GooglePlayServices::SignInGPS() { ConnectGPS(); }

void GooglePlayServices::ConnectGPS() {
    world().Module<GameServices>().Authenticate([self = Ref<GooglePlayServices>(this)](GameServices::SignInStatus s) {
        if (self) self->OnSignInResult(s);
    });
}

void GooglePlayServices::OnSignInResult(GameServices::SignInStatus status) {
    if (status == GameServices::SignInStatus::Success) {
        OnGpsConnected();
        return;
    }
    isConnected = false;
    Log::Info("connect failed");
}

void GooglePlayServices::OnGpsConnected() {
    // The facade is told before isConnected turns true, so code it runs from this call still reads
    // the old value.
    if (Dorv_Interface* facade = Dorv_Interface::Current) facade->OnPlayerConnected();
    isConnected = true;
    Log::Info("connect success");
}

void GooglePlayServices::OnGpsConnectFail() {
    isConnected = false;
    Log::Info("connect failed");
}

void GooglePlayServices::SubmitScore(int64_t score, const std::string& leaderBoardId) {
    world().Module<GameServices>().ReportScore(score, leaderBoardId, [self = Ref<GooglePlayServices>(this)](bool ok) {
        if (!self) return;
        if (ok)
            self->OnSubmitScoreSuccess();
        else
            Log::Info("Submit Score Failed");
    });
}

void GooglePlayServices::OnSubmitScoreSuccess() {
    if (Dorv_Interface* facade = Dorv_Interface::Current) facade->ShowRank();
    Log::Info("Submit score Success");
}

void GooglePlayServices::OnSubmitScoreFailed() { Log::Info("Submit Score Failed"); }

void GooglePlayServices::ShowLeaderboardUI() { world().Module<GameServices>().ShowLeaderboardUI(); }

void GooglePlayServices::ShowLeaderboard(const std::string& leaderboardID) {
    world().Module<GameServices>().ShowLeaderboard(leaderboardID);
}

void GooglePlayServices::RetrieveInfor(const std::string& idLeaderboard, std::function<void(bool, int)> loaded) {
    world().Module<GameServices>().LoadScores(
        idLeaderboard, GameServices::ScoreStart::PlayerCentered, 100, GameServices::Collection::Public,
        GameServices::TimeSpan::AllTime,
        [self = Ref<GooglePlayServices>(this), loaded = std::move(loaded)](const GameServices::ScoreLoad& load) {
            // With the component gone `loaded` is not called at all, so a caller must not depend
            // on hearing back.
            if (!self) return;
            if (!load.valid) {
                if (loaded) loaded(false, 0);
                return;
            }
            // A valid answer without an own entry stores rank 0 and still reports true; an invalid
            // one leaves the previous Rank in place.
            self->Rank = load.own ? load.own->rank : 0;
            Log::Info("Rank: ", self->Rank);
            if (loaded) loaded(true, self->Rank);
        });
}
