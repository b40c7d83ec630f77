#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A named event: who posted it, its name and its data ("ChangeLanguage" carries "LG").
struct Notification {
    platform::Ref<platform::Component> sender;
    std::string name;
    std::map<std::string, std::string> data;

    Notification() = default;
    Notification(platform::Component* aSender, std::string aName, std::map<std::string, std::string> aData = {})
        : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}
};

// What a component implements to hear named events: it answers the names it has an
// operation for and ignores the rest.
class NotificationObserver {
public:
    virtual ~NotificationObserver() = default;
    virtual void ReceiveNotification(const Notification& notification) = 0;
};
