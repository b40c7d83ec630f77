#include "services/Sdk_Analytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform;

void Sdk_Analytics::OnCreate() {
    current = this;
}

void Sdk_Analytics::OnDestroy() {
    if (current == this) current = nullptr;
}

void Sdk_Analytics::OnFirstFrame() {
    Analytics* analytics = &world().Module<Analytics>();
    PushMessaging* messaging = &world().Module<PushMessaging>();
    // Only the modules and the shared state are touched: they outlive the answer.
    analytics->CheckAndFixDependencies(
        [analytics, messaging, state = state_](Analytics::DependencyStatus status) {
            state->status.store(static_cast<int>(status), std::memory_order_release);
            if (status != Analytics::DependencyStatus::Available) {
                Log::Error("Could not resolve all analytics dependencies: ",
                           Analytics::ToString(status));
                return;
            }
            analytics->SetCollectionEnabled(true);
            InitializeMessaging(*messaging);
            state->ready.store(true, std::memory_order_release);
        });
}

void Sdk_Analytics::InitializeMessaging(PushMessaging& messaging) {
    messaging.SetTokenRegistrationOnInit(true);
    Log::Info("Push messaging initialised");
}

void Sdk_Analytics::OnMessageReceived(const std::string&, const PushMessaging::Message& message) {
    // Titles, bodies and data may be personal: the id is enough to trace a message.
    Log::Info("Received a new message: ", message.messageId);
}
