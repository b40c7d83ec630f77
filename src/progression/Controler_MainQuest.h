#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The quest screen's two lists of rows (achievements, daily tasks); every row is refreshed
// each time the screen is shown.
class Controler_MainQuest : public platform::Behaviour<Controler_MainQuest> {
public:
    static constexpr int kMaxRows = 50;

    platform::Ref<platform::GameObject> All;
    platform::Ref<platform::GameObject> All2;
    std::vector<platform::Ref<platform::GameObject>> type = std::vector<platform::Ref<platform::GameObject>>(kMaxRows);
    std::vector<platform::Ref<platform::GameObject>> type2 = std::vector<platform::Ref<platform::GameObject>>(kMaxRows);
    int k = 0;
    int k2 = 0;

    void OnCreate() override;
    void OnActivate() override;
};
