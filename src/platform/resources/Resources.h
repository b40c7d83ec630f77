#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/SceneLoadOperation.h"

namespace platform {

class GameObject;

// The packaged resources under the data folder, the current world's templates and its scenes.
class Resources {
public:
    // A text asset by path without extension: "Xml/PAPER/paperEN" finds
    // data/Xml/PAPER/paperEN.xml (or .txt, .json). Empty when missing; the caller reports it.
    static std::optional<std::string> LoadText(const std::string& path);
    static const std::string& dataDir();
    static void SetDataDir(std::string dir);

    // Object templates by name, registered by the scene builder.
    static void RegisterTemplate(std::string name, GameObject& object);
    static GameObject* FindTemplate(std::string_view name);

    // Replaces the scene at once: every object not kept across loads goes, the builder runs.
    static void LoadScene(const std::string& name);
    // The same over a few frames; see SceneLoadOperation.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string name);
};

}  // namespace platform
