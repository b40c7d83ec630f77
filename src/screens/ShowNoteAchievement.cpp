#include "screens/ShowNoteAchievement.h"

#include "platform/core/Transform.h"

using namespace platform;

namespace {

bool AnyShown(const std::vector<Ref<GameObject>>& group) {
    for (const auto& o : group)
        if (o && o->activeSelf()) {
            // A claim button counts while its row is on the board: button, button group, row.
            Transform* group = o->transform().parent();
            Transform* row = group ? group->parent() : nullptr;
            if (!row || row->gameObject().activeSelf()) return true;
        }
    return false;
}

}  // namespace

void ShowNoteAchievement::OnCreate() {
    if (!Current) Current = this;
}

void ShowNoteAchievement::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void ShowNoteAchievement::ShowEnable() {
    CallLater("ShowEnable", 0.1f, [this] { Refresh(); });
}

void ShowNoteAchievement::Refresh() {
    if (noteDaily) noteDaily->SetActive(AnyShown(dailyClaims));
    if (noteAchievement) noteAchievement->SetActive(AnyShown(achievementClaims));
}
