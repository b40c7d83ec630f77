#pragma once

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "foundation/PopupPaper.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"
#include "scene/FoundationScene.h"

namespace testing_support {

// The screens over the foundation's text table and sound settings, as the game builds them,
// past their first frames.
struct ScreensFixture {
    TestWorld w;
    PopupPaper* paper = nullptr;
    Done_GameController* c = nullptr;

    ScreensFixture() {
        platform::Store::SetInt("SetLanguage", 0);  // English
        paper = scene::BuildFoundationScene(w.world()).popupPaper;
        c = &scene::BattleScene::Build(w.world(), paper);
        w.Step(2);
    }
};

}  // namespace testing_support
