#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/net/HttpResult.h"

namespace platform {

// Stand-in for the social network SDK. Logging in gives the local profile of the settings,
// or fails with "not available" when there is none; graph requests are answered with JSON
// from that profile; shares, invitations and app events are logged, app events also as JSON
// lines in "social_events.jsonl"; a picture request of a known id gets a small picture. Every answer reaches the game on the main thread.
class SocialNetwork : public WorldModule {
public:
    struct Friend {
        std::string id, name;
    };
    struct Profile {
        std::string id, name, location;
        std::vector<Friend> friends;
    };
    // Scripted outcomes of the dialogs a person would see.
    struct Script {
        double delay = 0.2;          // real seconds until an answer
        bool loginCancels = false;
        bool shareCancels = false;
        std::string shareError;
        bool inviteCancels = false;
        std::string inviteError;
        bool dialogsHideGame = true; // the game is told it is hidden while a dialog is up
        bool initializes = true;
    };
    struct Config {
        std::optional<Profile> profile;
        std::filesystem::path dataFolder;
        Script script;
    };
    // What every answer carries, in the SDK's words.
    struct Result {
        std::string error;      // empty on success
        bool cancelled = false;
        std::string rawResult;  // JSON text
        std::optional<Picture> texture;  // the answer to a picture request
    };
    using ResultCallback = std::function<void(const Result&)>;

    struct FeedShare {
        std::string toId, link, linkName, linkCaption, linkDescription, picture, mediaSource;
    };
    struct AppRequest {
        std::string message;
        std::vector<std::string> filters;  // "app_non_users"
        std::vector<std::string> to, excludeIds;
        std::optional<int> maxRecipients;
        std::string data, title;
    };

    explicit SocialNetwork(World& world) : WorldModule(world) {}
    void Configure(Config config) { config_ = std::move(config); }

    void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHideGame);
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return loggedIn_; }
    void ActivateApp();
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback);
    void LogOut() { loggedIn_ = false; }

    // Graph requests by path ("me?fields=id,name", "/me/friends", "/{id}/picture?...").
    void Api(const std::string& query, const std::string& method, ResultCallback callback);
    void ShareLink(const FeedShare& share, ResultCallback callback);
    void SendAppRequest(const AppRequest& request, ResultCallback callback);
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                     const std::map<std::string, std::string>& parameters = {});

    int appEventsLogged() const { return appEvents_; }
    int sharesPosted() const { return shares_; }

private:
    void Answer(Result result, ResultCallback callback, bool dialog);
    Result Graph(const std::string& query) const;

    Config config_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int appEvents_ = 0;
    int shares_ = 0;
};

}  // namespace platform
