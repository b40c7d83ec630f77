#include "platform/sdk/PushMessaging.h"

#include <random>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

void PushMessaging::SetTokenRegistrationOnInit(bool enabled) {
    registration_ = enabled;
    if (!enabled || !token_.empty()) return;
    // A fresh token per run, like a device that was just registered; never logged.
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 64; ++i) token_ += kHex[rd() & 15];
    Log::Info("PushMessaging: token registration on; a device token was issued");
    world().Module<SdkCallbacks>().Post([this] {
        if (onTokenReceived) onTokenReceived(token_);
    });
}

}  // namespace platform
