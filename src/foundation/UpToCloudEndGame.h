#pragma once

#include <string>

// The player's totals, built at every change of the balances and written to the log.
struct UpToCloudEndGame {
    std::string DeviceID;
    std::string UserName;
    std::string FbId;
    int LevelPass = 0;
    int GoldCollect = 0;
    int GoldSpend = 0;
    int GemCollect = 0;
    int GemSpend = 0;
    int Vip = 0;
    std::string Platform;
    int TotalScore = 0;
    int HighestWave = 0;
    int StarBoss = 0;

    // One member per field, named like the field, in field order.
    std::string ToJson() const;
    // The same without the device id, the social id and the player's name, which identify the
    // player and have no business in a log.
    std::string ToLogJson() const;
};
