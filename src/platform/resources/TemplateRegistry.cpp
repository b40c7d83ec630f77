/*
 * Keeps templates by name in a hash map that can be searched with a string view, without building
 * a string.
 */
#include "platform/resources/TemplateRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void TemplateRegistry::Register(std::string name, GameObject& object) {
    auto [it, added] = templates_.insert_or_assign(std::move(name), Ref<GameObject>(object));
    // The name was moved from, so the log reads the map's key.
    if (!added) Log::Debug("Resources: template \"", it->first, "\" registered again");
}

GameObject* TemplateRegistry::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

}  // namespace platform
