#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/core/WorldModule.h"

namespace platform {

class GameObject;

// The object templates of a world by name, registered by the scene builder.
class TemplateRegistry : public WorldModule {
public:
    explicit TemplateRegistry(World& world) : WorldModule(world) {}

    // A later registration under the same name replaces the earlier one.
    void Register(std::string name, GameObject& object);
    // Null when no live template has the name.
    GameObject* Find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Ref<GameObject>, Hash, std::equal_to<>> templates_;
};

}  // namespace platform
