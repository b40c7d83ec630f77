#pragma once

#include "leveldata/LevelXmlReader.h"

class ImportXMLParent;

// The fighter-trial level reader: reads "InfomationLevelTest" in the main table's format and
// keeps the wave IDs of the file. Its boss tables, enemy template, formation templates and group
// rows are those of the main reader.
class ImportXMLTest : public platform::Behaviour<ImportXMLTest, LevelXmlReader> {
public:
    platform::Ref<ImportXMLParent> InfoOfEndless;

    void OnCreate() override;
    void OnFirstFrame() override;

    const char* resourceName() const override { return "InfomationLevelTest"; }

protected:
    void OnTableRead() override;
};
