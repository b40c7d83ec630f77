#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The red dots of the quest screen's two tabs: shown while any claim button of their list is.
class ShowNoteAchievement : public platform::Behaviour<ShowNoteAchievement> {
public:
    static inline ShowNoteAchievement* Current = nullptr;

    platform::Ref<platform::GameObject> noteDaily;
    platform::Ref<platform::GameObject> noteAchievement;
    std::vector<platform::Ref<platform::GameObject>> dailyClaims;
    std::vector<platform::Ref<platform::GameObject>> achievementClaims;

    void OnCreate() override;
    void OnDestroy() override;

    // 0.1 s later on the game clock, refreshes both dots.
    void ShowEnable();
    void Refresh();
};
