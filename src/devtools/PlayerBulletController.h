#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

// A shot of the shooting prototype: it climbs at its speed and counts hits on the targets of
// each tag in the prototype's controller, removing a target after enough of them.
class PlayerBulletController : public platform::Behaviour<PlayerBulletController> {
public:
    static constexpr int kRedHits = 4, kBlueHits = 6, kBossHits = 200, kKillsPerDrop = 5;

    float speed = 0.0f;
    platform::Ref<platform::Rigidbody2D> body;
    platform::Ref<platform::GameObject> hieuungvacham1, hieuungvacham2;
    platform::Ref<platform::GameObject> congmang, congdan;
    platform::Ref<platform::AudioSource> vavaodich1, vavaodich2;

    void OnCreate() override;
    void OnFixedStep() override;
    void OnTriggerEnter(platform::Collider2D& other) override;

private:
    void HitTarget(platform::GameObject& target, platform::AudioSource* sound);
    // Removes the target and shows `effect` in its place for `seconds`.
    void Kill(platform::GameObject& target, platform::GameObject* effect, float seconds);
    void Drop(platform::GameObject* pickup, const platform::Vector3& at);
};
