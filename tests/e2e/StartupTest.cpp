#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "scene/SceneBuilder.h"

using namespace platform;
using testing_support::TestWorld;

// The authored scene comes up and runs ten seconds headless without a single error line.
TEST(Startup, TheMainSceneRunsTenSecondsWithoutErrors) {
    TestWorld tw;
    tw->SetSceneBuilder(scene::BuildScene);
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(10.0);
    for (const auto& line : tw.log()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}
