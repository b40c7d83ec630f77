/*
 * Delivers named events to the components registered under each name. AddObserver files a
 * component in the list for a name; PostNotification looks that list up and calls the hearers
 * directly, so they have all run by the time it returns. The longer posting forms build a
 * Notification and pass it to the single-argument one. Callers share one hub through
 * DefaultCenter, which the hooks keep in step with the hub's lifetime.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform;

NotificationCenter& NotificationCenter::DefaultCenter() {
    if (!defaultCenter) {
        GameObject& holder = World::Current().CreateObject("Default Notification Center");
        defaultCenter = &holder.AddComponent<NotificationCenter>();
    }
    return *defaultCenter;
}

void NotificationCenter::OnCreate() {
    // The first hub created keeps the role; a later one does not replace it.
    if (!defaultCenter) defaultCenter = this;
}

void NotificationCenter::OnDestroy() {
    // Destroying a second hub must not clear the pointer to the first.
    if (defaultCenter == this) defaultCenter = nullptr;
}

void NotificationCenter::AddObserver(Component* observer, const std::string& name) {
    if (name.empty()) {
        Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    std::vector<Ref<Component>>& list = notifications[name];
    if (std::find(list.begin(), list.end(), Ref<Component>(observer)) == list.end()) list.emplace_back(observer);
}

void NotificationCenter::AddObserver(Component* observer, const std::string& name, Component* /*sender*/) {
    // The sender is not used as a filter: the observer hears this name from every poster.
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(Component* observer, const std::string& name) {
    auto it = notifications.find(name);
    if (it == notifications.end()) return;
    std::erase(it->second, Ref<Component>(observer));
    if (it->second.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        Log::Info("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(aNotification.name);
    if (it == notifications.end()) {
        Log::Info("Notify list not found in PostNotification: ", aNotification.name);
        return;
    }
    // A handler may register more observers; walk a snapshot.
    const std::vector<Ref<Component>> observers = it->second;
    bool anyGone = false;
    std::vector<NotificationObserver*> hearers;
    // An observer that a handler removes during this walk still hears the current event, because
    // the snapshot holds it.
    for (const Ref<Component>& observer : observers) {
        if (!observer) {
            anyGone = true;
            continue;
        }
        hearers.clear();
        observer->gameObject().GetComponents<NotificationObserver>(hearers);
        for (NotificationObserver* hearer : hearers) hearer->ReceiveNotification(aNotification);
    }
    if (!anyGone) return;
    // Looked up again because a handler may have removed the last observer, which erases the list
    // and invalidates the old iterator.
    it = notifications.find(aNotification.name);
    if (it != notifications.end()) std::erase_if(it->second, [](const Ref<Component>& o) { return !o; });
}

void NotificationCenter::PostNotification(Component* aSender, const std::string& aName) {
    PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(Component* aSender, const std::string& aName,
                                          const std::map<std::string, std::string>& aData) {
    PostNotification(Notification(aSender, aName, aData));
}
