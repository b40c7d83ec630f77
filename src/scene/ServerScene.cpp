/*
 * Creates two objects with no parent, one for the transport and one for the server controller, and
 * sets the transport to the released environment.
 */
#include "scene/ServerScene.h"

#include "platform/core/World.h"
#include "scene/SceneParts.h"
#include "services/NetBehaviour.h"
#include "services/ServerController.h"

namespace scene {

void BuildServerScene(platform::World& world) {
    auto& transport = Node(world, "NetBehaviour", nullptr).AddComponent<QVNetWork::NetBehaviour>();
    transport.eviroment = QVNetWork::Evironment::RELEASED;
    Node(world, "ServerController", nullptr).AddComponent<ServerController>();
}

}  // namespace scene
