/*
 * Holds the sway's settings and state together with the positions that the flights return to.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Study: a group swaying sideways while one member flies out and back.
class StudyTween : public platform::Behaviour<StudyTween> {
public:
    platform::Ref<platform::GameObject> Enemy, Group;
    float t1 = 1.0f, t2 = 1.0f, Biendo = 1.0f, x = 0.0f, Speed = 1.0f, xGroup = 0.0f;
    // Local positions by child index, valid from the last activation.
    std::vector<platform::Vector3> x0;
    platform::Vector3 NextPositon;

    void OnActivate() override;
    void OnFrame() override;
    void Move(float t1, float t2, int n);
    // Index 1 is the second child, so a smaller group only gets the warning.
    void NewTween() { Move(t1, t2, 1); }
    void Caculating(int n);
};
