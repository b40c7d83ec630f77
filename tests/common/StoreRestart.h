#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "TestWorld.h"

namespace testing_support {

// The player's state as the next launch would find it in the save file.
class SavedState {
public:
    // Reads every committed key of the file at `path`.
    static SavedState Read(const std::string& path);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    // The stored text of the value; none when the key is not in the file.
    std::optional<std::string> Value(const std::string& key) const;
    int Int(const std::string& key, int def = 0) const;
    float Float(const std::string& key, float def = 0.0f) const;

private:
    std::map<std::string, std::string> values_;
};

// Puts the store of a test world on a save file of its own and reads it back as a restart
// would, so a test can tell what one action leaves in the file before the engine's commit and
// after it.
class StoreRestart {
public:
    struct Reads {
        SavedState beforeCommit;
        SavedState afterCommit;
    };

    explicit StoreRestart(TestWorld& tw);

    // Runs `action` between two frames, reads the file at once, then steps frames until the
    // engine has committed what changed and reads it again.
    Reads Run(const std::function<void()>& action);
    // The file as it stands now.
    SavedState Read() const { return SavedState::Read(path_); }
    const std::string& path() const { return path_; }

private:
    TestWorld& tw_;
    TempFolder dir_;
    std::string path_;
};

}  // namespace testing_support
