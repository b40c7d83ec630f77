#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/TempFolder.h"
#include "common/TestPilot.h"
#include "common/TestWorld.h"

namespace testing_support {

// A player's device for the pilot: a save file of its own in a fresh folder (a brand-new
// save), launched from the loading screen like the executable, and restarted on the same
// file as a player closing and reopening the game would.
class PilotSession {
public:
    explicit PilotSession(uint64_t seed = 12345);
    // On the save file at `savePath`, left in place afterwards: the game reopened on a save
    // an earlier session made.
    PilotSession(uint64_t seed, std::string savePath);
    ~PilotSession();

    // Opens the game from its loading screen and steps until the main scene runs.
    void Launch();
    // Quits (the store commits), then launches again on the same save with the next seed.
    void Restart();
    // Quits (the store commits and lets go of the file), so the save can be kept for later.
    void Quit();

    TestWorld& tw() { return *tw_; }
    TestPilot& pilot() { return *pilot_; }
    const std::string& savePath() const { return path_; }
    // Error lines of every run of this session so far.
    std::string Errors() const;
    // The error lines of the runs before this one.
    const std::string& earlierErrors() const { return earlierErrors_; }

private:
    void Open();

    TempFolder dir_;
    std::string path_;
    uint64_t seed_;
    std::unique_ptr<TestWorld> tw_;
    std::unique_ptr<TestPilot> pilot_;
    std::string earlierErrors_;
};

}  // namespace testing_support
