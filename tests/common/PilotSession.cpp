/*
 * Runs the game repeatedly on one save file, as a player reopening it would. Each run gets a new
 * world, while the same pilot is kept and attached to it. Errors are carried over in text, since a
 * run's world is gone after quitting.
 */
#include "common/PilotSession.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SceneBuilder.h"

namespace testing_support {

using namespace platform;

PilotSession::PilotSession(uint64_t seed) : path_(dir_.File(KeyValueStore::kFileName)), seed_(seed) { Open(); }

PilotSession::PilotSession(uint64_t seed, std::string savePath) : path_(std::move(savePath)), seed_(seed) { Open(); }

// The pilot works on the world, so it is released first.
PilotSession::~PilotSession() {
    pilot_.reset();
    tw_.reset();
}

void PilotSession::Open() {
    tw_ = std::make_unique<TestWorld>(seed_, LogLevel::Info);
    (*tw_)->Module<KeyValueStore>().Open(path_);
    (*tw_)->SetSceneBuilder(scene::BuildScene);
    if (pilot_)
        pilot_->Attach(*tw_);
    else
        pilot_ = std::make_unique<TestPilot>(*tw_);
}

void PilotSession::Launch() {
    (*tw_)->LoadScene(scene::kLoadingScene);
    // Gives up after 600 frames, so a scene that never arrives cannot hang the test.
    for (int frame = 0; frame < 600 && (*tw_)->sceneName() != scene::kMainScene; ++frame) tw_->Step();
    tw_->StepSeconds(0.5);
}

void PilotSession::Quit() {
    // A repeated quit stops here, so no run's errors are added twice.
    if (!tw_) return;
    earlierErrors_ += pilot_->Errors();
    (*tw_)->AppQuit();
    tw_.reset();
}

void PilotSession::Restart() {
    Quit();
    ++seed_;
    Open();
    Launch();
}

std::string PilotSession::Errors() const { return tw_ ? earlierErrors_ + pilot_->Errors() : earlierErrors_; }

}  // namespace testing_support
