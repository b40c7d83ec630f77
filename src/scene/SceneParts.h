#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class Text;
class Transform;
class World;
}  // namespace platform

// The small steps every authored part of the scene is made of.
namespace scene {

// The seven fighters' pictures, as the battle draws them; a skin adds " skin".
inline constexpr std::array<const char*, 7> kFighterSprites = {
    "fighter red", "fighter blue", "fighter green", "fighter gold", "fighter purple", "fighter white", "fighter orange"};

platform::GameObject& Node(platform::World& world, const std::string& name, platform::Transform* parent,
                           bool active = true);
platform::GameObject& Node(platform::World& world, const std::string& name, platform::Transform& parent,
                           bool active = true);
platform::GameObject& Child(platform::World& world, const std::string& name, platform::GameObject& parent,
                            bool active = true);
platform::Ref<platform::Text> Label(platform::World& world, const std::string& name, platform::GameObject& parent);
// A sound source synthesised from its name.
platform::Ref<platform::AudioSource> Sound(platform::World& world, const std::string& name,
                                           platform::GameObject& parent);

// A screen: a hidden child carrying the form.
template <class Form>
Form& MakeForm(platform::World& world, const std::string& name, platform::GameObject& parent) {
    return Child(world, name, parent, false).AddComponent<Form>();
}

// Registers a template for the pool's start-up copies (made at once when the pool is already up).
void Pool(platform::GameObject& prefab, int size);

}  // namespace scene
