#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"

// A looping victory title: half a second after it shows it plays its entrance once, and from
// the entrance's event on it loops the idle.
class controlVictory : public platform::Behaviour<controlVictory> {
public:
    std::string event1;
    std::array<std::string, 2> idle;
    platform::Ref<platform::SkeletonGraphic> skeletonGraphic;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void HandleEvent(const std::string& name);

private:
    platform::Routine Begin();
};
