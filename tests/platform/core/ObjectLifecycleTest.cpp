/*
 * Checks the order and number of the lifecycle hooks as objects are created, copied, activated,
 * reparented and destroyed, and when a scene loads or the world ends. Recorder components write
 * each hook as "object.hook" into the Journal of the running test, and the tests compare that list
 * after each action. Hooks caused by SetActive, AddComponent and Destroy run inside the call; the
 * frame hooks need a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Records every hook it sees into a shared journal.
// The journal of the running test; hooks run inside AddComponent, before any field is set.
std::vector<std::string>* g_journal = nullptr;

// Registers itself for as long as it lives, so only one may exist at a time. Tests declare it
// after the TestWorld: it is then destroyed first, and hooks run by the ending world find a null
// pointer instead of a dead list.
struct Journal : std::vector<std::string> {
    Journal() { g_journal = this; }
    ~Journal() { g_journal = nullptr; }
};

class Recorder : public Behaviour<Recorder> {
public:
    void Note(const char* hook) {
        // The name is read at the time of the hook, so entries from a copy carry its "(Clone)"
        // suffix.
        if (g_journal) g_journal->push_back(gameObject().name() + "." + hook);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }
};

// On activation moves one sibling away and destroys another, as pool hooks may.
class Rearranges : public Behaviour<Rearranges> {
public:
    Ref<Transform> move, to;
    Ref<GameObject> kill;
    // Runs in the middle of the parent's walk over its children and changes the very list being
    // walked. Empty handles are skipped.
    void OnActivate() override {
        if (g_journal) g_journal->push_back(gameObject().name() + ".activate");
        if (move) move->SetParent(to.get());
        if (kill) Destroy(kill.get());
    }
};

int Count(const std::vector<std::string>& j, const std::string& what) {
    return static_cast<int>(std::count(j.begin(), j.end(), what));
}

}  // namespace

TEST(ObjectLifecycle, CopyOfInactiveTemplateCreatesOnlyAtFirstActivation) {
    TestWorld tw;
    Journal j;
    GameObject& tmpl = tw.Create("r");
    // Has to come before AddComponent, which on an active object would run create and activate
    // right away.
    tmpl.SetActive(false);
    tmpl.AddComponent<Recorder>();
    EXPECT_TRUE(j.empty()) << "an inactive template runs no hook";

    GameObject& copy = Clone(tmpl);
    tw.Step(2);
    EXPECT_TRUE(j.empty()) << "a copy made inactive runs nothing";

    copy.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"r(Clone).create", "r(Clone).activate"}));
    tw.Step();
    // A second round trip repeats activate but neither create nor first, as the counts below show.
    copy.SetActive(false);
    copy.SetActive(true);
    tw.Step();
    EXPECT_EQ(Count(j, "r(Clone).create"), 1);
    EXPECT_EQ(Count(j, "r(Clone).activate"), 2);
    EXPECT_EQ(Count(j, "r(Clone).first"), 1);
    EXPECT_EQ(Count(j, "r(Clone).deactivate"), 1);
}

TEST(ObjectLifecycle, FirstFrameRunsAtStartOfNextFrameBeforeOnFrame) {
    TestWorld tw;
    Journal j;
    GameObject& go = tw.Create("r");
    go.AddComponent<Recorder>();
    EXPECT_EQ(j, (std::vector<std::string>{"r.create", "r.activate"}));
    tw.Step();
    EXPECT_EQ(j, (std::vector<std::string>{"r.create", "r.activate", "r.first", "r.frame"}));
}

TEST(ObjectLifecycle, ActivationReachesChildrenButChildsOwnFlagHolds) {
    TestWorld tw;
    Journal j;
    GameObject& parent = tw.Create("parent");
    GameObject& a = tw.Create("a", &parent.transform());
    GameObject& b = tw.Create("b", &parent.transform());
    a.AddComponent<Recorder>();
    b.AddComponent<Recorder>();
    b.SetActive(false);
    // Drops the hooks that ran during setup, so that the lists below hold only what the parent's
    // change causes.
    j.clear();

    parent.SetActive(false);
    // b was inactive already and gets no second deactivate. For a only the state in the hierarchy
    // changes; its own flag stays set, which is what brings it back with the parent.
    EXPECT_EQ(j, (std::vector<std::string>{"a.deactivate"}));
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_TRUE(a.activeSelf());

    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"a.activate"}));
    EXPECT_FALSE(b.activeInHierarchy()) << "the child's own inactive flag keeps it inactive";

    j.clear();
    b.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"b.activate"}));
}

TEST(ObjectLifecycle, ActivationOfManyChildrenWalksThoseStillThereInOrder) {
    // More children than are copied in place, each with enough of its own that the nested
    // walks move the kept stack under the outer one.
    TestWorld tw;
    Journal j;
    GameObject& parent = tw.Create("parent");
    GameObject& elsewhere = tw.Create("elsewhere");
    // Being inactive, it keeps the child moved under it from being activated there.
    elsewhere.SetActive(false);
    constexpr int kGrandchildren = 300;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 12; ++i) {
        GameObject& kid = tw.Create("c" + std::to_string(i), &parent.transform());
        for (int g = 0; g < kGrandchildren; ++g)
            tw.Create("c" + std::to_string(i) + "g" + std::to_string(g), &kid.transform()).AddComponent<Recorder>();
        kids.push_back(&kid);
    }
    // OnActivate already runs inside this call, while the handles are still empty, so nothing is
    // moved or destroyed yet. They are set afterwards and take effect at the next activation.
    auto& r = kids[3]->AddComponent<Rearranges>();
    r.move = &kids[7]->transform();
    r.to = &elsewhere.transform();
    r.kill = kids[9];
    // Turns the whole tree off, so that the next SetActive has to walk all of it.
    parent.SetActive(false);
    j.clear();

    parent.SetActive(true);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        // c3's own component is activated before its children, so the move and the destruction
        // happen before the walk gets to c7 and c9.
        if (i == 3) expected.push_back("c3.activate");
        if (i == 7 || i == 9) continue;  // moved away, destroyed before the walk reached it
        for (int g = 0; g < kGrandchildren; ++g)
            expected.push_back("c" + std::to_string(i) + "g" + std::to_string(g) + ".activate");
    }
    std::vector<std::string> activations;
    // Other hooks are left out, such as the destroy entries of c9's children.
    for (const std::string& e : j)
        if (e.ends_with(".activate")) activations.push_back(e);
    EXPECT_EQ(activations, expected);
    // Twelve children less the one moved and the one destroyed.
    EXPECT_EQ(parent.transform().childCount(), 10);
}

TEST(ObjectLifecycle, DisabledComponentIsCreatedButNotActivatedOrFramed) {
    TestWorld tw;
    Journal j;
    GameObject& go = tw.Create("r");
    // Inactive while being set up, so that no hook can run before the component is disabled.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>();
    r.SetEnabled(false);
    go.SetActive(true);
    tw.Step();
    // Creation follows the object's activation alone; the other hooks wait for the component to be
    // enabled as well.
    EXPECT_EQ(j, (std::vector<std::string>{"r.create"}));
    r.SetEnabled(true);
    tw.Step();
    EXPECT_EQ(j, (std::vector<std::string>{"r.create", "r.activate", "r.first", "r.frame"}));
}

TEST(ObjectLifecycle, DestroyDetachesNullsHandlesAndRunsOnDestroyAtOnce) {
    TestWorld tw;
    Journal j;
    GameObject& parent = tw.Create("parent");
    GameObject& child = tw.Create("child", &parent.transform());
    GameObject& grandchild = tw.Create("r", &child.transform());
    auto& r = grandchild.AddComponent<Recorder>();
    // Handles to an object, a component and a transform at two depths of the destroyed tree; each
    // must read as empty straight after Destroy, without a step.
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(r);
    Ref<Transform> trRef(grandchild.transform());
    ASSERT_EQ(parent.transform().childCount(), 1);

    Destroy(&child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_FALSE(trRef);
    EXPECT_EQ(parent.transform().childCount(), 0);
    // An active component gets deactivate before destroy, also when an object above it is the one
    // destroyed.
    EXPECT_EQ(j, (std::vector<std::string>{"r.create", "r.activate", "r.deactivate", "r.destroy"}));
    tw.Step(2);
    EXPECT_EQ(Count(j, "r.frame"), 0);
    EXPECT_EQ(Count(j, "r.destroy"), 1);
}

TEST(ObjectLifecycle, DelayedDestroyWaitsOnTheGameClock) {
    TestWorld tw;
    GameObject& go = tw.Create();
    Ref<GameObject> ref(go);
    Destroy(&go, 0.5f);
    tw.StepSeconds(0.4);
    EXPECT_TRUE(ref);
    Time::SetScale(0.0f);
    tw.StepSeconds(1.0);
    EXPECT_TRUE(ref) << "frozen at scale 0";
    Time::SetScale(1.0f);
    // 0.4 s before the freeze and 0.2 s after it pass the 0.5 s delay; the second at scale 0 adds
    // nothing.
    tw.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST(ObjectLifecycle, DestroyingSelfFromOnFrameIsSafe) {
    struct SelfDestroyer : Behaviour<SelfDestroyer> {
        // Points outside the component, so the count can still be read once the component is gone.
        int* frames = nullptr;
        void OnFrame() override {
            ++*frames;
            Destroy(&gameObject());
        }
    };
    TestWorld tw;
    int frames = 0;
    // OnFrame first runs in a Step, so setting the pointer after AddComponent is early enough.
    tw.Create().AddComponent<SelfDestroyer>().frames = &frames;
    tw.Step(3);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(tw->objects().empty());
}

TEST(ObjectLifecycle, FindFirstActiveSkipsInactiveObjects) {
    TestWorld tw;
    GameObject& a = tw.Create("a");
    a.AddComponent<Recorder>();
    a.SetActive(false);
    GameObject& b = tw.Create("b");
    auto& rb = b.AddComponent<Recorder>();
    // a was created first and has the component too, but is inactive and so passed over.
    EXPECT_EQ(FindFirstActive<Recorder>(), &rb);
    b.SetActive(false);
    EXPECT_EQ(FindFirstActive<Recorder>(), nullptr);
}

TEST(ObjectLifecycle, SceneLoadKeepsMarkedObjectsAndRebuilds) {
    TestWorld tw;
    // Counts the builder's runs: registering it builds nothing, and the load runs it once.
    int builds = 0;
    tw->SetSceneBuilder([&](World& w, const std::string&) {
        ++builds;
        w.CreateObject("built");
    });
    GameObject& kept = tw.Create("kept");
    KeepAcrossLoads(&kept);
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> gone(tw.Create("gone"));
    // Takes effect within the call; the checks below need no step.
    tw->LoadScene("Main");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(gone);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(tw->FindActiveObject("built"), nullptr);
}

namespace {
// The first instance created becomes Current, and only that one clears it again, so destroying a
// later instance leaves the pointer alone.
struct Single : Behaviour<Single> {
    static inline Single* Current = nullptr;
    void OnCreate() override {
        if (!Current) Current = this;
    }
    void OnDestroy() override {
        if (Current == this) Current = nullptr;
    }
};
}  // namespace

TEST(ObjectLifecycle, WorldEndRunsOnDestroyAndClearsSingletons) {
    {
        TestWorld tw;
        tw.Create().AddComponent<Single>();
        EXPECT_NE(Single::Current, nullptr);
    }
    EXPECT_EQ(Single::Current, nullptr);
}
