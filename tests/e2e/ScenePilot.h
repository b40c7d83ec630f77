#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

namespace testing_support {

// The authored scene with a minimal pilot: every enemy, egg, rock and boss body on stage can
// be given a lethal hit through its health component, and the ship never runs out of lives.
struct ScenePilot {
    TestWorld tw;
    Done_GameController* c = nullptr;

    explicit ScenePilot(uint64_t seed = 12345) : tw(seed, platform::LogLevel::Info) {
        tw->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        tw->LoadScene(scene::kMainScene);
        tw.StepSeconds(1.0);
        c = Done_GameController::Current;
        platform::Store::SetInt("Touch", 2);  // past the first-play tutorial
    }

    // The health components on stage: the members and whatever health they carry below them
    // (a boss's halves and parts are its own children).
    std::vector<Done_DestroyByContact*> OnStage() const {
        std::vector<Done_DestroyByContact*> found;
        for (const auto& group : c->groupenemy)
            if (group) Below(group->transform(), found);
        return found;
    }

    static void Below(const platform::Transform& t, std::vector<Done_DestroyByContact*>& found) {
        for (int i = t.childCount() - 1; i >= 0; --i) {
            const platform::Transform& child = *t.GetChild(i);
            if (!child.gameObject().activeInHierarchy()) continue;
            if (auto* e = child.gameObject().GetComponent<Done_DestroyByContact>()) found.push_back(e);
            Below(child, found);
        }
    }

    static void Kill(Done_DestroyByContact& e) { e.Vacham(std::max(1.0e9f, 2.0f * e.GetCurrentHealth())); }

    // Plays until `done` or `bound` seconds, hitting everything four times a second.
    template <class Done>
    bool PlayUntil(Done done, double bound) {
        return PlayUntil(done, bound, [](const Done_DestroyByContact&) { return true; });
    }

    // The same, hitting only what `hittable` accepts.
    template <class Done, class Hittable>
    bool PlayUntil(Done done, double bound, Hittable hittable) {
        for (double t = 0.0; t < bound; t += 0.25) {
            if (done()) return true;
            // Enemy fire does hit the ship; spare lives keep the run going to its end.
            c->mang = std::max(c->mang, 3);
            for (Done_DestroyByContact* e : OnStage())
                if (hittable(*e)) Kill(*e);
            tw.StepSeconds(0.25);
        }
        return done();
    }

    // What holds a stuck wave: the first member still on stage.
    std::string WhatIsLeft() const {
        std::ostringstream out;
        out << "wave " << c->soHieuWave << ", " << c->soLuongEnemy << " enemies counted";
        const std::vector<Done_DestroyByContact*> left = OnStage();
        if (!left.empty()) {
            const Done_DestroyByContact& e = *left.back();
            out << ", left: " << e.gameObject().name() << " in " << e.transform().parent()->gameObject().name()
                << " (health " << e.GetCurrentHealth() << ", takes damage " << e.CanTakeDameBecauseEndWaveBoss
                << ", can die " << e.isCanBeDead << ")";
        }
        return out.str();
    }

    std::string Errors() const {
        std::string errors;
        for (const auto& line : tw.log())
            if (line.level == platform::LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
};

}  // namespace testing_support
