/*
 * Tests text files, object templates and scene loads as Resources offers them. DataDirScope points
 * the shared data folder at a temporary one. CountingBuilder stands in for the real scenes: it
 * gives each load two objects and notes the scene's name, so tests can tell when a scene was
 * built. Loader is a component whose routine waits on an asynchronous load, and the tests step the
 * world to move that load along.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// Points the resources at a folder for one test.
class DataDirScope {
public:
    // The old folder is saved in the initialiser, before the body replaces it, and the destructor
    // restores it even when an ASSERT leaves the test early.
    explicit DataDirScope(std::string dir) : saved_(Resources::dataDir()) { Resources::SetDataDir(std::move(dir)); }
    ~DataDirScope() { Resources::SetDataDir(saved_); }

private:
    std::string saved_;
};

// Starts an asynchronous load that waits for activation and awaits it, as the scene loaders do.
class Loader : public Behaviour<Loader> {
public:
    std::shared_ptr<SceneLoadOperation> op;
    bool resumed = false;

    Routine LoadAndWait() {
        op = Resources::LoadSceneAsync("Battle");
        // Set before the wait begins; a load left at its default would put in the new scene as
        // soon as it is ready.
        op->allowActivation = false;
        co_await *op;
        resumed = true;
    }
};

// Builds two objects per scene and remembers the scenes it built.
struct CountingBuilder {
    // Shared with the lambda, which the world keeps: names noted there show up here, and the
    // lambda does not depend on this struct's lifetime.
    std::shared_ptr<std::vector<std::string>> built = std::make_shared<std::vector<std::string>>();
    SceneBuilder Builder() {
        return [built = built](World& w, const std::string& name) {
            built->push_back(name);
            w.CreateObject(name + "-a");
            w.CreateObject(name + "-b");
        };
    }
};

int LiveObjects(World& w) {
    int n = 0;
    // Destroyed objects can still be in the world's list, so they are counted as 0.
    for (const auto& o : w.objects()) n += o->destroyed() ? 0 : 1;
    return n;
}

}  // namespace

TEST(Resources, TextAssetsAreFoundWithoutTheirExtensionAndStayInsideTheDataFolder) {
    TempFolder dir;
    std::filesystem::create_directories(dir.File("Xml/PAPER"));
    std::ofstream(dir.File("Xml/PAPER/paperEN.xml")) << "<paper/>";
    std::ofstream(dir.File("Info_Difficulty.txt")) << "1 2 3";
    std::ofstream(dir.File("secret")) << "outside";
    // Declared after dir, so it is undone first and the old data folder is back before the
    // temporary one goes.
    DataDirScope scope(dir.path().string());
    EXPECT_EQ(Resources::LoadText("Xml/PAPER/paperEN").value_or(""), "<paper/>");
    EXPECT_EQ(Resources::LoadText("Info_Difficulty").value_or(""), "1 2 3");
    EXPECT_FALSE(Resources::LoadText("Xml/PAPER/paperXX"));
    EXPECT_FALSE(Resources::LoadText(""));

    // One level deeper, "secret" now lies just outside the data folder. The scope still restores
    // the folder it saved at the start.
    Resources::SetDataDir(dir.File("Xml"));
    for (const char* escape : {"../secret", "PAPER/../../secret", "/etc/passwd"}) {
        EXPECT_FALSE(Resources::LoadText(escape)) << escape;
    }
}

TEST(Resources, TemplatesAreFoundByNameUntilTheyAreDestroyed) {
    TestWorld tw;
    GameObject& egg = tw.Create("Egg");
    GameObject& coin = tw.Create("Coin");
    Resources::RegisterTemplate("egg", egg);
    Resources::RegisterTemplate("coin", egg);
    Resources::RegisterTemplate("coin", coin);  // the later registration wins
    EXPECT_EQ(Resources::FindTemplate("egg"), &egg);
    EXPECT_EQ(Resources::FindTemplate("coin"), &coin);
    // The key is the registered name, with its case; that the object itself is called "Egg" does
    // not help.
    EXPECT_EQ(Resources::FindTemplate("Egg"), nullptr);
    EXPECT_EQ(Resources::FindTemplate("missing"), nullptr);
    // A registration does not keep its object: once destroyed, it is no longer found.
    tw->Destroy(egg);
    EXPECT_EQ(Resources::FindTemplate("egg"), nullptr);
}

TEST(Resources, ASceneLoadReplacesEverythingButTheKeptObjects) {
    TestWorld tw;
    CountingBuilder counting;
    tw->SetSceneBuilder(counting.Builder());
    Resources::LoadScene("Main");
    GameObject& kept = tw.Create("LanguageManager");
    tw.Create("child", &kept.transform());
    // Only the parent is named here, yet its child survives the load as well.
    tw->KeepAcrossLoads(kept);
    // Two objects from the builder, plus the kept one and its child.
    EXPECT_EQ(LiveObjects(tw.world()), 4);

    Resources::LoadScene("Main");
    EXPECT_EQ(*counting.built, (std::vector<std::string>{"Main", "Main"}));
    EXPECT_EQ(LiveObjects(tw.world()), 4);  // two rebuilt, the kept one with its child
    EXPECT_EQ(tw->sceneName(), "Main");
    EXPECT_NE(tw->FindActiveObject("LanguageManager"), nullptr);
    EXPECT_NE(tw->FindActiveObject("child"), nullptr);
}

TEST(Resources, AnAsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    TestWorld tw;
    CountingBuilder counting;
    tw->SetSceneBuilder(counting.Builder());
    Resources::LoadScene("Main");
    GameObject& keeper = tw.Create("keeper");
    tw->KeepAcrossLoads(keeper);
    Loader& loader = keeper.AddComponent<Loader>();
    // The routine runs up to its co_await inside this call, so loader.op is set right after it.
    // The loader sits on a kept object, as it would otherwise go with the old scene.
    loader.StartRoutine(loader.LoadAndWait());
    auto op = loader.op;
    ASSERT_TRUE(op);
    EXPECT_EQ(op->progress(), 0.0f);

    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        tw.Step();
        seen.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(seen[0], 0.3f);
    EXPECT_FLOAT_EQ(seen[1], 0.6f);
    // From the third step on the load is ready but held: the old scene stays and the builder has
    // run only for "Main".
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(loader.resumed);
    EXPECT_NE(tw->FindActiveObject("Main-a"), nullptr);
    EXPECT_EQ(counting.built->size(), 1u);

    op->allowActivation = true;
    // One step is enough to swap the scenes; the waiting routine is looked at after one more.
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(tw->sceneName(), "Battle");
    EXPECT_EQ(tw->FindActiveObject("Main-a"), nullptr);
    EXPECT_NE(tw->FindActiveObject("Battle-a"), nullptr);
    EXPECT_NE(tw->FindActiveObject("keeper"), nullptr);
    tw.Step();
    EXPECT_TRUE(loader.resumed);
}

TEST(Resources, AsynchronousLoadsRunOneAfterAnother) {
    TestWorld tw;
    CountingBuilder counting;
    tw->SetSceneBuilder(counting.Builder());
    auto first = Resources::LoadSceneAsync("One");
    auto second = Resources::LoadSceneAsync("Two");
    // Activation is allowed by default, so a load takes three steps: 0.3, 0.6, then done. The
    // second does not start during them and still stands at 0.
    tw.Step(3);
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(second->progress(), 0.0f);
    tw.Step(3);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(*counting.built, (std::vector<std::string>{"One", "Two"}));
}
