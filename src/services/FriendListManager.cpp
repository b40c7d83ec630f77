/*
 * Lists the player's friends from the social network and pays gift packs for reaching certain
 * numbers of them. SetInit brings the SDK to a logged-in state, after which LoginSuccess asks for
 * the profile and the friends and opens the panel after a fixed wait; Click does the lookup for a
 * player already logged in. FriendsAnswer builds the rows and raises numberEntry, on which the
 * count text, the pack claims and the note all depend. Claims are looked up in the store, so they
 * outlast the rows.
 */
#include "services/FriendListManager.h"

#include <nlohmann/json.hpp>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/PictureSprites.h"
#include "platform/store/Store.h"
#include "screens/FormTilleCoinAndGem.h"
#include "services/Dorv_Interface.h"
#include "services/FB_Controller.h"
#include "services/ItemFriend.h"
#include "services/SocialGraph.h"

using namespace platform;

namespace {

struct PackReward {
    const char* key;
    int amount;
    bool earned;  // through the currency helper, else added to the key
};

// The packs' rewards, in the order the reward popup shows them.
const std::vector<std::vector<PackReward>> kPacks = {
    {{"gem", 1, true}},
    {{"gem", 2, true}, {"Present1", 1, false}, {"Present2", 1, false}},
    {{"gem", 5, true}, {"Present0", 1, false}, {"Present3", 1, false}},
    {{"CountNormalBox", 1, false}, {"Present4", 1, false}},
    {{"CountNormalBox", 2, false}, {"Present0", 2, false}, {"Present1", 2, false}},
    {{"CountNormalBox", 1, false}, {"CountEpicBox", 1, false}},
};

SocialNetwork& Sdk() { return World::Current().Module<SocialNetwork>(); }

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

GameObject* ChildAt(GameObject* parent, int index) {
    // A null parent gives null, so calls can be nested to walk down a tree without a test at each
    // level. The index must not be negative.
    if (!parent || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

// Both texts of a button-like object: its first two children.
void SetBothTexts(GameObject* holder, const std::string& text) {
    for (int i = 0; i < 2; ++i)
        if (GameObject* child = ChildAt(holder, i))
            if (Text* t = child->GetComponent<Text>()) t->SetText(text);
}

// The third child of the pack's first child. Within this group, child 0 carries the claim text and
// child 2 is the claimed mark.
GameObject* PackGroup(GameObject* pack) { return ChildAt(ChildAt(pack, 0), 2); }

// An id may come quoted or as a bare number; 123 and "123" both become the same text and so lead
// to the same store key.
std::string IdText(const nlohmann::json& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

template <class Fn>
SocialNetwork::ResultCallback Bound(FriendListManager* self, Fn fn) {
    // The list may be destroyed before the SDK answers; the answer is then dropped.
    return [ref = Ref<FriendListManager>(self), fn](const SocialNetwork::Result& r) {
        if (ref) (ref.get()->*fn)(r);
    };
}

}  // namespace

std::string FriendListManager::FriendText() const { return language ? language->Friend : std::string("Friends: "); }

std::string FriendListManager::CountText() const { return FriendText() + std::to_string(numberEntry); }

void FriendListManager::Click() {
    if (Sdk().IsLoggedIn()) {
        Show(objNotLogin, false);
        Show(objLogined, true);
        Show(objHaveFr, true);
        FBGetUserFriend();
        return;
    }
    if (txtCountFr) txtCountFr->SetText("0");
    Show(objNotLogin, true);
    Show(objLogined, false);
}

// A logged-in player goes straight on, a ready SDK asks for the login, and otherwise Init comes
// first and its callback makes the same choice.
void FriendListManager::SetInit() {
    SocialNetwork& sdk = Sdk();
    if (sdk.IsInitialized()) {
        if (sdk.IsLoggedIn())
            LoginSuccess();
        else
            sdk.LogInWithReadPermissions({}, Bound(this, &FriendListManager::LoginAnswer));
        return;
    }
    sdk.Init(
        [self = Ref<FriendListManager>(this)] {
            if (!self) return;
            SocialNetwork& s = Sdk();
            // The callback alone does not prove success, so the state is asked again before the
            // SDK is used.
            if (!s.IsInitialized()) {
                Log::Warning("FriendListManager: the social network SDK failed to initialise");
                return;
            }
            s.ActivateApp();
            if (s.IsLoggedIn())
                self->LoginSuccess();
            else
                s.LogInWithReadPermissions({}, Bound(self.get(), &FriendListManager::LoginAnswer));
        },
        &FB_Controller::OnHideGame);
}

void FriendListManager::LoginAnswer(const SocialNetwork::Result& result) {
    if (!result.error.empty()) {
        Log::Info("Connecting failed ", result.error);
        return;
    }
    if (Sdk().IsLoggedIn()) LoginSuccess();
}

// The two requests and the wait run side by side, with no fixed order between the answers. If the
// friends come after the wait is over, FriendsAnswer still updates the count text itself.
void FriendListManager::LoginSuccess() {
    Sdk().Api("me?fields=id,name,location", "GET", Bound(this, &FriendListManager::MeAnswer));
    FBGetUserFriend();
    StartRoutine(IEGetFriend(2.0f));
}

void FriendListManager::MeAnswer(const SocialNetwork::Result& result) {
    const auto me = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!result.error.empty() || !me.is_object()) {
        Log::Warning("FriendListManager: the profile answer is not readable",
                     result.error.empty() ? std::string() : " (" + result.error + ")");
        return;
    }
    const std::string id = me.contains("id") ? IdText(me["id"]) : std::string();
    // A readable profile without an id or name stores an empty text over the earlier value, while
    // an unreadable one has returned above and leaves both keys as they were.
    Store::SetString("FBId", id);
    Log::Info("FBId", id);
    Store::SetString("UserName", me.contains("name") && me["name"].is_string() ? me["name"].get<std::string>() : "");
}

void FriendListManager::FBGetUserFriend() {
    // The list of this launch stays once it found someone.
    if (numberEntry > 0) return;
    for (auto& row : entries)
        if (row) world().Destroy(*row);
    entries.clear();
    numberEntry = 0;
    Sdk().Api("/me/friends", "GET", Bound(this, &FriendListManager::FriendsAnswer));
}

void FriendListManager::FriendsAnswer(const SocialNetwork::Result& result) {
    // Malformed text gives a discarded value and no exception, so the object test below covers it
    // too.
    const auto answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!result.error.empty() || !answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
        Log::Error("FriendListManager: the friend list is not an object with a \"data\" list",
                   result.error.empty() ? std::string() : " (" + result.error + ")");
        return;
    }
    // Counts the rows of this answer alone, for the height added at the end; numberEntry is the
    // figure used for the texts and packs.
    int listed = 0;
    for (const auto& item : answer["data"]) {
        if (!item.is_object() || !item.contains("name") || !item.contains("id")) {
            Log::Error("FriendListManager: a friend entry lacks its name or id; the list stops there");
            return;
        }
        const std::string id = IdText(item["id"]);
        // The id goes into a request path and a store key, so only a checked one is used. A
        // skipped friend does not count toward the packs.
        if (!SocialGraph::ValidId(id)) {
            Log::Warning("FriendListManager: friend id \"", id, "\" is not 1-64 letters, digits or _; row skipped");
            continue;
        }
        if (!objFriend) {
            Log::Error("FriendListManager: no friend row template");
            return;
        }
        ++numberEntry;
        ++listed;
        if (txtCountFr) txtCountFr->SetText(CountText());
        GameObject& row = Clone(*objFriend, nullptr, Vector3(), Quaternion::identity());
        if (recGridFr) row.transform().SetParent(&recGridFr->transform(), false);
        row.transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
        // Switched on explicitly, so the template itself can stay hidden in the scene.
        row.SetActive(true);
        ItemFriend* friendRow = row.GetComponent<ItemFriend>();
        entries.push_back(&row);
        // A template without ItemFriend still counts as a friend and takes up its height; only the
        // name, button and picture are left out.
        if (!friendRow) continue;
        if (friendRow->txtName)
            friendRow->txtName->SetText(item["name"].is_string() ? item["name"].get<std::string>()
                                        : item["name"].is_null() ? std::string()
                                                                 : item["name"].dump());
        friendRow->idFriend = id;
        if (friendRow->btnReward) {
            // The claim button shows only while no gift is recorded for this friend's id.
            friendRow->btnReward->SetActive(Store::GetInt("Gifted_ID_" + id) == 0);
            SetBothTexts(friendRow->btnReward.get(), language ? language->claims : std::string("claim"));
        }
        // Pictures can arrive in any order and long after this loop, so each callback holds a
        // reference to its own row and gives up if that row is gone.
        Sdk().Api(SocialGraph::PicturePath(id), "GET", [rowRef = Ref<ItemFriend>(friendRow)](const SocialNetwork::Result& r) {
            if (!rowRef) return;
            if (!r.error.empty() || !r.texture) {
                Log::Info("load img failed");
                return;
            }
            auto sprite = SpriteFromPicture(*r.texture, Vector2(0.0f, 0.0f));
            if (!sprite) {
                Log::Info("can't create texture");
                if (Dorv_Interface* facade = Dorv_Interface::Current) facade->LogEventString("Error load image friend");
                return;
            }
            if (rowRef->imgAvt) rowRef->imgAvt->sprite = sprite->name;
        });
    }
    if (recGridFr) {
        Vector2 size = recGridFr->sizeDelta();
        // Adds to the present height instead of setting it: three listed rows add three times
        // kRowHeight.
        size.y += kRowHeight * static_cast<float>(listed);
        recGridFr->SetSizeDelta(size);
    }
}

// Shows the loading text for a fixed time and then opens the panel with whatever numberEntry holds
// by then; it does not wait for the friends answer itself.
Routine FriendListManager::IEGetFriend(float seconds) {
    Show(objNotLogin, false);
    Show(txtLoading, true);
    if (txtCountFr) txtCountFr->gameObject().SetActive(false);
    co_await Seconds(seconds);
    Show(objLogined, true);
    // Can run after each login, since the gift is guarded by its own stored key.
    if (fbController) fbController->Add_coin_LoginFB();
    Show(txtLoading, false);
    if (txtCountFr) {
        txtCountFr->gameObject().SetActive(true);
        txtCountFr->SetText(CountText());
    }
    Show(objNotHaveFr, numberEntry <= 0);
    Show(objHaveFr, numberEntry > 0);
}

void FriendListManager::CheckRewardFriends() {
    std::string friendWord = FriendText();
    // Cuts the last two characters, the colon and blank of the default text: "Friends: " becomes
    // "Friends", so a pack for 5 reads "5 Friends". The size test keeps the subtraction from
    // wrapping below zero.
    friendWord = friendWord.size() >= 2 ? friendWord.substr(0, friendWord.size() - 2) : std::string();
    std::string claimed = "Claimed";
    if (language && !language->Claimed.empty() && language->Claimed[0]) claimed = language->Claimed[0]->text();
    // Stops at the shorter list, so a pack without a threshold, or a threshold without a pack, is
    // left alone.
    for (size_t i = 0; i < lstItemRewardFriends.size() && i < lstFriendsCanGift.size(); ++i) {
        GameObject* pack = lstItemRewardFriends[i].get();
        if (GameObject* title = ChildAt(ChildAt(pack, 0), 0))
            if (Text* t = title->GetComponent<Text>()) t->SetText(std::to_string(lstFriendsCanGift[i]) + " " + friendWord);
        GameObject* group = PackGroup(pack);
        SetBothTexts(ChildAt(group, 0), language ? language->claims : std::string("claim"));
        GameObject* mark = ChildAt(group, 2);
        SetBothTexts(mark, claimed);
        // The mark is only ever switched on here, so an unclaimed pack keeps the state the scene
        // gave it.
        if (mark && Store::GetInt("Gifted_Pack_" + std::to_string(i)) == 1) mark->SetActive(true);
    }
}

void FriendListManager::ClaimGiftAll(int id) {
    // The id indexes both the reward table and the thresholds, so it must lie inside both.
    if (id < 0 || id >= static_cast<int>(kPacks.size()) || id >= static_cast<int>(lstFriendsCanGift.size())) {
        Log::Warning("FriendListManager: there is no friend pack ", id);
        return;
    }
    const std::string key = "Gifted_Pack_" + std::to_string(id);
    if (Store::GetInt(key) != 0) return;
    // Exactly enough is enough: with 10 needed, 10 friends pass and 9 bring up the notice.
    if (numberEntry < lstFriendsCanGift[static_cast<size_t>(id)]) {
        Show(objNotEnoughFr, true);
        return;
    }
    // Recorded before the payment, so another call for this pack returns at the test above.
    Store::SetInt(key, 1);
    AddRewards(id);
    if (Done_GameController* c = Done_GameController::Current) {
        c->HieuUngNhanTien(kk, ss);
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    }
    // The pack objects may be fewer than the thresholds; the reward is then paid without a mark to
    // show.
    if (static_cast<size_t>(id) < lstItemRewardFriends.size())
        if (GameObject* mark = ChildAt(PackGroup(lstItemRewardFriends[static_cast<size_t>(id)].get()), 2))
            mark->SetActive(true);
    // The pack just claimed may have been the one that kept the note up, so it is worked out
    // again.
    CheckShowNote();
}

// The caller must have checked id, since it indexes the table directly. Both lists are emptied and
// refilled in step with the payments, so the fly-in gets exactly this pack: id 1 yields gem 2,
// Present1 1 and Present2 1.
void FriendListManager::AddRewards(int id) {
    kk.clear();
    ss.clear();
    for (const PackReward& r : kPacks[static_cast<size_t>(id)]) {
        if (r.earned)
            Earn_gift::Earn(r.key, r.amount);
        else
            Store::SetInt(r.key, Store::GetInt(r.key) + r.amount);
        kk.push_back(r.key);
        ss.push_back(r.amount);
    }
}

// One unclaimed pack within reach is enough. With thresholds 5 and 10 and 7 friends the first pack
// makes it true; once that is claimed, 10 is still out of reach and the answer turns false.
bool FriendListManager::PackClaimable(const std::vector<int>& needed, int friends) {
    for (size_t i = 0; i < 5 && i < needed.size(); ++i)
        if (Store::GetInt("Gifted_Pack_" + std::to_string(i)) == 0 && needed[i] <= friends) return true;
    return false;
}

// Depends on the friend count and the stored claims, so it has to be called again after either
// changes.
void FriendListManager::CheckShowNote() { Show(note, PackClaimable(lstFriendsCanGift, numberEntry)); }
