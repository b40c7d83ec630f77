/*
 * Exercises the key-value store through the static Store calls and through the KeyValueStore
 * module of a test world; both reach the same keys. What the running game sees is read back
 * through Store, while CommittedValue looks into the file over a connection of its own, so a test
 * can tell a value held in memory from one already written. Tests that check persistence end one
 * world and open the same file in a second. The temporary folder is declared before the world, so
 * it outlives the store that has a file open in it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cmath>
#include <functional>

#include "SaveFile.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace {

// Writes a key from its OnAppPause / OnAppQuit, as the timed-reward holder does.
class SavesOnPause : public Behaviour<SavesOnPause> {
public:
    // The two directions leave different values, 1 for a pause and 0 for a resume, so the file
    // shows which callback wrote last.
    void OnAppPause(bool paused) override { Store::SetInt("paused", paused ? 1 : 0); }
    void OnAppQuit() override { Store::SetString("quit", "yes"); }
};

// Writes a key as the world tears it down.
class SavesOnDestroy : public Behaviour<SavesOnDestroy> {
public:
    // Reaches the file only if the store's last commit comes after the components are destroyed.
    void OnDestroy() override { Store::SetInt("farewell", 1); }
};

}  // namespace

// No file is opened here: the store has to work from memory alone, with the same rules for kinds
// and defaults.
TEST(KeyValueStore, KeepsOneKindPerKeyAndGivesDefaultsOtherwise) {
    TestWorld tw;
    EXPECT_FALSE(Store::HasKey("gold"));
    EXPECT_EQ(Store::GetInt("gold"), 0);
    EXPECT_EQ(Store::GetInt("gold", 7), 7);
    EXPECT_EQ(Store::GetFloat("VipPoint"), 0.0f);
    EXPECT_EQ(Store::GetString("UserName"), "");
    EXPECT_EQ(Store::GetString("t", "0"), "0");

    Store::SetInt("gold", 1000);
    // 1.5 has an exact binary form, so the float can be compared with EXPECT_EQ.
    Store::SetFloat("VipPoint", 1.5f);
    Store::SetString("UserName", "Ann");
    EXPECT_TRUE(Store::HasKey("gold"));
    EXPECT_EQ(Store::GetInt("gold"), 1000);
    EXPECT_EQ(Store::GetFloat("VipPoint"), 1.5f);
    EXPECT_EQ(Store::GetString("UserName"), "Ann");

    // Read as another kind: the default.
    EXPECT_EQ(Store::GetFloat("gold", -1.0f), -1.0f);
    EXPECT_EQ(Store::GetString("gold", "d"), "d");
    EXPECT_EQ(Store::GetInt("UserName", 3), 3);
    // No conversion between numbers either: 1.5 read as an int gives the default 0, not a
    // truncated 1.
    EXPECT_EQ(Store::GetInt("VipPoint"), 0);
    // Keys are case-sensitive; a later write of another kind replaces the kind.
    EXPECT_FALSE(Store::HasKey("Gold"));
    Store::SetString("gold", "many");
    EXPECT_EQ(Store::GetInt("gold", -5), -5);
    EXPECT_EQ(Store::GetString("gold"), "many");

    Store::DeleteKey("gold");
    // Deleting a key that was never set has no effect and is no error.
    Store::DeleteKey("never-set");
    EXPECT_FALSE(Store::HasKey("gold"));
    EXPECT_TRUE(Store::HasKey("UserName"));
    Store::DeleteAll();
    EXPECT_FALSE(Store::HasKey("UserName"));
    EXPECT_EQ(tw->Module<KeyValueStore>().keyCount(), 0u);
}

TEST(KeyValueStore, ValuesComeBackFromTheFileExactly) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    // Pasted into SQL text, the quote in this key would end the literal and the rest would run as
    // a statement against the store's own table. It comes back intact only if keys are handled as
    // data.
    const std::string awkwardKey = "k'; DROP TABLE player_state; --";
    // The length is passed because a string built from a plain C literal would stop at the zero
    // byte after the 'a'.
    const std::string binary("a\0b\"\n\xe1\xbb\x87", 7);
    {
        TestWorld tw;
        ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
        Store::SetInt("min", INT_MIN);
        Store::SetInt("max", INT_MAX);
        // One third has no finite binary or decimal form, so a detour through rounded text would
        // show up in the exact comparison below.
        Store::SetFloat("third", 1.0f / 3.0f);
        Store::SetFloat("nan", std::nanf(""));
        Store::SetString("empty", "");
        Store::SetString(awkwardKey, binary);
        // Committed by Save and deleted afterwards, so the row is already in the file and the
        // deletion itself has to be written.
        Store::SetInt("gone", 1);
        Store::Save();
        Store::DeleteKey("gone");
        tw.Create("leaving").AddComponent<SavesOnDestroy>();
    }  // the world's end commits the deletion and what OnDestroy wrote
    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
    EXPECT_EQ(Store::GetInt("min"), INT_MIN);
    EXPECT_EQ(Store::GetInt("max"), INT_MAX);
    EXPECT_EQ(Store::GetFloat("third"), 1.0f / 3.0f);
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_TRUE(Store::HasKey("empty"));
    EXPECT_EQ(Store::GetString(awkwardKey), binary);
    EXPECT_FALSE(Store::HasKey("gone"));
    EXPECT_EQ(Store::GetInt("farewell"), 1);
    // min, max, third, nan, empty, the awkward key and farewell make seven; "gone" is not among
    // them.
    EXPECT_EQ(tw->Module<KeyValueStore>().keyCount(), 7u);

    Store::DeleteAll();
    Store::SetInt("after", 2);
    Store::Save();
    // Clearing has to remove the rows in the file as well, not just the keys in memory.
    EXPECT_FALSE(CommittedValue(path, "max"));
    EXPECT_EQ(CommittedValue(path, "after"), "2");
}

TEST(KeyValueStore, KeysWrittenIntoReservedRoomAreStoredAsAnyOther) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    const std::string longKey(80, 'k');
    {
        TestWorld tw;
        KeyValueStore& store = tw->Module<KeyValueStore>();
        ASSERT_TRUE(store.Open(path));
        Store::SetInt("gold", 5);
        // Called with "gold" already present, so making room must also leave existing entries
        // alone.
        store.Reserve(4);
        // The room made shows no key of its own.
        EXPECT_EQ(store.keyCount(), 1u);
        EXPECT_FALSE(Store::HasKey("0"));
        EXPECT_FALSE(Store::HasKey(""));
        // More new keys than were reserved, one longer than a reserved key's room, one
        // deleted and written again.
        Store::SetInt("Q120", 3);
        Store::SetString(longKey, "long");
        Store::SetFloat("t", 0.5f);
        Store::DeleteKey("t");
        // Commits while "t" is deleted; the write that follows has to bring the key back both in
        // memory and in the file.
        Store::Save();
        Store::SetFloat("t", 1.5f);
        for (int i = 0; i < 6; ++i) Store::SetInt("k" + std::to_string(i), i);
        // gold, Q120, the long key, t and k0 to k5: ten keys, nine of them new against four
        // reserved. The rewritten "t" counts once.
        EXPECT_EQ(store.keyCount(), 10u);
        EXPECT_EQ(Store::GetInt("gold"), 5);
        EXPECT_EQ(Store::GetInt("Q120"), 3);
        EXPECT_EQ(Store::GetString(longKey), "long");
        EXPECT_EQ(Store::GetInt("k5"), 5);
    }
    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
    EXPECT_EQ(tw->Module<KeyValueStore>().keyCount(), 10u);
    EXPECT_EQ(Store::GetInt("Q120"), 3);
    EXPECT_EQ(Store::GetString(longKey), "long");
    EXPECT_EQ(Store::GetFloat("t"), 1.5f);
    EXPECT_EQ(Store::GetInt("k0"), 0);
}

TEST(KeyValueStore, CommitsAtTheEndOfAFrameAtMostOnceASecond) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));

    Store::SetInt("a", 1);
    EXPECT_FALSE(CommittedValue(path, "a"));  // visible at once, written with the frame
    EXPECT_EQ(Store::GetInt("a"), 1);
    tw.Step();
    EXPECT_EQ(CommittedValue(path, "a"), "1");

    Store::SetInt("b", 2);
    // This frame falls within a second of the commit of "a", so "b" has to wait.
    tw.Step();
    EXPECT_FALSE(CommittedValue(path, "b"));
    tw.StepSeconds(0.9);
    EXPECT_FALSE(CommittedValue(path, "b"));
    // At 60 frames a second, one frame plus 0.9 s is about 0.917 s since the last commit, still
    // too early; another 0.1 s makes about 1.017 s and the batch is written.
    tw.StepSeconds(0.1);
    EXPECT_EQ(CommittedValue(path, "b"), "2");
    EXPECT_FALSE(tw->Module<KeyValueStore>().hasChanges());
}

TEST(KeyValueStore, CommitsAtOnceOnPauseQuitAndSceneLoad) {
    // One row per event that must not wait for the one-second pace, with the key and text expected
    // in the file right after it.
    struct Case {
        const char* name;
        std::function<void(TestWorld&)> trigger;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"pause", [](TestWorld& t) { t->AppPause(true); }, "paused", "1"},
        {"resume", [](TestWorld& t) { t->AppPause(false); }, "paused", "0"},
        {"quit", [](TestWorld& t) { t->AppQuit(); }, "quit", "yes"},
        {"scene load", [](TestWorld& t) { t->LoadScene("Next"); }, "before-load", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("progress.db");
        TestWorld tw;
        ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
        tw.Create("holder").AddComponent<SavesOnPause>();
        Store::SetInt("first", 1);
        tw.Step();  // commits, so the next batch is a second away
        Store::SetInt("before-load", 5);
        c.trigger(tw);
        // For pause, resume and quit this key is written inside the callback, so the commit has to
        // follow the callbacks, not precede them.
        EXPECT_EQ(CommittedValue(path, c.key), c.value);
        EXPECT_EQ(CommittedValue(path, "before-load"), "5");
    }
}

TEST(KeyValueStore, AFailedWriteIsLoggedKeptAndRetried) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    TestWorld tw;
    auto& store = tw->Module<KeyValueStore>();
    ASSERT_TRUE(store.Open(path));

    // Another process holds the file's write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // A plain BEGIN would take no lock until its first statement; EXCLUSIVE takes it at once, so
    // the store's next commit runs into it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Store::SetInt("gold", 300);
    tw.Step();
    EXPECT_TRUE(tw.LogContains("Store: could not write " + path));
    // The change stays pending after the failure, and the game goes on reading the new value from
    // memory.
    EXPECT_TRUE(store.hasChanges());
    EXPECT_EQ(Store::GetInt("gold"), 300);
    tw.StepSeconds(1.0);  // still locked: retried quietly
    // The second failed attempt adds no line: a lasting fault is logged once, not once a second.
    EXPECT_EQ(tw.LogCount("Store: could not write"), 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the next paced attempt succeeds without the game setting the value
    // again.
    tw.StepSeconds(1.0);
    EXPECT_FALSE(store.hasChanges());
    EXPECT_EQ(CommittedValue(path, "gold"), "300");
    EXPECT_TRUE(tw.LogContains("is written again"));
}

TEST(KeyValueStore, ACommittedValueSurvivesSigkill) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            World world(WorldOptions{.echoLog = false});
            auto& store = world.Module<KeyValueStore>();
            store.Open(path);
            store.SetInt("gold", 4242);
            store.SetString("FBId", "abc");
            store.Commit();
            store.SetInt("uncommitted", 1);
            // SIGKILL cannot be caught, so no destructor runs and the world gets no chance to
            // commit "uncommitted" on its way out.
            raise(SIGKILL);
        }
        _exit(3);  // not reached
    }
    int status = 0;
    // The child must be dead before the parent opens the file, or two stores would share it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
    EXPECT_EQ(Store::GetInt("gold"), 4242);
    EXPECT_EQ(Store::GetString("FBId"), "abc");
    EXPECT_FALSE(Store::HasKey("uncommitted"));
    // Whatever a kill leaves beside the file is normal and must not be taken for damage.
    EXPECT_FALSE(tw.LogContains("damaged"));
}
