#pragma once
// A campaign level played headless for the benchmarks: the authored scene on a returning
// player's save, the ship swept across the bottom of the screen by one finger while it fires
// on its own, its lives topped up, and whatever a wave still holds after kWaveSeconds hit
// once a quarter second, so that every level reaches its end in a bounded time. Its frames are
// drawn as for a window, or not, as a headless run without a picture does.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList.h"
#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneBuilder.h"

namespace bench_support {

class CampaignPlay {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWaveFrames = 15 * 60;  // a wave's own play before the rest is hit

    CampaignPlay(int level, uint64_t seed, bool drawn) {
        platform::WorldOptions o;
        o.seed = seed;
        o.echoLog = false;
        world_ = std::make_unique<platform::World>(o);
        world_->Module<platform::DrawList>().SetWatched(drawn);
        world_->SetSceneBuilder(scene::BuildScene);
        // A player who has been here before: the home screen, not the first run's level 1.
        platform::Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
        platform::Store::SetInt("level_name", level - 1);
        world_->LoadScene(scene::kMainScene);
        for (int i = 0; i < 60; ++i) world_->Step();
        c_ = Done_GameController::Current;
        platform::Store::SetInt("Touch", 2);  // past the first-play tutorial
        c_->Default_State();
        c_->luachontenman(level);
        if (!c_->Lv) c_->Khoidong();  // the pre-level shop's start button
        started_ = c_->Lv;
        world_->Module<platform::InputSystem>().QueueTouchDown(0, Finger());
    }

    bool started() const { return started_; }
    bool won() const { return c_->state_Idle_Win_Lost == 1; }
    int wave() const { return c_->soHieuWave; }
    int waves() const { return c_->Lv ? c_->Lv->transform().childCount() : 0; }
    long frames() const { return frames_; }
    double gameSeconds() const { return static_cast<double>(frames_) * kFrame; }
    platform::World& world() { return *world_; }

    // What the pilot does before a frame: the finger, the lives, the late hits.
    void Prepare() {
        c_->mang = std::max(c_->mang, 3);
        if (c_->soHieuWave != wave_) {
            wave_ = c_->soHieuWave;
            waveFrames_ = 0;
        }
        if (++waveFrames_ > kWaveFrames && waveFrames_ % 15 == 0) HitWhatIsLeft();
        if (frames_ % 4 == 0) world_->Module<platform::InputSystem>().QueueTouchMove(0, Finger());
    }
    // The game's own frame, the part that is measured.
    void Step() {
        world_->Step();
        ++frames_;
    }
    void Frame() {
        Prepare();
        Step();
    }

private:
    // Left and right across the lower screen, once every six seconds.
    platform::Vector2 Finger() const {
        const double t = static_cast<double>(frames_) * kFrame;
        return {static_cast<float>(540.0 + 380.0 * std::sin(t * 1.05)), 360.0f};
    }

    // Every health on stage, the members and what they carry below them (a boss's parts),
    // gathered first: a hit may send a member back to its pool.
    void HitWhatIsLeft() {
        found_.clear();
        for (const auto& group : c_->groupenemy)
            if (group) Below(group->transform());
        for (Done_DestroyByContact* e : found_) e->Vacham(std::max(1.0e9f, 2.0f * e->GetCurrentHealth()));
    }

    void Below(platform::Transform& t) {
        for (int i = t.childCount() - 1; i >= 0; --i) {
            platform::Transform& child = *t.GetChild(i);
            if (!child.gameObject().activeInHierarchy()) continue;
            if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>()) found_.push_back(e);
            Below(child);
        }
    }

    std::unique_ptr<platform::World> world_;
    Done_GameController* c_ = nullptr;
    bool started_ = false;
    long frames_ = 0;
    int wave_ = -1;
    int waveFrames_ = 0;
    std::vector<Done_DestroyByContact*> found_;
};

}  // namespace bench_support
