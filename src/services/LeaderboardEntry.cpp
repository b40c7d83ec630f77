/*
 * Fills a leaderboard row at its first frame and then asks the social network for the player's
 * picture, which arrives later through a callback. The row's strings must be set before that
 * frame, since they are read once.
 */
#include "services/LeaderboardEntry.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/PictureSprites.h"
#include "platform/sdk/SocialNetwork.h"
#include "services/SocialGraph.h"

using namespace platform;

namespace {

void Put(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// "Ann Maria Lopez Diaz" is first cut to "Ann Maria Lopez" and then, at the last blank, to "Ann
// Maria"; 15 characters without a blank are kept whole.
std::string LeaderboardEntry::CutName(const std::string& name) {
    if (name.size() <= kNameLength) return name;
    const std::string first = name.substr(0, kNameLength);
    const size_t blank = first.rfind(' ');
    return blank == std::string::npos ? first : first.substr(0, blank);
}

void LeaderboardEntry::OnFirstFrame() {
    Put(Rank, Rankstring);
    Put(Title_Level, Title_Level_String);
    Put(Title_Star, Title_Star_String);
    Put(Tile_Score, Tile_Score_String);
    UserNamestring = CutName(UserNamestring);
    Put(UserName, UserNamestring);
    Put(Score, Scorestring);
    Put(Star, Starstring);
    Put(Level, Levelstring);
    // The id becomes part of the request path, so one that fails the check sends no request; the
    // texts are already in place.
    if (!SocialGraph::ValidId(socialID)) {
        Log::Info("LeaderboardEntry: social id \"", socialID, "\" is not 1-64 letters, digits or _; no picture asked");
        return;
    }
    world().Module<SocialNetwork>().Api(
        SocialGraph::PicturePath(socialID), "GET", [self = Ref<LeaderboardEntry>(this)](const SocialNetwork::Result& r) {
            if (!self || !r.error.empty() || !r.texture) return;
            if (auto sprite = SpriteFromPicture(*r.texture, Vector2(0.0f, 0.0f)); sprite && self->ProfilePic)
                self->ProfilePic->sprite = sprite->name;
        });
}
