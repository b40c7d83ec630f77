/*
 * Feeds the store files it cannot use and checks that the game still starts. A file damaged as a
 * whole is moved aside and replaced by a new one, single bad rows are skipped, and a path that
 * cannot be opened leaves the store in memory. Damaged inputs are cut or garbled from the bytes of
 * a real save and written out before a world opens them.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "SaveFile.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A real save file of several pages.
std::string GoodSaveFile(const TempFolder& dir) {
    const std::string path = dir.File("good.db");
    {
        TestWorld tw;
        tw->Module<KeyValueStore>().Open(path);
        for (int i = 0; i < 400; ++i) Store::SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    }
    // Read after the world has ended, when its values have been committed and the store has let go
    // of the file.
    return ReadBytes(path);
}

// Works on its own copy of the bytes, with a fixed seed so each run damages them alike. A range
// past the end is cut off: with from 4096 and count good.size(), everything after the first 4096
// bytes is replaced.
std::string Garbled(std::string bytes, size_t from, size_t count) {
    std::mt19937 rng(7);
    for (size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] = static_cast<char>(rng());
    return bytes;
}

// A healthy SQLite database without a player_state table: readable, but not a save.
std::string ForeignDatabase(const TempFolder& dir) {
    const std::string path = dir.File("foreign.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(path);
}

int SetAsideCopies(const TempFolder& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        // rfind with position 0 tests for a prefix. Companions ending in -wal or -shm would be
        // counted too.
        if (e.path().filename().string().rfind("progress.db.damaged-", 0) == 0) ++n;
    }
    return n;
}

}  // namespace

TEST(SaveFileDamage, EveryDamagedFileIsSetAsideAndTheGameStartsEmpty) {
    TempFolder source;
    const std::string good = GoodSaveFile(source);
    // Four times 4096 bytes, so the cuts below really fall on different pages.
    ASSERT_GT(good.size(), 16384u);
    std::mt19937 rng(99);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(rng());

    struct Case {
        std::string name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated in the header", good.substr(0, 60)},
        {"truncated after the header", good.substr(0, 100)},
        {"truncated to the first page", good.substr(0, 4096)},
        {"truncated in the middle", good.substr(0, good.size() / 2 + 123)},
        {"truncated near the end", good.substr(0, good.size() - 700)},
        {"random bytes", noise},
        {"zero length", ""},
        {"a header over random pages", Garbled(good, 4096, good.size())},
        {"a foreign database", ForeignDatabase(source)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("progress.db");
        WriteBytes(path, c.bytes);

        TestWorld tw;
        auto& store = tw->Module<KeyValueStore>();
        // Open succeeds even here, because an empty new file takes the place of the damaged one.
        EXPECT_TRUE(store.Open(path));
        EXPECT_EQ(store.keyCount(), 0u);
        EXPECT_EQ(SetAsideCopies(dir), 1);
        EXPECT_TRUE(tw.LogContains("Store: set aside the damaged save file " + path)) << tw.LogText();

        // The set-aside copy is the damaged file, untouched; the new file works.
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("progress.db.damaged-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                EXPECT_EQ(ReadBytes(e.path().string()), c.bytes);
            }
        }
        Store::SetInt("gold", 5);
        Store::Save();
        EXPECT_EQ(CommittedValue(path, "gold"), "5");
    }
}

TEST(SaveFileDamage, UnreadableRowsAreLeftOutAndTheRestIsKept) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    {
        TestWorld tw;
        tw->Module<KeyValueStore>().Open(path);
        Store::SetInt("gold", 10);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // SQLite takes all three rows, the store none: 99999999999 is above the int limit of
    // 2147483647, 9 is no kind the store knows, and 'seven' is not a number.
    sqlite3_exec(db,
                 "INSERT INTO player_state VALUES ('big', 1, 99999999999);"
                 "INSERT INTO player_state VALUES ('odd', 9, 'x');"
                 "INSERT INTO player_state VALUES ('text-as-int', 1, 'seven');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);

    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
    EXPECT_EQ(Store::GetInt("gold"), 10);
    EXPECT_FALSE(Store::HasKey("big"));
    EXPECT_FALSE(Store::HasKey("odd"));
    EXPECT_FALSE(Store::HasKey("text-as-int"));
    EXPECT_TRUE(tw.LogContains("key \"big\""));
    EXPECT_TRUE(tw.LogContains("3 unreadable rows"));
    // Bad rows alone do not condemn the file; it stays in place and "gold" survives.
    EXPECT_FALSE(tw.LogContains("damaged"));
}

TEST(SaveFileDamage, AFolderThatCannotHoldTheFileLeavesTheStoreInMemory) {
    TempFolder dir;
    // SQLite creates a missing file but not a missing folder, so opening has to fail.
    const std::string path = dir.File("no-such-folder/progress.db");
    TestWorld tw;
    auto& store = tw->Module<KeyValueStore>();
    EXPECT_FALSE(store.Open(path));
    EXPECT_TRUE(tw.LogContains("progress is kept in memory only"));
    Store::SetInt("gold", 3);
    tw.Step();
    EXPECT_EQ(Store::GetInt("gold"), 3);
    // With no file to write to, changes are not left pending, so no frame tries to commit them
    // again.
    EXPECT_FALSE(store.hasChanges());
}
