/*
 * Copies the totals into one JSON object and dumps it as compact text, with the identifying
 * members or without them.
 */
#include "foundation/UpToCloudEndGame.h"

#include <nlohmann/json.hpp>

namespace {

// The ordered type keeps members in insertion order, where the plain one would sort them by name;
// moving a line here changes the output.
nlohmann::ordered_json Build(const UpToCloudEndGame& r, bool withIdentity) {
    nlohmann::ordered_json j;
    if (withIdentity) {
        j["DeviceID"] = r.DeviceID;
        j["UserName"] = r.UserName;
        j["FbId"] = r.FbId;
    }
    j["LevelPass"] = r.LevelPass;
    j["GoldCollect"] = r.GoldCollect;
    j["GoldSpend"] = r.GoldSpend;
    j["GemCollect"] = r.GemCollect;
    j["GemSpend"] = r.GemSpend;
    j["Vip"] = r.Vip;
    j["Platform"] = r.Platform;
    j["TotalScore"] = r.TotalScore;
    j["HighestWave"] = r.HighestWave;
    j["StarBoss"] = r.StarBoss;
    return j;
}

}  // namespace

// Invalid UTF-8 in a stored name must not throw out of a currency change.
std::string UpToCloudEndGame::ToJson() const {
    return Build(*this, true).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string UpToCloudEndGame::ToLogJson() const {
    // Platform is text too, so this dump also replaces invalid bytes.
    return Build(*this, false).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
