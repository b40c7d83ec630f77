#pragma once

#include "platform/core/Component.h"

namespace platform {

// Fades and gates a whole subtree of UI: its alpha multiplies every graphic below it,
// `interactable` false turns its selectables off, `blocksRaycasts` false lets pointers
// pass through it.
class CanvasGroup final : public Behaviour<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    float alpha_ = 1.0f;
};

}  // namespace platform
