/*
 * Declares the boss defeat screen, which holds a time label and two anchors that are handed to the
 * world rank overlay each time the screen is activated.
 */
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The boss defeat screen: the fight's time.
class FormDefeatBoss : public platform::Behaviour<FormDefeatBoss, FormBase> {
public:
    platform::Ref<platform::Text> time;
    platform::Ref<platform::Transform> TextWordRank;
    platform::Ref<platform::Transform> btnWorldRank;

    FormDefeatBoss();

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateTime(const std::string& text);
};
