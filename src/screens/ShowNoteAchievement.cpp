#include "screens/ShowNoteAchievement.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// The claim marker of a row: the first child of its second child.
GameObject* MarkerOf(Transform& row) {
    if (row.childCount() < 2) return nullptr;
    Transform* group = row.GetChild(1);
    return group->childCount() > 0 ? &group->GetChild(0)->gameObject() : nullptr;
}

std::vector<Ref<GameObject>> Markers(const Ref<GameObject>& list) {
    std::vector<Ref<GameObject>> markers;
    if (!list) return markers;
    Transform& t = list->transform();
    for (int i = 0; i < t.childCount(); ++i) markers.emplace_back(MarkerOf(*t.GetChild(i)));
    return markers;
}

// Shows the dot at the first shown marker; markers before it hide it. An empty list leaves it.
void Scan(const std::vector<Ref<GameObject>>& group, const Ref<GameObject>& dot) {
    for (const auto& marker : group) {
        if (marker && marker->activeSelf()) {
            if (dot) dot->SetActive(true);
            return;
        }
        if (dot) dot->SetActive(false);
    }
}

}  // namespace

void ShowNoteAchievement::OnCreate() {
    if (Current && Current != this) {
        world().Destroy(gameObject());
        return;
    }
    Current = this;
    GroupBtnAchie = Markers(ParentBtnAchie);
    GroupBtnDaily = Markers(ParentBtnDaily);
}

void ShowNoteAchievement::OnActivate() {
    if (Current == this) ShowEnable();
}

void ShowNoteAchievement::OnDestroy() {
    if (Current == this) Current = nullptr;
}

void ShowNoteAchievement::ShowEnable() {
    // Its routines end with its object; a refresh asked for while it is hidden is simply lost.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(CheckShowNoteDaily());
    StartRoutine(CheckShowNoteAchie());
}

Routine ShowNoteAchievement::CheckShowNoteDaily() {
    co_await Seconds(0.1f);
    Scan(GroupBtnDaily, NoteDaily);
}

Routine ShowNoteAchievement::CheckShowNoteAchie() {
    co_await Seconds(0.1f);
    Scan(GroupBtnAchie, NoteAchievement);
}
