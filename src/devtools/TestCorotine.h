#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

// Study: one stored tween, played on each activation and rewound on each deactivation.
class TestCorotine : public platform::Behaviour<TestCorotine> {
public:
    platform::Ref<platform::GameObject> a;
    platform::Tween kk;

    void OnActivate() override;
    void OnDeactivate() override;
    platform::Routine RUN();
};
