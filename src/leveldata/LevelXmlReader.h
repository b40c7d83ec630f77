#pragma once

#include <array>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "leveldata/Count.h"
#include "leveldata/InfoLevel.h"
#include "leveldata/SharedArray.h"
#include "leveldata/WaveBoss.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// What the two readers of the packaged level XML tables share: the table and its counts, the
// scene references the level builders take from it, and the read itself. The read runs in two
// steps 0.1 s of game time apart: the first makes one empty record per level and entry and
// counts them, the second fills every record from its attributes.
class LevelXmlReader : public platform::Component {
public:
    static constexpr int kMaxLevels = 60;
    static constexpr int kDifficulties = 11;  // endless difficulty classes 0..10

    std::vector<std::shared_ptr<InfoLevel>> infomationlevel;
    std::vector<int> soluongbasic = std::vector<int>(200);
    std::vector<int> soluongmeterite = std::vector<int>(200);
    std::vector<int> soluongBoss = std::vector<int>(200);
    std::vector<int> countWaveEachLV = std::vector<int>(kMaxLevels);
    // Entries of the whole table per endless difficulty; never reset, so they describe one read.
    std::array<int, kDifficulties> capdoga{};
    std::array<int, kDifficulties> capdothienthach{};
    std::array<int, kDifficulties> capdoBoss{};

    SharedArray<platform::Ref<Done_DestroyByContact>> BossDone =
        MakeSharedArray<platform::Ref<Done_DestroyByContact>>(2);
    SharedArray<WaveBoss> waveBoss = MakeSharedArray<WaveBoss>(15);
    SharedArray<platform::Ref<Done_DestroyByContact>> chickenDone =
        MakeSharedArray<platform::Ref<Done_DestroyByContact>>(2);
    SharedArray<platform::Ref<platform::GameObject>> typeMoveEnemy =
        MakeSharedArray<platform::Ref<platform::GameObject>>();
    SharedArray<Count> countenemy = MakeSharedArray<Count>(40);  // row 39: the boss waves
    platform::Ref<platform::GameObject> parentLV, parentWave, Title, Taoga, TaoThienthach;

    std::shared_ptr<pugi::xml_document> xmlDoc;
    pugi::xml_node listInfo;

    // Loads and parses the table's resource and starts the two-step read when this reader reads.
    // False, with the error logged, when the resource is missing or not well-formed XML.
    bool ReadXML();
    // Numbers every entry by its place in its own list.
    void ImPortXML();
    // Both steps have run to the end.
    bool readFinished() const { return readFinished_; }

    virtual const char* resourceName() const = 0;

protected:
    virtual bool startsRead() const { return true; }
    // After the second step has read every entry.
    virtual void OnTableRead() {}

private:
    platform::Routine ReadSteps();
    bool MakeLevels();
    bool CountLevels();
    bool FillLevels();
    bool FillBasic(pugi::xml_node node, const std::string& where, Basic& e);
    bool FillMeteorite(pugi::xml_node node, const std::string& where, Meteorite& e);
    bool FillBoss(pugi::xml_node node, const std::string& where, BOSSEX& e);
    void CountDifficulty(std::array<int, kDifficulties>& counts, int difficulty);

    bool readFinished_ = false;
};
