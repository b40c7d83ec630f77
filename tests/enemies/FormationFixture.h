#pragma once

#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/PlayerControll.h"
#include "common/TestWorld.h"
#include "enemies/LV1_W1_ALL.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "scene/BattleScene.h"

namespace testing_support {

// The base's own steps, with no entrance of a kind before them.
class BareKind : public platform::Behaviour<BareKind, LV1_W1_ALL> {};

// The authored battle scene with a wave container of its own: a title, a spawner that places
// nothing (its members are made by the test) and a formation object carrying `Kind`.
template <class Kind = BareKind>
struct FormationFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    platform::GameObject* container = nullptr;
    platform::GameObject* formationObject = nullptr;
    Kind* kind = nullptr;

    explicit FormationFixture(bool withSpawner = true) {
        c = &scene::BattleScene::Build(w.world());
        w.Step();
        // The ship stays where a test puts it: no steering.
        c->playerControll->SetEnabled(false);
        c->player->SetActive(true);
        c->player->transform().SetPosition(platform::Vector3(0.0f, -4.0f, 0.0f));
        container = &w.Create("Wave");
        w.Create("Title", &container->transform()).SetActive(false);
        platform::GameObject& spawnerObject = w.Create(withSpawner ? "Spawner" : "Other", &container->transform());
        if (withSpawner) spawnerObject.AddComponent<EnemyLevel1_2>().SetEnabled(false);
        formationObject = &w.Create("Formation", &container->transform());
        formationObject->SetActive(false);
        kind = &formationObject->AddComponent<Kind>();
    }

    EnemyLevel1_2* spawner() const {
        return container->transform().GetChild(1)->gameObject().template GetComponent<EnemyLevel1_2>();
    }
    platform::Transform& group(int g) const { return c->groupenemy[g]->transform(); }
    int count(int g) const { return group(g).childCount(); }

    // `rows[g]` members in group g, each an enemy with a circle collider, at its group's place.
    void Members(const std::vector<int>& rows) {
        for (int g = 0; g < static_cast<int>(rows.size()); ++g)
            for (int i = 0; i < rows[g]; ++i) {
                platform::GameObject& m = w.Create("m" + std::to_string(g) + "_" + std::to_string(i), &group(g));
                m.transform().SetLocalPosition(platform::Vector3());
                auto& circle = m.AddComponent<platform::CircleCollider2D>();
                circle.SetRadius(0.2f);
                circle.SetTrigger(true);
                m.AddComponent<Done_DestroyByContact>();
            }
    }

    void Activate(int option, float timerun, float delay1, int electric = 0) {
        kind->SetTime(timerun, electric, option);
        kind->delay1 = delay1;
        formationObject->SetActive(true);
    }
};

}  // namespace testing_support
