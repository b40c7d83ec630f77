/*
 * Builds the social part of the scene: the network driver, its login panel, the friends panel and
 * the leaderboard panel. Build makes the driver first and passes it to both panel builders, which
 * store its address in their manager components. Those managers also receive pointers to the
 * objects built around them, and the button listeners call back into the driver or a manager. The
 * friends and leaderboard panels start inactive, as do the canvas buttons that open them; a click
 * on such a button activates its panel, and the panel's own Close button hides it again.
 */
#include "scene/SocialScene.h"

#include <string>
#include <vector>

#include "foundation/PopupPaper.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/SceneParts.h"
#include "services/CheckNoteFriend.h"
#include "services/FB_Controller.h"
#include "services/FriendListManager.h"
#include "services/ItemFriend.h"
#include "services/Leaderboard.h"
#include "services/LeaderboardEntry.h"

using namespace platform;

namespace scene {
namespace {

// Friends needed for the six packs.
const std::vector<int> kFriendPacks = {1, 5, 10, 20, 40, 50};

// The rows the social leaderboard shows: rank, name, score, level, stars, the player's id.
struct BoardRow {
    // All fields are display text, so a score keeps its thousands comma and is never parsed here.
    const char *rank, *name, *score, *level, *stars, *id;
};
const BoardRow kBoardRows[] = {
    {"1", "Captain Nova", "152,300", "60", "180", "1001"},
    {"2", "blue sky fighter ace", "140,950", "57", "171", "1002"},
    {"3", "Mira Thunderwing", "133,400", "55", "162", "1003"},
};

// The name is used twice, for the object and for its Image, so buttons sharing a name such as
// "Close" or "LoginButton" also share a picture name.
Button& ButtonObject(World& world, const std::string& name, GameObject& parent, bool active = true) {
    GameObject& object = Child(world, name, parent, active);
    object.AddComponent<Image>(name);
    return object.AddComponent<Button>();
}

// A button with its two texts as its first two children.
GameObject& TwoTextButton(World& world, const std::string& name, GameObject& parent, bool active = true) {
    Button& button = ButtonObject(world, name, parent, active);
    Label(world, "Text", button.gameObject());
    Label(world, "TextShadow", button.gameObject());
    return button.gameObject();
}

// Wires one FriendListManager to the objects it switches and fills. The listeners capture a
// reference to the component itself, not to a local copy, so they stay valid after this returns
// but only as long as the component lives. A null language is stored as it is.
void BuildFriendsPanel(World& world, FB_Controller& driver, GameObject& canvas, PopupPaper* language) {
    GameObject& panel = Child(world, "FriendsPanel", canvas, false);
    auto& friends = panel.AddComponent<FriendListManager>();
    friends.fbController = &driver;
    friends.language = language;
    friends.lstFriendsCanGift = kFriendPacks;
    friends.objNotLogin = &Child(world, "NotLogin", panel, false);
    ButtonObject(world, "LoginButton", *friends.objNotLogin).onClick.AddListener([&friends] { friends.SetInit(); });
    friends.objLogined = &Child(world, "Logined", panel, false);
    // Both lists hang under Logined, so neither can show while Logined is inactive. Loading and
    // NotEnoughFriends hang directly under the panel and do not depend on it.
    friends.objHaveFr = &Child(world, "HaveFriends", *friends.objLogined, false);
    friends.objNotHaveFr = &Child(world, "NoFriends", *friends.objLogined, false);
    friends.txtLoading = &Child(world, "Loading", panel, false);
    friends.txtLoading->AddComponent<Text>().SetText("...");
    friends.txtCountFr = Label(world, "CountFriends", panel);
    friends.objNotEnoughFr = &Child(world, "NotEnoughFriends", panel, false);
    ButtonObject(world, "Close", *friends.objNotEnoughFr).onClick.AddListener([&friends] {
        friends.objNotEnoughFr->SetActive(false);
    });
    GameObject& grid = Child(world, "GridFriends", *friends.objHaveFr);
    auto& rect = RectTransform::Of(grid);
    // Only the width is fixed here; the height starts at zero, and the manager gets the rectangle
    // through recGridFr.
    rect.SetSizeDelta(Vector2(900.0f, 0.0f));
    friends.recGridFr = &rect;

    // The row template: picture, name and the 200-gold button.
    GameObject& row = Child(world, "ItemFriend", panel, false);
    // The template stays inactive and sits beside the grid, not in it, so it does not count among
    // the grid's own children.
    auto& item = row.AddComponent<ItemFriend>();
    item.imgAvt = &Child(world, "Avatar", row).AddComponent<Image>("friend avatar");
    item.txtName = Label(world, "Name", row);
    item.btnReward = &TwoTextButton(world, "RewardButton", row);
    friends.objFriend = &row;

    // A pack: child 0 holds the title (its child 0) and a group (its child 2) whose child 0 is
    // the claim button and child 2 the claimed mark.
    GameObject& packs = Child(world, "FriendPacks", *friends.objLogined);
    for (size_t i = 0; i < kFriendPacks.size(); ++i) {
        GameObject& pack = Child(world, "Pack" + std::to_string(i), packs);
        GameObject& body = Child(world, "Body", pack);
        Label(world, "Title", body);
        Child(world, "Icon", body).AddComponent<Image>("friend pack " + std::to_string(i));
        GameObject& group = Child(world, "Claim", body);
        // The listener copies this index because the loop variable is gone by the time of a click.
        // ClaimGiftAll receives the pack's position, not its friend count: the pack for 10 friends
        // is "Pack2" and passes 2.
        const int id = static_cast<int>(i);
        TwoTextButton(world, "ClaimButton", group).GetComponent<Button>()->onClick.AddListener(
            [&friends, id] { friends.ClaimGiftAll(id); });
        // Holds child index 1, so that the claimed mark lands on index 2; removing it or adding
        // children in another order breaks the layout described above.
        Child(world, "Spacer", group);
        GameObject& claimed = Child(world, "Claimed", group, false);
        Label(world, "Text", claimed);
        Label(world, "TextShadow", claimed);
        // Pushed in the order of kFriendPacks, so one index finds the same pack here, in
        // lstFriendsCanGift and in the claim call.
        friends.lstItemRewardFriends.push_back(&pack);
    }

    // The friends button with its red dot, refreshed whenever the button shows or hides.
    Button& open = ButtonObject(world, "FriendsButton", canvas, false);
    friends.note = &Child(world, "Note", open.gameObject(), false);
    open.gameObject().AddComponent<CheckNoteFriend>().friend_ = &friends;
    open.onClick.AddListener([&friends] {
        // Activation comes first, so the two calls after it run on a panel that is already active.
        friends.gameObject().SetActive(true);
        friends.Click();
        friends.CheckRewardFriends();
    });
    ButtonObject(world, "Close", panel).onClick.AddListener([&friends] { friends.gameObject().SetActive(false); });
}

// Follows the friends panel's pattern, but its rows are built once from kBoardRows, all under
// Logined, so they are hidden together with it.
void BuildLeaderboardPanel(World& world, FB_Controller& driver, GameObject& canvas, PopupPaper* language) {
    GameObject& panel = Child(world, "SocialLeaderboard", canvas, false);
    auto& board = panel.AddComponent<Leaderboard>();
    board.FBobj = &driver;
    board.notLogin = &Child(world, "NotLogin", panel, false);
    ButtonObject(world, "LoginButton", *board.notLogin).onClick.AddListener([&board] { board.LoginFB(); });
    board.Logined = &Child(world, "Logined", panel, false);
    board.img_avt = &Child(world, "Avatar", *board.Logined).AddComponent<Image>("friend avatar");
    for (const BoardRow& r : kBoardRows) {
        // The rank completes the object's name, "Row1" for the first; the std::string is needed
        // because two C strings cannot be added.
        GameObject& row = Child(world, std::string("Row") + r.rank, *board.Logined);
        auto& entry = row.AddComponent<LeaderboardEntry>();
        entry.Rankstring = r.rank;
        entry.UserNamestring = r.name;
        entry.Scorestring = r.score;
        entry.Levelstring = r.level;
        entry.Starstring = r.stars;
        entry.socialID = r.id;
        // Without a language table the three column titles fall back to English words.
        entry.Title_Level_String = language ? language->LeaderLevel : "Level";
        entry.Title_Star_String = language ? language->LeaderStar : "Star";
        entry.Tile_Score_String = language ? language->LeaderScore : "Score";
        entry.Rank = Label(world, "Rank", row);
        entry.UserName = Label(world, "UserName", row);
        entry.Score = Label(world, "Score", row);
        entry.Level = Label(world, "Level", row);
        entry.Star = Label(world, "Star", row);
        entry.Title_Level = Label(world, "Title_Level", row);
        entry.Title_Star = Label(world, "Title_Star", row);
        entry.Tile_Score = Label(world, "Tile_Score", row);
        entry.ProfilePic = &Child(world, "ProfilePic", row).AddComponent<Image>("friend avatar");
    }
    ButtonObject(world, "Close", panel).onClick.AddListener([&board] { board.gameObject().SetActive(false); });
    // A child of the canvas and not of the panel, so hiding the panel leaves this button as it
    // was.
    Button& open = ButtonObject(world, "SocialLeaderboardButton", canvas, false);
    open.onClick.AddListener([&board] {
        board.gameObject().SetActive(true);
        board.Click();
    });
}

}  // namespace

// The language may be null. The driver has to exist before the panels, since both keep its
// address.
void SocialScene::Build(World& world, GameObject& services, GameObject& canvas, PopupPaper* language) {
    auto& driver = Child(world, "FB_Controller", services).AddComponent<FB_Controller>();
    GameObject& loginPanel = Child(world, "LoginPanel", canvas, false);
    ButtonObject(world, "LoginButton", loginPanel).onClick.AddListener([&driver] { driver.LoginFB(); });
    driver.loginPanel = &loginPanel;
    BuildFriendsPanel(world, driver, canvas, language);
    BuildLeaderboardPanel(world, driver, canvas, language);
}

}  // namespace scene
