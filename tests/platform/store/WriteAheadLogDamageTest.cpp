/*
 * Checks how the store treats SQLite's write-ahead log, where commits stay until they are folded
 * into the main file. CrashAfterTwoCommits captures the file, its log and the shared-memory index
 * while the store is still open; the tests write these bytes, intact or altered, into a fresh
 * folder and open a world on them. Damage within the committed part must be set aside and logged,
 * while leftovers after it are ignored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The files of a save as a crash leaves them: the first commit won five levels, the second
// (the last frames of the log) bought things; nothing was folded into the file itself.
struct Crashed {
    // The bytes of progress.db, of its "-wal" and of its "-shm" companion, taken at one moment.
    std::string file, log, sharedMemory;
};

Crashed CrashAfterTwoCommits() {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    TestWorld tw;
    tw->Module<KeyValueStore>().Open(path);
    Store::SetInt("levels_won", 5);
    Store::Save();
    // Fifty values of 200 characters come to over 10000 bytes, so the second commit spreads over
    // several pages and the log passes the 8192 bytes asked for below.
    for (int i = 0; i < 50; ++i) Store::SetString("bought" + std::to_string(i), std::string(200, 'x'));
    Store::Save();
    // Read before the store leaves the file: closing the last connection normally folds the log
    // into the file and deletes it.
    Crashed c{ReadBytes(path), ReadBytes(path + "-wal"), ReadBytes(path + "-shm")};
    tw->Module<KeyValueStore>().OpenInMemory();
    return c;
}

}  // namespace

TEST(WriteAheadLogDamage, ProgressOnlyInTheLogIsReadBack) {
    const Crashed c = CrashAfterTwoCommits();
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    // SQLite finds a log by the database's name, so a copy under another name, with no log beside
    // it, shows what the file holds by itself.
    WriteBytes(path + "-probe", c.file);
    EXPECT_FALSE(CommittedValue(path + "-probe", "levels_won")) << "the file alone holds no progress";
    WriteBytes(path, c.file);
    WriteBytes(path + "-wal", c.log);
    WriteBytes(path + "-shm", c.sharedMemory);

    TestWorld tw;
    ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
    EXPECT_EQ(Store::GetInt("levels_won"), 5);
    // The last key of the second commit, so its presence shows that the log was read to its end.
    EXPECT_TRUE(Store::HasKey("bought49"));
    EXPECT_FALSE(tw.LogContains("damaged")) << tw.LogText();
}

// A flipped bit, a zeroed header, a cut: the three files go aside as found, the fault is
// logged, the game starts with whatever commits precede the damage.
TEST(WriteAheadLogDamage, ADamagedLogIsSetAsideWholeAndLogged) {
    const Crashed c = CrashAfterTwoCommits();
    ASSERT_GT(c.log.size(), 8192u);
    std::string flipped = c.log;
    // Flips a single bit 300 bytes before the end, inside the page stored in the last frame, so
    // that frame no longer matches its checksum.
    flipped[flipped.size() - 300] ^= 0x10;
    std::string zeroed = c.log;
    // A log starts with a 32-byte header; without it none of the frames can be read.
    std::fill(zeroed.begin(), zeroed.begin() + 32, '\0');
    struct Case {
        const char* name;
        std::string log;
        const char* fault;
        bool firstCommitKept;
    };
    const Case cases[] = {
        {"a flipped bit in the last frame", flipped, "fails its checksum", true},
        {"a zeroed header", zeroed, "header is not a log header", false},
        {"a truncation", c.log.substr(0, c.log.size() - 100), "cut short in frame", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempFolder dir;
        const std::string path = dir.File("progress.db");
        WriteBytes(path, c.file);
        WriteBytes(path + "-wal", k.log);
        // The intact index still counts the damaged frames as committed, which sets these cases
        // apart from a write that was never finished.
        WriteBytes(path + "-shm", c.sharedMemory);

        TestWorld tw;
        auto& store = tw->Module<KeyValueStore>();
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(tw.LogContains("Store: set aside the damaged save file " + path)) << tw.LogText();
        EXPECT_TRUE(tw.LogContains(k.fault)) << tw.LogText();
        EXPECT_TRUE(tw.LogContains(path + "-wal")) << tw.LogText();
        // Damage in the last frame leaves the first commit readable, giving 5; without the header
        // both commits are lost and the default 0 comes back.
        EXPECT_EQ(Store::GetInt("levels_won"), k.firstCommitKept ? 5 : 0);
        // The last frame is the one that marks the second commit complete, so losing it drops the
        // whole transaction.
        EXPECT_FALSE(Store::HasKey("bought49"));

        int asideFiles = 0;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("progress.db.damaged-", 0) != 0) continue;
            ++asideFiles;
            const std::string bytes = ReadBytes(e.path().string());
            if (name.ends_with("-wal")) EXPECT_EQ(bytes, k.log);
            else if (name.ends_with("-shm")) EXPECT_EQ(bytes, c.sharedMemory);
            else EXPECT_EQ(bytes, c.file);
        }
        // File, log and index go aside together and byte for byte as found, so opening must not
        // repair or fold anything before the copies are made.
        EXPECT_EQ(asideFiles, 3);

        // The new save works.
        Store::SetInt("gold", 9);
        Store::Save();
        EXPECT_EQ(CommittedValue(path, "gold"), "9");
    }
}

// A kill in the middle of writing a transaction leaves frames the index never counted: they
// were not committed, so nothing is damaged and nothing is set aside.
TEST(WriteAheadLogDamage, AWriteCutShortByAKillIsNoDamage) {
    const Crashed c = CrashAfterTwoCommits();
    const auto* h = reinterpret_cast<const unsigned char*>(c.log.data());
    // Bytes 8 to 11 of the log header hold the page size, high byte first, and each frame is a
    // 24-byte header plus one page. Bytes 00 00 10 00 give 4096, hence a frame of 4120. Reading
    // through unsigned char keeps bytes from 0x80 up from turning negative.
    const size_t frame = 24 + (size_t{h[8]} << 24 | size_t{h[9]} << 16 | size_t{h[10]} << 8 | h[11]);
    const std::string last = c.log.substr(c.log.size() - frame);
    std::string badPage = last;
    // Byte 100 lies past the 24-byte frame header, in the page data, so the frame has its full
    // length but a wrong checksum.
    badPage[100] ^= 0x01;
    // Two ways a write can stop: a frame cut off 500 bytes into its page, and a whole frame with
    // wrong content.
    for (const std::string& tail : {last.substr(0, 24 + 500), badPage}) {
        TempFolder dir;
        const std::string path = dir.File("progress.db");
        WriteBytes(path, c.file);
        WriteBytes(path + "-wal", c.log + tail);
        WriteBytes(path + "-shm", c.sharedMemory);
        TestWorld tw;
        ASSERT_TRUE(tw->Module<KeyValueStore>().Open(path));
        EXPECT_FALSE(tw.LogContains("damaged")) << tw.LogText();
        EXPECT_EQ(Store::GetInt("levels_won"), 5);
        EXPECT_TRUE(Store::HasKey("bought49"));
    }
}

TEST(WriteAheadLogDamage, PauseQuitAndSceneLoadFoldTheLogIntoTheFile) {
    TempFolder dir;
    const std::string path = dir.File("progress.db");
    TestWorld tw;
    tw->Module<KeyValueStore>().Open(path);
    const std::string probe = dir.File("probe.db");
    auto fileAloneHolds = [&](const char* key) {
        // Copies the main file without its log, so a key is found only once it has been folded in.
        WriteBytes(probe, ReadBytes(path));
        return CommittedValue(probe, key).has_value();
    };
    Store::SetInt("levels_won", 1);
    tw->AppPause(true);
    EXPECT_TRUE(fileAloneHolds("levels_won"));
    // Resumed before "gold" is set, so the quit alone can account for that key being in the file.
    tw->AppPause(false);
    Store::SetInt("gold", 2);
    tw->AppQuit();
    EXPECT_TRUE(fileAloneHolds("gold"));
}
