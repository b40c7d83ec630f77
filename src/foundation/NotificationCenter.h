#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Notification.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The named-event hub. Observers are components; an event goes to every component of each
// observer's object that hears events.
class NotificationCenter : public platform::Behaviour<NotificationCenter> {
public:
    static inline NotificationCenter* defaultCenter = nullptr;

    // Event name -> observers in registration order, without duplicates.
    std::map<std::string, std::vector<platform::Ref<platform::Component>>> notifications;

    NotificationCenter() = default;
    // A copied hub starts with no observers.
    NotificationCenter(const NotificationCenter& o) : Behaviour(o) {}

    // The hub, made on an object of its own when there is none.
    static NotificationCenter& DefaultCenter();

    void OnCreate() override;
    void OnDestroy() override;

    void AddObserver(platform::Component* observer, const std::string& name);
    void AddObserver(platform::Component* observer, const std::string& name, platform::Component* sender);
    void RemoveObserver(platform::Component* observer, const std::string& name);
    void PostNotification(const Notification& aNotification);
    void PostNotification(platform::Component* aSender, const std::string& aName);
    void PostNotification(platform::Component* aSender, const std::string& aName,
                          const std::map<std::string, std::string>& aData);
};
