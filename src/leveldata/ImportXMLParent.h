#pragma once

#include <array>
#include <vector>

#include "leveldata/LevelXmlReader.h"

class Done_GameController;
class ImportXML;

// The main level XML reader: reads "InfomationLevel", the source of the endless mode and of the
// wave-test levels, numbers every entry by its place in its list, and assembles the endless
// level: five random entries of each endless difficulty 1..10 on the wave slots 0..49.
class ImportXMLParent : public platform::Behaviour<ImportXMLParent, LevelXmlReader> {
public:
    static constexpr int kWavesPerDifficulty = 5;

    bool isEndless = true;  // false: the table stays unread and the boss tables come from importXML
    platform::Ref<ImportXML> importXML;
    platform::Ref<Done_GameController> controller;
    std::vector<platform::Ref<platform::GameObject>> Bosss;  // the boss objects, by boss id

    // The endless pools: element d holds every entry of the table whose Difficulty is d.
    std::array<InfoLevel, kDifficulties> ENDLESS;
    std::array<int, kDifficulties> capdo{};  // the size of each pool
    std::vector<int> sau;                    // the permutation drawn last
    InfoLevel ENDLESSGHEP;                   // the assembled endless level

    void OnCreate() override;
    void OnFirstFrame() override;

    // Draws a new endless level into ENDLESSGHEP and sets the controller to endless play.
    void XepRanDom();
    // sau := a random order of the `soluong` numbers from `diembatdau` on.
    void RandomDS(int diembatdau, int soluong);

    const char* resourceName() const override { return "InfomationLevel"; }

protected:
    bool startsRead() const override { return isEndless; }
    void OnTableRead() override;
};
