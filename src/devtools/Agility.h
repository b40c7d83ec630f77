#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The dodge prototype: every `fireRate` seconds the group's children fly to random lanes,
// never to the player's own lane or the two beside it.
class Agility : public platform::Behaviour<Agility> {
public:
    static constexpr int kLanes = 30;

    platform::Ref<platform::GameObject> Group;
    platform::Ref<platform::GameObject> player;
    float fireRate = 1.0f;
    float CountDown2 = 0.0f;
    // The lanes' x, their whole parts, and the x of the lanes left this round.
    std::vector<float> temp;
    std::vector<int> temp2;
    std::vector<float> temp3;

    void OnFirstFrame() override;
    void OnFrame() override;

    // The lanes a round may use with the player at `playerX`.
    std::vector<float> FreeLanes(float playerX) const;
};
