#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// How the formation scripts reach the members of the groups the scene gives them: a member
// its group does not hold is null and warned about once per set-up, naming the script.
class ScriptMembers {
public:
    explicit ScriptMembers(std::string script) : script_(std::move(script)) {}

    static int count(const platform::GameObject* group) { return group ? group->transform().childCount() : 0; }
    platform::Transform* member(const platform::GameObject* group, int n);

private:
    std::string script_;
    bool warned_ = false;
};
