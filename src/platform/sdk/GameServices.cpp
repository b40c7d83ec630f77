/*
 * Keeps leaderboards in memory, mirrors them to a JSON file and answers sign-in, score and page
 * requests after a configured delay. The boards are read lazily, once per Configure, by whichever
 * call needs them first, and written back whole after each accepted score. Sign-in controls
 * access: until it has succeeded, reported scores are refused and loaded pages come back invalid.
 * Results are worked out at the time of the call; only the callback waits, except in Authenticate,
 * which also changes the signed-in state late.
 */
#include "platform/sdk/GameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonFile.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

void GameServices::Configure(Config config) {
    config_ = std::move(config);
    // Clearing the flag and the boards together makes the next use read from the new folder, with
    // nothing carried over in memory.
    loaded_ = false;
    boards_.clear();
}

std::filesystem::path GameServices::File() const {
    return config_.dataFolder.empty() ? std::filesystem::path() : config_.dataFolder / "game_services.json";
}

void GameServices::LoadFile() {
    if (loaded_) return;
    // Set before reading, so a missing or malformed file is tried once and not again on every
    // call.
    loaded_ = true;
    auto doc = JsonFile::Load(File());
    if (!doc) return;
    // A missing "boards" key also ends here: [] adds a null for it, which is not an object.
    if (!doc->is_object() || !(*doc)["boards"].is_object()) {
        Log::Warning("GameServices: ", File().string(), " has no \"boards\" object; scores start empty");
        return;
    }
    for (auto& [id, rows] : (*doc)["boards"].items()) {
        if (!rows.is_array()) {
            Log::Warning("GameServices: board \"", id, "\" in ", File().string(), " is not a list; skipped");
            continue;
        }
        std::vector<std::pair<std::string, int64_t>> list;
        for (const auto& row : rows) {
            // Each key is checked before it is read, so one bad row costs only itself. A score
            // written as 12.0 is a floating-point number in JSON terms and is skipped too.
            if (!row.is_object() || !row.contains("player") || !row["player"].is_string() ||
                !row.contains("score") || !row["score"].is_number_integer()) {
                Log::Warning("GameServices: a row of board \"", id, "\" in ", File().string(),
                             " lacks a player text or an integer score; skipped");
                continue;
            }
            list.emplace_back(row["player"].get<std::string>(), row["score"].get<int64_t>());
        }
        boards_.emplace_back(id, std::move(list));
    }
}

void GameServices::SaveFile() {
    // Without a data folder the scores live in memory only.
    if (File().empty()) return;
    nlohmann::ordered_json boards = nlohmann::ordered_json::object();
    for (const auto& [id, rows] : boards_) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [player, score] : rows) list.push_back({{"player", player}, {"score", score}});
        boards[id] = list;
    }
    // Dumping and parsing again turns the ordered document into the plain json type, which sorts
    // object keys by name.
    JsonFile::Save(File(), nlohmann::json::parse(nlohmann::ordered_json{{"boards", boards}}.dump()));
}

void GameServices::Later(std::function<void()> fn) {
    world().Module<SdkCallbacks>().PostAfter(config_.delay, std::move(fn));
}

void GameServices::Activate(bool debugLog) {
    debugLog_ = debugLog;
    LoadFile();
}

void GameServices::Authenticate(std::function<void(SignInStatus)> callback) {
    // The outcome is fixed at the call, but authenticated_ changes only when the delay has passed,
    // so a score reported in between is still judged by the old state.
    const SignInStatus status = config_.signInResult;
    Later([this, status, callback = std::move(callback)] {
        authenticated_ = status == SignInStatus::Success;
        Log::Info("GameServices: sign-in ", authenticated_ ? "as " + config_.playerName : std::string("failed"));
        if (callback) callback(status);
    });
}

std::vector<GameServices::Entry> GameServices::Board(const std::string& leaderboard) {
    LoadFile();
    std::vector<Entry> out;
    for (const auto& [id, rows] : boards_) {
        if (id != leaderboard) continue;
        for (const auto& [player, score] : rows) out.push_back({player, score, 0});
    }
    // The stable sort leaves equal scores in their stored order, so the listing doesn't shuffle
    // between calls.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    for (size_t i = 0; i < out.size(); ++i) {
        // Equal scores share a rank.
        out[i].rank = (i > 0 && out[i].score == out[i - 1].score) ? out[i - 1].rank : static_cast<int>(i) + 1;
    }
    return out;
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboard, std::function<void(bool)> callback) {
    // A refused score leaves the boards and the file untouched, but the callback still comes, with
    // false.
    const bool ok = authenticated_ && !config_.submitFails && !leaderboard.empty();
    if (ok) {
        LoadFile();
        auto board = std::find_if(boards_.begin(), boards_.end(), [&](const auto& b) { return b.first == leaderboard; });
        if (board == boards_.end()) {
            boards_.emplace_back(leaderboard, std::vector<std::pair<std::string, int64_t>>{});
            // emplace_back may move the vector's storage, so the iterator is taken anew from the
            // end.
            board = boards_.end() - 1;
        }
        auto row = std::find_if(board->second.begin(), board->second.end(),
                                [&](const auto& r) { return r.first == config_.playerName; });
        if (row == board->second.end()) {
            board->second.emplace_back(config_.playerName, score);
        } else {
            // Only the player's best is kept: with 120 stored, a report of 90 leaves 120 and still
            // counts as ok.
            row->second = std::max(row->second, score);
        }
        SaveFile();
    }
    if (debugLog_) Log::Debug("GameServices: score ", score, " to \"", leaderboard, "\" ", ok ? "kept" : "refused");
    Later([ok, callback = std::move(callback)] {
        if (callback) callback(ok);
    });
}

void GameServices::ShowLeaderboard(const std::string& leaderboard) {
    std::string text = "GameServices: leaderboard \"" + leaderboard + "\"";
    // An unknown leaderboard gives an empty list here, the same as one without scores.
    const auto rows = Board(leaderboard);
    if (rows.empty()) text += ": no scores yet";
    for (const auto& e : rows) text += "\n  " + std::to_string(e.rank) + ". " + e.player + "  " + std::to_string(e.score);
    Log::Info(text);
}

void GameServices::ShowLeaderboardUI() {
    LoadFile();
    if (boards_.empty()) Log::Info("GameServices: no leaderboards yet");
    for (const auto& board : boards_) ShowLeaderboard(board.first);
}

void GameServices::LoadScores(const std::string& leaderboard, ScoreStart start, int rowCount, Collection,
                              TimeSpan, std::function<void(const ScoreLoad&)> callback) {
    ScoreLoad load;
    // When this is false the board is not read at all, and the callback receives no rows.
    load.valid = authenticated_ && !config_.loadFails;
    if (load.valid) {
        const auto rows = Board(leaderboard);
        size_t first = 0;
        // The whole board is searched, so the player's own entry is filled in even when it lies
        // outside the returned page. Without such an entry the page starts at the top.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].player != config_.playerName) continue;
            load.own = rows[i];
            // The page starts half a page above the player: at index 5 with rowCount 4 it covers
            // indexes 3 to 6. Near the top it starts at 0, which also avoids wrapping the unsigned
            // subtraction.
            if (start == ScoreStart::PlayerCentered) first = i > static_cast<size_t>(rowCount / 2) ? i - rowCount / 2 : 0;
        }
        // A negative rowCount counts as zero and returns no rows. A centred page is not shifted
        // back at the end of the board: index 9 of 10 rows with rowCount 4 starts at 7 and returns
        // three rows.
        for (size_t i = first; i < rows.size() && load.rows.size() < static_cast<size_t>(std::max(rowCount, 0)); ++i) {
            load.rows.push_back(rows[i]);
        }
    }
    Later([load, callback = std::move(callback)] {
        if (callback) callback(load);
    });
}

}  // namespace platform
