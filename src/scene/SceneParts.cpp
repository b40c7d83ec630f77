/*
 * Makes named objects under a parent and hands back the object, or the component just put on it.
 * The other helpers that create objects all end in the pointer form of Node, so that is where the
 * active flag is applied.
 */
#include "scene/SceneParts.h"

#include "foundation/ObjectPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace scene {

GameObject& Node(World& world, const std::string& name, Transform* parent, bool active) {
    GameObject& o = world.CreateObject(name, parent);
    o.SetActive(active);
    return o;
}

GameObject& Node(World& world, const std::string& name, Transform& parent, bool active) {
    return Node(world, name, &parent, active);
}

GameObject& Child(World& world, const std::string& name, GameObject& parent, bool active) {
    return Node(world, name, &parent.transform(), active);
}

Ref<Text> Label(World& world, const std::string& name, GameObject& parent) {
    return &Child(world, name, parent).AddComponent<Text>();
}

Ref<AudioSource> Sound(World& world, const std::string& name, GameObject& parent) {
    return &Child(world, name, parent).AddComponent<AudioSource>(name);
}

void Pool(GameObject& prefab, int size) {
    ObjectPool& pool = ObjectPool::instance();
    pool.startupPools.push_back({size, &prefab});
    // The start-up list alone no longer helps once the start-up pools have been made, so a late
    // template gets its pool here.
    if (pool.startupPoolsCreated) ObjectPool::CreatePool(&prefab, size);
}

}  // namespace scene
