#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the push-messaging SDK: with token registration on, a device token is made
// at start-up and handed to the game on the main thread. A desktop receives no messages.
class PushMessaging : public WorldModule {
public:
    // An incoming message, as the SDK hands it over.
    struct Message {
        std::string messageId;
        std::string from;
        bool hasNotification = false;
        std::string title, body;
        std::string link;
        std::map<std::string, std::string> data;
    };

    explicit PushMessaging(World& world) : WorldModule(world) {}

    std::function<void(const std::string& token)> onTokenReceived;

    void SetTokenRegistrationOnInit(bool enabled);
    bool tokenRegistrationOnInit() const { return registration_; }
    const std::string& token() const { return token_; }

private:
    bool registration_ = false;
    std::string token_;
};

}  // namespace platform
