/*
 * Simulates a social network from a configured profile and script. Each request settles its Result
 * at the call, and Answer delivers it later through SdkCallbacks, hiding and restoring the game
 * around requests that act as dialogs. Two flags set by delayed answers gate the rest:
 * initialized_ is needed for login and events, loggedIn_ for graph queries, sharing and
 * invitations. Events skip this path and are appended straight to a log in the data folder.
 */
#include "platform/sdk/SocialNetwork.h"

#include <chrono>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonFile.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

namespace {

// A 50 x 50 blue square: every profile picture on a desktop.
constexpr uint8_t kAvatarPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x32, 0x00, 0x00, 0x00, 0x32, 0x08, 0x02, 0x00, 0x00, 0x00, 0x91, 0x5d, 0x1f, 0xe6, 0x00, 0x00, 0x00,
    0x3c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xce, 0x01, 0x09, 0x00, 0x00, 0x08, 0x03, 0xb0, 0xa7, 0x33,
    0x8e, 0x39, 0x8d, 0x65, 0x0d, 0x85, 0xc1, 0x02, 0x2c, 0xd5, 0x73, 0x50, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4,
    0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4, 0xb4,
    0xb4, 0xb4, 0xb4, 0xb4, 0x7e, 0xb5, 0x16, 0x83, 0xcd, 0x7f, 0xc3, 0x1d, 0xa0, 0xa0, 0xec, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The path without its leading slash and query, and the requested fields.
void SplitQuery(const std::string& query, std::string& path, std::vector<std::string>& fields) {
    // As an example, "/me?fields=id,name" gives the path "me" and the fields "id" and "name".
    std::string q = query;
    if (!q.empty() && q[0] == '/') q.erase(0, 1);
    const size_t mark = q.find('?');
    path = q.substr(0, mark);
    if (mark == std::string::npos) return;
    const std::string args = q.substr(mark + 1);
    const size_t at = args.find("fields=");
    // The match must open the arguments or follow an ampersand, so "subfields=id" is not taken for
    // a field list.
    if (at == std::string::npos || (at > 0 && args[at - 1] != '&')) return;
    std::string list = args.substr(at + 7);
    list = list.substr(0, list.find('&'));
    size_t start = 0;
    // After a trailing comma start equals the size, which substr still allows: "id," yields "id"
    // and then an empty piece that is skipped.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        std::string f = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!f.empty()) fields.push_back(f);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

}  // namespace

void SocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    world().Module<SdkCallbacks>().PostAfter(config_.script.delay, [this, done = std::move(onInitComplete)] {
        // Set before done runs, so the game's handler already sees the outcome. Until this delayed
        // callback runs, logins are refused and events are dropped.
        initialized_ = config_.script.initializes;
        if (!initialized_) Log::Info("SocialNetwork: initialisation failed (scripted)");
        if (done) done();
    });
}

void SocialNetwork::ActivateApp() {
    if (initialized_) LogAppEvent("app_activated");
}

void SocialNetwork::Answer(Result result, ResultCallback callback, bool dialog) {
    auto& callbacks = world().Module<SdkCallbacks>();
    // Worked out once and captured, so the hide call and the later restore call stay paired even
    // if the script settings change during the delay.
    const bool hide = dialog && config_.script.dialogsHideGame;
    if (hide && onHideGame_) onHideGame_(false);
    callbacks.PostAfter(config_.script.delay, [this, hide, result = std::move(result), callback = std::move(callback)] {
        // The game is restored before its result callback runs; the handler gets false on hiding
        // and true on return.
        if (hide && onHideGame_) onHideGame_(true);
        if (callback) callback(result);
    });
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, ResultCallback callback) {
    Result r;
    // The order matters: a missing initialisation or profile is reported as an error even when the
    // script asks for a cancelled login.
    if (!initialized_) {
        r.error = "not initialised";
    } else if (!config_.profile) {
        r.error = "not available";
    } else if (config_.script.loginCancels) {
        r.cancelled = true;
    }
    // Only a clean result logs in. A scripted cancel still counts as a dialog in the Answer call
    // below, while the two errors never hide the game.
    const bool ok = r.error.empty() && !r.cancelled;
    if (ok) r.rawResult = nlohmann::json{{"user_id", config_.profile->id}}.dump();
    Log::Info("SocialNetwork: login ", ok ? "as " + config_.profile->name : r.cancelled ? "cancelled" : r.error);
    // The login state changes when the dialog answers.
    Answer(std::move(r), [this, ok, callback = std::move(callback)](const Result& res) {
        if (ok) loggedIn_ = true;
        if (callback) callback(res);
    }, initialized_ && config_.profile.has_value());
}

SocialNetwork::Result SocialNetwork::Graph(const std::string& query) const {
    Result r;
    // The profile is tested as well because the optional is dereferenced just below.
    if (!loggedIn_ || !config_.profile) {
        r.error = "not logged in";
        return r;
    }
    const Profile& p = *config_.profile;
    std::string path;
    std::vector<std::string> fields;
    SplitQuery(query, path, fields);
    if (path == "me") {
        if (fields.empty()) fields = {"id", "name"};
        nlohmann::json me = nlohmann::json::object();
        // Field names other than these three are left out of the answer without an error.
        for (const auto& f : fields) {
            if (f == "id") me["id"] = p.id;
            else if (f == "name") me["name"] = p.name;
            else if (f == "location") me["location"] = {{"id", "0"}, {"name", p.location}};
        }
        r.rawResult = me.dump();
    } else if (path == "me/friends") {
        nlohmann::json data = nlohmann::json::array();
        for (const auto& f : p.friends) data.push_back({{"id", f.id}, {"name", f.name}});
        r.rawResult = nlohmann::json{{"data", data}, {"summary", {{"total_count", p.friends.size()}}}}.dump();
    } else if (path.size() > 8 && path.ends_with("/picture")) {
        // The suffix "/picture" has 8 characters, so "me/picture" leaves "me". The size test above
        // makes sure that at least one character of id remains.
        const std::string id = path.substr(0, path.size() - 8);
        bool known = id == p.id || id == "me";
        for (const auto& f : p.friends) known = known || f.id == id;
        if (known) {
            r.texture = Picture{std::vector<uint8_t>(std::begin(kAvatarPng), std::end(kAvatarPng)), "image/png"};
        } else {
            r.error = "no picture of \"" + id + "\"";
        }
    } else {
        r.error = "unknown graph path \"" + path + "\"";
    }
    return r;
}

void SocialNetwork::Api(const std::string& query, const std::string& method, ResultCallback callback) {
    // The query is evaluated now and only its delivery is delayed, so a login that completes in
    // between does not change this answer.
    Result r = method == "GET" ? Graph(query) : Result{"only GET is answered", false, {}, {}};
    if (!r.error.empty()) Log::Debug("SocialNetwork: graph ", query, ": ", r.error);
    Answer(std::move(r), std::move(callback), false);
}

void SocialNetwork::ShareLink(const FeedShare& share, ResultCallback callback) {
    Result r;
    if (!loggedIn_) {
        // A refused share passes loggedIn_ as false to Answer below, so it is answered without
        // hiding the game. A scripted cancel comes before a scripted error.
        r.error = "not logged in";
    } else if (config_.script.shareCancels) {
        r.cancelled = true;
    } else if (!config_.script.shareError.empty()) {
        r.error = config_.script.shareError;
    } else {
        // Only successful shares are counted, and counting comes first so that the numbering
        // starts at 1: profile id "42" gives the post ids "42_1", "42_2" and so on.
        ++shares_;
        r.rawResult = nlohmann::json{{"postId", config_.profile->id + "_" + std::to_string(shares_)}}.dump();
        Log::Info("SocialNetwork: shared \"", share.linkName, "\" (", share.link, ") to the feed of ", config_.profile->name);
    }
    Answer(std::move(r), std::move(callback), loggedIn_);
}

void SocialNetwork::SendAppRequest(const AppRequest& request, ResultCallback callback) {
    Result r;
    if (!loggedIn_) {
        r.error = "not logged in";
    } else if (config_.script.inviteCancels) {
        r.cancelled = true;
    } else if (!config_.script.inviteError.empty()) {
        r.error = config_.script.inviteError;
    } else {
        // The recipient list stays empty, so a handler must not expect an id in it even after a
        // successful invitation.
        r.rawResult = nlohmann::json{{"request", "desktop-request"}, {"to", nlohmann::json::array()}}.dump();
        Log::Info("SocialNetwork: invitation sent: \"", request.message, "\"");
    }
    Answer(std::move(r), std::move(callback), loggedIn_);
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                const std::map<std::string, std::string>& parameters) {
    if (!initialized_) return;
    // Counted even without a data folder, where no record is written.
    ++appEvents_;
    // The ordered variant keeps the keys as inserted, so a line starts with time and event; plain
    // json would sort them by name.
    nlohmann::ordered_json record;
    record["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    record["event"] = name;
    // A default-constructed value is JSON null, so the key is present in each record whether or
    // not a value was given.
    record["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json();
    record["params"] = parameters;
    // dump without an indent gives a single line and escapes line breaks inside strings, which
    // keeps one record per line as ReadLines expects.
    if (!config_.dataFolder.empty()) JsonFile::AppendLine(config_.dataFolder / "social_events.jsonl", record.dump());
}

}  // namespace platform
