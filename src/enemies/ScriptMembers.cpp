/*
 * Checks a child lookup against the group's size and answers null for a miss, so callers must test
 * the result.
 */
#include "enemies/ScriptMembers.h"

#include "platform/core/Log.h"

using namespace platform;

Transform* ScriptMembers::member(const GameObject* group, int n) {
    if (group && n >= 0 && n < group->transform().childCount()) return group->transform().GetChild(n);
    if (!warned_) {
        // Set on the first miss, so a loop over many empty slots logs one line.
        warned_ = true;
        Log::Warning("Formation script ", script_, ": group ", group ? group->name() : std::string("(none)"), " holds ",
                     count(group), " members, member ", n, " is asked for; the missing ones are skipped");
    }
    return nullptr;
}
