#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

// The inventory panel: boosters, lucky boxes and skin pieces counted, owned fighters and skins
// lit. Each row's picture is its first child, a counted row's label the picture's first child.
class ControlInventory : public platform::Behaviour<ControlInventory> {
public:
    platform::Ref<platform::GameObject> Boostertop;     // "Present0".."Present4"
    platform::Ref<platform::GameObject> Boosterbot;     // "Present5".."Present10"
    platform::Ref<platform::GameObject> fighter;        // "damua" + i
    platform::Ref<platform::GameObject> Skin;           // "type" + i
    platform::Ref<platform::GameObject> Puzzle_pieces;  // pieces of each skin
    platform::Ref<platform::GameObject> LuckyBox;       // the five box counts
    platform::Color dark = platform::Color(0.3f, 0.3f, 0.3f, 1.0f);

    void OnActivate() override;

    void SetBooster();
    void SetFighter();
    void SetSkin();
    void SetPuzzle();
    void SetLucKyBox();
};
