#pragma once

namespace platform {
class World;
}

namespace scene {

// The own-server link: the transport object (which starts the link as it comes up) and the
// older web interface.
void BuildServerScene(platform::World& world);

}  // namespace scene
