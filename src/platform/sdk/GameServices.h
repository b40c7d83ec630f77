#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the game-services platform: sign-in as the local player, scores kept per
// leaderboard id in "game_services.json" of the data folder (higher is better), leaderboards
// shown in the log. Every answer reaches the game on the main thread.
class GameServices : public WorldModule {
public:
    enum class SignInStatus { Success, Canceled, NotAvailable, InternalError };
    enum class ScoreStart { TopScores, PlayerCentered };
    enum class Collection { Public, Social };
    enum class TimeSpan { Daily, Weekly, AllTime };

    struct Config {
        std::filesystem::path dataFolder;    // empty: scores live for this run only
        std::string playerName = "Desktop player";
        SignInStatus signInResult = SignInStatus::Success;
        bool submitFails = false;
        bool loadFails = false;
        double delay = 0.2;                  // real seconds until an answer
    };
    struct Entry {
        std::string player;
        int64_t score = 0;
        int rank = 0;  // from 1
    };
    struct ScoreLoad {
        bool valid = false;
        std::optional<Entry> own;
        std::vector<Entry> rows;
    };

    explicit GameServices(World& world) : WorldModule(world) {}
    void Configure(Config config);

    void Activate(bool debugLog);
    void Authenticate(std::function<void(SignInStatus)> callback);
    bool IsAuthenticated() const { return authenticated_; }

    void ReportScore(int64_t score, const std::string& leaderboard, std::function<void(bool)> callback);
    void ShowLeaderboardUI();
    void ShowLeaderboard(const std::string& leaderboard);
    void LoadScores(const std::string& leaderboard, ScoreStart start, int rowCount, Collection collection,
                    TimeSpan span, std::function<void(const ScoreLoad&)> callback);

    // The board as kept: best first, ranks filled in.
    std::vector<Entry> Board(const std::string& leaderboard);

private:
    std::filesystem::path File() const;
    void LoadFile();
    void SaveFile();
    void Later(std::function<void()> fn);

    Config config_;
    bool loaded_ = false;
    bool authenticated_ = false;
    bool debugLog_ = false;
    // Board id → (player, best score).
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, int64_t>>>> boards_;
};

}  // namespace platform
