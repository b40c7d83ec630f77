#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The red dots of the quest screen's two tabs: each shows while a claim marker of its list
// does. Only the marker counts here, whatever its row shows.
class ShowNoteAchievement : public platform::Behaviour<ShowNoteAchievement> {
public:
    static inline ShowNoteAchievement* Current = nullptr;

    platform::Ref<platform::GameObject> NoteDaily;
    platform::Ref<platform::GameObject> NoteAchievement;
    platform::Ref<platform::GameObject> ParentBtnAchie;
    platform::Ref<platform::GameObject> ParentBtnDaily;
    std::vector<platform::Ref<platform::GameObject>> GroupBtnDaily;
    std::vector<platform::Ref<platform::GameObject>> GroupBtnAchie;

    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

    // 0.1 s later on the game clock, refreshes both dots.
    void ShowEnable();

private:
    platform::Routine CheckShowNoteDaily();
    platform::Routine CheckShowNoteAchie();
};
