#pragma once

#include <string>
#include <string_view>

// Ids of the social network as the game puts them into graph paths.
class SocialGraph {
  public:
    // 1 to 64 letters, digits or "_": anything else never reaches a path.
    static bool ValidId(std::string_view id);
    // The 50 x 50 profile picture of `id`, the id percent-encoded.
    static std::string PicturePath(std::string_view id);
};
