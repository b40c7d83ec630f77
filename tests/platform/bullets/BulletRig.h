#pragma once

#include <vector>

#include "common/TestWorld.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace bullets_test {

// Stands in for the game's health component on the bullet template.
struct Health : platform::Behaviour<Health> {
    int hp = 3;
};

// A controller at the origin with a bullet template and a container for live bullets;
// shots are added as children of the controller.
struct BulletRig {
    explicit BulletRig(testing_support::TestWorld& w) : w(w) {
        platform::GameObject& tmpl = w.Create("enemy_bullet");
        tmpl.AddComponent<Health>().hp = 7;
        tmpl.SetActive(false);
        container = &w.Create("bullets");
        owner = &w.Create("gun");
        controller = &owner->AddComponent<platform::ShotController>();
        controller->bulletTemplate = &tmpl;
        controller->bulletParent = &container->transform();
    }

    template <class Shot>
    Shot& Add(float afterDelay = 0.0f) {
        Shot& s = w.Create("shot", &owner->transform()).AddComponent<Shot>();
        controller->shotList.push_back({&s, afterDelay});
        return s;
    }

    // The live bullets under the container, in firing order.
    std::vector<platform::PatternBullet*> Live() const {
        std::vector<platform::PatternBullet*> out;
        for (platform::Transform* t : container->transform().children()) {
            auto* b = t->gameObject().GetComponent<platform::PatternBullet>();
            if (b && b->inFlight()) out.push_back(b);
        }
        return out;
    }

    std::vector<float> Angles() const {
        std::vector<float> out;
        for (auto* b : Live()) out.push_back(b->angle());
        return out;
    }

    testing_support::TestWorld& w;
    platform::GameObject* container = nullptr;
    platform::GameObject* owner = nullptr;
    platform::ShotController* controller = nullptr;
};

}  // namespace bullets_test
