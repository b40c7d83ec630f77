#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/SetupColorToEnemy.h"
#include "battle/taothienthach.h"
#include "common/TestWorld.h"
#include "devtools/FormHackDailyChallenger.h"
#include "enemies/FormationKind.h"
#include "foundation/ObjectPool.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"
#include "screens/Controler_Alpha.h"
#include "screens/FormBoss.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The authored battle over the foundation's English text table, its level tables read.
struct WaveFixture {
    TestWorld w;
    PopupPaper* paper = nullptr;
    Done_GameController* c = nullptr;
    WaveFixture() {
        Store::SetInt("SetLanguage", 0);
        paper = scene::BuildFoundationScene(w.world()).popupPaper;
        c = &scene::BattleScene::Build(w.world(), paper);
        w.StepSeconds(0.3);
        w.ClearLog();
    }
    Transform& level() { return c->Lv->transform(); }
    GameObject& child(int wave, int i) { return level().GetChild(wave)->GetChild(i)->gameObject(); }
    std::string title(int wave, int entry = 0) { return child(wave, 3 * entry).GetComponent<Text>()->text(); }
    EnemyLevel1_2* spawner(int wave, int entry = 0) { return child(wave, 3 * entry + 1).GetComponent<EnemyLevel1_2>(); }
    // Builds level `m` of `table` in mode `mode` with the campaign builder.
    void Build(ImportXML& table, TypePlay mode, int m) {
        c->typePlay = mode;
        c->mandangchon = m;
        c->SinhWave(table);
    }
    void ExpectNoFault() {
        for (const auto& line : w.log()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            EXPECT_NE(line.level, LogLevel::Warning) << line.text;
        }
    }
};

}  // namespace

TEST(WaveScene, EveryModeBuildsItsLevelFromTheAuthoredTablesWithoutAFault) {
    struct Case {
        const char* what;
        std::function<void(WaveFixture&)> build;
        int waves;
    };
    const Case cases[] = {
        {"campaign level 1", [](WaveFixture& f) { f.Build(*f.c->thongtinwave, TypePlay::campaign, 0); }, 5},
        {"campaign level 60 hell", [](WaveFixture& f) {
             f.c->difficulty = 2;
             f.Build(*f.c->thongtinwave, TypePlay::campaign, 59);
         }, 11},
        {"boss mode", [](WaveFixture& f) { f.Build(*f.c->Boss, TypePlay::boss, 3); }, 1},
        {"daily challenge", [](WaveFixture& f) { f.Build(*f.c->Boss, TypePlay::dailyChallengerFree, 22); }, 1},
        {"endless", [](WaveFixture& f) {
             f.c->thongtinwave2->XepRanDom();
             f.c->SinhWaveEndLess(*f.c->thongtinwave2);
         }, 50},
        {"fighter trial", [](WaveFixture& f) {
             f.c->mandangchon = 0;
             f.c->SinhWaveTestFighter(*f.c->Xml_TestFighter);
         }, 5},
        {"wave test", [](WaveFixture& f) {
             f.c->mandangchon = 3;
             f.c->SinhWaveTest(*f.c->waveTest);
         }, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WaveFixture f;
        k.build(f);
        ASSERT_TRUE(f.c->Lv);
        if (k.waves > 0) {
            EXPECT_EQ(f.level().childCount(), k.waves);
        }
        EXPECT_TRUE(f.level().GetChild(0)->gameObject().activeSelf());
        f.ExpectNoFault();
        // Every look a spawner got names members its own groups hold.
        for (int wv = 0; wv < f.level().childCount(); ++wv) {
            Transform& container = *f.level().GetChild(wv);
            for (int i = 0; i < container.childCount(); ++i) {
                auto* s = container.GetChild(i)->gameObject().GetComponent<EnemyLevel1_2>();
                if (!s || s->IsBossOnSpaw) continue;
                ASSERT_TRUE(s->instan && !s->instan->empty()) << "wave " << wv;
                for (const Point_Instantiate& p : *s->instan) {
                    ASSERT_EQ(p.x.size(), p.y.size());
                    for (size_t j = 0; j < p.x.size(); ++j) {
                        ASSERT_LT(p.y[j], static_cast<int>(s->k.size())) << "wave " << wv;
                        EXPECT_LT(p.x[j], s->k[p.y[j]]) << "wave " << wv;
                    }
                }
            }
        }
    }
}
