#include "leveldata/ImportXMLTest.h"

#include "leveldata/ImportXMLParent.h"
#include "leveldata/LevelTableCheck.h"
#include "platform/core/Log.h"

using namespace platform;

void ImportXMLTest::OnCreate() {
    if (InfoOfEndless) {
        waveBoss = InfoOfEndless->waveBoss;
        chickenDone = InfoOfEndless->chickenDone;
        typeMoveEnemy = InfoOfEndless->typeMoveEnemy;
        countenemy = InfoOfEndless->countenemy;
    } else {
        Log::Warning("ImportXMLTest on \"", gameObject().name(),
                     "\" has no main level reader to share the templates of");
    }
    ReadXML();
}

// The main reader rebuilds its boss array at its creation, which may come after this one's.
void ImportXMLTest::OnFirstFrame() {
    if (InfoOfEndless) BossDone = InfoOfEndless->BossDone;
}

void ImportXMLTest::OnTableRead() {
    LevelTableCheck::Check(resourceName(), infomationlevel);
}
