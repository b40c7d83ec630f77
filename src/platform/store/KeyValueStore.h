#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/WorldModule.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's stored state: integers, floats and strings under text keys, held in memory
// and committed to SQLite (WAL) by the engine. A world starts with an in-memory database;
// the app opens the save file. Commits come at the end of a frame with changes, at most once
// a second, and at once on pause, on quit, before a scene load and at the world's end. On
// pause, on quit and before a scene load the log is folded into the file as well.
class KeyValueStore : public WorldModule {
public:
    static constexpr const char* kFileName = "progress.db";
    static constexpr double kCommitInterval = 1.0;  // seconds of real time between batches

    explicit KeyValueStore(World& world);
    ~KeyValueStore() override;

    // Opens (or creates) the save file. A file SQLite cannot read, that fails its integrity
    // check, that is not a save file or whose write-ahead log is damaged is set aside with its
    // log and shared memory, as found, under a time-stamped name. A damaged log keeps what it
    // holds up to the damage; otherwise the store starts empty. On a full disk the store keeps
    // to memory and tries the file again each second; what was played meanwhile is then
    // written to it. False when no file could be used: the store then stays in memory.
    bool Open(const std::string& path);
    // Drops the save file: the store continues in memory (what is not committed is kept).
    void OpenInMemory();
    const std::string& path() const { return path_; }  // empty in memory

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, const std::string& def) const;
    bool ReadString(std::string_view key, std::string& into) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t keyCount() const;
    // Makes room for `keys` keys not stored yet (their nodes, and the table's), so that a
    // battle writing new keys takes nothing from the heap. Done at load.
    void Reserve(size_t keys);

    // Writes every change since the last commit in one transaction. A failed write is logged
    // and kept for the next commit. True when nothing is left to write.
    bool Commit();
    bool hasChanges() const { return clearAll_ || !dirty_.empty(); }

    void EndFrame() override;
    void AppPause(bool paused) override;
    void AppQuit() override;
    void BeforeSceneLoad() override;
    void WorldEnding() override;
    // Last in the frame, so that what other modules write at the end of a frame goes too.
    int order() const override { return 1000; }

private:
    enum class Kind : uint8_t { None = 0, Int = 1, Float = 2, String = 3 };
    struct Entry {
        Kind kind = Kind::None;  // None: deleted, awaiting its commit
        bool dirty = false;
        int32_t i = 0;
        float f = 0.0f;
        std::string s;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    const Entry* Find(std::string_view key, Kind kind) const;
    Entry& Write(std::string_view key, Kind kind);
    // A new key's slot, in a spare node when one is kept.
    Map::iterator Insert(std::string_view key);
    void MarkDirty(Map::value_type& slot);

    struct Inspection {
        std::string reason;  // empty: the file reads well
        bool damaged = false;  // else it cannot be read for another cause (e.g. access)
        bool logDamaged = false;
        bool noSpace = false;  // the disk is full: nothing is wrong with the file
        size_t committedLogBytes = 0;  // of the log, up to its last intact commit
    };
    // Which of the save's files were there before anything opened them.
    struct AsFound {
        bool file = false;
        bool log = false;
        std::optional<std::string> sharedMemory;
    };
    // Looks at the file and its log without writing to either.
    static Inspection Inspect(const std::string& path);
    bool OpenDatabase(const std::string& path, bool create, std::string& reason);
    bool PrepareSchema(std::string& reason);
    bool LoadRows(std::string& reason);
    static bool SetAside(const std::string& path, const std::string& reason, const AsFound& found,
                         std::string& aside);
    // Puts back the set-aside file with the intact part of its damaged log.
    static void Salvage(const std::string& path, const std::string& aside, size_t committedLogBytes);
    void Checkpoint(const char* why);
    // A full disk keeps the store in memory and the file waiting; once it opens, what was
    // played meanwhile goes over the file's rows and is written.
    bool WaitForSpace(const std::string& path, const std::string& reason);
    void RetryOpen();
    void CloseDatabase();
    void CommitNow(const char* why);

    Map entries_;
    std::vector<Map::value_type*> dirty_;  // map nodes keep their address until erased
    // Nodes made ahead by Reserve, their keys with room for this many characters.
    static constexpr size_t kSpareKeyRoom = 31;
    std::vector<Map::node_type> spare_;
    bool clearAll_ = false;
    size_t liveCount_ = 0;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    double lastCommit_ = -1e9;
    bool lastCommitFailed_ = false;
    bool noSpace_ = false;  // the last open or read failed for want of space
    bool reportedNoSpace_ = false;
    std::string waitingFor_;  // the save file a full disk kept closed
    double lastOpenTry_ = -1e9;
};

}  // namespace platform
