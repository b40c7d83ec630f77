#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PushMessaging.h"

// Starts the analytics and push-messaging SDKs and publishes whether analytics may be sent.
// Every analytics send tests `isInit_analytics` first; events are never queued.
class Sdk_Analytics : public platform::Behaviour<Sdk_Analytics> {
  public:
    static inline Sdk_Analytics* current = nullptr;

    std::string topic = "testtopic";

    // Set once, from false to true, by the dependency check's continuation (which may run on
    // another thread, and may outlive this component).
    bool isInit_analytics() const { return state_->ready.load(std::memory_order_acquire); }
    platform::Analytics::DependencyStatus dependencyStatus() const {
        return static_cast<platform::Analytics::DependencyStatus>(
            state_->status.load(std::memory_order_acquire));
    }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static void InitializeMessaging(platform::PushMessaging& messaging);
    // Never subscribed; it would log only the message's id.
    void OnMessageReceived(const std::string& sender,
                           const platform::PushMessaging::Message& message);
    void Subscribe() {}
    void UnSubcribe() {}

  private:
    struct State {
        std::atomic<bool> ready{false};
        std::atomic<int> status{
            static_cast<int>(platform::Analytics::DependencyStatus::UnavailableOther)};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
