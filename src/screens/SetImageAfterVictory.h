#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// Copies its own picture into two other images when it is hidden.
class SetImageAfterVictory : public platform::Behaviour<SetImageAfterVictory> {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> image2;
    platform::Ref<platform::Image> myimage;

    void OnCreate() override;
    void OnDeactivate() override;
};
