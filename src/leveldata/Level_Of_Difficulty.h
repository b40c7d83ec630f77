#pragma once

#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "leveldata/EachDifficulty.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The three difficulty presets (normal, hard, hell) that the campaign builder scales the wave
// values of the editor level table by, read from "Info_Difficulty" at the first frame.
class Level_Of_Difficulty : public platform::Behaviour<Level_Of_Difficulty> {
public:
    static constexpr int kPresets = 3;

    static platform::Ref<Level_Of_Difficulty> Curent;

    // Index = difficulty 0, 1, 2. Until the read has run they hold the scene's values.
    std::vector<EachDifficulty> eachDifficulty = std::vector<EachDifficulty>(kPresets);
    std::shared_ptr<pugi::xml_document> xmlDoc;
    pugi::xml_node listInfo;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void ReadPresets();
};
