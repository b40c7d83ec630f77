/*
 * Fits an enemy template with two inactive volley slots under its first child. Each slot holds a
 * controller wired to a single shot component, and both controllers fire the same bullet template.
 * The slots go in by child index, so the order of the body's children matters.
 */
#include "EnemyVolleys.h"

#include "platform/bullets/HomingShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

using namespace platform;

namespace testing_support {
namespace {

// Fills up missing children first: with an empty body, index 1 creates slots 0 and 1, and index 2
// then adds one more.
template <class Shot>
void Volley(World& world, Transform& body, int index, GameObject& bullet) {
    while (body.childCount() <= index) world.CreateObject("Slot", &body);
    Transform& volley = *body.GetChild(index);
    volley.gameObject().SetActive(false);
    GameObject& holder = world.CreateObject("Controller", &volley);
    auto& controller = holder.AddComponent<ShotController>();
    controller.bulletTemplate = &bullet;
    auto& shot = world.CreateObject("Shot", &holder.transform()).AddComponent<Shot>();
    controller.shotList.push_back({&shot, 1.0f});
}

}  // namespace

void AddVolleys(GameObject& enemy) {
    World& world = enemy.world();
    if (enemy.transform().childCount() == 0) world.CreateObject("Body", &enemy.transform());
    Transform& body = *enemy.transform().GetChild(0);
    // Placed beside the enemy rather than under it, which leaves the enemy's own child indices
    // unchanged.
    GameObject& bullet = world.CreateObject("volley bullet", enemy.transform().parent());
    bullet.SetActive(false);
    bullet.AddComponent<PatternBullet>();
    Volley<HomingShot>(world, body, 1, bullet);
    Volley<NwayShot>(world, body, 2, bullet);
}

}  // namespace testing_support
