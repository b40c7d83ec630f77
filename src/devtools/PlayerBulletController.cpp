/*
 * Sets the bullet's climb in the physics step and settles its hits. A hit destroys the bullet,
 * plays a sound and raises a counter in GamePlayController, so hits add up across bullets; enough
 * of them destroy the target and add score, and kills of the two enemy tags count toward a drop.
 */
#include "devtools/PlayerBulletController.h"

#include "devtools/GamePlayController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

using namespace platform;

void PlayerBulletController::OnCreate() {
    if (!body) body = GetComponent<Rigidbody2D>();
}

void PlayerBulletController::OnFixedStep() {
    if (!body) return;
    // Only the climb is reset each step; sideways velocity is kept.
    body->SetVelocity(Vector2(body->velocity().x, speed));
}

void PlayerBulletController::OnTriggerEnter(Collider2D& other) {
    GameObject& target = other.gameObject();
    const std::string& tag = target.tag();
    // Other tags return before the bullet is destroyed, so it survives touching them.
    if (tag != "Enemy1" && tag != "Enemy2" && tag != "Boss" && tag != "Test") return;
    GamePlayController* game = GamePlayController::instance;
    World::Current().Destroy(gameObject());
    AudioSource* sound = tag == "Enemy1" ? vavaodich1.get() : vavaodich2.get();
    HitTarget(target, sound);
    // Read before Kill destroys the target, because Drop uses it afterwards.
    const Vector3 at = target.transform().position();
    if (tag == "Test") {
        if (hieuungvacham2) World::Current().Clone(*hieuungvacham2, nullptr, &at, nullptr);
        return;
    }
    // Without a controller the bullet is still spent and the sound played, but nothing is counted.
    if (!game) return;
    // The count belongs to the tag, not to one target, so hits on different Enemy1 objects share
    // it. The fourth hit kills the target it lands on, and the fifth such kill, after 20 hits,
    // drops a pickup.
    if (tag == "Enemy1" && ++game->red >= kRedHits) {
        Kill(target, hieuungvacham1, 1.0f);
        game->red = 0;
        game->playerScore += 100;
        if (++game->red1 >= kKillsPerDrop) {
            Drop(congmang, at);
            game->red1 = 0;
        }
    } else if (tag == "Enemy2" && ++game->blue >= kBlueHits) {
        Kill(target, hieuungvacham2, 1.0f);
        game->blue = 0;
        game->playerScore += 200;
        if (++game->blue1 >= kKillsPerDrop) {
            Drop(congdan, at);
            game->blue1 = 0;
        }
    } else if (tag == "Boss" && ++game->boss >= kBossHits) {
        Kill(target, hieuungvacham2, 4.0f);
        game->boss = 0;
        game->playerScore += 4000;
    }
}

void PlayerBulletController::HitTarget(GameObject& /*target*/, AudioSource* sound) {
    if (sound) sound->Play();
}

void PlayerBulletController::Kill(GameObject& target, GameObject* effect, float seconds) {
    const Vector3 at = target.transform().position();
    World::Current().Destroy(target);
    if (!effect) return;
    GameObject& shown = World::Current().Clone(*effect, nullptr, &at, nullptr);
    World::Current().Destroy(shown, seconds);
}

void PlayerBulletController::Drop(GameObject* pickup, const Vector3& at) {
    if (pickup) World::Current().Clone(*pickup, nullptr, &at, nullptr);
}
