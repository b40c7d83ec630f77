#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One row of the social leaderboard: fills its texts from the editor strings at its first frame
// and loads its player's profile picture.
class LeaderboardEntry : public platform::Behaviour<LeaderboardEntry> {
  public:
    std::string Rankstring, UserNamestring, Scorestring, Levelstring, Starstring;
    std::string socialID;
    platform::Ref<platform::Text> Rank, UserName, Score, Level, Star;
    std::string Title_Level_String, Title_Star_String, Tile_Score_String;
    platform::Ref<platform::Text> Title_Level, Title_Star, Tile_Score;
    platform::Ref<platform::Image> ProfilePic;

    static constexpr size_t kNameLength = 15;

    void OnFirstFrame() override;
    // A name of 16 or more characters: its first 15, cut before the last blank among them.
    static std::string CutName(const std::string& name);
};
